#include "core/save_check.h"

#include <gtest/gtest.h>

#include "support/core_fixture.h"

namespace cw {
namespace {

std::string saved_game() {
  test::CoreGame t;
  t.g->tutorialcompleted = 1;
  t.add("Ant", "Zone C");
  t.add("Bee \"q\"", "Zone A");
  t.add("Cod");
  return t.g->save_text();
}

std::string without_checksum(const std::string& text) {
  const size_t at = text.rfind("\nChecksum=");
  return at == std::string::npos ? text : text.substr(0, at + 1);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(SaveCheck, WhatTheGameWritesIsWholeWithOrWithoutItsChecksum) {
  const std::string text = saved_game();
  EXPECT_EQ(save_damage(text), std::nullopt);
  // The checksum line is the last line and covers everything before it.
  const std::string old = without_checksum(text);
  ASSERT_LT(old.size(), text.size());
  EXPECT_EQ(text.substr(old.size(), 9), "Checksum=");
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(save_damage(old), std::nullopt);
  // A file of an older version carries no checksum: a changed name is
  // only caught by the checksum, so it passes there.
  EXPECT_EQ(save_damage(replaced(old, "\"Ant\"", "\"Anu\"")), std::nullopt);
  EXPECT_NE(save_damage(replaced(text, "\"Ant\"", "\"Anu\"")), std::nullopt);
  // Line ends changed by a copy tool are damage too once a checksum is there.
  EXPECT_NE(save_damage(replaced(text, "\n[Dialogue]", "\r\n[Dialogue]")), std::nullopt);
}

TEST(SaveCheck, TheChecksumStaysTheSameFromVersionToVersion) {
  // Saves already on the players' phones carry these: a change to the hash
  // would make every one of them look damaged.
  EXPECT_EQ(save_checksum(""), 0x8e23b802d14b1168u);
  EXPECT_EQ(save_checksum("[Time]\nDateTime=20809.375\n"), 0xb2b13712e40f263fu);
  EXPECT_EQ(save_checksum(std::string(1000, 'x')), 0xb3ed179093fc7717u);
  std::string text = "[Time]\nDateTime=20809.375\n";
  append_checksum_line(text);
  EXPECT_EQ(text, "[Time]\nDateTime=20809.375\nChecksum=b2b13712e40f263f\n");
}

TEST(SaveCheck, AFileCutAnywhereIsDamaged) {
  const std::string text = saved_game();
  const std::string old = without_checksum(text);
  // With the checksum: every cut but the last line break's and the one
  // that leaves exactly a file of an older version. Without it: every cut.
  for (size_t cut = 0; cut < text.size(); ++cut) {
    // Every line end, the points around it and a few within lines.
    if (cut % 7 != 0 && text[cut] != '\n' && text[cut - 1] != '\n') continue;
    if (cut + 1 < text.size() && cut != old.size()) {
      EXPECT_NE(save_damage(std::string_view(text).substr(0, cut)), std::nullopt) << cut;
    }
    if (cut < old.size()) {
      EXPECT_NE(save_damage(std::string_view(old).substr(0, cut)), std::nullopt) << cut;
    }
  }
  EXPECT_EQ(save_damage(std::string_view(text).substr(0, text.size() - 1)), std::nullopt);
}

TEST(SaveCheck, EachKindOfDamageIsNamed) {
  const std::string text = saved_game();
  const std::string old = without_checksum(text);
  struct Case {
    const char* what;
    std::string file;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "", "empty"},
      {"blank", "\n\r\n  \n", "empty"},
      {"cut at half", text.substr(0, text.size() / 2), "section"},
      {"a section lost", replaced(old, "[Recruitment]", "[Recruitmant]"), "[Recruitment]"},
      {"two sections lost: the first is named",
       replaced(replaced(old, "[Recruitment]", "[Recruitmant]"), "[Time]", "[Tine]"), "no [Recruitment]"},
      {"roster row lost", replaced(old, "Hero[2,16]=", "Hero[2,61]="), "Hero[2,16]"},
      {"roster longer than its rows", replaced(old, "HeroHeight=4", "HeroHeight=5"), "Hero[4,0]"},
      {"roster header garbled", replaced(old, "HeroLength=17", "HeroLen#th=17"), "HeroLength"},
      {"roster row length", replaced(old, "HeroLength=17", "HeroLength=16"), "HeroLength is 16"},
      {"roster height a fraction", replaced(old, "HeroHeight=4", "HeroHeight=3.5"), "HeroHeight is 3.5"},
      {"roster number cell garbled", replaced(old, "Hero[1,3]=0", "Hero[1,3]=0x"), "Hero[1,3]"},
      {"tutorial flag 2", replaced(old, "TutorialCompleted=1", "TutorialCompleted=2"), "is 2, neither"},
      {"tutorial flag 0.5", replaced(old, "TutorialCompleted=1", "TutorialCompleted=0.5"), "is 0.5"},
      {"tutorial flag -1", replaced(old, "TutorialCompleted=1", "TutorialCompleted=-1"), "is -1"},
      {"tutorial flag lost", replaced(old, "TutorialCompleted=1", "Tutorial=1"), "TutorialCompleted"},
      {"no moment", replaced(old, "DateTime=", "DateTime=x"), "DateTime"},
      {"checksum garbled", text.substr(0, text.size() - 4) + "\n", "checksum line"},
      {"text after the checksum", text + "HeroBucks=1\n", "follows"},
      {"checksum of another file", replaced(text, "HeroBucks=5000", "HeroBucks=5001"), "does not match"},
  };
  for (const Case& c : cases) {
    const auto reason = save_damage(c.file);
    ASSERT_NE(reason, std::nullopt) << c.what;
    EXPECT_NE(reason->find(c.reason), std::string::npos) << c.what << ": " << *reason;
  }
}

}  // namespace
}  // namespace cw
