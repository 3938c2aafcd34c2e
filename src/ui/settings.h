// The settings window and the windows it opens: credits, the hero and
// material galleries and their detail windows.
#pragma once

#include <string>

#include "engine/runtime.h"

namespace cw {

class MenuWindow;

void settings_spawn(World& w, MenuWindow& menu);
void credits_spawn(World& w, MenuWindow& menu);
// Both gallery lists, by the open window's key.
void gallery_spawn(World& w, MenuWindow& menu);
// Both gallery detail windows: a close button; the rest is drawn.
void gallery_info_spawn(World& w, MenuWindow& menu);

// The credits' lines, one after the other ("#" between them).
std::string credits_text();

}  // namespace cw
