// The control room's rules, on the Game's fields and without the
// interface: sending a hero out to a zone and calling it home, with the
// zones' hero counts kept exact.
#pragma once

#include <string>

#include "core/game.h"

namespace cw {

// Sends roster row `row` to `zone` ("Zone A" .. "Zone F"). A hero already
// working in that zone keeps its countdown; any other hero starts at 60.
void hero_deploy(Game& g, size_t row, const std::string& zone);
// Calls roster row `row` home from the zone it works in. A hero at home
// (also one resting for a zone) is left as it is.
void hero_return(Game& g, size_t row);

}  // namespace cw
