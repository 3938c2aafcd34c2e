// Look-ups by name in the catalogues: column 0 compared exactly.
#include "core/catalogues.h"

namespace cw {

namespace {
// Works for any row type with a name field. The scan goes from the top, so the first of two equal
// names wins; an empty grid gives -1, which callers must test before indexing.
template <class Row>
int row_named(const std::vector<Row>& grid, const std::string& name) {
  for (size_t i = 0; i < grid.size(); ++i)
    if (grid[i].name == name) return static_cast<int>(i);
  return -1;
}
}  // namespace

int material_row(const std::vector<Material>& grid, const std::string& name) { return row_named(grid, name); }
int recipe_row(const std::vector<HeroRecipe>& grid, const std::string& name) { return row_named(grid, name); }
int recruit_row(const std::vector<RecruitKind>& grid, const std::string& name) { return row_named(grid, name); }

}  // namespace cw
