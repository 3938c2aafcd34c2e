// The 124 heroes that can exist and their recipes. Rows 0-39 need one
// tier 1 primary material, 40-79 a tier 2 primary and one secondary, 80-119
// a tier 3 primary and two secondaries, 120-123 are the secret heroes made
// from a super code. The row is also the frame of the hero's picture.
#include "core/catalogues.h"
#include "core/content_texts.h"
#include "core/subsystems.h"

namespace cw {

namespace {

// Builds the hero catalogue by joining a fixed recipe table with texts read from content. The row
// number ties it all together: recipe, power, share picture and portrait of one hero sit under the
// same index. hero_texts reads the texts on its first call and keeps them, and the start-up check
// makes that call early. hero_combination_set then combines table and texts into a new grid, and
// the registrar hands that function to the subsystems as the catalogue's source.
struct Recipe {
  // The catalogue name, which stays the hero's identity after a rename: redeem_super_code compares
  // it with cataloguename to see whether a secret hero is already owned.
  const char* hero;
  // Spelled exactly as in the material catalogue, since the tubes carry materials by name; "Sataed
  // Feet" has to read the same in both tables. In rows 120-123 this holds the super code that
  // secret_hero_row looks for.
  const char* primary;
  const char* second;
  const char* third;
};

// The same marker the lab puts into an empty tube, so an unused recipe slot and an unused tube
// hold equal text.
constexpr const char* na = kNoMaterial;

// Order is part of the data. A hero's primary material sits ten rows further on in the material
// catalogue: Roach is row 0 and Insect Leg row 10, Aurel is row 80 and Long Fang row 90. Moving a
// row would also shift its power text, share picture and portrait, and the secret heroes must
// start at row 120, where the lab searches for codes.
constexpr Recipe kRecipes[] = {
    // 0-39: tier 1
    {"Roach", "Insect Leg", na, na}, {"Moss Thing", "Mossy Rock", na, na}, {"Hopper", "Hopper Head", na, na},
    {"Earthworm", "Wiggling Worm", na, na}, {"Goliath", "Black Carapace", na, na}, {"Leech", "Leech", na, na},
    {"Canine", "Canine Tooth", na, na}, {"Swiney", "Snout", na, na}, {"Chipmunk", "Marsupial Claw", na, na},
    {"Draco", "Dragonfly Head", na, na}, {"Armadillo", "Armor Plate", na, na}, {"Lamprey", "Small Fangs", na, na},
    {"Spider Crab", "Pincer", na, na}, {"Box Jelly", "Jellyfish Sting", na, na},
    {"The Komodo", "Infected Scales", na, na}, {"Gecks", "Sataed Feet", na, na},
    {"Glaucus", "Blue Nudibranch", na, na}, {"Goblinjaws", "Shark Fin", na, na}, {"Cloud", "Spotted Fur", na, na},
    {"Emberwing", "Small Wingspan", na, na}, {"Venus", "Venus Flytrap", na, na},
    {"Araceae", "Smelly Flower Petal", na, na}, {"Hydnora", "Bristles", na, na}, {"Volts", "Eel Scale", na, na},
    {"Mantis", "Mantis Claws", na, na}, {"Sting", "Venomous Tail", na, na}, {"Gnaw", "Rodent Ears", na, na},
    {"Mongoose", "Mongoose Glands", na, na}, {"Beeswax", "Honeycomb", na, na}, {"Pudd", "Pulsing Clay", na, na},
    {"Toaster", "Metal Tray", na, na}, {"Maize", "Kernel", na, na}, {"Leek", "Wild Stalk", na, na},
    {"Zitt", "Steroids", na, na}, {"Redd", "Boombox", na, na}, {"Wolffish", "Fish Head", na, na},
    {"Cotton", "Bucket Rotator", na, na}, {"Necrox", "Necronomiconus", na, na}, {"Chip", "Sliced Potato", na, na},
    {"Aiolus", "Magical Horn", na, na},
    // 40-79: tier 2
    {"Faer", "Glittering Dust", "Arcanite", na}, {"Storm", "Stormstone", "Morphic Viridarium", na},
    {"Androidus", "SSHDD", "Technogen", na}, {"Mendula", "Grey Matter", "Hyperus", na},
    {"Flare", "Emberstone", "Morphic Viridarium", na}, {"Shin", "Shuriken", "Dextresium", na},
    {"Isotope", "Isotope M90", "Unstable Irradium", na}, {"Seraph", "Feathers", "Halominium", na},
    {"Abaddon", "Torn Wings", "Sinistranium", na}, {"Hypothermia", "Thermvoid", "Morphic Viridarium", na},
    {"Chronus", "Chromantium", "Einsteinium", na}, {"Fuse", "Demonic Heart", "Sinistranium", na},
    {"Ehrgeiz", "Isotope X01", "Unstable Irradium", na}, {"Cog", "Alien Brain", "Hyperus", na},
    {"Art", "Terrarium", "Morphic Viridarium", na}, {"Tone", "Vibracium", "Einsteinium", na},
    {"Surge", "Flash Powder", "Einsteinium", na}, {"Lucid", "Mind Gem", "Hyperus", na},
    {"Starburst", "Starplasm", "Arcanite", na}, {"Octane", "Tentacle", "Xenogen", na},
    {"Facet", "Diamond Shard", "Morphic Viridarium", na}, {"Dorian", "G String", "Hyperus", na},
    {"Pandora", "Mysterious Shard", "Arcanite", na}, {"Titus", "Momentium", "Einsteinium", na},
    {"Bobo", "Red Squeaky Nose", "Sinistranium", na}, {"Bob", "Yellow Sponge", "Xenogen", na},
    {"Spectrum", "Spectrum Stone", "Arcanite", na}, {"Sanguine", "Blood Soaked Cloth", "Arcanite", na},
    {"Membrane", "Slimy Skin", "Xenogen", na}, {"Timberoak", "Writhing Wood", "Xenogen", na},
    {"Glut", "Voidcium", "Einsteinium", na}, {"Demi", "Demistone", "Einsteinium", na},
    {"Harambae", "Black Hair", "Xenogen", na}, {"Siphon", "Depressium", "Arcanite", na},
    {"Tomato", "Tomato", "Xenogen", na}, {"Potato", "Potato", "Xenogen", na},
    {"Mercurial", "Thermometer", "Morphic Viridarium", na}, {"Qwert", "Cable", "Technogen", na},
    {"Sparks", "Omnispark", "Technogen", na}, {"Shroud", "Shadow Stone", "Sinistranium", na},
    // 80-119: tier 3
    {"Aurel", "Long Fang", "Arcanite", "Morphic Viridarium"},
    {"Kokyru", "Demonic Eye", "Sinistranium", "Arcanite"},
    {"Todd", "Doomstone", "Morphic Viridarium", "Dextresium"},
    {"Copy", "Copier Powder", "Dextresium", "Xenogen"},
    {"Iristorm", "Imbued Raindrop", "Arcanite", "Morphic Viridarium"},
    {"Enigma", "Shadow Essence", "Dextresium", "Xenogen"},
    {"Aether", "Metal Figure", "Arcanite", "Einsteinium"},
    {"Somnia", "Magic Mushroom", "Hyperus", "Arcanite"},
    {"Cerberus", "Serpent Tail", "Sinistranium", "Xenogen"},
    {"Pun Disher", "Book of Puns", "Unstable Irradium", "Hyperus"},
    {"Clog", "Cardboard Cylinder", "Dextresium", "Xenogen"},
    {"Capt Obvious", "Conspicuous Mark", "Hyperus", "Unstable Irradium"},
    {"Hipster", "Fake Beard", "Xenogen", "Unstable Irradium"},
    {"The Chemist", "Funnel", "Halominium", "Unstable Irradium"},
    {"Seefour", "Unidentified Glob", "Unstable Irradium", "Dextresium"},
    {"Blade Liner", "Blades", "Dextresium", "Einsteinium"},
    {"Chessmaster", "Pawn", "Hyperus", "Einsteinium"},
    {"Trigger", "Troll", "Hyperus", "Sinistranium"},
    {"Injoker", "Jester Hat", "Arcanite", "Halominium"},
    {"Piro", "Bundle of Pens", "Einsteinium", "Hyperus"},
    {"Tusk", "Tusk", "Xenogen", "Dextresium"},
    {"Saima", "Egg Shell", "Dextresium", "Halominium"},
    {"Stench", "Pungent Fishnet", "Morphic Viridarium", "Unstable Irradium"},
    {"Cage", "Movie Script", "Dextresium", "Halominium"},
    {"Sarang", "Saddle", "Halominium", "Einsteinium"},
    {"Liu Fei Feng", "Sabre", "Halominium", "Dextresium"},
    {"Shishen", "Ladle", "Halominium", "Arcanite"},
    {"Peel", "Banana Skin", "Xenogen", "Hyperus"},
    {"Dir", "Broken Chips", "Technogen", "Unstable Irradium"},
    {"Nacho", "Demon Mask", "Dextresium", "Xenogen"},
    {"Hangover", "Beer", "Hyperus", "Sinistranium"},
    {"Flea", "Tiny Oval Egg", "Xenogen", "Unstable Irradium"},
    {"Flatus", "Bag of Wind", "Morphic Viridarium", "Einsteinium"},
    {"Adapt", "Adapter", "Technogen", "Xenogen"},
    {"Station", "Empty Stapler", "Dextresium", "Morphic Viridarium"},
    {"Cocoa", "Cocoa Bean", "Xenogen", "Morphic Viridarium"},
    {"Weefee", "Router", "Technogen", "Unstable Irradium"},
    {"Cupa Joe", "Berry Seed", "Morphic Viridarium", "Hyperus"},
    {"Maelstrom", "Vacuum Part", "Technogen", "Dextresium"},
    {"Elias", "Special Fruit", "Dextresium", "Halominium"},
    // 120-123: the secret heroes, unlocked by super codes
    {"Nien Gaag", "SCK4MU", na, na}, {"Hashtagger", "SCQUILLON", na, na},
    {"Facefriender", "SCPARDOVEX", na, na}, {"Snu Snu", "SCMOLVAN", na, na},
};
constexpr size_t kHeroes = sizeof(kRecipes) / sizeof(kRecipes[0]);
// 40 + 40 + 40 + 4 rows. An added or lost row stops the build, but two swapped rows still pass, so
// order has to be checked by eye.
static_assert(kHeroes == 124);

// Two parallel lists indexed by hero row, both filled to kHeroes entries in one pass.
struct HeroTexts {
  std::vector<std::string> powers, share;
};

// Powers from content/text/powers.txt, share pictures from the release
// settings; read once.
const HeroTexts& hero_texts() {
  // The lambda runs on the first call only, and later calls return the same object, so the
  // reference stays valid while the program runs. If reading throws, nothing is kept and the next
  // call starts again.
  static const HeroTexts texts = [] {
    const KeyedText& powers = content_text("text/powers.txt");
    const KeyedText& release = release_settings();
    HeroTexts t;
    for (size_t i = 0; i < kHeroes; ++i) {
      // The key is the bare row number, "0" for Roach up to "123" for Snu Snu; the share picture
      // of the same hero has the key "share.0" to "share.123".
      t.powers.push_back(required_text(powers, std::to_string(i)));
      t.share.push_back(required_text(release, "share." + std::to_string(i)));
    }
    return t;
  }();
  return texts;
}

// The returned texts are ignored here; the call matters because it asks for both keys of each
// hero, so a gap shows up in the check and not when a grid is first built.
const ContentCheck kHeroTextsCheck("hero catalogue", [] { hero_texts(); });

}  // namespace

// Returns a separate grid on each call, so discoveries marked in one game's grid do not reach the
// table or a later grid.
std::vector<HeroRecipe> hero_combination_set() {
  const HeroTexts& texts = hero_texts();
  std::vector<HeroRecipe> grid;
  grid.reserve(kHeroes);
  for (size_t i = 0; i < kHeroes; ++i) {
    const Recipe& r = kRecipes[i];
    // The values follow the field order of HeroRecipe. The 0 is the discovered flag, so a new grid
    // starts with no hero discovered.
    grid.push_back(HeroRecipe{r.hero, r.primary, r.second, r.third, 0, texts.powers[i], texts.share[i]});
  }
  return grid;
}

namespace {
// Stores the function and not a finished grid, so registering reads no content.
const SubsystemRegistrar registrar([](Subsystems& s) { s.hero_catalogue = hero_combination_set; });
}  // namespace

}  // namespace cw
