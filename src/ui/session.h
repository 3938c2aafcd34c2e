// What the platform's frame loop asks of the game: how to build a screen
// when it is entered, what to do when the game ends, and the views the
// headless scripted mode dumps (buttons with their names, the save text).
// The top of the game: it knows the screens, so it lives with them.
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
// The platform's back key (Escape, Android's back button): closes the open
// pop-up, else the open window as its close button would. False, and
// nothing changes, when nothing is open.
bool back_pressed(World& w);
// Every live button, pop-up button and visible list row.
std::vector<ButtonInfo> list_buttons(World& w);
// The whole state in the save file's format, whatever the tutorial state.
std::string save_text(World& w);

}  // namespace cw
