#include "core/startup.h"

#include <random>

#include "core/game.h"
#include "services/reminder.h"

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
  if (!w.first<PushNotification>()) w.spawn<PushNotification>();
  if (w.controller() && w.first<PushNotification>()) instancecheck = 1;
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
  recruitgrid = recruit_stats_set();
  herocombinationgrid = hero_combination_set();
  materialgrid = material_stats_set();
  herodialoguegrid = dialogue_set();
  shopitemgrid = shop_menu_set();
  Platform& p = w.platform();
  PlatformKind kind = p.life->platform();
  if (kind == PlatformKind::Android || kind == PlatformKind::IOS) {
    start_video_services();
  }
  startup_save_check();
  arm(kTimerRecruitment, kFps);
  arm(kTimerWorld, kFps);
  arm(kTimerAutosave, kFps);
}

}  // namespace cw
