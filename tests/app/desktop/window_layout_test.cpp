// The windows as a player reads them, measured in the game's own font:
// every text lies in the box it belongs to (its button's face, its list
// row, the pop-up, the window's frame), clear of the frame's rim and of the
// buttons and other texts, and even the smallest is large enough to read
// on a phone; the currency bar stays readable over every window's art; and
// a list's rows, however far scrolled, leave the heading and its strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/sdl_canvas.h"
#include "app/desktop/shown.h"
#include "core/game.h"
#include "creation/metagen_lab.h"
#include "creation/recruitment_room.h"
#include "heroes/control_room.h"
#include "heroes/training_room.h"
#include "shop/shop_room.h"
#include "ui/layout.h"
#include "ui/scroller.h"
#include "ui/settings.h"
#include "ui/widgets.h"

namespace cw {
namespace {

using test::DrawnText;
using test::Shown;

// The smallest text a phone shows legibly, in points: a 360-pt-wide phone
// shows the canvas one pixel to a point.
constexpr double kLegiblePixels = 12;

class WindowLayout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::start_sdl(); }
  static void TearDownTestSuite() { test::stop_sdl(); }
};

// ---------------------------------------------------------------- states

HeroRecord& add_hero(Game& g, const std::string& name, const std::string& catalogue = "Emberwing") {
  HeroRecord h;
  h.name = name;
  h.heroclass = "S";
  h.fans = 1000000;
  h.maxhealth = h.health = h.maxenergy = h.energy = h.power = 1000;
  h.status = h.assignment = "Zone A";
  h.previousjob = "Construction Worker";
  h.cataloguename = catalogue;
  g.hero.insert(g.hero.end() - 1, h);
  return g.hero[g.hero.size() - 2];
}

// Three heroes with the widest names a player can give (twelve letters)
// and every number at its largest; the multipliers at their highest.
void agency(Game& g) {
  g.herobucks = 1000000;
  g.heroiccrystals = 9999;
  add_hero(g, "WWWWWWWWWWWW");
  add_hero(g, "Mighty Wombo").health = 999.6;
  add_hero(g, "Roachie", "Roach").heroclass = "D";
  g.heroenergy = g.herohealth = g.heropower = g.heroearning = 2.3;
  for (Material& m : g.materialgrid) {
    m.found = 1;
    m.amount = 100;
  }
  for (HeroRecipe& r : g.herocombinationgrid) r.discovered = 1;
  for (int i = 0; i < 40; ++i) g.selectedrecruit.push_back(g.recruitgrid[static_cast<size_t>(i % 10)].name);
}

struct Case {
  std::string what;
  int screen;
  std::function<void(Game&)> before;  // besides the agency
  std::function<void(Shown&)> open;
};

Case window(const std::string& key, int screen, std::function<void(Game&)> before = {}) {
  return {key, screen, std::move(before), [key](Shown& s) {
            open_window(s.world(), key);
            s.frames(2);
          }};
}

// Every row of a catalogue window, one case each.
void each_row(std::vector<Case>& cases, const std::string& key, int screen, int rows) {
  for (int r = 0; r < rows; ++r)
    cases.push_back(window(key, screen, [r](Game& g) { g.buttonnumber = r; }));
}

std::vector<Case> every_window() {
  std::vector<Case> c;
  for (int screen = recruitment_room; screen <= shop_room; ++screen)
    c.push_back({"screen " + std::to_string(screen), screen, {}, [](Shown&) {}});
  c.push_back({"offlinereport", control_room,
               [](Game& g) {
                 g.offlinereportcheck = 1;
                 g.offlineherobucks = 1000000;
                 g.offlineheroiccrystals = 9999;
                 g.offlinematerials = "Smelly Flower Petal#Morphic Viridarium#Cardboard Cylinder#";
                 g.offlineseconds = 21600;
               },
               [](Shown& s) { s.frames(3); }});
  for (const char* key : {"settings", "credits", "herogallery", "materialgallery", "heroroster", "itemmenu",
                          "supercode", "zonemap"})
    c.push_back(window(key, control_room));
  each_row(c, "herogalleryinfo", control_room, 124);
  c.push_back(window("herogalleryinfo", control_room, [](Game& g) {
    g.buttonnumber = 3;
    g.herocombinationgrid[3].discovered = 0;
  }));
  each_row(c, "materialgalleryinfo", control_room, 134);
  each_row(c, "iteminfo", control_room, 134);
  for (double hero = 0; hero < 3; ++hero) {
    for (const char* key : {"heroinfo", "dismissconfirm", "classup"})
      c.push_back(window(key, control_room, [hero](Game& g) { g.buttonnumber = hero; }));
  }
  for (const char* zone : {"Zone A", "Zone F"}) {
    c.push_back(window("zonemenu", control_room, [zone](Game& g) {
      g.zoneselect = zone;
      for (int i = 0; i < 12; ++i)
        g.zonedialogue[static_cast<size_t>(zone_index(zone))].push_back(
            "WWWWWWWWWWWW: We are holding the line against the creatures of the rift, send help at once!");
    }));
    c.push_back(window("zoneroster", control_room, [zone](Game& g) { g.zoneselect = zone; }));
  }
  c.push_back({"zoneroster pop-up", control_room, [](Game& g) { g.zoneselect = "Zone B"; },
               [](Shown& s) {
                 open_window(s.world(), "zoneroster");
                 s.frames(2);
                 s.tap_button("zoneroster", 0);
               }});

  for (double level : {1, 2}) {
    c.push_back(window("recruitupgrade", recruitment_room, [level](Game& g) { g.recruitroomlevel = level; }));
    c.push_back(window("metagenupgrade", metagen_lab, [level](Game& g) { g.metagenlablevel = level; }));
    c.push_back(window("trainingupgrade", training_room, [level](Game& g) { g.trainingroomlevel = level; }));
  }
  for (double tier = 0; tier < 3; ++tier) {
    c.push_back(window("selectrecruitmenu", recruitment_room, [tier](Game& g) {
      g.recruitroomlevel = 3;
      g.tierselect = tier;
      g.gameindex = 1;
      g.selectedrecruit.resize(50, "Hobo");  // the recruit limit
      for (size_t k = 0; k < 3; ++k) {
        g.recruitfound[static_cast<size_t>(tier)][k] = "Construction Worker";
        g.recruitcost[static_cast<size_t>(tier)][k] = 6000;
      }
      g.recruitmenttimer[static_cast<size_t>(tier)][0] = 1;
    }));
    c.push_back(window("classmenu", training_room, [tier](Game& g) {
      g.trainingroomlevel = 3;
      g.trainingselect = tier;
      g.herobucks = 10;
    }));
    for (double column = 0; column < 4; ++column)
      c.push_back(window("trainingroster", training_room, [tier, column](Game& g) {
        g.trainingselect = tier;
        g.classselect = column;
      }));
  }
  c.push_back({"recruiter pop-up", recruitment_room, [](Game& g) { g.recruitroomlevel = 3; },
               [](Shown& s) { s.tap_button("room", 12); }});
  c.push_back({"training pop-up", training_room, {},
               [](Shown& s) {
                 open_window(s.world(), "trainingroster");
                 s.frames(2);
                 s.tap_button("training", 0);
               }});
  c.push_back({"trainingmenu", training_room,
               [](Game& g) {
                 g.trainingselect = 2;
                 g.classselect = 2;
                 g.buttonnumber = 0;
                 g.statsadd = 20;
               },
               [](Shown& s) {
                 s.g->trainingtimer = 12;
                 open_window(s.world(), "trainingmenu");
                 s.frames(2);
               }});

  c.push_back(window("modifymenu", metagen_lab, [](Game& g) {
    g.metagenlablevel = 3;
    g.recruitchoosen = "Construction Worker";
    g.materialchoosen = {"Smelly Flower Petal", "Morphic Viridarium", "na"};
  }));
  c.push_back(window("modifymenu", metagen_lab, [](Game& g) { g.herobucks = 0; }));
  c.push_back(window("chooserecruitmenu", metagen_lab));
  c.push_back(window("choosematerialmenu", metagen_lab, [](Game& g) { g.metagenlablevel = 3; }));
  c.push_back(window("chooserecruitmenu", metagen_lab, [](Game& g) { g.selectedrecruit.resize(1); }));
  c.push_back(window("completedmodifymenu", metagen_lab, [](Game& g) {
    g.heromodification = Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 0, 1};
    g.tempheroname = "WWWWWWWWWWWW";
    g.tempdefaultheroname = "Roach";
    g.modifysuccess = 1;
  }));
  c.push_back(window("completedmodifymenu", metagen_lab, [](Game& g) {
    g.heromodification = Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 3, 0};
  }));

  c.push_back(window("shopmenu", shop_room));
  each_row(c, "shopiteminfo", shop_room, 26);
  c.push_back(window("shopiteminfo", shop_room, [](Game& g) {
    g.buttonnumber = 0;
    g.energycube = {1, 86400};
  }));
  c.push_back(window("shopiteminfo", shop_room, [](Game& g) {
    g.buttonnumber = 4;
    g.redhoruscapacitor = 1;
  }));
  c.push_back(window("adinfo", shop_room));
  c.push_back(window("shopconfirm", shop_room, [](Game& g) { g.buttonnumber = 24; }));
  return c;
}

// ---------------------------------------------------------------- boxes

bool inside(const Box& inner, const Box& outer, double slack = 0.5) {
  return inner.left >= outer.left - slack && inner.right() <= outer.right() + slack && inner.top >= outer.top - slack &&
         inner.bottom() <= outer.bottom() + slack;
}

Box box(double left, double top, double right, double bottom) { return Box{left, top, right - left, bottom - top}; }

std::string shown(const Box& b) {
  std::ostringstream out;
  out << "(" << b.left << ", " << b.top << ") to (" << b.right() << ", " << b.bottom() << ")";
  return out.str();
}

// The part of a button's picture that holds its text: the pills' face
// stands above their shaded lower rim.
Box face(const World& w, const Button& b) {
  Box f = test::object_box(w, b);
  const std::string& name = w.pictures().info(b.picture).name;
  if (name.rfind("button_long_", 0) == 0 || name == "button_wide_green") {
    const double k = std::fabs(b.yscale), kx = std::fabs(b.xscale);
    f.left += 2 * kx;
    f.width -= 7 * kx;
    f.top += 2 * k;
    f.height -= 10 * k;
  }
  return f;
}

// Where a window's own texts go: inside the frame's rim by the margin,
// the heading in its band above the strip, the rest below it.
struct Frame {
  Box heading, body;
};
Frame frame_of(const MenuWindow& m) {
  if (m.small) return {box(36 + kTextMargin, 196, 324 - kTextMargin, 236), box(36 + kTextMargin, 240, 324 - kTextMargin, 444)};
  return {box(kFrameLeft + kTextMargin, kFrameTop, kFrameRight - kTextMargin, kStripTop),
          box(kFrameLeft + kTextMargin, kListTop, kFrameRight - kTextMargin, kFooterTop)};
}

// The common part of two boxes (empty when they do not meet).
Box common(const Box& a, const Box& b) {
  const double l = std::max(a.left, b.left), t = std::max(a.top, b.top);
  const double r = std::min(a.right(), b.right()), d = std::min(a.bottom(), b.bottom());
  return Box{l, t, std::max(0.0, r - l), std::max(0.0, d - t)};
}
bool empty(const Box& b) { return b.width <= 0 || b.height <= 0; }

struct Owner {
  std::string what;
  Box box;
  const Object* object = nullptr;  // the button, row or pop-up it belongs to
  int layer = kLayerGame;          // the layer it is drawn in
  bool scrolls = false;            // a scrolling text: only its sides are its box's
};

bool popup_part(World& w, const Object& o) {
  if (dynamic_cast<const MiniWindow*>(&o)) return true;
  bool part = false;
  w.each<MiniWindow>([&](MiniWindow& m) { part = part || m.minibutton[0] == o.id() || m.minibutton[1] == o.id(); });
  return part;
}

Owner owner_of(Shown& s, const DrawnText& t, const Box& tb) {
  World& w = s.world();
  if (t.surface == kSurfaceList) {
    Owner o{"a list row", {}, nullptr, kLayerButtons};
    w.each<ScrollRow>([&](ScrollRow& r) {
      if (!o.object && test::object_box(w, r).holds(t.x, t.y)) {
        o.box = test::object_box(w, r);
        o.box.left += 4;  // the row's rim
        o.box.width -= 8;
        o.object = &r;
        o.layer = r.layer;
      }
    });
    return o;
  }
  MenuWindow* m = open_menu(w);
  if (t.surface == kSurfaceWindowText) {
    Box side = m ? frame_of(*m).body : box(0, 0, kCanvasWidth, kCanvasHeight);
    side.top = tb.top;
    side.height = tb.height;
    return {"the window's scrolling text", side, nullptr, kLayerWindow, true};
  }
  // A button's label: its own text, or one the window writes on it (of the
  // buttons there, the one on top; a room's buttons lie beneath a window).
  Owner o;
  w.each<Button>([&](Button& b) {
    if (!b.visible || b.picture == kNoPicture || (o.object && o.layer <= b.layer)) return;
    if (m && b.layer >= kLayerWindow) return;
    if ((b.buttontext == t.text && b.x == t.x && std::fabs(b.y - t.y) <= 6) ||
        (std::fabs(b.x - t.x) < 1 && std::fabs(b.y - t.y) < 1 && t.style.halign == HAlign::Center))
      o = {"its button", face(w, b), &b, b.layer};
  });
  if (o.object) return o;
  if (MiniWindow* mini = w.first<MiniWindow>(); mini && mini->minitext == t.text) {
    const Box p = test::object_box(w, *mini);
    return {"the pop-up", box(p.left + 8, p.top + 7, p.left + 118, p.top + 115), mini, kLayerPopup};
  }
  if (!m) return {"the canvas", box(0, 0, kCanvasWidth, kCanvasHeight)};
  const Frame f = frame_of(*m);
  if (t.style.color == kHighlight && tb.top < f.heading.bottom()) return {"the heading band", f.heading};
  return {"the window", f.body};
}

bool currency(const DrawnText& t) { return t.surface < 0 && t.y == 30 && (t.x == 40 || t.x == 160); }

// What covers a text drawn in `layer`: the buttons and visible rows drawn
// after it, but for a pop-up, which a tap opens over whatever is there,
// and the zone map's regions, which hold their own labels.
std::vector<std::pair<const Object*, Box>> covers(World& w, int layer) {
  std::vector<std::pair<const Object*, Box>> out;
  w.each<Object>([&](Object& o) {
    if (o.layer >= layer || !o.visible || o.picture == kNoPicture || popup_part(w, o)) return;
    if (auto* b = dynamic_cast<Button*>(&o)) {
      if (w.pictures().info(b->picture).name != "city_map") out.emplace_back(b, face(w, *b));
    } else if (auto* r = dynamic_cast<ScrollRow*>(&o); r && r->visible_in_band(w)) {
      out.emplace_back(r, common(test::object_box(w, *r), box(0, kListTop, kCanvasWidth, kListBottom)));
    }
  });
  return out;
}

// The pictures a window shows: those drawn over its frame.
std::vector<test::DrawnPicture> window_pictures(Shown& s) {
  const auto& all = s.canvas().pictures();
  const PictureId large = s.world().pictures().id("window_frame_large");
  const PictureId small = s.world().pictures().id("window_frame_small");
  auto frame = std::find_if(all.begin(), all.end(), [&](const test::DrawnPicture& p) {
    return p.id == large || p.id == small;
  });
  return frame == all.end() ? std::vector<test::DrawnPicture>{} : std::vector<test::DrawnPicture>(frame + 1, all.end());
}

void expect_laid_out(Shown& s, const std::string& what) {
  World& w = s.world();
  Canvas& c = s.canvas();
  std::vector<std::pair<DrawnText, Box>> seen;
  for (const DrawnText& t : s.canvas().texts()) {
    if (currency(t)) continue;
    const Box tb = test::text_box(c, t);
    const Box visible = common(tb, t.clip);
    if (empty(visible)) continue;  // wholly clipped away
    const std::string where = what + ": \"" + t.text + "\" at " + shown(tb);
    EXPECT_GE(std::fabs(t.style.yscale) * SdlCanvas::kFontSize, kLegiblePixels) << where << " is too small to read";
    const Owner o = owner_of(s, t, tb);
    EXPECT_TRUE(o.what != "a list row" || o.object) << where << " lies on no row";
    EXPECT_TRUE(inside(tb, o.box)) << where << " leaves " << o.what << " " << shown(o.box);
    for (const auto& [object, bb] : covers(w, o.layer)) {
      if (object == o.object || empty(bb)) continue;
      EXPECT_FALSE(visible.meets(bb)) << where << " runs under a button or row at " << shown(bb);
    }
    // Nor a picture the window shows with it (but the frame, the row, the
    // pop-up and the button that hold it).
    for (const test::DrawnPicture& p : window_pictures(s)) {
      if (p.surface != t.surface) continue;
      const PictureInfo& info = w.pictures().info(p.id);
      if (info.width >= 300 || info.name == "row_thin" || info.name == "row_tall" || info.name == "popup_frame")
        continue;
      const Box pb = common(test::picture_box(w, p.id, p.x, p.y, p.how.xscale, p.how.yscale), t.clip);
      if (o.object && o.object->picture == p.id && o.object->x == p.x && o.object->y == p.y) continue;
      EXPECT_FALSE(visible.meets(pb)) << where << " meets the picture " << info.name << " at " << shown(pb);
    }
    for (const auto& [other, ob] : seen) {
      if (other.surface != t.surface) continue;
      Box a = visible;  // lines may touch by a pixel of leading
      a.top += 1;
      a.height -= 2;
      EXPECT_FALSE(a.meets(ob)) << where << " meets \"" << other.text << "\" at " << shown(ob);
    }
    seen.emplace_back(t, visible);
  }
}

TEST_F(WindowLayout, EveryTextLiesLegiblyInItsBox) {
  for (const Case& c : every_window()) {
    Shown s(c.screen, [&](Game& g) {
      agency(g);
      if (c.before) c.before(g);
    });
    c.open(s);
    expect_laid_out(s, c.what);
    // A list is read down to its end.
    Scroller* sc = s.world().first<Scroller>();
    if (!sc || !sc->text.empty() || s.world().count<ScrollRow>() == 0) continue;
    for (double at = sc->position - 300;; at -= 300) {
      sc->position = at;
      s.frames(2);
      expect_laid_out(s, c.what + " scrolled to " + std::to_string(static_cast<int>(sc->position)));
      if (sc->position > at) break;  // held at its end
    }
  }
}

// The art every open window draws over the currency bar (its frame, its
// top, what it shows) keeps off the two amounts, at their widest.
TEST_F(WindowLayout, TheCurrencyBarReadsOverEveryWindow) {
  std::vector<std::string> keys;
  std::map<std::string, SDL_Surface*> rasters;
  for (const Case& c : every_window()) {
    if (std::find(keys.begin(), keys.end(), c.what) != keys.end()) continue;
    keys.push_back(c.what);
    Shown s(c.screen, [&](Game& g) {
      agency(g);
      if (c.before) c.before(g);
    });
    c.open(s);
    World& w = s.world();
    if (!open_menu(w)) continue;
    std::vector<Box> amounts;
    int drawn = 0;
    for (const DrawnText& t : s.canvas().texts()) {
      if (!currency(t)) continue;
      amounts.push_back(test::text_box(s.canvas(), t));
      drawn = std::max(drawn, t.order);
    }
    ASSERT_EQ(amounts.size(), 2u) << c.what;
    // The window's frame, and whatever is drawn after the amounts.
    std::vector<test::DrawnPicture> art = window_pictures(s);
    art.erase(std::remove_if(art.begin(), art.end(), [&](const test::DrawnPicture& p) { return p.order < drawn; }),
              art.end());
    for (const test::DrawnPicture& p : s.canvas().pictures())
      if (p.id == open_menu(w)->picture) art.push_back(p);
    for (const test::DrawnPicture& p : art) {
      const Box pb = test::picture_box(w, p.id, p.x, p.y, p.how.xscale, p.how.yscale);
      for (const Box& a : amounts) {
        if (!pb.meets(a)) continue;
        // Rasterised at the size it is drawn, the picture is clear there.
        const std::string key = std::to_string(p.id) + "/" + std::to_string(p.how.frame) + "/" +
                                std::to_string(std::lround(pb.width)) + "x" + std::to_string(std::lround(pb.height));
        SDL_Surface*& r = rasters[key];
        if (!r)
          r = s.sdl().rasterise(p.id, p.how.frame, static_cast<int>(std::lround(pb.width)),
                                static_cast<int>(std::lround(pb.height)));
        int opaque = 0;
        for (int y = static_cast<int>(std::floor(a.top)); y < static_cast<int>(std::ceil(a.bottom())); ++y)
          for (int x = static_cast<int>(std::floor(a.left)); x < static_cast<int>(std::ceil(a.right())); ++x) {
            const int px = x - static_cast<int>(std::lround(pb.left)), py = y - static_cast<int>(std::lround(pb.top));
            if (px < 0 || py < 0 || px >= r->w || py >= r->h) continue;
            const Uint32 v = static_cast<const Uint32*>(r->pixels)[py * r->pitch / 4 + px];
            opaque += (v >> 24) > 32;
          }
        EXPECT_EQ(opaque, 0) << c.what << ": " << w.pictures().info(p.id).name << " covers an amount at " << shown(a);
      }
    }
  }
  for (auto& [key, r] : rasters) SDL_FreeSurface(r);
}

// However far a list is scrolled, its rows leave the heading band and the
// strip under it as they are; at rest the first row shows whole, below
// the strip the window's art draws.
TEST_F(WindowLayout, ListRowsLeaveTheHeadingAndItsStrip) {
  const auto many = [](Game& g) {
    agency(g);
    for (int i = 0; i < 12; ++i) add_hero(g, "Hero " + std::to_string(i));
    g.zoneselect = "Zone A";
  };
  const std::pair<const char*, int> lists[] = {
      {"zoneroster", control_room},       {"heroroster", control_room},       {"herogallery", control_room},
      {"chooserecruitmenu", metagen_lab}, {"choosematerialmenu", metagen_lab}, {"trainingroster", training_room}};
  for (const auto& [key, screen] : lists) {
    SCOPED_TRACE(key);
    Shown s(screen, many, true);
    open_window(s.world(), key);
    s.frames(2);
    Scroller* sc = s.world().first<Scroller>();
    ASSERT_NE(sc, nullptr);
    // The strip's lowest line in the art, down the middle of the window.
    const PictureId top = s.world().pictures().id("window_top");
    SDL_Surface* art = s.sdl().rasterise(top, 0, kCanvasWidth, kCanvasHeight);
    int strip_bottom = -1;
    for (int y = static_cast<int>(kFrameTop); y < 200; ++y)
      if ((static_cast<const Uint32*>(art->pixels)[y * art->pitch / 4 + 180] >> 24) > 32) strip_bottom = y;
    SDL_FreeSurface(art);
    ASSERT_GT(strip_bottom, kFrameTop);
    EXPECT_LE(strip_bottom, kListTop) << "the list's band begins under the strip";
    double first_top = 1e9;
    s.world().each<ScrollRow>([&](ScrollRow& r) { first_top = std::min(first_top, test::object_box(s.world(), r).top); });
    ASSERT_LT(first_top, 1e9) << "the list has rows";
    EXPECT_GE(first_top, strip_bottom + 1) << "the first row at rest shows whole";

    // The band above the list as drawn with the rows, and with them hidden.
    std::vector<Uint32> alone;
    const auto band = [&] {
      std::vector<Uint32> px;
      for (int y = 56; y < static_cast<int>(kListTop); ++y)
        for (int x = 0; x < kCanvasWidth; ++x) px.push_back(s.pixel(x, y));
      return px;
    };
    const double rest = sc->position;
    for (double at : {rest, rest - 37, rest - 120, rest - 333, -1e6}) {
      sc->position = at;
      s.frames(2);
      const std::vector<Uint32> with_rows = band();
      s.world().each<ScrollRow>([&](ScrollRow& r) { r.visible = false; });
      s.frames(1);
      alone = band();
      s.world().each<ScrollRow>([&](ScrollRow& r) { r.visible = true; });
      EXPECT_TRUE(with_rows == alone) << "rows show over the heading or its strip at position " << sc->position;
    }
  }
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// Splits a laid-out text at its breaks.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t hash = text.find('#', start);
    out.push_back(text.substr(start, hash == std::string::npos ? std::string::npos : hash - start));
    if (hash == std::string::npos) return out;
    start = hash + 1;
  }
}

TEST_F(WindowLayout, LongTextsReadAsProseWithNoWordLeftAloneByTheWrap) {
  Shown s(control_room, agency);
  World& w = s.world();
  std::vector<std::pair<std::string, std::string>> texts;  // what, text
  for (const Material& m : s.g->materialgrid) texts.emplace_back(m.name, m.description);
  for (const HeroRecipe& r : s.g->herocombinationgrid) texts.emplace_back(r.name, r.powers);
  int lone = 0;
  for (const auto& [what, text] : texts) {
    const std::string laid = prose_lines(w, text, kTextWrap, 0.9);
    // The words and the text's own breaks are all still there.
    std::string words = laid, own = text;
    std::replace(words.begin(), words.end(), '#', ' ');
    std::replace(own.begin(), own.end(), '#', ' ');
    EXPECT_EQ(words, own) << what;
    // The canvas's own wrap leaves the lines as they are.
    EXPECT_EQ(w.canvas().text_height(laid, kTextWrap, 0.9), w.canvas().text_height(laid, -1, 0.9)) << what;
    const std::vector<std::string> mine = lines_of(text), shown = lines_of(laid);
    size_t at = 0;
    for (const std::string& paragraph : mine) {
      // The lines this paragraph became: as many as its words fill.
      size_t words_left = static_cast<size_t>(std::count(paragraph.begin(), paragraph.end(), ' ')) + 1;
      std::vector<std::string> own_lines;
      while (words_left > 0 && at < shown.size()) {
        own_lines.push_back(shown[at]);
        words_left -= std::min(words_left, static_cast<size_t>(std::count(shown[at].begin(), shown[at].end(), ' ')) + 1);
        ++at;
      }
      for (const std::string& line : own_lines)
        EXPECT_LE(w.canvas().text_width(line, 0.9), kTextWrap) << what << ": " << line;
      if (own_lines.size() > 1 && own_lines.back().find(' ') == std::string::npos) {
        ++lone;
        ADD_FAILURE() << what << ": \"" << own_lines.back() << "\" is left alone under \""
                      << own_lines[own_lines.size() - 2] << "\"";
      }
    }
  }
  EXPECT_EQ(lone, 0);
}

TEST_F(WindowLayout, EachCreditKeepsItsNameAndAddressOnOneLine) {
  Shown s(control_room, agency);
  open_window(s.world(), "credits");
  s.frames(2);
  const Scroller* sc = s.world().first<Scroller>();
  ASSERT_NE(sc, nullptr);
  EXPECT_EQ(sc->text, credits_text()) << "no credit is broken";
  for (const std::string& line : lines_of(sc->text))
    EXPECT_LE(s.world().canvas().text_width(line, sc->textscale), kTextWrap) << line;
}

}  // namespace
}  // namespace cw
