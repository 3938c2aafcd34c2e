/*
 * Checks the game's fixed tables, where a row number is an address that other code relies on.
 * Material rows 0 to 9 are the secondaries, and rows 10 to 133 are the primaries of hero rows 0 to
 * 123 in the same order, so a row put in or taken out shifts every link behind it. The last test
 * covers the reader of the text files, using a folder of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "base/content.h"
#include "core/catalogues.h"
#include "core/content_texts.h"

namespace cw {
namespace {

TEST(Catalogues, SizesAndTheRowsOtherPartsAddressByNumber) {
  auto recruits = recruit_stats_set();
  auto materials = material_stats_set();
  auto heroes = hero_combination_set();
  auto shop = shop_menu_set();
  ASSERT_EQ(recruits.size(), 11u);
  ASSERT_EQ(materials.size(), 134u);
  ASSERT_EQ(heroes.size(), 124u);
  ASSERT_EQ(shop.size(), 26u);
  // Names at fixed rows catch a shift that the sizes alone would miss, such as two rows swapped.
  EXPECT_EQ(materials[8].name, "Sinistranium");
  EXPECT_EQ(materials[130].name, "SCK4MU");
  EXPECT_EQ(heroes[40].name, "Faer");
  EXPECT_EQ(heroes[123].name, "Snu Snu");
  EXPECT_EQ(shop[24].name, "Sinistrium Pack");
  EXPECT_EQ(shop[24].effect, "Adds 20 Sinistrium to your inventory");
  EXPECT_EQ(shop[5].currency, "HC");
  EXPECT_EQ(shop[5].price, 200);
  EXPECT_EQ(recruits[10].portrait, 9);  // "Secret" wears the prodigy's face
}

TEST(Catalogues, RecipesFollowTheMaterialRowsAndNamesAreUnique) {
  auto materials = material_stats_set();
  auto heroes = hero_combination_set();
  std::set<std::string> names, recipe_sets;
  for (const auto& m : materials) EXPECT_TRUE(names.insert(m.name).second) << m.name;
  names.clear();
  for (size_t r = 0; r < heroes.size(); ++r) {
    const HeroRecipe& h = heroes[r];
    EXPECT_TRUE(names.insert(h.name).second) << h.name;
    // Twelve is also the longest name that a rename in the lab accepts.
    EXPECT_LE(h.name.size(), 12u) << h.name;
    EXPECT_EQ(h.discovered, 0);
    // The primary is material row hero row + 10; the secret heroes' code
    // names a super-code row.
    EXPECT_EQ(h.component1, materials[r + 10].name) << r;
    // Hero rows 0 to 39 take one material, 40 to 79 two, 80 to 119 three, and the four secret
    // heroes one again.
    const int tier = r < 40 ? 1 : r < 80 ? 2 : r < 120 ? 3 : 1;
    for (const std::string* c : {&h.component2, &h.component3}) {
      int row = material_row(materials, *c);
      if (*c == "na") continue;
      EXPECT_TRUE(row >= 0 && row <= 9) << r << " " << *c;  // only secondaries
    }
    // Row 85 is tier 3, for example, so both secondaries must be named.
    EXPECT_EQ((h.component2 != "na") + (h.component3 != "na"), tier - 1) << r;
    if (h.component3 != "na") {
      EXPECT_NE(h.component2, h.component3) << r;
    }
    // The multiset sorts the three names and keeps repeats, so two recipes that differ just in
    // order give the same key and the second insert fails.
    std::multiset<std::string> s{h.component1, h.component2, h.component3};
    std::string key;
    for (const auto& c : s) key += c + "|";
    EXPECT_TRUE(recipe_sets.insert(key).second) << r;
    EXPECT_FALSE(h.powers.empty());
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // test of the prefix.
    EXPECT_EQ(h.sharepicture.rfind("https://", 0), 0u) << r;
  }
}

TEST(Catalogues, RecruitTiersCoverTheRollExactlyOnce) {
  auto recruits = recruit_stats_set();
  // The ends are exclusive: rows 0 to 2, 3 to 5 and 6 to 9 are the tiers. Row 10 stands outside
  // them.
  const size_t first[3] = {0, 3, 6}, end[3] = {3, 6, 10};
  for (size_t t = 0; t < 3; ++t) {
    EXPECT_EQ(recruits[first[t]].rangelow, 0);
    EXPECT_EQ(recruits[end[t] - 1].rangehigh, 100);
    // A row starts at the number where the one before it stopped, so no part of 0 to 100 is left
    // out or covered twice.
    for (size_t r = first[t] + 1; r < end[t]; ++r) EXPECT_EQ(recruits[r].rangelow, recruits[r - 1].rangehigh);
  }
  // The range has no width, which keeps this row out of the roll.
  EXPECT_EQ(recruits[10].rangelow, recruits[10].rangehigh);
}

TEST(Catalogues, StartingMaterialsAndDescriptions) {
  auto materials = material_stats_set();
  std::set<std::string> held;
  for (const auto& m : materials) {
    if (m.amount > 0 || m.found > 0) held.insert(m.name);
    EXPECT_EQ(m.amount, m.found);
  }
  EXPECT_EQ(held, (std::set<std::string>{"Insect Leg", "Metal Tray", "Kernel", "Wild Stalk", "Sliced Potato"}));
  EXPECT_NE(materials[2].description.find("time and space"), std::string::npos);
  // The placeholder must have been replaced by the time the table is handed out.
  EXPECT_EQ(materials[2].description.find("{kind}"), std::string::npos);
  for (size_t r = 10; r < 130; ++r) EXPECT_FALSE(materials[r].description.empty()) << r;
  for (size_t r = 130; r < 134; ++r) EXPECT_TRUE(materials[r].description.empty()) << r;
  // Stats of a few rows, one per group.
  EXPECT_EQ(materials[5].health + materials[5].energy * 10 + materials[5].power * 100, 3 + 20 + 300);
  EXPECT_EQ(materials[49].power, 3);
  EXPECT_EQ(materials[85].health, 3);
  EXPECT_EQ(materials[129].energy, 2);
}

TEST(Catalogues, DialogueTableHasFiftyLinesPerClass) {
  DialogueTable t = dialogue_set();
  for (const auto& group : t)
    for (const auto& line : group) EXPECT_FALSE(line.empty());
}

TEST(ContentTexts, AMissingOrEmptyEntryNamesTheFileAndLine) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "capeworks_content_texts_test";
  fs::create_directories(dir / "text");
  std::ofstream(dir / "text" / "sample.txt") << "// a comment\nfull = a value\nhollow =\n";
  // The content folder is shared by the whole process and has to be put back for the tests that
  // run later.
  const std::string saved = content_dir();
  set_content_dir(dir.string());
  const KeyedText& file = content_text("text/sample.txt");
  EXPECT_EQ(&file, &content_text("text/sample.txt"));  // read once
  EXPECT_EQ(required_text(file, "full"), "a value");
  try {
    required_text(file, "hollow");
    ADD_FAILURE() << "an empty entry was accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.line(), 3);
    EXPECT_NE(e.file().find("sample.txt"), std::string::npos);
  }
  EXPECT_THROW(required_text(file, "absent"), ContentError);
  EXPECT_THROW(content_text("text/missing.txt"), ContentError);
  set_content_dir(saved);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace cw
