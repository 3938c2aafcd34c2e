#include "core/game.h"

namespace cw {

void Game::save_game() {}
std::string Game::save_text() { return ""; }
void Game::load_text(const std::string&) {}
void Game::save_game_durable() {}
void Game::load_game() {}
void Game::startup_save_check() {}
void Game::gamestart_calculations() {}

}  // namespace cw
