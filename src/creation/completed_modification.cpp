// The completed-modification window: the closed chamber while the
// countdown runs, then the light wheel behind the open chamber with the new
// hero (or the failure), a rename through the text-input dialog and "Done",
// which puts the hero into the roster. Also what follows the outcome's
// calculation: its sound, the music coming back, and the discovery
// achievements.
#include <algorithm>
#include <array>

#include "core/content_texts.h"
#include "core/game.h"
#include "core/subsystems.h"
#include "creation/lab_figures.h"
#include "creation/metagen_lab.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/room_kit.h"
#include "ui/tutorial.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {

namespace {

constexpr Point kChamber{180, 300};
constexpr Point kRenameButton{180, 446};
constexpr Point kDoneButton{180, 494};

// The discovery achievements: twelve incremental ones on Android, one for
// every ten heroes discovered on iOS. Their identifiers are release
// settings.
constexpr int kDiscoveryAchievements = 12;
std::string discovery_id(const char* platform, int n) {
  return required_text(release_settings(), std::string("achievement.") + platform + ".discovery." + std::to_string(n));
}

// Every identifier a discovery can post, checked at start.
const ContentCheck kDiscoveryCheck("discovery achievements", [] {
  for (int n = 1; n <= kDiscoveryAchievements; ++n) {
    discovery_id("android", n);
    discovery_id("ios", n * 10);
  }
});

// Lives with the window: shows its buttons once the outcome is ready,
// keeps the countdown running after a restart, and reads the rename
// dialog's replies.
class OutcomeWatch : public Object {
 public:
  ObjectId rename = kNoObject, done = kNoObject;

  void step(World& w) override {
    Game& g = game(w);
    resume_countdown(g);
    const bool ready = lab_state(g) == LabState::OutcomeReady;
    if (Object* d = w.get(done)) d->visible = ready;
    if (Object* r = w.get(rename)) r->visible = ready && g.modifysuccess == 1;
    if (g.tempname.empty() || g.windowopened != win::completedmodifymenu) return;
    TextInputReply reply;
    while (!g.tempname.empty() && w.platform().text_input->take_reply(reply)) rename_reply(w, reply);
  }
  // The rename dialog goes with the window: a name given after the window
  // closed would not be a name for this hero.
  void destroyed(World& w) override {
    Game& g = game(w);
    if (!g.tempname.empty()) w.platform().text_input->close(g.tempname);
    g.tempname.clear();
  }
};

}  // namespace

void hero_discovered(World& w) {
  Achievements& a = *w.platform().achievements;
  if (!a.logged_in() || !a.available()) return;
  switch (w.platform().life->platform()) {
    case PlatformKind::Android:
      for (int n = 1; n <= kDiscoveryAchievements; ++n) a.increment(discovery_id("android", n), 1);
      break;
    case PlatformKind::IOS: {
      const auto& grid = game(w).herocombinationgrid;
      const auto found = std::count_if(grid.begin(), grid.end(), [](const HeroRecipe& r) { return r.discovered == 1; });
      for (int heroes = 10; heroes <= kDiscoveryAchievements * 10; heroes += 10)
        if (found >= heroes) a.post(discovery_id("ios", heroes), 100);
      break;
    }
    case PlatformKind::Other: break;
  }
}

void after_modify_calculate(World& w, bool newly_discovered) {
  Game& g = game(w);
  const bool made = g.tempheroname != kModifyFailed;
  const bool first = w.random().integer(0, 1) == 0;
  if (made) g.sound(first ? "snd_modify_success_1" : "snd_modify_success_2");
  else g.sound(first ? "snd_modify_fail_1" : "snd_modify_fail_2");
  fade_music(w, 1, 8);
  if (newly_discovered) hero_discovered(w);
}

void modification_outcome(World& w) { after_modify_calculate(w, complete_modification(game(w)).discovered); }

void rename_reply(World& w, const TextInputReply& reply) {
  Game& g = game(w);
  if (g.windowopened != win::completedmodifymenu || g.tempname.empty() || reply.request != g.tempname) return;
  g.tempname.clear();
  if (!reply.confirmed) return;
  TextInput& input = *w.platform().text_input;
  switch (rename_hero(g, reply.text)) {
    case Rename::TooLong: g.tempname = input.open(kRenameTooLong, ""); break;
    case Rename::Taken: g.tempname = input.open(kRenameTaken, ""); break;
    case Rename::Empty:
    case Rename::Renamed: break;
  }
}

void lab_done(World& w) {
  Game& g = game(w);
  if (collect_modification(g) == Collect::NameTaken) {
    g.tempname = w.platform().text_input->open(kRenameTaken, "");
    return;
  }
  close_windows(w);
  if (g.tutorialcompleted == 0)
    if (Tutorial* t = w.first<Tutorial>()) t->resume_in_a_second();
}

void completed_modify_menu_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  OutcomeWatch* watch = w.spawn<OutcomeWatch>();
  menu.add(watch);
  if (g.tempheroname != kModifyFailed) {
    Button* r = make_button(w, "room", kLabRename, "button_long_green", kRenameButton.x, kRenameButton.y, "Rename", 0.7);
    r->xscale = r->yscale = kRoomyPillScale;
    watch->rename = r->id();
    menu.add(r);
  }
  Button* d = make_button(w, "room", kLabDone, "button_long_green", kDoneButton.x, kDoneButton.y, "Done", 0.8);
  d->xscale = d->yscale = kRoomyPillScale;
  watch->done = d->id();
  menu.add(d);
  // Hidden, and so untappable, until the outcome is ready.
  watch->step(w);
}

void draw_completed_modify_menu(World& w) {
  Game& g = game(w);
  Canvas& c = w.canvas();
  const int closed = (lab_level(g) - 1) * 2;
  draw_heading(w, g.tempheroname);
  PictureDraw chamber;
  if (lab_state(g) != LabState::OutcomeReady) {
    chamber.frame = closed;
    c.picture(picture_id(w, "chamber"), kChamber.x, kChamber.y, chamber);
    draw_countdown_window_figures(w);
    return;
  }
  const int row = recipe_row(g.herocombinationgrid, g.tempdefaultheroname);
  if (g.modifysuccess == 1 && row >= 0) {
    // A new hero: the wheel of light turns behind the opened chamber.
    PictureDraw wheel;
    wheel.angle = static_cast<double>(w.frame_number() % 360);
    c.picture(picture_id(w, "light_wheel"), kChamber.x, kChamber.y, wheel);
    chamber.frame = closed + 1;
    c.picture(picture_id(w, "chamber"), kChamber.x, kChamber.y, chamber);
    PictureDraw hero;
    hero.frame = row;
    c.picture(picture_id(w, "hero_portraits"), kChamber.x, kChamber.y, hero);
    return;
  }
  // A failure has no celebration: the chamber stands cracked and grey, and
  // smoke drifts slowly out of it (a new puff every third of a second).
  PictureDraw burnt;
  burnt.frame = lab_level(g) - 1;
  c.picture(picture_id(w, "chamber_failed"), kChamber.x, kChamber.y, burnt);
  PictureDraw smoke;
  smoke.frame = static_cast<int>(w.beat(20) % 3);
  c.picture(picture_id(w, "modify_failed"), kChamber.x, kChamber.y, smoke);
}

namespace {
Registrar window_registrar([](Registry& r) {
  WindowKind k;
  k.spawn = completed_modify_menu_spawn;
  k.draw = draw_completed_modify_menu;
  r.window(win::completedmodifymenu, k);
});

// Timer 1: the lab's countdown, then the outcome with its sound, the
// music's return and the discoveries; a restored countdown goes on
// wherever the player is.
const SubsystemRegistrar countdown_registrar([](Subsystems& s) {
  s.timers[kTimerModification] = [](World& w) {
    Game& g = game(w);
    ModifyOutcome outcome;
    if (modification_second(g, outcome)) after_modify_calculate(w, outcome.discovered);
    g.arm(kTimerModification, kFps);
  };
  s.lab_countdown = resume_countdown;
});
}  // namespace

}  // namespace cw
