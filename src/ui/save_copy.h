// The player's own copy of the save, from the settings window: Export
// hands the save file's text (its checksum line included) to the platform,
// which keeps it where the player can take it; Import asks the platform for
// a file, refuses one that is not a whole save of a game under way, and
// asks before the game is replaced by it (the replaced game is kept).
#pragma once

#include "engine/runtime.h"

namespace cw {

class MenuWindow;

// The settings window's Export and Import buttons, where the platform
// offers copies.
void save_copy_buttons(World& w, MenuWindow& menu);

}  // namespace cw
