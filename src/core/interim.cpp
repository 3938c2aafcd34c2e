// Interim: routines whose real bodies are being written; weak so the real
// ones replace them. This file goes once they exist.
#include "core/game.h"

namespace cw {

__attribute__((weak)) void Game::class_up() {}
__attribute__((weak)) void Game::dismiss_hero() {}

}  // namespace cw
