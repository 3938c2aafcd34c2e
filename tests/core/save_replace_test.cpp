// A save the player imports takes the game's place only when it is a whole
// game under way, and the game it replaces is kept; a storage that could
// not be read is never written over.
#include <gtest/gtest.h>

#include "core/save_format.h"
#include "support/core_fixture.h"

namespace cw {
namespace {

const std::string kReplaced1 = std::string(kReplacedPrefix) + "1";
const std::string kReplaced2 = std::string(kReplacedPrefix) + "2";

std::string agency(double herobucks, double tutorial = 1) {
  test::CoreGame t;
  t.g->tutorialcompleted = tutorial;
  t.add("Ant", "Zone C");
  t.g->herobucks = herobucks;
  return t.g->save_text();
}

TEST(SaveReplace, AWholeGameTakesThePlaceTheOldOneIsKeptAndAnythingElseChangesNothing) {
  const std::string imported = agency(4000);
  struct Case {
    const char* what;
    std::string text;
    bool replaced_before;   // an earlier import left replaced-1
    long working_changes;   // what the storage still does (-1: all)
    const char* refused;    // part of the reason, or null when it is taken
  };
  const Case cases[] = {
      {"a whole game", imported, false, -1, nullptr},
      {"a second import", imported, true, -1, nullptr},
      {"cut short", imported.substr(0, imported.size() / 2), false, -1, "cut"},
      {"its tutorial not finished", agency(4000, 0), false, -1, "tutorial"},
      {"a full disk", imported, false, 0, "No space left on device"},
      {"a full disk after keeping the old game", imported, false, 1, "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::CoreGame t;
    t.g->tutorialcompleted = 1;
    t.g->herobucks = 5000;
    const std::string before = t.g->save_text();
    auto& files = t.fake.storage.files;
    files[kSaveFile] = before;
    if (c.replaced_before) files[kReplaced1] = "an earlier game";
    t.fake.storage.working_changes = c.working_changes;
    auto why = t.g->replace_with(c.text);
    // The old game's autosave, due in the same frame, must not land over
    // the new file.
    t.fake.storage.working_changes = -1;
    t.g->save_game();
    if (c.refused) {
      ASSERT_TRUE(why);
      EXPECT_NE(why->find(c.refused), std::string::npos) << *why;
      EXPECT_EQ(files[kSaveFile], t.g->save_text()) << "the game goes on and saves";
      continue;
    }
    EXPECT_FALSE(why);
    EXPECT_EQ(files[kSaveFile], imported);
    EXPECT_EQ(files[c.replaced_before ? kReplaced2 : kReplaced1], before);
    if (c.replaced_before) {
      EXPECT_EQ(files[kReplaced1], "an earlier game");
    }
  }
}

TEST(SaveReplace, AStorageThatCannotBeReadIsToldAndNeverWrittenOver) {
  test::FakePlatform fake;
  const std::string stored = agency(4000);
  fake.storage.files[kSaveFile] = stored;
  fake.storage.set_unreadable("IndexedDB SecurityError");
  World world(fake.platform());
  Game* g = world.spawn<Game>();
  world.start(control_room);
  EXPECT_EQ(g->tutorialcompleted, 0) << "a new game in memory";
  g->tutorialcompleted = 1;
  g->save_game();
  g->save_game();
  EXPECT_TRUE(g->replace_with(agency(3000)));
  EXPECT_EQ(fake.storage.files.size(), 1u);
  EXPECT_EQ(fake.storage.files[kSaveFile], stored);
  int told = 0;
  for (const std::string& line : fake.journal.lines())
    told += line.find("Your saved game cannot be read (IndexedDB SecurityError)") != std::string::npos;
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace cw
