// The hero roster and the item list of the top bar, and the windows they
// lead to: a hero's details (class-up, dismissal, sharing), the dismissal
// question, the class-up celebration and a material's details. The list
// rows carry the roster index or the material row; the detail windows read
// that record through `buttonnumber`.
#include "heroes/hero_windows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/journal.h"
#include "core/game.h"
#include "heroes/rank.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/scroller.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {

namespace {

// Both lists use tall rows.
constexpr double kRowHeight = 100;
constexpr double kListStart = 150;
constexpr Point kEmptyListText{180, 300};
// Row content, relative to the row's centre: the picture at the left, the
// name in the room between it and the class-up arrow.
constexpr double kRowPictureDx = -118, kRowArrowDx = 132;
constexpr double kRowNameDx = 12, kRowNameWidth = 196;

// The hero's details: the portrait under the heading, then the lines.
constexpr Point kInfoPortrait{180, 168};
constexpr double kLineTop = 252, kLineStep = 36;
constexpr double kLabelX = 30, kValueX = 330;
constexpr double kClassUpArrowX = 122;
constexpr Point kDismissButton{128, 518}, kShareButton{232, 518};

// A material's details.
constexpr Point kInfoIcon{180, 176};
constexpr double kKindY = 256, kQuantityY = 330, kStatsY = 380;

// The dismissal question, inside the small frame (y 190 to 450).
constexpr Point kQuestion{180, 280};
constexpr Point kNoButton{122, 385}, kOkButton{238, 385};

// The class-up celebration.
constexpr Point kWheel{180, 238};
constexpr Point kBadge{180, 392};
constexpr Point kBadgeArrows[4] = {{88, 404}, {128, 378}, {232, 378}, {272, 404}};
constexpr double kCelebrationTextY = 484;

const HeroRecord* shown_hero(const Game& g) {
  if (g.buttonnumber < 0 || g.buttonnumber >= static_cast<double>(g.hero.size())) return nullptr;
  const HeroRecord& h = g.hero[idx(g.buttonnumber)];
  return h.empty() ? nullptr : &h;
}

const Material* shown_material(const Game& g) {
  if (g.buttonnumber < 0 || g.buttonnumber >= static_cast<double>(g.materialgrid.size())) return nullptr;
  return &g.materialgrid[idx(g.buttonnumber)];
}

void draw_portrait(World& w, const Game& g, const HeroRecord& h, double x, double y, double scale) {
  const int row = recipe_row(g.herocombinationgrid, h.cataloguename);
  if (row < 0) return;
  PictureDraw how;
  how.frame = row;
  how.xscale = how.yscale = scale;
  w.canvas().picture(picture_id(w, "hero_portraits"), x, y, how);
}

void draw_material_icon(World& w, int row, double x, double y, double scale) {
  PictureDraw how;
  how.frame = row;
  how.xscale = how.yscale = scale;
  w.canvas().picture(picture_id(w, "material_icons"), x, y, how);
}

// The arrow bobs a little so a hero ready for promotion catches the eye.
double arrow_bob(const World& w) { return std::sin(static_cast<double>(w.frame_number()) / 9.0) * 3.0; }

std::string at_ceiling(const std::string& label, double stored, double ceiling) {
  return stored == ceiling ? label + "(Max)" : label;
}

// The stat cap of a hero's class; none for an unknown letter.
double stat_cap(const Game& g, const HeroRecord& h) {
  const int k = class_index(h.heroclass);
  return k < 0 ? -1 : g.statslimit[idx(k)];
}

// A material's value, or "na" (not a number) when it has none.
bool has_value(double v) { return !std::isnan(v); }

// ------------------------------------------------------------ the lists

void roster_row(World& w, ScrollRow& row, double x, double y) {
  Game& g = game(w);
  const size_t i = idx(row.buttonfunction);
  if (i >= g.hero.size() || g.hero[i].empty()) return;
  const HeroRecord& h = g.hero[i];
  draw_portrait(w, g, h, x + kRowPictureDx, y, 0.5);
  draw_text(w, x + kRowNameDx, y, h.name, HAlign::Center, VAlign::Middle, kWhite,
            fitted_scale(w, h.name, 1, kRowNameWidth));
  if (class_up_eligible(g, h))
    w.canvas().picture(picture_id(w, "classup_arrow"), x + kRowArrowDx, y + arrow_bob(w), PictureDraw{});
}

void item_row(World& w, ScrollRow& row, double x, double y) {
  Game& g = game(w);
  const int m = static_cast<int>(row.buttonfunction);
  if (m < 0 || m >= static_cast<int>(g.materialgrid.size())) return;
  draw_material_icon(w, m, x + kRowPictureDx, y, 0.9);
  draw_text(w, x + kRowNameDx, y, row.buttontext, HAlign::Center, VAlign::Middle, kWhite,
            fitted_scale(w, row.buttontext, 1, kRowNameWidth));
}

void draw_roster(World& w) {
  if (w.first<Scroller>() || game(w).windowopened != win::heroroster) return;
  draw_text(w, kEmptyListText.x, kEmptyListText.y, "You Have No#Heroes", HAlign::Center, VAlign::Middle, kWhite,
            1.2);
}

void open_hero(World& w, ScrollRow&) { open_window(w, win::heroinfo); }
void open_item(World& w, ScrollRow&) { open_window(w, win::iteminfo); }

// ------------------------------------------------------------ the details

// A label on the left and its value on the right, over a faint band on
// every other line.
void draw_line(World& w, int n, const std::string& label, const std::string& value) {
  const double y = kLineTop + n * kLineStep;
  if (n % 2 == 0) w.canvas().rect(18, y - kLineStep / 2 + 2, 342, y + kLineStep / 2 - 2, kBlack, 0.25);
  draw_text(w, kLabelX, y, label, HAlign::Left, VAlign::Middle, kHighlight, 0.9);
  draw_text(w, kValueX, y, value, HAlign::Right, VAlign::Middle, kWhite, 0.9);
}

void draw_hero_info(World& w) {
  Game& g = game(w);
  const HeroRecord* hp = shown_hero(g);
  if (!hp) return;
  const HeroRecord& h = *hp;
  draw_heading(w, h.name);
  draw_portrait(w, g, h, kInfoPortrait.x, kInfoPortrait.y, 1);
  // The ceilings look at the stored values; the shown maxima carry the
  // boosts running now.
  const double cap = stat_cap(g, h);
  draw_line(w, 0, "Class " + h.heroclass, "Rank " + shown_number(h.rank));
  draw_line(w, 1, at_ceiling("Fans", h.fans, g.fanlimit), shown_number(h.fans));
  // The player reads whole points: a maximum or a power under a multiplier
  // of a tenth is rounded as the current values are.
  draw_line(w, 2, at_ceiling("Health", h.maxhealth, cap),
            shown_rounded(h.health) + "/" + shown_rounded(h.maxhealth * g.herohealth));
  draw_line(w, 3, at_ceiling("Energy", h.maxenergy, cap),
            shown_rounded(h.energy) + "/" + shown_rounded(h.maxenergy * g.heroenergy));
  draw_line(w, 4, at_ceiling("Power", h.power, cap), shown_rounded(h.power * g.heropower));
  draw_line(w, 5, "Previous Job", h.previousjob);
  draw_line(w, 6, "Status", h.status);
}

void draw_item_info(World& w) {
  Game& g = game(w);
  const Material* mp = shown_material(g);
  if (!mp) return;
  const Material& m = *mp;
  const int row = static_cast<int>(g.buttonnumber);
  draw_heading(w, m.name);
  draw_material_icon(w, row, kInfoIcon.x, kInfoIcon.y, 1.5);
  std::string kind = "Secondary Material";
  if (row >= 90) kind = "Primary Material#Tier 3, Req Lab lvl 3";
  else if (row >= 50) kind = "Primary Material#Tier 2, Req Lab lvl 2+";
  else if (row >= 10) kind = "Primary Material#Tier 1, Req Lab lvl 1+";
  draw_text(w, 180, kKindY, kind, HAlign::Center, VAlign::Top, kHighlight, 0.9);
  draw_text(w, 180, kQuantityY, "Quantity: " + shown_number(m.amount), HAlign::Center, VAlign::Middle, kWhite, 1);
  draw_text(w, 180, kStatsY, "Stats:", HAlign::Center, VAlign::Middle, kHighlight, 1);
  double y = kStatsY + 36;
  const std::pair<const char*, double> stats[] = {{"Health: ", m.health}, {"Energy: ", m.energy}, {"Power: ", m.power}};
  for (const auto& [label, value] : stats) {
    if (!has_value(value)) continue;
    draw_text(w, 180, y, label + shown_number(value), HAlign::Center, VAlign::Middle, kWhite, 0.9);
    y += 32;
  }
}

void draw_dismiss_question(World& w) {
  const HeroRecord* h = shown_hero(game(w));
  const std::string name = h ? h->name : "";
  draw_text(w, kQuestion.x, kQuestion.y, "Are you sure#you want to dismiss#" + name + "?", HAlign::Center,
            VAlign::Middle, kWhite, 1, 270);
}

void draw_classup(World& w) {
  Game& g = game(w);
  const HeroRecord* h = shown_hero(g);
  if (!h) return;
  draw_heading(w, h->name);
  Canvas& c = w.canvas();
  PictureDraw wheel;
  wheel.angle = static_cast<double>(w.frame_number() % 360);
  c.picture(picture_id(w, "spin_wheel"), kWheel.x, kWheel.y, wheel);
  draw_portrait(w, g, *h, kWheel.x, kWheel.y, 1.25);
  c.picture(picture_id(w, "rankup_badge"), kBadge.x, kBadge.y, PictureDraw{});
  const PictureId arrows = picture_id(w, "rankup_arrows");
  for (int i = 0; i < 4; ++i) {
    PictureDraw how;
    how.frame = static_cast<int>((w.beat(8) + i) % 4);
    c.picture(arrows, kBadgeArrows[i].x, kBadgeArrows[i].y, how);
  }
  draw_text(w, 180, kCelebrationTextY, "Class up!#Hero stats reset#Max stats increased", HAlign::Center,
            VAlign::Middle, kHighlight, 1);
}

void add_close(World& w, MenuWindow& menu) {
  menu.add(make_button(w, "ui", kUiClose, "close_button", kCloseButton.x, kCloseButton.y));
}

}  // namespace

void item_hero_roster_menu_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  add_close(w, menu);
  // The rows join the window by themselves.
  Scroller* s = make_scroller(w);
  int rows = 0;
  if (g.windowopened == win::heroroster) {
    // A row keeps its roster index as its place in the list.
    for (size_t i = 0; i < g.hero.size(); ++i) {
      if (g.hero[i].empty()) continue;
      make_row(w, true, static_cast<double>(i) * kRowHeight, g.hero[i].name, "hero", static_cast<double>(i));
      ++rows;
    }
  } else {
    // Found materials follow one another without gaps.
    for (size_t m = 0; m < g.materialgrid.size(); ++m) {
      if (g.materialgrid[m].found != 1) continue;
      make_row(w, true, rows * kRowHeight, g.materialgrid[m].name, "item", static_cast<double>(m));
      ++rows;
    }
  }
  if (rows == 0) {
    w.destroy_all<Scroller>();
    return;
  }
  s->position = kListStart;
}

void info_menu_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  add_close(w, menu);
  if (g.windowopened != win::heroinfo) return;
  const HeroRecord* h = shown_hero(g);
  if (!h) return;
  if (class_up_eligible(g, *h)) {
    const double class_width = w.canvas().text_width("Class " + h->heroclass, 0.9);
    // Drawn at a fingertip's size: the line beside it leaves the room.
    Button* up = make_button(w, "ui", kUiClassUp, "classup_arrow", std::max(kClassUpArrowX, kLabelX + class_width + 30),
                             kLineTop);
    up->xscale = up->yscale = kFingerSize / w.pictures().info(up->picture).width;
    menu.add(up);
  }
  Button* dismiss = make_button(w, "ui", kUiDismiss, "button_dismiss", kDismissButton.x, kDismissButton.y);
  dismiss->layer = kLayerHeroWindowButtons;
  menu.add(dismiss);
  Button* share = make_button(w, "ui", kUiShareHero, "button_share", kShareButton.x, kShareButton.y);
  share->layer = kLayerHeroWindowButtons;
  menu.add(share);
}

void dismiss_confirm_spawn(World& w, MenuWindow& menu) {
  menu.add(make_button(w, "ui", kUiClose, "button_no", kNoButton.x, kNoButton.y));
  menu.add(make_button(w, "ui", kUiDismissOk, "button_ok", kOkButton.x, kOkButton.y));
}

void classup_menu_spawn(World& w, MenuWindow& menu) { add_close(w, menu); }

namespace {
Registrar windows_registrar([](Registry& r) {
  WindowKind roster;
  roster.spawn = item_hero_roster_menu_spawn;
  roster.draw = draw_roster;
  roster.row = roster_row;
  r.window(win::heroroster, roster);

  WindowKind items;
  items.spawn = item_hero_roster_menu_spawn;
  items.row = item_row;
  r.window(win::itemmenu, items);

  WindowKind hero_info;
  hero_info.spawn = info_menu_spawn;
  hero_info.draw = draw_hero_info;
  r.window(win::heroinfo, hero_info);

  WindowKind item_info;
  item_info.spawn = info_menu_spawn;
  item_info.draw = draw_item_info;
  r.window(win::iteminfo, item_info);

  WindowKind dismiss;
  dismiss.spawn = dismiss_confirm_spawn;
  dismiss.draw = draw_dismiss_question;
  dismiss.small = true;
  r.window(win::dismissconfirm, dismiss);

  WindowKind classup;
  classup.spawn = classup_menu_spawn;
  classup.draw = draw_classup;
  r.window(win::classup, classup);

  r.row("hero", RowKind{open_hero});
  r.row("item", RowKind{open_item});
});
}  // namespace

}  // namespace cw
