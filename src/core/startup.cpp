#include "core/startup.h"

#include <random>

#include "core/game.h"
#include "core/subsystems.h"

namespace cw {

void SplashScreen::create(World& w) {
  timer_seconds = 0;
  instancecheck = 0;
  // Each run draws differently unless a seed was fixed on the command line
  // (the platform seeded the generator already; seeding again here would
  // throw the fixed seed away).
  arm(0, kFps);
  ensure_instances(w);
  if (w.platform().life->network()) w.platform().achievements->login();
}

void SplashScreen::ensure_instances(World& w) {
  if (!w.controller()) w.spawn<Game>();
  auto* reminder = subsystems().ensure_reminder;
  const bool reminded = !reminder || reminder(w);
  if (w.controller() && reminded) instancecheck = 1;
}

void SplashScreen::timer(World& w, int) {
  if (timer_seconds >= 4 && instancecheck == 1) {
    w.goto_screen(control_room);
    return;
  }
  timer_seconds += 1;
  ensure_instances(w);
  arm(0, kFps);
}

void SplashScreen::draw(World& w) {
  const Pictures& p = w.pictures();
  Canvas& c = w.canvas();
  c.picture(p.id("splash_background"), 180, 320, PictureDraw{});
  PictureDraw logo;
  c.picture(p.id("game_logo"), 180, 250, logo);
  TextStyle s;
  s.halign = HAlign::Center;
  s.valign = VAlign::Middle;
  s.color = kWhite;
  c.text(180, 560, "Loading the agency...", s);
}

void Game::create(World& w) {
  world_ = &w;
  w.set_controller(this);
  // The catalogues, each built right after the fields it follows.
  const Subsystems& s = subsystems();
  if (s.recruit_catalogue) recruitgrid = s.recruit_catalogue();
  if (s.hero_catalogue) herocombinationgrid = s.hero_catalogue();
  if (s.material_catalogue) materialgrid = s.material_catalogue();
  if (s.dialogue_catalogue) herodialoguegrid = s.dialogue_catalogue();
  if (s.shop_catalogue) shopitemgrid = s.shop_catalogue();
  Platform& p = w.platform();
  PlatformKind kind = p.life->platform();
  if ((kind == PlatformKind::Android || kind == PlatformKind::IOS) && s.start_video_services) {
    s.start_video_services(*this);
  }
  startup_save_check();
  arm(kTimerRecruitment, kFps);
  arm(kTimerWorld, kFps);
  arm(kTimerAutosave, kFps);
}

}  // namespace cw
