#include "core/game.h"

namespace cw {

void Game::save_game() {}
void Game::save_game_durable() {}
void Game::load_game() {}
void Game::startup_save_check() {}
void Game::gamestart_calculations() {}

}  // namespace cw
