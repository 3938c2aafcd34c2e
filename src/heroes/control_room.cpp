// The Control Room: the agency's home screen. The city map opens the zone
// map; a zone's menu shows what its heroes have been saying and leads to
// the zone roster, whose rows send a hero out to the zone or call it home.
#include "heroes/control_room.h"

#include "heroes/control_figures.h"
#include <array>
#include <string>

#include "core/game.h"
#include "heroes/control_figures.h"
#include "heroes/hero_row.h"
#include "heroes/zone_map.h"
#include "ui/background.h"
#include "ui/deco.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/scroller.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {

namespace {

// Where the screen's pieces stand.
constexpr Point kMapButton{180, 300};
// Straight above the map button: same x, 100 higher up the screen.
constexpr Point kPointer{180, 200};
constexpr Point kLights{180, 128};
constexpr double kRowHeight = 100;  // the tall row picture
constexpr Point kDeployHeroButton{180, 492};

// Folds the three rooms' levels into one grade. control_buttons_spawn uses grade - 1 as the frame
// of both the map button and the lights, so the two change together.
int look_grade(const Game& g) { return control_room_grade(g.recruitroomlevel, g.metagenlablevel, g.trainingroomlevel); }

// A zone of the map: its button covers the whole map picture, but only
// the zone's own region takes taps. While a finger is down on the region
// the zone lights up over the map.
class ZoneButton : public Button {
 public:
  // Index into zone_map().regions, used without a range check, so it has to stay from 0 to kZones
  // - 1.
  int zone = 0;

  // The labels sit at kLayerWindowTop - 2 and are drawn over the zones, so this number has to stay
  // above theirs for a lit zone not to cover its name.
  ZoneButton() { layer = kLayerWindowTop - 1; }

  // The point in the map picture's pixels.
  Point map_point(const World& w, double px, double py) const {
    const PictureInfo& p = w.pictures().info(picture);
    // x and y place the picture's origin, so its left edge is at x - origin_x. With x 180 and
    // origin_x 150 the edge is at 30, and a touch at 40 gives map pixel 10.
    return {px - (x - p.origin_x), py - (y - p.origin_y)};
  }

  // The zones' buttons share one picture and one position, so the polygon test is what tells them
  // apart.
  bool hit(const World& w, double px, double py) const override {
    if (picture == kNoPicture) return false;
    Point m = map_point(w, px, py);
    return point_in_polygon(zone_map().regions[static_cast<size_t>(zone)], m.x, m.y);
  }

  // The zone's middle, or the inside point nearest to it.
  bool tap_point(const World& w, double& tx, double& ty) const override {
    // The mean of the corners can fall outside a bent region, so it serves as a target: a grid of
    // every second map pixel is searched for the inside point closest to it.
    const Polygon& poly = zone_map().regions[static_cast<size_t>(zone)];
    if (poly.empty() || picture == kNoPicture) return false;
    double cx = 0, cy = 0;
    for (const Point& p : poly) {
      cx += p.x;
      cy += p.y;
    }
    cx /= static_cast<double>(poly.size());
    cy /= static_cast<double>(poly.size());
    const PictureInfo& info = w.pictures().info(picture);
    // Below zero means no inside point has been met yet, so the first one is taken whatever its
    // distance.
    double best = -1;
    for (double my = 0; my <= info.height; my += 2)
      for (double mx = 0; mx <= info.width; mx += 2) {
        if (!point_in_polygon(poly, mx, my)) continue;
        double d = (mx - cx) * (mx - cx) + (my - cy) * (my - cy);
        if (best < 0 || d < best) {
          best = d;
          // The reverse of map_point: from map pixels back to the screen.
          tx = mx + x - info.origin_x;
          ty = my + y - info.origin_y;
        }
      }
    // False when the grid met no inside point; tx and ty are then left as they were.
    return best >= 0;
  }

  void draw(World& w) override {
    // Tests the finger's present place, not where it went down, so the light moves from zone to
    // zone as the finger slides.
    if (!w.touch().down || !hit(w, w.touch_x(), w.touch_y())) return;
    PictureDraw how;
    // Zones 0 to 5 use frames 1 to 6; frame 0 is not a lit zone.
    how.frame = zone + 1;
    w.canvas().picture(picture, x, y, how);
  }
};

void add_close_button(World& w, MenuWindow& menu) {
  menu.add(make_button(w, "room", kControlClose, "close_button", kCloseButton.x, kCloseButton.y));
}

// ---------------------------------------------------------------- windows

void zone_map_spawn(World& w, MenuWindow& menu) {
  zone_map();  // a faulty regions file shows as the map opens, not at a tap
  const PictureId map = picture_id(w, "city_map");
  for (int i = 0; i < kZones; ++i) {
    ZoneButton* b = w.spawn<ZoneButton>();
    b->zone = i;
    b->buttontype = "room";
    // Runs from 10 to 15, and control_button_function subtracts kControlZoneFirst to get the zone
    // back. The next number, 16, is Deploy Hero, so a further zone would need the handlers
    // renumbered.
    b->buttonfunction = kControlZoneFirst + i;
    b->picture = map;
    b->x = kZoneMapX;
    b->y = kZoneMapY;
    menu.add(b);
  }
  add_close_button(w, menu);
  spawn_zone_labels(w, menu);
}

void zone_map_draw(World& w) { draw_heading(w, "Select Zone"); }

void zone_menu_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  std::string feed;
  // Negative for a name that is no zone; the feed then stays empty.
  int zone = zone_index(g.zoneselect);
  if (zone >= 0)
    for (const std::string& entry : g.zonedialogue[static_cast<size_t>(zone)]) feed += "##" + entry;
  make_scroller(w)->set_text(w, feed, kTextWrap, true);
  Button* deploy = make_button(w, "room", kControlDeployHero, "button_wide_green", kDeployHeroButton.x,
                               kDeployHeroButton.y, "Deploy Hero", 0.8);
  menu.add(deploy);
  add_close_button(w, menu);
}

void zone_heading_draw(World& w) { draw_heading(w, game(w).zoneselect); }

void zone_roster_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  make_scroller(w);
  // Both the row's height and its number come from the roster index, not from a count of rows
  // made: hero 2 stands at 200 even if record 1 is empty.
  for (size_t i = 0; i < g.hero.size(); ++i) {
    const HeroRecord& h = g.hero[i];
    if (h.empty()) continue;
    make_row(w, true, static_cast<double>(i) * kRowHeight, h.name, "zoneroster", static_cast<double>(i));
  }
  if (Scroller* s = w.first<Scroller>()) s->position = 150;
  add_close_button(w, menu);
}

void zone_roster_row(World& w, ScrollRow& row, double x, double y) { draw_hero_stats_row(w, row, x, y); }

// Both answers come back through control_button_function, in its branch for an open pop-up.
void zone_roster_tap(World& w, ScrollRow&) { open_hero_row_popup(w, kControlDeploy, "Deploy", kControlReturn, "Return"); }

// ---------------------------------------------------------------- screen

void control_draw(World& w) {
  // The pointer shows only while the map answers: not during the tutorial.
  if (game(w).tutorialcompleted == 1) {
    PictureDraw how;
    // Cycles through frames 0 to 3.
    how.frame = static_cast<int>(w.beat(8) % 4);
    w.canvas().picture(picture_id(w, "pointer"), kPointer.x, kPointer.y, how);
  }
  draw_heroes_at_work(w);
}

Registrar screen_registrar([](Registry& r) {
  ScreenKind s;
  s.spawn = control_buttons_spawn;
  s.room = control_button_function;
  s.draw = control_draw;
  s.title = "Control Room";
  s.entry_sound = "snd_room_control_room";
  r.screen(control_room, s);
  r.name_buttons("room", control_room,
                 {{kControlClose, "control.close"},
                  {kControlMap, "control.map"},
                  {kControlZoneFirst, "control.zone-a"},
                  {kControlZoneFirst + 1, "control.zone-b"},
                  {kControlZoneFirst + 2, "control.zone-c"},
                  {kControlZoneFirst + 3, "control.zone-d"},
                  {kControlZoneFirst + 4, "control.zone-e"},
                  {kControlZoneFirst + 5, "control.zone-f"},
                  {kControlDeployHero, "control.deploy-hero"},
                  {kControlDeploy, "control.deploy"},
                  {kControlReturn, "control.return"}});

  r.window(win::zonemap, WindowKind{zone_map_spawn, zone_map_draw, nullptr, false});
  r.window(win::zonemenu, WindowKind{zone_menu_spawn, zone_heading_draw, nullptr, false});
  r.window(win::zoneroster, WindowKind{zone_roster_spawn, zone_heading_draw, zone_roster_row, false});
  // The key has to match the kind zone_roster_spawn gives to make_row.
  r.row("zoneroster", RowKind{zone_roster_tap});
});

}  // namespace

// ---------------------------------------------------------------- the screen

void control_buttons_spawn(World& w) {
  Game& g = game(w);
  const int grade = look_grade(g);
  // Slot 9 remembers the map button, so a repeated call reuses it and merely refreshes its frame.
  Button* map = w.get_as<Button>(g.uibutton[9]);
  if (!map) {
    map = make_button(w, "room", kControlMap, "map_button", kMapButton.x, kMapButton.y);
    map->layer = kLayerFigures;  // part of the room: windows cover it
    set_screen_button(g, 9, map);
  }
  map->frame = grade - 1;

  // Lights and officers are made together, and not again while either kind of decoration exists.
  if (!w.first<Deco>() && !w.first<StationaryDeco>()) {
    StationaryDeco* lights = w.spawn<StationaryDeco>();
    lights->picture = picture_id(w, "control_lights");
    lights->x = kLights.x;
    lights->y = kLights.y;

    struct Walk {
      const char* picture;
      std::array<double, 3> xs, ys;
    };
    // Each x pairs with the y at the same place: officer_1 walks by way of (60, 470), (112, 452)
    // and (150, 484).
    const Walk walks[2] = {
        {"officer_1", {60, 112, 150}, {470, 452, 484}},
        {"officer_2", {300, 244, 206}, {466, 488, 450}},
    };
    for (const Walk& walk : walks) {
      Deco* d = w.spawn<Deco>();
      d->picture = picture_id(w, walk.picture);
      d->set_waypoints(walk.xs, walk.ys);
      d->sounds = {"snd_officer_1", "snd_officer_2", "snd_officer_3"};
    }
  }
  // The lights follow the rooms' levels each time the room is entered.
  w.each<StationaryDeco>([&](StationaryDeco& lights) { lights.frame = grade - 1; });
}

void control_button_function(World& w, int function) {
  Game& g = game(w);
  // Has to come before the switch: the return at its end drops every other button, Close included,
  // while the pop-up is open.
  if (popup_open(w)) {
    // The pop-up over the zone roster answers alone.
    const size_t row = static_cast<size_t>(g.buttonnumber);
    if (function == kControlDeploy) {
      g.sound(snd::proceed);
      close_windows(w);
      hero_deploy(g, row, g.zoneselect);
    } else if (function == kControlReturn) {
      g.sound(snd::select);
      close_windows(w);
      hero_return(g, row);
    }
    return;
  }
  switch (function) {
    case kControlClose: {
      g.sound(snd::close);
      // Close steps back to the map from a zone's menu or the roster, skipping the menu in the
      // roster's case; from the map itself it closes the windows.
      const std::string key = g.windowopened;
      if (key == win::zonemenu || key == win::zoneroster) open_window(w, win::zonemap);
      else close_windows(w);
      break;
    }
    case kControlMap:
      // The same tutorial test as the pointer's in control_draw; an open window also blocks the
      // button.
      if (g.tutorialcompleted != 1 || !g.windowopened.empty()) break;
      g.sound(snd::select);
      open_window(w, win::zonemap);
      break;
    case kControlDeployHero:
      g.sound(snd::select);
      open_window(w, win::zoneroster);
      break;
    default:
      if (function >= kControlZoneFirst && function <= kControlZoneLast) {
        g.sound(snd::select);
        // Set before the window opens, because zone_menu_spawn reads it for the feed. It also
        // names the heading and is the zone hero_deploy gets later. Function 12 picks index 2.
        g.zoneselect = kZoneNames[static_cast<size_t>(function - kControlZoneFirst)];
        open_window(w, win::zonemenu);
      }
      break;
  }
}

}  // namespace cw
