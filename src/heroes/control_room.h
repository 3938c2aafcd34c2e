// The Control Room: the city map, the zones' menus and the zone roster,
// where heroes are sent out to the zones and called back.
#pragma once

#include <string>

#include "core/game.h"

namespace cw {

// The handler numbers of the Control Room's "room" buttons.
enum ControlFunction : int {
  kControlClose = 8,
  kControlMap = 9,
  kControlZoneFirst = 10,  // Zone A; Zone F is 15
  kControlZoneLast = 15,
  kControlDeployHero = 16,
  kControlDeploy = 17,
  kControlReturn = 18,
};

// Sends roster row `row` to `zone` ("Zone A" .. "Zone F"). A hero already
// working in that zone keeps its countdown; any other hero starts at 60.
void hero_deploy(Game& g, size_t row, const std::string& zone);
// Calls roster row `row` home from the zone it works in. A hero at home
// (also one resting for a zone) is left as it is.
void hero_return(Game& g, size_t row);

void control_buttons_spawn(World& w);
void control_button_function(World& w, int function);

}  // namespace cw
