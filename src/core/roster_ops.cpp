// The roster's routines: ranks within a class by fans and the class lists,
// adding the hero a finished modification prepared, and dismissing a hero.
#include <algorithm>

#include "core/game.h"

namespace cw {

void Game::rank_update() {
  // Rank 1 is the hero of the class with the most fans; of two with equal
  // fans the one further down the roster (the newer) ranks higher. Sorting
  // by (fans, row) both descending gives exactly the order of picking the
  // best remaining hero again and again, in n log n.
  std::array<std::vector<std::string>*, 5> lists{&classd, &classc, &classb, &classa, &classs};
  std::array<std::vector<size_t>, 5> members;
  for (size_t i = 0; i < hero.size(); ++i) {
    if (hero[i].empty()) continue;
    const int k = class_index(hero[i].heroclass);
    if (k >= 0) members[static_cast<size_t>(k)].push_back(i);
  }
  for (size_t k = 0; k < 5; ++k) {
    std::vector<size_t>& rows = members[k];
    std::sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
      if (hero[a].fans != hero[b].fans) return hero[a].fans > hero[b].fans;
      return a > b;
    });
    std::vector<std::string>& list = *lists[k];
    list.clear();
    for (size_t r = 0; r < rows.size(); ++r) {
      hero[rows[r]].rank = static_cast<double>(r + 1);
      list.push_back(hero[rows[r]].name);
    }
    list.push_back("0");
  }
}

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
  h.status = kIdle;
  h.previousjob = tempheropastjob;
  h.deedcountdown = 0;
  h.cataloguename = tempdefaultheroname;
  h.assignment = kIdle;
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
