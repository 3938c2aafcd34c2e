// The Metagen Lab's figures: while a modification counts down, the seconds
// it has left over each chamber (every chamber shows the one modification)
// and over the closed chamber of the countdown window.
#pragma once

#include <vector>

#include "ui/figures.h"

namespace cw {

std::vector<Figure> chamber_countdowns(World& w);
void draw_chamber_countdowns(World& w);

std::vector<Figure> countdown_window_figures(World& w);
void draw_countdown_window_figures(World& w);

}  // namespace cw
