// The Control Room's figures: under the title, how many of the roster's
// heroes are at work; on the city map, each zone's name on its region with
// the number of heroes deployed there.
#pragma once

#include <vector>

#include "ui/figures.h"

namespace cw {

class MenuWindow;

// "Heroes at work: 3 / 5" on the bare screen.
std::vector<Figure> heroes_at_work(World& w);
void draw_heroes_at_work(World& w);

// One label per zone, in zone order, each inside its own region of the map.
std::vector<Figure> zone_labels(World& w);
// Adds the labels to the zone map window; they are drawn over the map
// picture, which lies over everything else of the window.
void spawn_zone_labels(World& w, MenuWindow& menu);

}  // namespace cw
