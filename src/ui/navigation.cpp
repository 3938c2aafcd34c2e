// Screens: what each builds when it is entered.
#include "core/game.h"
#include "core/session.h"
#include "core/startup.h"
#include "ui/background.h"

namespace cw {

void enter_screen(World& w, int screen) {
  if (screen == splash_screen) {
    w.spawn<SplashScreen>();
    return;
  }
  // A Background that already exists is kept, so entering another screen does not stack a second
  // one.
  if (!w.first<Background>()) w.spawn<Background>();
}

void game_end(World& w) {
  if (!w.controller()) return;
  Game& g = game(w);
  // Until the tutorial is completed, ending the game writes no save.
  if (g.tutorialcompleted == 1) g.save_game_durable();
}

std::vector<ButtonInfo> list_buttons(World&) { return {}; }

std::string save_text(World& w) { return game(w).save_text(); }

}  // namespace cw
