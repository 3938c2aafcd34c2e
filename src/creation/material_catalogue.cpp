#include "core/catalogues.h"

namespace cw {

std::vector<Material> material_stats_set() { return {}; }

int material_row(const std::vector<Material>& grid, const std::string& name) {
  for (size_t i = 0; i < grid.size(); ++i)
    if (grid[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace cw
