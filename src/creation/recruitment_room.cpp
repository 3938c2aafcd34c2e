// The Recruitment Room screen: up to three recruiters (one per search tier,
// as many as the room's level), three civilians wandering about with a
// recruit's face, the door, the search pop-up, the hire window and the
// room's upgrade window.
#include "creation/recruitment_room.h"

#include <algorithm>

#include "core/game.h"
#include "core/subsystems.h"
#include "creation/recruitment_figures.h"
#include "ui/deco.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/room_kit.h"
#include "ui/tutorial.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {

namespace {

constexpr int kRecruiterSlot = 10;

// The room's own controls stand in the room, beneath any window: the
// recruiters behind their desks with the passers-by in front of them.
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

void spawn_walkers(World& w) {
  Game& g = game(w);
  if (w.count<Deco>() == 0) {
    for (size_t i = 0; i < 3; ++i) {
      Deco* d = w.spawn<Deco>();
      const int row = static_cast<int>(w.random().integer(0, 9));
      const int look = row < static_cast<int>(g.recruitgrid.size()) ? g.recruitgrid[idx(row)].portrait : row;
      // The recruit walks about as a small figure of their own, whose
      // frames are its walk; mirrored, it walks the other way.
      d->picture = picture_id(w, "recruit_walker_" + std::to_string(look));
      d->set_waypoints(kWalkerX[i], kWalkerY[i]);
    }
  }
  if (w.count<StationaryDeco>() == 0) {
    StationaryDeco* door = w.spawn<StationaryDeco>();
    door->picture = picture_id(w, "door");
    door->x = kDoor.x;
    door->y = kDoor.y;
  }
}

// ------------------------------------------------------------ the taps

void recruiter_tapped(World& w, Game& g, int tier) {
  g.sound(kRecruiterSound);
  g.tierselect = tier;
  switch (tier_state(g, tier)) {
    case TierState::Idle: {
      MiniWindow* mini =
          open_popup(w, w.touch_x(), w.touch_y(), "room", kRecruitSearch, "Search", kRecruitReturn, "Return", 0.8);
      mini->minitext = shown_number(g.searchcost[idx(tier)]);
      break;
    }
    case TierState::Ready:
      g.gameindex = 0;
      open_window(w, win::selectrecruitmenu);
      break;
    case TierState::Searching: break;
  }
}

void upgrade_recruitment_room(World& w, Game& g) { upgrade_room(w, g.recruitroomlevel, recruitment_buttons_spawn); }

// ------------------------------------------------------------ drawing

// Whether "Recruit" hires: always once the guide is done, and during its
// lesson only at the stage that waits for the first hire.
bool hire_open(World& w) {
  if (game(w).tutorialcompleted == 1) return true;
  const Tutorial* t = w.first<Tutorial>();
  return t && t->tutorialx == 3;
}

void draw_markers(World& w) {
  Game& g = game(w);
  for (int tier = 0; tier < 3; ++tier) {
    Button* r = screen_button(w, kRecruiterSlot + tier, kRecruiter + tier);
    if (!r) continue;
    // The magnifier stays, with its count, until the applicants are there.
    const char* name = "marker_tap";
    switch (tier_state(g, tier)) {
      case TierState::Idle: break;
      case TierState::Searching: name = "marker_searching"; break;
      case TierState::Ready:
        // While the guide leads, the applicants are for its hiring lesson
        // only: after it the hire window's buttons do nothing.
        if (!hire_open(w)) continue;
        name = "marker_exclaim";
        break;
    }
    const PictureId id = picture_id(w, name);
    const auto frames = static_cast<std::int64_t>(std::max<size_t>(1, w.pictures().info(id).frames.size()));
    PictureDraw how;
    how.frame = static_cast<int>(w.beat(8) % frames);
    w.canvas().picture(id, r->x, r->y - kMarkerRise, how);
  }
  draw_recruiter_countdowns(w);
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
  if (recruit_list_full(g))
    draw_text(w, 180, kLimitY, "Recruit limit reached!", HAlign::Center, VAlign::Middle, kRed, 0.9);
  draw_heading(w, number + ". " + name, kHireHeadingY);
  const int portrait = portrait_of(g, name);
  if (portrait >= 0) draw_portrait(w, portrait, kPortrait.x, kPortrait.y, kPortraitScale, kPortraitScale);
  const double price = g.recruitcost[t][slot];
  draw_amount(w, "icon_herobucks", 180, kPriceY, price, g.herobucks < price ? kRed : kWhite);
}

}  // namespace

// ------------------------------------------------------------ interface

Point recruiter_place(int level, int tier) {
  return kRecruiterPlaces[idx(std::clamp(level, 1, 3) - 1)][idx(std::clamp(tier, 0, 2))];
}

void recruitment_buttons_spawn(World& w) {
  Game& g = game(w);
  const int level = room_level(g);
  place_upgrade_button(w, level);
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
  if (popup != (fn == kRecruitSearch || fn == kRecruitReturn)) return;
  const bool no_window = g.windowopened.empty();
  const int tier = static_cast<int>(g.tierselect);
  switch (fn) {
    case kRecruitmentClose:
      g.sound(snd::close);
      close_windows(w);
      break;
    case kRecruitmentUpgradeButton:
      if (g.tutorialcompleted != 1 || !no_window) break;
      g.sound(snd::select);
      open_window(w, win::recruitupgrade);
      break;
    case kRecruiter:
    case kRecruiter + 1:
    case kRecruiter + 2:
      if (no_window) recruiter_tapped(w, g, fn - kRecruiter);
      break;
    case kRecruitmentUpgrade: upgrade_recruitment_room(w, g); break;
    case kRecruitPrevious:
      g.sound(snd::nextpre);
      if (g.gameindex != 0) g.gameindex -= 1;
      break;
    case kRecruitNext:
      g.sound(snd::nextpre);
      if (g.gameindex != 2) g.gameindex += 1;
      break;
    case kRecruit: {
      if (g.tutorialcompleted == 1) {
        g.sound(snd::proceed);
        hire_recruit(g);
        break;
      }
      // During the tutorial only the lesson's first hire, after which the
      // guide carries on a second later.
      Tutorial* t = w.first<Tutorial>();
      if (!t || t->tutorialx != 3) break;
      g.sound(snd::proceed);
      hire_recruit(g);
      t->resume_in_a_second();
      close_windows(w);
      break;
    }
    case kRecruitReroll:
      if (g.tutorialcompleted != 1) break;
      g.sound(kRerollSound);
      if (reroll_search(g, tier)) close_windows(w);
      break;
    case kRecruitSearch:
      g.sound(snd::proceed);
      if (start_search(g, tier)) close_windows(w);
      break;
    case kRecruitReturn:
      g.sound(snd::close);
      close_windows(w);
      break;
    default: break;
  }
}

void recruited_menu_spawn(World& w, MenuWindow& menu) {
  menu.add(make_button(w, "room", kRecruitmentClose, "close_button", kCloseButton.x, kCloseButton.y));
  menu.add(make_button(w, "room", kRecruitPrevious, "arrow_left", kArrowLeft.x, kArrowLeft.y));
  menu.add(make_button(w, "room", kRecruitNext, "arrow_right", kArrowRight.x, kArrowRight.y));
  // While the guide leads, what would do nothing is not shown: "Recruit"
  // outside its hiring lesson, and "Reroll".
  Button* recruit =
      make_button(w, "room", kRecruit, "button_long_green", kRecruitButton.x, kRecruitButton.y, "Recruit", 0.8);
  Button* reroll =
      make_button(w, "room", kRecruitReroll, "button_long_red", kRerollButton.x, kRerollButton.y, "Reroll", 0.8);
  for (Button* b : {recruit, reroll}) b->xscale = b->yscale = kRoomyPillScale;
  recruit->visible = hire_open(w);
  reroll->visible = game(w).tutorialcompleted == 1;
  menu.add(recruit);
  menu.add(reroll);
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
  r.name_buttons("room", recruitment_room,
                 {{kRecruitmentClose, "recruitment.close"},
                  {kRecruitmentUpgradeButton, "recruitment.upgrade-button"},
                  {kRecruiter, "recruitment.recruiter-1"},
                  {kRecruiter + 1, "recruitment.recruiter-2"},
                  {kRecruiter + 2, "recruitment.recruiter-3"},
                  {kRecruitmentUpgrade, "recruitment.upgrade"},
                  {kRecruitPrevious, "recruitment.previous"},
                  {kRecruitNext, "recruitment.next"},
                  {kRecruit, "recruitment.recruit"},
                  {kRecruitReroll, "recruitment.reroll"},
                  {kRecruitSearch, "recruitment.search"},
                  {kRecruitReturn, "recruitment.return"}});

  WindowKind hire_window;
  hire_window.spawn = recruited_menu_spawn;
  hire_window.draw = draw_hire_window;
  r.window(win::selectrecruitmenu, hire_window);

  r.window(win::recruitupgrade, upgrade_window("Recruitment Room", &Game::recruitroomlevel));
});

// Timer 0: the searches count down and draw; the tutorial waits for the
// first search, and its next text shows once one has drawn.
const SubsystemRegistrar search_registrar([](Subsystems& s) {
  s.timers[kTimerRecruitment] = [](World& w) {
    Game& g = game(w);
    const int drawn = recruitment_second(g);
    if (drawn > 0 && g.tutorialcompleted == 0)
      if (Tutorial* guide = w.first<Tutorial>()) guide->tutorialpause = 0;
    g.arm(kTimerRecruitment, kFps);
  };
});
}  // namespace

}  // namespace cw
