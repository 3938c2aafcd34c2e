// The start-up's save check against what a power cut, a sync tool, a full
// disk or a kill leaves in the save folder.
#include <gtest/gtest.h>

#include <functional>

#include "core/save_check.h"
#include "core/save_format.h"
#include "support/core_fixture.h"

namespace cw {
namespace {

// Each case begins with an empty set-aside place, so the first bad file is expected under number
// 1.
const std::string kDamaged1 = std::string(kDamagedPrefix) + "1";

// The save of an agency of three heroes at work with `herobucks`.
std::string agency(double herobucks) {
  // The Game lives only as long as the fixture, so the save is handed out as text. With three
  // heroes added the roster has four rows, because a closing empty row follows the last hero.
  test::CoreGame t;
  // A start throws away the save of an unfinished tutorial, so without this flag no copy made here
  // would ever load.
  t.g->tutorialcompleted = 1;
  t.add("Ant", "Zone C");
  t.add("Bee", "Zone A");
  t.add("Cod", "Zone F");
  t.g->herobucks = herobucks;
  return t.g->save_text();
}

// Drops the tail from the last "Checksum=" on. The cases that edit a value afterwards expect a
// message about that value, such as "TutorialCompleted is 2", and a checksum that no longer fits
// would be a different fault.
std::string without_checksum(const std::string& text) { return text.substr(0, text.rfind("Checksum=")); }

// Copies the text line by line and leaves out the lines beginning with `start`. The text has to
// end in a newline, since the step to the next line is taken from the newline found.
std::string without_lines(const std::string& text, const std::string& start) {
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    const size_t end = text.find('\n', pos) + 1;
    if (text.compare(pos, start.size(), start) != 0) out += text.substr(pos, end - pos);
    pos = end;
  }
  return out;
}

// Changes the first occurrence only, in its own copy of the text, so v4 stays whole for the other
// cases. `from` must occur: std::string::replace throws when find gave npos.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

int messages_with(const test::FakePlatform& fake, const std::string& part) {
  int n = 0;
  for (const std::string& line : fake.journal.lines())
    if (line.rfind("message show", 0) == 0 && line.find(part) != std::string::npos) ++n;
  return n;
}

// Every case runs the same course: lay out four copies, do the damage, start once on a storage
// that may fail, save twice, then make three starts on a working storage. The fake platform
// outlives each World, and so carries the files from one start to the next.
TEST(SaveStartup, EachDamageLoadsTheNewestWholeCopyKeepsTheBadFileAndTellsThePlayer) {
  // Three starts of play left three backups (herobucks 1001 oldest to 1003
  // newest) and the game saved 1004 since.
  const std::string v1 = agency(1001), v2 = agency(1002), v3 = agency(1003), v4 = agency(1004);
  struct Case {
    const char* what;
    std::function<void(std::map<std::string, std::string>&)> happened;
    long working_changes;  // what the storage still does at the first start (-1: all)
    double loaded;         // the copy the first start loads
    std::string bad_kept_as;  // where the bad bytes are afterwards ("": none)
    std::vector<std::string> told;
  };
  // The expected amount tells which copy was loaded: 1004 is the save itself, 1003 to 1001 are
  // backups 1 to 3. The interrupted rotations leave the save whole, so 1004 loads and only the
  // failed writing is told. When nothing can be written, the bad bytes cannot be moved and stay
  // under the save's own name.
  const Case cases[] = {
      {"cut at a half", [&](auto& f) { f[kSaveFile] = v4.substr(0, v4.size() / 2); }, -1, 1003, kDamaged1,
       {"was damaged", "newest whole backup"}},
      {"roster cut", [&](auto& f) { f[kSaveFile] = without_lines(without_checksum(v4), "Hero[2,"); }, -1, 1003,
       kDamaged1, {"lacks Hero[2,0]"}},
      {"roster header garbled",
       [&](auto& f) { f[kSaveFile] = replaced(without_checksum(v4), "HeroHeight=4", "HeroHe\xffght=4"); }, -1, 1003,
       kDamaged1, {"HeroHeight"}},
      {"empty", [&](auto& f) { f[kSaveFile] = ""; }, -1, 1003, kDamaged1, {"empty"}},
      {"tutorial flag 2",
       [&](auto& f) { f[kSaveFile] = replaced(without_checksum(v4), "TutorialCompleted=1", "TutorialCompleted=2"); },
       -1, 1003, kDamaged1, {"TutorialCompleted is 2"}},
      {"cut, and the newest backup too",
       [&](auto& f) {
         // With both 1004 and 1003 cut short, the newest copy still whole is backup 2, hence 1002.
         f[kSaveFile] = v4.substr(0, 100);
         f[save_backup_name(1)] = v3.substr(0, 3000);
       },
       -1, 1002, kDamaged1, {"was damaged"}},
      {"missing with backups present", [&](auto& f) { f.erase(kSaveFile); }, -1, 1003, "", {"was missing"}},
      {"rotation interrupted after the new copy", [](auto&) {}, 1, 1004, "", {"cannot be saved"}},
      {"rotation interrupted after a rename", [](auto&) {}, 2, 1004, "", {"cannot be saved"}},
      {"rotation interrupted before the last rename", [](auto&) {}, 3, 1004, "", {"cannot be saved"}},
      {"every write failing", [](auto&) {}, 0, 1004, "", {"cannot be saved (No space left on device)"}},
      {"cut, and every write failing", [&](auto& f) { f[kSaveFile] = v4.substr(0, v4.size() / 2); }, 0, 1003,
       kSaveFile, {"was damaged", "cannot be saved"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::FakePlatform fake;
    auto& files = fake.storage.files;
    files = {{kSaveFile, v4}, {save_backup_name(1), v3}, {save_backup_name(2), v2}, {save_backup_name(3), v1}};
    c.happened(files);
    // Taken before the start, which may move the file away. The count comes first because
    // operator[] would create an empty save and turn the missing case into the empty one.
    const std::optional<std::string> bad = files.count(kSaveFile) ? std::optional(files[kSaveFile]) : std::nullopt;

    // Set once the files are laid out, so the limit is spent by the start alone: with 1, its first
    // change to the storage works and the later ones fail.
    fake.storage.working_changes = c.working_changes;
    auto world = std::make_unique<World>(fake.platform());
    Game* g = world->spawn<Game>();
    EXPECT_EQ(g->herobucks, c.loaded);
    EXPECT_EQ(g->tutorialcompleted, 1);
    EXPECT_EQ(g->hero.size(), 4u);
    if (!c.bad_kept_as.empty()) {
      EXPECT_EQ(fake.storage.read(c.bad_kept_as), bad);
    }
    // Exactly one message may carry each part, so a fault told twice fails here as well as one
    // left untold.
    for (const std::string& part : c.told) EXPECT_EQ(messages_with(fake, part), 1) << part;
    // Autosaves that fail tell nothing more.
    g->save_game();
    g->save_game();
    EXPECT_EQ(messages_with(fake, ""), 1);

    // Three starts of play on a storage that works again: the last save
    // loads and three whole backups stand after each.
    fake.storage.working_changes = -1;
    for (int start = 1; start <= 3; ++start) {
      SCOPED_TRACE(start);
      // A new amount for each round (2001, 2002, 2003) shows that the latest save was loaded and
      // not a backup from the round before.
      g->herobucks = 2000 + start;
      g->save_game();
      // Replacing the World ends the old Game, so g has to be fetched again before its next use.
      world = std::make_unique<World>(fake.platform());
      g = world->spawn<Game>();
      EXPECT_EQ(g->herobucks, 2000 + start);
      EXPECT_EQ(save_damage(files[kSaveFile]), std::nullopt);
      EXPECT_EQ(files[save_backup_name(1)], files[kSaveFile]);
      for (int b = 1; b <= kSaveBackups; ++b) {
        // Asked before the line below, where operator[] would quietly add a missing backup as an
        // empty file.
        ASSERT_TRUE(fake.storage.exists(save_backup_name(b))) << b;
        EXPECT_EQ(save_damage(files[save_backup_name(b)]), std::nullopt) << b;
      }
      // Later starts must neither overwrite the set-aside file nor rotate it away.
      if (c.bad_kept_as == kDamaged1) {
        EXPECT_EQ(fake.storage.read(kDamaged1), bad);
      }
    }
  }
}

TEST(SaveStartup, AnAutosaveThatFailsIsToldOnceTriedAgainAndToldAgainAfterASuccess) {
  test::FakePlatform fake;
  World w{fake.platform()};
  Game* g = w.spawn<Game>();
  g->tutorialcompleted = 1;
  g->herobucks = 1;
  g->save_game();
  // A copy of the text, not a reference, so that later writes to the storage cannot change what is
  // compared.
  const std::string good = fake.storage.files[kSaveFile];
  fake.storage.working_changes = 0;
  fake.storage.failure_text = "Read-only file system";
  // Five failures in a row with the amount rising from 1 to 6, yet only one message: the failure
  // is remembered until a save succeeds.
  for (int second = 0; second < 5; ++second) {
    g->herobucks += 1;
    g->save_game();
  }
  EXPECT_EQ(messages_with(fake, "cannot be saved (Read-only file system)"), 1);
  EXPECT_EQ(fake.storage.files[kSaveFile], good);  // the last good file stays
  fake.storage.working_changes = -1;
  // This save works and writes 6 where the good file has 1, so the texts differ. It also ends the
  // run of failures, which is why the failure below is told again, making two messages in all.
  g->save_game();
  EXPECT_NE(fake.storage.files[kSaveFile], good);
  fake.storage.working_changes = 0;
  g->save_game_durable();
  EXPECT_EQ(messages_with(fake, "cannot be saved"), 2);
}

}  // namespace
}  // namespace cw
