// Classes and ranks of heroes.
#pragma once

#include <string>

namespace cw {

class Game;
struct HeroRecord;

// Index of a class letter, "D" 0 .. "S" 4; -1 for anything else.
int class_index(const std::string& heroclass);

// Whether the hero can move up a class: not "S", the fans of its class's
// requirement, and max health, max energy and power at the class cap.
bool class_up_eligible(const Game& g, const HeroRecord& h);

}  // namespace cw
