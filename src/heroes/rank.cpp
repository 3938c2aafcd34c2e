// Ranks within a class by fans, the class lists, and moving up a class.
#include "heroes/rank.h"

#include <algorithm>
#include <numeric>

#include "core/game.h"

namespace cw {

namespace {
constexpr const char* kClassLetters[5] = {"D", "C", "B", "A", "S"};
}

int class_index(const std::string& heroclass) {
  for (int i = 0; i < 5; ++i)
    if (heroclass == kClassLetters[i]) return i;
  return -1;
}

bool class_up_eligible(const Game& g, const HeroRecord& h) {
  const int k = class_index(h.heroclass);
  if (k < 0 || k >= 4) return false;
  const double cap = g.statslimit[static_cast<size_t>(k)];
  return h.fans >= g.fanrequirement[static_cast<size_t>(k)] && h.maxhealth >= cap && h.maxenergy >= cap &&
         h.power >= cap;
}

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

void Game::class_up() {
  if (buttonnumber < 0 || buttonnumber >= static_cast<double>(hero.size())) return;
  HeroRecord& h = hero[static_cast<size_t>(buttonnumber)];
  if (h.empty()) return;
  sound("snd_promotion");
  const int k = class_index(h.heroclass);
  if (k >= 0 && k < 4) h.heroclass = kClassLetters[k + 1];
  // Back to the stats the hero was made with, under a higher cap.
  h.maxhealth = h.health = h.basehealth;
  h.maxenergy = h.energy = h.baseenergy;
  h.power = h.basepower;
  rank_update();
  // The interface closes the open window and opens "classup" after this.
}

}  // namespace cw
