// The recruiters' searches, the draw of three applicants, the hire and the
// recruit list's compaction.
#include "creation/recruitment_logic.h"

namespace cw {

TierState tier_state(const Game& g, int tier) {
  const size_t t = idx(tier);
  if (g.recruitmenttimer[t][0] != 1) return TierState::Idle;
  const auto& found = g.recruitfound[t];
  const bool any = !found[0].empty() || !found[1].empty() || !found[2].empty();
  // Ready needs both no seconds left and a name found. At 0 seconds with no names the tier still
  // counts as searching, until recruitment_second draws.
  return g.recruitmenttimer[t][1] <= 0 && any ? TierState::Ready : TierState::Searching;
}

bool start_search(Game& g, int tier) {
  const size_t t = idx(tier);
  // Tested before anything is changed, so a refused search leaves bucks and timer alone.
  if (g.herobucks < g.searchcost[t]) return false;
  g.use_hero_bucks(g.searchcost[t]);
  g.recruitmenttimer[t][0] = 1;
  g.recruitmenttimer[t][1] = g.searchtimer;
  return true;
}

bool reroll_search(Game& g, int tier) {
  if (!start_search(g, tier)) return false;
  // Needed for the new countdown to run at all, because recruitment_second skips a tier that still
  // has a name. It comes after payment, so a refused reroll keeps the applicants.
  for (std::string& name : g.recruitfound[idx(tier)]) name.clear();
  return true;
}

int recruitment_second(Game& g) {
  int drawn = 0;
  for (int tier = 0; tier < 3; ++tier) {
    const size_t t = idx(tier);
    const auto& found = g.recruitfound[t];
    if (g.recruitmenttimer[t][0] != 1 || !found[0].empty() || !found[1].empty() || !found[2].empty()) continue;
    if (g.recruitmenttimer[t][1] > 0) {
      // Counting and drawing fall in separate calls: a timer of 2 goes to 1, then 0, and the third
      // call draws.
      g.recruitmenttimer[t][1] -= 1;
    } else if (g.recruitmenttimer[t][1] == 0) {
      g.recruit_calculate(tier);
      ++drawn;
    }
  }
  return drawn;
}

bool recruit_list_full(const Game& g) { return static_cast<double>(g.selectedrecruit.size()) >= g.recruitlimit; }

Hire hire_recruit(Game& g) {
  if (recruit_list_full(g)) return Hire::ListFull;
  const size_t t = idx(g.tierselect), slot = idx(g.gameindex);
  // References into the Game, so clearing them below empties the applicant's place itself. The
  // name must be copied to the list first.
  std::string& name = g.recruitfound[t][slot];
  double& price = g.recruitcost[t][slot];
  if (name.empty()) return Hire::NoApplicant;
  if (g.herobucks < price) return Hire::TooPoor;
  g.use_hero_bucks(price);
  g.selectedrecruit.push_back(name);
  name.clear();
  price = 0;
  const auto& found = g.recruitfound[t];
  // The last hire sets the tier back to idle, so a new search can be started.
  if (found[0].empty() && found[1].empty() && found[2].empty()) g.recruitmenttimer[t][0] = 0;
  return Hire::Hired;
}

void Game::recruit_calculate(int tier) {
  if (tier < 0 || tier > 2) return;
  // Tier 0 finds rows 0-2, tier 1 rows 3-5, tier 2 rows 6-9.
  static constexpr size_t kFirst[3] = {0, 3, 6}, kEnd[3] = {3, 6, 10};
  const size_t t = static_cast<size_t>(tier);
  Random& random = world().random();
  // Slots roll independently, so the same kind can turn up more than once.
  for (size_t slot = 0; slot < 3; ++slot) {
    const double roll = random.real(1, 100);
    for (size_t row = kFirst[t]; row < kEnd[t] && row < recruitgrid.size(); ++row) {
      const RecruitKind& kind = recruitgrid[row];
      // The upper bound is excluded, so neighbouring ranges never overlap: in tier 0 a roll of 25
      // is a Vagabond, not a Hobo.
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
