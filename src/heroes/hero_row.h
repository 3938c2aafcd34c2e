// The row of a hero in the zone roster and the training roster: portrait,
// name and the stored stats with the hero's status; a tap opens the row's
// two-button pop-up at the touch point.
#pragma once

#include <string>

#include "engine/runtime.h"

namespace cw {

class ScrollRow;

void draw_hero_stats_row(World& w, ScrollRow& row, double x, double y);
// Stops further row taps until the pop-up is gone and opens it.
void open_hero_row_popup(World& w, double green_fn, const std::string& green, double red_fn, const std::string& red);

}  // namespace cw
