// The resume after a pause, and the room-upgrade overlay's timer.
#include "core/draw_layers.h"
#include "core/game.h"
#include "core/subsystems.h"

namespace cw {

void Game::resume() {
  World& w = world();
  // The game's own pause (a video it showed) comes back to the window the
  // player left, so the video offer's window stays open after its video.
  if (!splash_showing() && pauseother == 0) {
    // The pop-up, then the window.
    if (auto* close = subsystems().close_windows) {
      close(w);
      close(w);
    }
    offlineherobucks = 0;
    offlineheroiccrystals = 0;
    offlinematerials = "";
    if (w.platform().storage->exists("CapeworksSaveFile.ini")) {
      load_game();
      if (tutorialcompleted == 1) gamestart_calculations();
    }
  }
  // Also on the splash screen, so that the autosave never stays off.
  pauseother = 0;
  gamepaused = 0;
}

// The pause saved the game, so the return reloads that save and replays
// the time away at once, before anything the player does on the return is
// handled: nothing done after the return is undone by a later reload. The
// controller is the world's first object, so its touch hooks run before
// any other object's.
void Game::take_return(World& w) {
  if (!w.platform().life->take_resumed()) return;
  gamepaused = 1;
  resume();
}

void Game::touch_began(World& w, double, double) { take_return(w); }
void Game::before_release(World& w, double, double) { take_return(w); }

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
