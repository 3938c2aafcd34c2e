#include "core/catalogues.h"

namespace cw {

std::vector<RecruitKind> recruit_stats_set() { return {}; }

int recruit_row(const std::vector<RecruitKind>& grid, const std::string& name) {
  for (size_t i = 0; i < grid.size(); ++i)
    if (grid[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace cw
