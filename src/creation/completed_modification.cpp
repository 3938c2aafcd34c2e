// The completed-modification window: the closed chamber while the
// countdown runs, then the light wheel behind the open chamber with the new
// hero (or the failure), a rename through the text-input dialog and "Done",
// which puts the hero into the roster. Also what follows the outcome's
// calculation: its sound, the music coming back, and the discovery
// achievements.
#include <algorithm>
#include <array>

#include "core/game.h"
#include "creation/metagen_lab.h"
#include "platform/content.h"
#include "ui/registry.h"
#include "ui/tutorial.h"
#include "ui/widgets.h"

namespace cw {

namespace {

constexpr Point kChamber{180, 300};
constexpr Point kRenameButton{180, 446};
constexpr Point kDoneButton{180, 494};

// The twelve incremental discovery achievements of the Android store.
constexpr std::array<const char*, 12> kAndroidDiscovery{
    "CgkIcw1ab2dis0001A", "CgkIcw1ab2dis0002A", "CgkIcw1ab2dis0003A", "CgkIcw1ab2dis0004A",
    "CgkIcw1ab2dis0005A", "CgkIcw1ab2dis0006A", "CgkIcw1ab2dis0007A", "CgkIcw1ab2dis0008A",
    "CgkIcw1ab2dis0009A", "CgkIcw1ab2dis0010A", "CgkIcw1ab2dis0011A", "CgkIcw1ab2dis0012A",
};
// The iOS discovery achievements, one for every ten heroes discovered.
constexpr std::array<const char*, 12> kIosDiscovery{
    "Discover10Heroes", "Discover20Heroes", "Discover30Heroes",  "Discover40Heroes",
    "Discover50Heroes", "Discover60Heroes", "Discover70Heroes",  "Discover80Heroes",
    "Discover90Heroes", "Discover100Heroes", "Discover110Heroes", "Discover210Heroes",
};

void reset_pending_outcome(Game& g) {
  g.heromodification = Modification{};
  g.tempheroname.clear();
  g.tempdefaultheroname.clear();
  g.tempheroclass.clear();
  g.tempheropastjob.clear();
  g.tempherorank = g.tempherofans = g.tempherohealth = g.tempheroenergy = g.tempheropower = 0;
  g.modifysuccess = 0;
}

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
    if (g.tempname.empty() || g.windowopened != "completedmodifymenu") return;
    TextInputReply reply;
    while (!g.tempname.empty() && w.platform().text_input->take_reply(reply)) rename_reply(w, reply);
  }
};

}  // namespace

bool hero_name_taken(const Game& g, const std::string& name) {
  return std::any_of(g.hero.begin(), g.hero.end(),
                     [&](const HeroRecord& h) { return !h.empty() && h.name == name; });
}

void hero_discovered(World& w) {
  Achievements& a = *w.platform().achievements;
  if (!a.logged_in() || !a.available()) return;
  switch (w.platform().life->platform()) {
    case PlatformKind::Android:
      for (const char* id : kAndroidDiscovery) a.increment(id, 1);
      break;
    case PlatformKind::IOS: {
      const auto& grid = game(w).herocombinationgrid;
      const auto found = std::count_if(grid.begin(), grid.end(), [](const HeroRecipe& r) { return r.discovered == 1; });
      for (size_t i = 0; i < kIosDiscovery.size(); ++i)
        if (found >= static_cast<long>((i + 1) * 10)) a.post(kIosDiscovery[i], 100);
      break;
    }
    case PlatformKind::Other: break;
  }
}

void after_modify_calculate(World& w, bool newly_discovered) {
  Game& g = game(w);
  const bool made = g.tempheroname != "Modify Failed";
  const bool first = w.random().integer(0, 1) == 0;
  if (made) g.sound(first ? "snd_modify_success_1" : "snd_modify_success_2");
  else g.sound(first ? "snd_modify_fail_1" : "snd_modify_fail_2");
  if (g.musictoggle == 1) {
    Audio& a = *w.platform().audio;
    a.fade_volume(g.bgm, 1, 8);
    a.fade_volume(g.ambience, 1, 8);
  }
  if (newly_discovered) hero_discovered(w);
}

void modification_outcome(World& w) {
  Game& g = game(w);
  auto discovered = [&] {
    return std::count_if(g.herocombinationgrid.begin(), g.herocombinationgrid.end(),
                         [](const HeroRecipe& r) { return r.discovered == 1; });
  };
  const auto before = discovered();
  g.modify_calculate();
  after_modify_calculate(w, discovered() > before);
}

void rename_reply(World& w, const TextInputReply& reply) {
  Game& g = game(w);
  if (g.windowopened != "completedmodifymenu" || g.tempname.empty() || reply.request != g.tempname) return;
  g.tempname.clear();
  if (!reply.confirmed) return;
  TextInput& input = *w.platform().text_input;
  if (utf8_length(reply.text) > 12) {
    g.tempname = input.open(kRenameTooLong, "");
    return;
  }
  if (reply.text.empty()) return;
  if (hero_name_taken(g, reply.text)) {
    g.tempname = input.open(kRenameTaken, "");
    return;
  }
  g.tempheroname = reply.text;
}

void collect_modification(World& w) {
  Game& g = game(w);
  if (g.modifysuccess == 1 && hero_name_taken(g, g.tempheroname)) {
    g.tempname = w.platform().text_input->open(kRenameTaken, "");
    return;
  }
  if (g.modifysuccess == 1) g.add_pending_hero();
  reset_pending_outcome(g);
  close_windows(w);
  if (g.tutorialcompleted == 0)
    if (Tutorial* t = w.first<Tutorial>()) t->resume_in_a_second();
}

void completed_modify_menu_spawn(World& w, MenuWindow& menu) {
  Game& g = game(w);
  OutcomeWatch* watch = w.spawn<OutcomeWatch>();
  menu.add(watch);
  if (g.tempheroname != "Modify Failed") {
    Button* r = make_button(w, "room", kLabRename, "button_long_green", kRenameButton.x, kRenameButton.y, "Rename", 0.7);
    watch->rename = r->id();
    menu.add(r);
  }
  Button* d = make_button(w, "room", kLabDone, "button_long_green", kDoneButton.x, kDoneButton.y, "Done", 0.8);
  watch->done = d->id();
  menu.add(d);
  // Hidden, and so untappable, until the outcome is ready.
  watch->step(w);
}

void draw_completed_modify_menu(World& w) {
  Game& g = game(w);
  Canvas& c = w.canvas();
  const int level = std::clamp(static_cast<int>(g.metagenlablevel), 1, 3);
  const int closed = (level - 1) * 2;
  draw_heading(w, g.tempheroname);
  PictureDraw chamber;
  if (lab_state(g) != LabState::OutcomeReady) {
    chamber.frame = closed;
    c.picture(picture_id(w, "chamber"), kChamber.x, kChamber.y, chamber);
    return;
  }
  PictureDraw wheel;
  wheel.angle = static_cast<double>(w.frame_number() % 360);
  c.picture(picture_id(w, "light_wheel"), kChamber.x, kChamber.y, wheel);
  chamber.frame = closed + 1;
  c.picture(picture_id(w, "chamber"), kChamber.x, kChamber.y, chamber);
  const int row = recipe_row(g.herocombinationgrid, g.tempdefaultheroname);
  if (g.modifysuccess == 1 && row >= 0) {
    PictureDraw hero;
    hero.frame = row;
    c.picture(picture_id(w, "hero_portraits"), kChamber.x, kChamber.y, hero);
  } else {
    c.picture(picture_id(w, "modify_failed"), kChamber.x, kChamber.y, PictureDraw{});
  }
}

namespace {
Registrar window_registrar([](Registry& r) {
  WindowKind k;
  k.spawn = completed_modify_menu_spawn;
  k.draw = draw_completed_modify_menu;
  r.window("completedmodifymenu", k);
});
}  // namespace

}  // namespace cw
