// The pieces of the world tick that the replay of time away shares.
#pragma once

#include "core/game.h"

namespace cw {

// One second of a hero at home: back to its assignment when fully rested
// (health and energy exactly at their limits), else 10 more of each up to
// the limits. Returns true when the hero went back to work.
bool home_second(Game& g, HeroRecord& h);

// One second of a boost; returns the multiplier's change (-1 when it ran
// out, else 0).
double boost_second(Boost& boost);

}  // namespace cw
