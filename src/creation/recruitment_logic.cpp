// The recruiters' draw of three applicants and the recruit list's
// compaction.
#include "core/game.h"

namespace cw {

void Game::recruit_calculate(int tier) {
  if (tier < 0 || tier > 2) return;
  // Tier 0 finds rows 0-2, tier 1 rows 3-5, tier 2 rows 6-9.
  static constexpr size_t kFirst[3] = {0, 3, 6}, kEnd[3] = {3, 6, 10};
  const size_t t = static_cast<size_t>(tier);
  Random& random = world().random();
  for (size_t slot = 0; slot < 3; ++slot) {
    const double roll = random.real(1, 100);
    for (size_t row = kFirst[t]; row < kEnd[t] && row < recruitgrid.size(); ++row) {
      const RecruitKind& kind = recruitgrid[row];
      if (kind.rangelow <= roll && roll < kind.rangehigh) {
        recruitfound[t][slot] = kind.name;
        recruitcost[t][slot] = random.rounded(tiercostminmax[t][0], tiercostminmax[t][1]);
        break;
      }
    }
  }
}

void Game::recruit_update() {
  // Header, the names in their order, and one trailing hole.
  std::vector<std::string> compact{""};
  for (const std::string& cell : selectedrecruit) {
    if (cell.empty()) continue;
    compact.back() = cell;
    compact.emplace_back();
  }
  selectedrecruit = std::move(compact);
}

}  // namespace cw
