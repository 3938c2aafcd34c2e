// The resume after a pause, and the room-upgrade overlay's timer.
#include "core/game.h"
#include "ui/widgets.h"

namespace cw {

void Game::resume() {
  World& w = world();
  if (!splash_showing()) {
    close_windows(w);
    close_windows(w);
    if (pauseother == 0) {
      offlineherobucks = 0;
      offlineheroiccrystals = 0;
      offlinematerials = "";
      if (w.platform().storage->exists("CapeworksSaveFile.ini")) {
        load_game();
        if (tutorialcompleted == 1) gamestart_calculations();
      }
    }
  }
  // Also on the splash screen, so that the autosave never stays off.
  pauseother = 0;
  gamepaused = 0;
}

void Game::upgrade_overlay_tick() {
  if (upgradeindex > 3) {
    upgradeindex = -1;
    layer = kLayerGame;
    return;
  }
  upgradeindex += 1;
  layer = kLayerOverlay;
  arm(kTimerUpgrade, kFps);
}

}  // namespace cw
