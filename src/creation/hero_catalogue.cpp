#include "core/catalogues.h"

namespace cw {

std::vector<HeroRecipe> hero_combination_set() { return {}; }

int recipe_row(const std::vector<HeroRecipe>& grid, const std::string& name) {
  for (size_t i = 0; i < grid.size(); ++i)
    if (grid[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace cw
