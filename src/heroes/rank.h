// Classes of heroes: who can move up a class. The class letters and
// class_index are the game core's (core/game.h).
#pragma once

#include "core/game.h"

namespace cw {

// Whether the hero can move up a class: not "S", the fans of its class's
// requirement, and max health, max energy and power at the class cap.
bool class_up_eligible(const Game& g, const HeroRecord& h);

}  // namespace cw
