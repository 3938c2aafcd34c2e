// What the platform's frame loop asks of the game: how to build a screen
// when it is entered, what to do when the game ends, and the views the
// headless scripted mode dumps.
#pragma once

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/script.h"

namespace cw {

// Builds a screen's objects when the world enters it.
void enter_screen(World& w, int screen);
// The platform ends the game: the game-end save.
void game_end(World& w);
// The app is going to the background: the last save before the pause.
void app_paused(World& w);
// Every live button, pop-up button and visible list row.
std::vector<ButtonInfo> list_buttons(World& w);
// The whole state in the save file's format, whatever the tutorial state.
std::string save_text(World& w);

}  // namespace cw
