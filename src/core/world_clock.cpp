// The world clock: the Game's timers.
#include "core/game.h"

namespace cw {

void Game::timer(World& w, int index) {
  switch (index) {
    case kTimerRecruitment:
      arm(kTimerRecruitment, kFps);
      break;
    case kTimerModification:
      arm(kTimerModification, kFps);
      break;
    case kTimerWorld:
      arm(kTimerWorld, kFps);
      break;
    case kTimerAutosave:
      if (gamepaused == 0 && tutorialcompleted == 1) save_game();
      arm(kTimerAutosave, kFps);
      break;
    case kTimerUpgrade: upgrade_overlay_tick(); break;
    case kTimerShopConfirm: open_shop_confirm(); break;
    case kTimerResume: resume(); break;
    case kTimerShare: share_poll(); break;
    default: break;
  }
}

}  // namespace cw
