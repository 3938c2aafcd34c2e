// The Recruitment Room screen: up to three recruiters (one per search tier,
// as many as the room's level), three civilians wandering about with a
// recruit's face, the door, the search pop-up, the hire window and the
// room's upgrade window.
#include "creation/recruitment_room.h"

#include "ui/room_upgrade.h"

#include <algorithm>

#include "core/game.h"
#include "ui/layout.h"
#include "platform/journal.h"
#include "ui/deco.h"
#include "ui/registry.h"
#include "ui/tutorial.h"
#include "ui/widgets.h"

namespace cw {

namespace {

enum RoomFunction : int {
  kClose = 8,
  kUpgradeButton = 9,
  kRecruiter = 10,  // 10, 11, 12: tiers 0, 1, 2
  kUpgrade = 13,
  kPrevious = 14,
  kNext = 15,
  kRecruit = 16,
  kReroll = 17,
  kSearch = 18,
  kReturn = 19,
};

constexpr int kUpgradeSlot = 9;
constexpr int kRecruiterSlot = 10;

// The room's own controls stand in the room, beneath any window: the
// recruiters behind their desks with the passers-by in front of them.
constexpr int kLayerRoomButtons = kLayerFigures;
constexpr int kLayerRecruiters = kLayerFigures + 1;

constexpr const char* kRecruiterSound = "snd_recruitment_recruiter_1";
constexpr const char* kRerollSound = "snd_recruitment_reroll";

// Recruiters stand along the back of the room; the more there are, the
// closer together.
constexpr Point kRecruiterPlaces[3][3] = {
    {{180, 300}, {0, 0}, {0, 0}},
    {{112, 300}, {248, 300}, {0, 0}},
    {{66, 300}, {180, 300}, {294, 300}},
};
// The upgrade button hangs in the top right corner.
constexpr double kUpgradeButtonX = 326, kUpgradeButtonY = 112;
// Markers float just above a recruiter's head.
constexpr double kMarkerRise = 88;

// The walkers' three waypoints each, on the floor in front of the desks.
constexpr std::array<double, 3> kWalkerX[3] = {{40, 150, 96}, {320, 214, 262}, {180, 70, 290}};
constexpr std::array<double, 3> kWalkerY[3] = {{470, 492, 452}, {484, 462, 500}, {446, 506, 476}};
constexpr Point kDoor{306, 176};

// The hire window's layout.
constexpr double kLimitY = 128, kHireHeadingY = 158;
constexpr Point kPortrait{180, 270};
constexpr double kPortraitScale = 1.5;
constexpr double kPriceY = 372;
constexpr Point kArrowLeft{44, 270}, kArrowRight{316, 270};
constexpr Point kRecruitButton{110, 450}, kRerollButton{250, 450};

// The upgrade window's layout.
constexpr double kOfferY = 210, kOfferCostY = 320;
constexpr Point kUpgradeConfirm{180, 420};

size_t idx(double v) { return static_cast<size_t>(v); }

int room_level(const Game& g) { return std::clamp(static_cast<int>(g.recruitroomlevel), 1, 3); }


void draw_portrait(World& w, int row, double x, double y, double xscale, double yscale) {
  PictureDraw how;
  how.frame = row;
  how.xscale = xscale;
  how.yscale = yscale;
  w.canvas().picture(picture_id(w, "recruit_portraits"), x, y, how);
}

// The portrait frame of a recruit's name, or -1 when rows 0 to 9 hold no
// such name.
int portrait_of(const Game& g, const std::string& name) {
  for (size_t row = 0; row < g.recruitgrid.size() && row < 10; ++row)
    if (g.recruitgrid[row].name == name) return g.recruitgrid[row].portrait;
  return -1;
}

// Draws a currency sign followed by an amount, the pair centred on x.
void draw_amount(World& w, const char* icon, double x, double y, double amount, Color color) {
  const std::string text = shown_number(amount);
  const double text_w = w.canvas().text_width(text, 1);
  const double left = x - (24 + 6 + text_w) / 2;
  w.canvas().picture(picture_id(w, icon), left + 12, y, PictureDraw{});
  draw_text(w, left + 30, y, text, HAlign::Left, VAlign::Middle, color);
}

void spawn_walkers(World& w) {
  Game& g = game(w);
  if (w.count<Deco>() == 0) {
    for (size_t i = 0; i < 3; ++i) {
      Deco* d = w.spawn<Deco>();
      d->picture = picture_id(w, "walker_body");
      d->set_waypoints(kWalkerX[i], kWalkerY[i]);
      const int row = static_cast<int>(w.random().integer(0, 9));
      const int frame = row < static_cast<int>(g.recruitgrid.size()) ? g.recruitgrid[idx(row)].portrait : row;
      // The recruit's face is the walker's head, turned with the body.
      d->overlay = [frame](World& world, const Deco& body) {
        const double facing = body.xscale < 0 ? -1 : 1;
        draw_portrait(world, frame, body.x, body.y - 34, 0.4 * facing, 0.4);
      };
    }
  }
  if (w.count<StationaryDeco>() == 0) {
    StationaryDeco* door = w.spawn<StationaryDeco>();
    door->picture = picture_id(w, "door");
    door->x = kDoor.x;
    door->y = kDoor.y;
  }
}

// ------------------------------------------------------------ the hire

bool list_full(const Game& g) { return static_cast<double>(g.selectedrecruit.size()) >= g.recruitlimit; }

void hire(Game& g) {
  if (list_full(g)) return;
  const size_t t = idx(g.tierselect), slot = idx(g.gameindex);
  std::string& name = g.recruitfound[t][slot];
  double& price = g.recruitcost[t][slot];
  if (name.empty() || g.herobucks < price) return;
  g.use_hero_bucks(price);
  g.selectedrecruit.push_back(name);
  name.clear();
  price = 0;
  const auto& found = g.recruitfound[t];
  if (found[0].empty() && found[1].empty() && found[2].empty()) g.recruitmenttimer[t][0] = 0;
}

void start_search(Game& g, size_t tier) {
  g.use_hero_bucks(g.searchcost[tier]);
  g.recruitmenttimer[tier][0] = 1;
  g.recruitmenttimer[tier][1] = g.searchtimer;
}

void recruiter_tapped(World& w, Game& g, int tier) {
  g.sound(kRecruiterSound);
  g.tierselect = tier;
  switch (tier_state(g, tier)) {
    case TierState::Idle: {
      MiniWindow* mini = open_popup(w, w.touch_x(), w.touch_y(), "room", kSearch, "Search", kReturn, "Return", 0.8);
      mini->minitext = shown_number(g.searchcost[idx(tier)]);
      break;
    }
    case TierState::Ready:
      g.gameindex = 0;
      open_window(w, "selectrecruitmenu");
      break;
    case TierState::Searching: break;
  }
}

void upgrade_recruitment_room(World& w, Game& g) { upgrade_room(w, g.recruitroomlevel, recruitment_buttons_spawn); }

// ------------------------------------------------------------ drawing

void draw_markers(World& w) {
  Game& g = game(w);
  for (int tier = 0; tier < 3; ++tier) {
    Button* r = screen_button(w, kRecruiterSlot + tier, kRecruiter + tier);
    if (!r) continue;
    const char* name = "marker_tap";
    if (g.recruitmenttimer[idx(tier)][0] == 1)
      name = g.recruitmenttimer[idx(tier)][1] > 0 ? "marker_searching" : "marker_exclaim";
    const PictureId id = picture_id(w, name);
    const auto frames = static_cast<std::int64_t>(std::max<size_t>(1, w.pictures().info(id).frames.size()));
    PictureDraw how;
    how.frame = static_cast<int>(w.frame_number() / 8 % frames);
    w.canvas().picture(id, r->x, r->y - kMarkerRise, how);
  }
}

void draw_hire_window(World& w) {
  Game& g = game(w);
  const size_t t = idx(g.tierselect), slot = idx(g.gameindex);
  const std::string number = std::to_string(slot + 1);
  const std::string& name = g.recruitfound[t][slot];
  if (name.empty()) {
    draw_heading(w, number + ". Recruited", kHireHeadingY);
    return;
  }
  if (list_full(g))
    draw_text(w, 180, kLimitY, "Recruit limit reached!", HAlign::Center, VAlign::Middle, kRed, 0.9);
  draw_heading(w, number + ". " + name, kHireHeadingY);
  const int portrait = portrait_of(g, name);
  if (portrait >= 0) draw_portrait(w, portrait, kPortrait.x, kPortrait.y, kPortraitScale, kPortraitScale);
  const double price = g.recruitcost[t][slot];
  draw_amount(w, "icon_herobucks", 180, kPriceY, price, g.herobucks < price ? kRed : kWhite);
}

}  // namespace

// ------------------------------------------------------------ interface

TierState tier_state(const Game& g, int tier) {
  const size_t t = idx(tier);
  if (g.recruitmenttimer[t][0] != 1) return TierState::Idle;
  const auto& found = g.recruitfound[t];
  const bool any = !found[0].empty() || !found[1].empty() || !found[2].empty();
  return g.recruitmenttimer[t][1] <= 0 && any ? TierState::Ready : TierState::Searching;
}

Point recruiter_place(int level, int tier) {
  return kRecruiterPlaces[idx(std::clamp(level, 1, 3) - 1)][idx(std::clamp(tier, 0, 2))];
}

void recruitment_buttons_spawn(World& w) {
  Game& g = game(w);
  const int level = room_level(g);
  place_screen_button(w, kUpgradeSlot, kUpgradeButton, "button_upgrade_small", kUpgradeButtonX, kUpgradeButtonY,
                      level < 3, kLayerRoomButtons);
  static constexpr const char* kPictures[3] = {"recruiter_1", "recruiter_2", "recruiter_3"};
  for (int tier = 0; tier < 3; ++tier) {
    const Point at = recruiter_place(level, tier);
    place_screen_button(w, kRecruiterSlot + tier, kRecruiter + tier, kPictures[tier], at.x, at.y, tier < level,
                        kLayerRecruiters);
  }
  spawn_walkers(w);
}

void recruitment_button_function(World& w, int fn) {
  Game& g = game(w);
  // The search pop-up answers alone while it is open, and only then.
  const bool popup = popup_open(w);
  if (popup != (fn == kSearch || fn == kReturn)) return;
  const bool no_window = g.windowopened.empty();
  const size_t tier = idx(g.tierselect);
  switch (fn) {
    case kClose:
      g.sound(snd::close);
      close_windows(w);
      break;
    case kUpgradeButton:
      if (g.tutorialcompleted != 1 || !no_window) break;
      g.sound(snd::select);
      open_window(w, "recruitupgrade");
      break;
    case kRecruiter:
    case kRecruiter + 1:
    case kRecruiter + 2:
      if (no_window) recruiter_tapped(w, g, fn - kRecruiter);
      break;
    case kUpgrade: upgrade_recruitment_room(w, g); break;
    case kPrevious:
      g.sound(snd::nextpre);
      if (g.gameindex != 0) g.gameindex -= 1;
      break;
    case kNext:
      g.sound(snd::nextpre);
      if (g.gameindex != 2) g.gameindex += 1;
      break;
    case kRecruit: {
      if (g.tutorialcompleted == 1) {
        g.sound(snd::proceed);
        hire(g);
        break;
      }
      // During the tutorial only the lesson's first hire, after which the
      // guide carries on a second later.
      Tutorial* t = w.first<Tutorial>();
      if (!t || t->tutorialx != 3) break;
      g.sound(snd::proceed);
      hire(g);
      t->resume_in_a_second();
      close_windows(w);
      break;
    }
    case kReroll:
      if (g.tutorialcompleted != 1) break;
      g.sound(kRerollSound);
      if (g.herobucks < g.searchcost[tier]) break;
      start_search(g, tier);
      // Applicants not hired are sent away; their prices stay until the
      // next draw writes over them.
      for (std::string& name : g.recruitfound[tier]) name.clear();
      close_windows(w);
      break;
    case kSearch:
      g.sound(snd::proceed);
      if (g.herobucks < g.searchcost[tier]) break;
      close_windows(w);
      start_search(g, tier);
      break;
    case kReturn:
      g.sound(snd::close);
      close_windows(w);
      break;
    default: break;
  }
}

void recruited_menu_spawn(World& w, MenuWindow& menu) {
  menu.add(make_button(w, "room", kClose, "close_button", kCloseButton.x, kCloseButton.y));
  menu.add(make_button(w, "room", kPrevious, "arrow_left", kArrowLeft.x, kArrowLeft.y));
  menu.add(make_button(w, "room", kNext, "arrow_right", kArrowRight.x, kArrowRight.y));
  menu.add(make_button(w, "room", kRecruit, "button_long_green", kRecruitButton.x, kRecruitButton.y, "Recruit", 0.8));
  menu.add(make_button(w, "room", kReroll, "button_long_red", kRerollButton.x, kRerollButton.y, "Reroll", 0.8));
}

void recruitment_upgrade_spawn(World& w, MenuWindow& menu) {
  menu.add(make_button(w, "room", kClose, "close_button", kCloseButton.x, kCloseButton.y));
  menu.add(make_button(w, "room", kUpgrade, "button_wide_green", kUpgradeConfirm.x, kUpgradeConfirm.y, "Upgrade", 0.7));
}

void draw_upgrade_offer(World& w, const std::string& room_name, double level) {
  Game& g = game(w);
  draw_text(w, 180, kOfferY, "Upgrade Room?##" + room_name, HAlign::Center, VAlign::Middle, kWhite, 1.1);
  const int l = std::clamp(static_cast<int>(level), 1, 2);
  const double cost = g.upgradecost[idx(l - 1)];
  draw_amount(w, "icon_crystals", 180, kOfferCostY, cost, g.heroiccrystals < cost ? kRed : kWhite);
}

namespace {
Registrar screen_registrar([](Registry& r) {
  ScreenKind s;
  s.title = "Recruitment Room";
  s.entry_sound = "snd_room_recruitment_room";
  s.spawn = recruitment_buttons_spawn;
  s.room = recruitment_button_function;
  s.draw = draw_markers;
  r.screen(recruitment_room, s);

  WindowKind hire_window;
  hire_window.spawn = recruited_menu_spawn;
  hire_window.draw = draw_hire_window;
  r.window("selectrecruitmenu", hire_window);

  WindowKind upgrade_window;
  upgrade_window.spawn = recruitment_upgrade_spawn;
  upgrade_window.draw = [](World& w) { draw_upgrade_offer(w, "Recruitment Room", game(w).recruitroomlevel); };
  r.window("recruitupgrade", upgrade_window);
});
}  // namespace

}  // namespace cw
