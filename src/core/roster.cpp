/*
 * Gives the roster's typed fields a second face as numbered cells, so that a row can be read and
 * written by column index. Reading wraps the field in a Cell, and writing unwraps it again. The
 * two switches must agree with each other and with kHeroCells in number and in kind, or a value
 * would land in another field.
 */
#include "core/roster.h"

namespace cw {

Cell HeroRecord::cell(int index) const {
  switch (index) {
    case 0: return name;
    case 1: return heroclass;
    case 2: return rank;
    case 3: return fans;
    case 4: return maxhealth;
    case 5: return health;
    case 6: return maxenergy;
    case 7: return energy;
    case 8: return power;
    case 9: return status;
    case 10: return previousjob;
    case 11: return basehealth;
    case 12: return baseenergy;
    case 13: return basepower;
    case 14: return deedcountdown;
    case 15: return cataloguename;
    case 16: return assignment;
    // An index outside 0 to 16 reads as the number 0.
    default: return 0.0;
  }
}

void HeroRecord::set_cell(int index, const Cell& value) {
  // A cell of the wrong kind still overwrites the field: a number given to a text field empties
  // it.
  auto text = [&]() -> std::string {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    return "";
  };
  // Likewise text is not parsed here: "12" given to a number field stores 0.
  auto num = [&]() -> double {
    if (auto* d = std::get_if<double>(&value)) return *d;
    return 0;
  };
  switch (index) {
    case 0: name = text(); break;
    case 1: heroclass = text(); break;
    case 2: rank = num(); break;
    case 3: fans = num(); break;
    case 4: maxhealth = num(); break;
    case 5: health = num(); break;
    case 6: maxenergy = num(); break;
    case 7: energy = num(); break;
    case 8: power = num(); break;
    case 9: status = text(); break;
    case 10: previousjob = text(); break;
    case 11: basehealth = num(); break;
    case 12: baseenergy = num(); break;
    case 13: basepower = num(); break;
    case 14: deedcountdown = num(); break;
    case 15: cataloguename = text(); break;
    case 16: assignment = text(); break;
    default: break;
  }
}

}  // namespace cw
