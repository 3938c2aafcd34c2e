// The Recruitment Room's figures: the seconds a searching recruiter has
// left, on a badge over its magnifier.
#pragma once

#include <vector>

#include "ui/figures.h"

namespace cw {

// One badge per recruiter whose search is counting down.
std::vector<Figure> recruiter_countdowns(World& w);
void draw_recruiter_countdowns(World& w);

}  // namespace cw
