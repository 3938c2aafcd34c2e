// The 134 materials. The row is a material's identity: deeds and the shop
// address it by row, the lab and the modification by name. Rows 0-9 are the
// secondary materials, 10-49 / 50-89 / 90-129 the primary materials of
// tiers 1 / 2 / 3 (material row = hero row + 10), 130-133 the super codes.
#include <cstring>

#include "core/catalogues.h"
#include "core/content_texts.h"
#include "core/subsystems.h"

namespace cw {

namespace {

// Builds the material catalogue from a table of names and stats plus descriptions read from
// content. The row number links the two, and it has to stay fixed because other parts address
// materials by it. material_descriptions fills its list on the first call and keeps it, a call the
// start-up check already makes. material_stats_set then creates a new stock from table and
// descriptions and gives the player the starter materials; the registrar passes that function to
// the subsystems.
struct MaterialRow {
  // The lab's tubes and the hero recipes refer to a material by this text, so a changed spelling
  // here has to be made in the recipe table too.
  const char* name;
  double h, e, p;
};

// Names and health/energy/power, in row order.
constexpr MaterialRow kMaterials[] = {
    // 0-9: secondary
    {"Morphic Viridarium", 1, 3, 1}, {"Arcanite", 1, 2, 3}, {"Einsteinium", 1, 2, 3}, {"Technogen", 2, 2, 3},
    {"Hyperus", 1, 3, 3}, {"Dextresium", 3, 2, 3}, {"Xenogen", 2, 2, 2}, {"Halominium", 2, 3, 2},
    {"Sinistranium", 3, 3, 3}, {"Unstable Irradium", 2, 3, 3},
    // 10-49: tier 1
    {"Insect Leg", 3, 2, 1}, {"Mossy Rock", 2, 1, 3}, {"Hopper Head", 2, 3, 1}, {"Wiggling Worm", 1, 2, 2},
    {"Black Carapace", 3, 1, 2}, {"Leech", 3, 2, 1}, {"Canine Tooth", 1, 3, 3}, {"Snout", 3, 2, 2},
    {"Marsupial Claw", 2, 3, 2}, {"Dragonfly Head", 1, 3, 3}, {"Armor Plate", 3, 2, 1}, {"Small Fangs", 1, 2, 3},
    {"Pincer", 2, 2, 2}, {"Jellyfish Sting", 2, 2, 3}, {"Infected Scales", 3, 2, 2}, {"Sataed Feet", 3, 2, 3},
    {"Blue Nudibranch", 1, 2, 3}, {"Shark Fin", 2, 1, 3}, {"Spotted Fur", 1, 3, 2}, {"Small Wingspan", 3, 2, 2},
    {"Venus Flytrap", 3, 1, 3}, {"Smelly Flower Petal", 1, 3, 3}, {"Bristles", 3, 1, 3}, {"Eel Scale", 1, 3, 3},
    {"Mantis Claws", 1, 3, 3}, {"Venomous Tail", 2, 3, 1}, {"Rodent Ears", 3, 3, 3}, {"Mongoose Glands", 1, 2, 2},
    {"Honeycomb", 1, 1, 3}, {"Pulsing Clay", 3, 1, 2}, {"Metal Tray", 1, 3, 3}, {"Kernel", 3, 2, 2},
    {"Wild Stalk", 1, 1, 1}, {"Steroids", 1, 3, 3}, {"Boombox", 2, 3, 2}, {"Fish Head", 2, 2, 2},
    {"Bucket Rotator", 1, 3, 1}, {"Necronomiconus", 2, 1, 3}, {"Sliced Potato", 3, 3, 1}, {"Magical Horn", 3, 3, 3},
    // 50-89: tier 2
    {"Glittering Dust", 1, 2, 3}, {"Stormstone", 2, 3, 2}, {"SSHDD", 1, 3, 3}, {"Grey Matter", 1, 3, 2},
    {"Emberstone", 1, 2, 3}, {"Shuriken", 1, 2, 3}, {"Isotope M90", 2, 3, 2}, {"Feathers", 3, 2, 1},
    {"Torn Wings", 2, 2, 2}, {"Thermvoid", 2, 3, 3}, {"Chromantium", 2, 3, 2}, {"Demonic Heart", 3, 3, 3},
    {"Isotope X01", 2, 1, 2}, {"Alien Brain", 2, 3, 3}, {"Terrarium", 1, 3, 2}, {"Vibracium", 3, 2, 1},
    {"Flash Powder", 2, 2, 3}, {"Mind Gem", 2, 2, 3}, {"Starplasm", 3, 1, 2}, {"Tentacle", 3, 2, 2},
    {"Diamond Shard", 2, 1, 3}, {"G String", 3, 2, 2}, {"Mysterious Shard", 2, 2, 2}, {"Momentium", 3, 2, 3},
    {"Red Squeaky Nose", 1, 3, 1}, {"Yellow Sponge", 3, 3, 1}, {"Spectrum Stone", 1, 1, 3},
    {"Blood Soaked Cloth", 3, 1, 2}, {"Slimy Skin", 3, 2, 1}, {"Writhing Wood", 2, 1, 3}, {"Voidcium", 3, 2, 1},
    {"Demistone", 2, 3, 2}, {"Black Hair", 2, 2, 3}, {"Depressium", 3, 3, 2}, {"Tomato", 1, 3, 1},
    {"Potato", 3, 1, 1}, {"Thermometer", 2, 1, 3}, {"Cable", 1, 3, 1}, {"Omnispark", 1, 3, 3},
    {"Shadow Stone", 3, 1, 2},
    // 90-129: tier 3
    {"Long Fang", 3, 2, 1}, {"Demonic Eye", 3, 1, 2}, {"Doomstone", 2, 1, 2}, {"Copier Powder", 1, 3, 1},
    {"Imbued Raindrop", 3, 2, 2}, {"Shadow Essence", 1, 3, 3}, {"Metal Figure", 3, 3, 3}, {"Magic Mushroom", 3, 1, 1},
    {"Serpent Tail", 2, 2, 3}, {"Book of Puns", 1, 3, 1}, {"Cardboard Cylinder", 1, 2, 2},
    {"Conspicuous Mark", 2, 3, 1}, {"Fake Beard", 1, 3, 2}, {"Funnel", 2, 3, 2}, {"Unidentified Glob", 3, 2, 1},
    {"Blades", 2, 2, 3}, {"Pawn", 1, 1, 3}, {"Troll", 3, 3, 3}, {"Jester Hat", 1, 3, 2}, {"Bundle of Pens", 1, 1, 1},
    {"Tusk", 2, 2, 3}, {"Egg Shell", 3, 3, 3}, {"Pungent Fishnet", 3, 1, 2}, {"Movie Script", 1, 3, 1},
    {"Saddle", 2, 1, 3}, {"Sabre", 2, 2, 3}, {"Ladle", 3, 3, 1}, {"Banana Skin", 1, 2, 2}, {"Broken Chips", 2, 2, 2},
    {"Demon Mask", 3, 2, 3}, {"Beer", 2, 2, 3}, {"Tiny Oval Egg", 1, 3, 1}, {"Bag of Wind", 1, 3, 2},
    {"Adapter", 1, 3, 3}, {"Empty Stapler", 2, 2, 3}, {"Cocoa Bean", 3, 2, 1}, {"Router", 1, 3, 2},
    {"Berry Seed", 2, 3, 1}, {"Vacuum Part", 1, 3, 3}, {"Special Fruit", 3, 2, 2},
    // 130-133: the super codes, so that a secret hero's code adds its stats
    {"SCK4MU", 5, 5, 5}, {"SCQUILLON", 5, 5, 5}, {"SCPARDOVEX", 5, 5, 5}, {"SCMOLVAN", 5, 5, 5},
};
// 10 + 40 + 40 + 40 + 4 rows. The loops below repeat the number 134 and the group borders 10 and
// 130, so a new row means changing those as well.
static_assert(sizeof(kMaterials) / sizeof(kMaterials[0]) == 134);

// The player's first five materials.
constexpr int kStarterRows[] = {10, 40, 41, 42, 48};

// The descriptions, built once from content/text/materials.txt.
const std::vector<std::string>& material_descriptions() {
  // Built once, on the first call. An exception on the way leaves nothing stored, and the next
  // call reads the file again.
  static const std::vector<std::string> texts = [] {
    const KeyedText& file = content_text("text/materials.txt");
    // Created at full length so that rows can be filled by index. Rows 130-133, the super codes,
    // are not filled below and keep an empty description.
    std::vector<std::string> out(134);
    std::string pattern = required_text(file, "secondary");
    // One search serves all ten secondary materials, because each round changes a copy and the
    // pattern itself stays as read.
    size_t at = pattern.find("{kind}");
    // Tested before the loop, since replace cannot work from npos; the error names the file and
    // the line of the pattern instead.
    if (at == std::string::npos)
      throw ContentError(file.file(), file.line_of("secondary"), "the secondary pattern has no {kind}");
    for (int i = 0; i < 10; ++i) {
      std::string text = pattern;
      // 6 is the length of "{kind}". Row 0, Morphic Viridarium, takes the word under
      // "secondary.kind.0"; only the first placeholder in the pattern is replaced.
      text.replace(at, 6, required_text(file, "secondary.kind." + std::to_string(i)));
      out[static_cast<size_t>(i)] = text;
    }
    // The key equals the material row, not the hero row: Insect Leg is "10", although its hero
    // Roach has the key "0" in the powers file.
    for (int i = 10; i < 130; ++i) out[static_cast<size_t>(i)] = required_text(file, std::to_string(i));
    return out;
  }();
  return texts;
}

// Run for its side effect: a missing text or a pattern without its placeholder comes to light in
// the check and not when a game's stock is built.
const ContentCheck kMaterialTextsCheck("material catalogue", [] { material_descriptions(); });

}  // namespace

// Each call returns a stock of its own, so amounts changed in a game do not reach the table or the
// next stock.
std::vector<Material> material_stats_set() {
  const std::vector<std::string>& descriptions = material_descriptions();
  std::vector<Material> grid;
  grid.reserve(134);
  for (size_t i = 0; i < 134; ++i) {
    const MaterialRow& m = kMaterials[i];
    // The values follow the field order of Material. The two zeros are the amount and the found
    // flag, so a material starts unheld and unfound.
    grid.push_back(Material{m.name, m.h, m.e, m.p, 0, 0, descriptions[i]});
  }
  // Rows 10, 40, 41, 42 and 48 are the tier 1 primaries of hero rows 0, 30, 31, 32 and 38: Roach,
  // Toaster, Maize, Leek and Chip. Each of these heroes needs that single material, so the first
  // modifications need no secondary.
  for (int row : kStarterRows) {
    // One piece is enough for fill_tube, which refuses a material with an amount of 0.
    grid[static_cast<size_t>(row)].amount = 1;
    grid[static_cast<size_t>(row)].found = 1;
  }
  return grid;
}

namespace {
// Hands over the function itself, so the descriptions are not read by registering.
const SubsystemRegistrar registrar([](Subsystems& s) { s.material_catalogue = material_stats_set; });
}  // namespace

}  // namespace cw
