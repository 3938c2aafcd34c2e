// The Shop's figure: in a running boost's item window, under "Item is
// Active!", the time the boost still runs.
#pragma once

#include <vector>

#include "ui/figures.h"

namespace cw {

std::vector<Figure> boost_time_left(World& w);
void draw_boost_time_left(World& w);

}  // namespace cw
