// Moving up a class. The ranks within a class and the class lists are the
// roster's own (Game::rank_update, in the game core).
#include "heroes/rank.h"

#include "core/game.h"

namespace cw {

bool class_up_eligible(const Game& g, const HeroRecord& h) {
  const int k = class_index(h.heroclass);
  if (k < 0 || k >= 4) return false;
  const double cap = g.statslimit[static_cast<size_t>(k)];
  return h.fans >= g.fanrequirement[static_cast<size_t>(k)] && h.maxhealth >= cap && h.maxenergy >= cap &&
         h.power >= cap;
}

bool Game::class_up() {
  if (buttonnumber < 0 || buttonnumber >= static_cast<double>(hero.size())) return false;
  HeroRecord& h = hero[idx(buttonnumber)];
  if (h.empty()) return false;
  const int k = class_index(h.heroclass);
  if (k >= 0 && k < 4) h.heroclass = kClassLetters[static_cast<size_t>(k + 1)];
  // Back to the stats the hero was made with, under a higher cap.
  h.maxhealth = h.health = h.basehealth;
  h.maxenergy = h.energy = h.baseenergy;
  h.power = h.basepower;
  rank_update();
  return true;
}

}  // namespace cw
