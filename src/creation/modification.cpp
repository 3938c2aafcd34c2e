// The outcome of a modification: the tubes' materials matched against the
// hero catalogue, in any order, with "na" for an empty tube and an empty
// component alike; on a match the new hero's stats are the recruit's and
// the materials' contributions summed.
#include <array>

#include "core/game.h"
#include "creation/lab_logic.h"

namespace cw {

void Game::modify_calculate() {
  const std::array<std::string, 3>& tubes = heromodification.materials;
  tempheroname = kModifyFailed;
  int match = -1;
  for (size_t row = 0; row < herocombinationgrid.size() && match < 0; ++row) {
    const HeroRecipe& recipe = herocombinationgrid[row];
    const std::array<const std::string*, 3> components{&recipe.component1, &recipe.component2, &recipe.component3};
    std::array<bool, 3> matched{false, false, false};
    // Each tube matches the first equal component not matched yet.
    for (const std::string& tube : tubes) {
      for (size_t c = 0; c < 3; ++c) {
        if (!matched[c] && *components[c] == tube) {
          matched[c] = true;
          break;
        }
      }
    }
    if (matched[0] && matched[1] && matched[2]) match = static_cast<int>(row);
  }
  if (match < 0) return;

  double health = 0, energy = 0, power = 0, fans = 0;
  for (const std::string& tube : tubes) {
    const int m = material_row(materialgrid, tube);  // kNoMaterial names no row
    if (m < 0) continue;
    const Material& mat = materialgrid[static_cast<size_t>(m)];
    health += mat.health;
    energy += mat.energy;
    power += mat.power;
  }
  const int r = recruit_row(recruitgrid, heromodification.recruit);
  if (r >= 0) {
    const RecruitKind& kind = recruitgrid[static_cast<size_t>(r)];
    health += kind.health;
    energy += kind.energy;
    power += kind.power;
    fans += kind.fans;
  }
  HeroRecipe& recipe = herocombinationgrid[static_cast<size_t>(match)];
  tempheroname = tempdefaultheroname = recipe.name;
  tempheroclass = "D";
  tempherorank = 0;
  tempherofans = fans;
  tempherohealth = health;
  tempheroenergy = energy;
  tempheropower = power;
  tempheropastjob = heromodification.recruit;
  modifysuccess = 1;
  // A first make discovers the hero; the lab reports the discovery.
  if (recipe.discovered == 0) recipe.discovered = 1;
}

}  // namespace cw
