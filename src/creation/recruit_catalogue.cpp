// The eleven kinds of recruit. Rows 0-2 are found by the first recruiter,
// 3-5 by the second, 6-9 by the third; "Secret" has an empty range and is
// only ever the recruit of a secret hero.
#include "core/catalogues.h"
#include "core/subsystems.h"

namespace cw {

std::vector<RecruitKind> recruit_stats_set() {
  return {
      {"Hobo", 0, 25, 5, 6, 5, 0, 0},
      {"Vagabond", 25, 50, 6, 5, 5, 0, 1},
      {"Bum", 50, 100, 5, 5, 5, 0, 2},
      {"Student", 0, 25, 10, 15, 10, 10, 3},
      {"Blogger", 25, 75, 15, 10, 10, 10, 4},
      {"Coach", 75, 100, 10, 10, 15, 10, 5},
      {"Body Builder", 0, 43, 30, 30, 50, 100, 6},
      {"Super Model", 43, 86, 30, 20, 20, 1000, 7},
      {"Genius Scientist", 86, 99, 20, 30, 50, 100, 8},
      {"Prodigy", 99, 100, 50, 50, 50, 1000, 9},
      // Shares the prodigy's portrait.
      {"Secret", 0, 0, 10, 10, 10, 1000, 9},
  };
}

namespace {
const SubsystemRegistrar registrar([](Subsystems& s) { s.recruit_catalogue = recruit_stats_set; });
}  // namespace

}  // namespace cw
