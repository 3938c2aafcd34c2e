// The catalogues that Game builds when it is created: recruits, materials,
// heroes and their recipes, the shop's goods and the zone feed's lines. The
// numbers are the game's rules and live in code; the long texts are content
// (content/text) and are read by the content loader.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace cw {

// The word for an empty recipe component and an empty material tube; the
// two match each other.
inline constexpr const char* kNoMaterial = "na";

struct RecruitKind {
  std::string name;   // 0
  double rangelow;    // 1, inclusive
  double rangehigh;   // 2, exclusive
  double health;      // 3
  double energy;      // 4
  double power;       // 5
  double fans;        // 6
  int portrait;       // 7: frame of the recruit portraits picture
};

struct Material {
  std::string name;        // 0
  double health;           // 1
  double energy;           // 2
  double power;            // 3
  double amount = 0;       // 4, saved
  double found = 0;        // 5, saved
  std::string description; // 6
};

struct HeroRecipe {
  std::string name;          // 0
  std::string component1;    // 1
  std::string component2;    // 2
  std::string component3;    // 3
  double discovered = 0;     // 4, saved
  std::string powers;        // 5
  std::string sharepicture;  // 6
};

struct ShopItem {
  std::string name;      // 0
  std::string currency;  // 1: "HB" or "HC"
  double price;          // 2
  std::string effect;    // 3
};

// herodialoguegrid: [rank group 0..4][line 0..49].
using DialogueTable = std::array<std::array<std::string, 50>, 5>;

// Builders, each defined by the subsystem the catalogue belongs to and
// handed to the Game's creation through core/subsystems.h.
std::vector<RecruitKind> recruit_stats_set();
std::vector<HeroRecipe> hero_combination_set();
std::vector<Material> material_stats_set();
std::vector<ShopItem> shop_menu_set();
DialogueTable dialogue_set();

// Row of a name in a catalogue, or -1.
int material_row(const std::vector<Material>& grid, const std::string& name);
int recipe_row(const std::vector<HeroRecipe>& grid, const std::string& name);
int recruit_row(const std::vector<RecruitKind>& grid, const std::string& name);

}  // namespace cw
