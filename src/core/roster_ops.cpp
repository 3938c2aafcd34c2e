// Adding the hero a finished modification prepared, and dismissing a hero.
#include "core/game.h"

namespace cw {

void Game::add_pending_hero() {
  if (hero.empty()) hero.emplace_back();
  // The new hero goes into the closing row, and a new closing row follows.
  HeroRecord& h = hero.back();
  h.name = tempheroname;
  h.heroclass = tempheroclass;
  h.rank = tempherorank;
  h.fans = tempherofans;
  h.maxhealth = h.health = h.basehealth = tempherohealth;
  h.maxenergy = h.energy = h.baseenergy = tempheroenergy;
  h.power = h.basepower = tempheropower;
  h.status = "Idle";
  h.previousjob = tempheropastjob;
  h.deedcountdown = 0;
  h.cataloguename = tempdefaultheroname;
  h.assignment = "Idle";
  hero.emplace_back();
  rank_update();
}

void Game::dismiss_hero() {
  if (buttonnumber < 0 || buttonnumber >= static_cast<double>(hero.size())) return;
  const HeroRecord& gone = hero[static_cast<size_t>(buttonnumber)];
  if (gone.empty()) return;  // never a hero: the closing row stays
  const std::string name = gone.name;
  const int zone = zone_index(gone.status);
  if (zone >= 0) zoneheronumber[static_cast<size_t>(zone)] -= 1;
  // Ranks and class lists wait for the next rank_update.
  std::vector<HeroRecord> kept;
  kept.reserve(hero.size());
  for (HeroRecord& h : hero)
    if (h.name != name) kept.push_back(std::move(h));
  hero = std::move(kept);
}

}  // namespace cw
