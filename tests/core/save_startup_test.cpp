// The start-up's save check against what a power cut, a sync tool, a full
// disk or a kill leaves in the save folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/save_check.h"
#include "core/save_format.h"
#include "support/core_fixture.h"

namespace cw {
namespace {

// The name the first file set aside as damaged gets.
const std::string kDamaged1 = std::string(kDamagedPrefix) + "1";

std::string agency(double herobucks) { return test::agency_save(herobucks); }

// An edited text would already fail on its checksum. Without that line the check has to find the
// damage in the content itself, and the message can name it. A text with no such line comes back
// whole, as substr then takes everything.
std::string without_checksum(const std::string& text) { return text.substr(0, text.rfind("Checksum=")); }

// Drops the lines that begin with start. The text must end in a line break, because without one
// find gives npos and the next position would be 0 again.
std::string without_lines(const std::string& text, const std::string& start) {
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    const size_t end = text.find('\n', pos) + 1;
    if (text.compare(pos, start.size(), start) != 0) out += text.substr(pos, end - pos);
    pos = end;
  }
  return out;
}

// Changes the first occurrence only. The searched text has to be there, otherwise replace throws.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Counts the messages shown to the player, not other journal lines, by testing for the prefix at
// position 0. An empty part matches each of them and so gives the total.
int messages_with(const test::FakePlatform& fake, const std::string& part) {
  int n = 0;
  for (const std::string& line : fake.journal.lines())
    if (line.rfind("message show", 0) == 0 && line.find(part) != std::string::npos) ++n;
  return n;
}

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
         // Neither the save nor backup 1 is whole now, so the search must pass both and load 1002
         // from backup 2.
         f[kSaveFile] = v4.substr(0, 100);
         f[save_backup_name(1)] = v3.substr(0, 3000);
       },
       -1, 1002, kDamaged1, {"was damaged"}},
      {"missing with backups present", [&](auto& f) { f.erase(kSaveFile); }, -1, 1003, "", {"was missing"}},
      {"a killed rotation's waiting copy, and the save cut",
       [&](auto& f) {
         // A rotation first writes its new copy under number 0. If it was killed there, that copy
         // can be newer than backup 1, so 1005 is loaded and not 1003.
         f[save_backup_name(0)] = agency(1005);
         f[kSaveFile] = v4.substr(0, 200);
       },
       -1, 1005, kDamaged1, {"was damaged"}},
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
    // Taken before the start, which may move the file. The count comes first because indexing a
    // map creates a missing entry, and the case of the missing save would then have an empty one.
    const std::optional<std::string> bad = files.count(kSaveFile) ? std::optional(files[kSaveFile]) : std::nullopt;

    // With 1, 2 or 3 changes left, the rotation breaks off at a different step each time; the save
    // itself is whole in those cases, so 1004 must still load.
    fake.storage.working_changes = c.working_changes;
    auto world = std::make_unique<World>(fake.platform());
    Game* g = world->spawn<Game>();
    EXPECT_EQ(g->herobucks, c.loaded);
    EXPECT_EQ(g->tutorialcompleted, 1);
    EXPECT_EQ(g->hero.size(), 4u);
    if (!c.bad_kept_as.empty()) {
      // The bad bytes are kept unchanged under the expected name. When every write fails they
      // cannot be moved, so that name is the save's own.
      EXPECT_EQ(fake.storage.read(c.bad_kept_as), bad);
    }
    for (const std::string& part : c.told) EXPECT_EQ(messages_with(fake, part), 1) << part;
    // Autosaves that fail tell nothing more.
    g->save_game();
    g->save_game();
    // Each part was found once and there is one message in all, so the player is told everything
    // together.
    EXPECT_EQ(messages_with(fake, ""), 1);

    // Three starts of play on a storage that works again: the last save
    // loads and three whole backups stand after each.
    fake.storage.working_changes = -1;
    for (int start = 1; start <= 3; ++start) {
      SCOPED_TRACE(start);
      g->herobucks = 2000 + start;
      g->save_game();
      // The new world is built before the assignment destroys the old one. The game pointer
      // belongs to the earlier spawn and is fetched again on the next line.
      world = std::make_unique<World>(fake.platform());
      g = world->spawn<Game>();
      EXPECT_EQ(g->herobucks, 2000 + start);
      EXPECT_EQ(save_damage(files[kSaveFile]), std::nullopt);
      // A start copies the save it loaded into backup 1, so the two are the same bytes until the
      // next autosave.
      EXPECT_EQ(files[save_backup_name(1)], files[kSaveFile]);
      for (int b = 1; b <= kSaveBackups; ++b) {
        // Has to come before the lookup below, which would add an empty entry for a missing backup
        // and report damage instead of absence.
        ASSERT_TRUE(fake.storage.exists(save_backup_name(b))) << b;
        EXPECT_EQ(save_damage(files[save_backup_name(b)]), std::nullopt) << b;
      }
      if (c.bad_kept_as == kDamaged1) {
        // Later starts must not reuse the name and lose the file set aside by the first.
        EXPECT_EQ(fake.storage.read(kDamaged1), bad);
      }
    }
  }
}

TEST(SaveStartup, ACopyThatCannotBeReadChangesNothingUntilAStartReadsIt) {
  const std::string v1 = agency(1001), v2 = agency(1002), v3 = agency(1003), v4 = agency(1004);
  const std::string cut = v4.substr(0, 300);
  // Unreadable is not the same as damaged: the bytes may be fine, so the start must neither set
  // the file aside nor write over it.
  auto unreadable = [](const char* why) { return StoredFile{StoredFile::State::Unreadable, "", why}; };
  // One unreadable copy and what it means for the session: what loads, whether autosaves are
  // written, what the player is told, and what the following start finds once the copies can be
  // read.
  struct Case {
    const char* what;
    std::function<void(MemoryStorage&)> happened;
    double loaded;   // 0: a new game
    bool saves;      // whether the session saves
    std::string told;
    double next;     // what the next start loads, every copy readable again
  };
  const Case cases[] = {
      {"the save", [&](MemoryStorage& m) { m.broken[kSaveFile] = unreadable("open: Permission denied"); }, 1003, false,
       "could not be read (CapeworksSaveFile.ini: open: Permission denied). Every file is kept", 1004},
      {"a damaged save and the newest backup",
       [&](MemoryStorage& m) {
         // With the save cut and backup 1 unreadable, 1002 is played for now. Saving is off, so
         // the next start can still take 1003 from backup 1.
         m.files[kSaveFile] = cut;
         m.broken[save_backup_name(1)] = unreadable("read: Input/output error");
       },
       1002, false, "could not be read (CapeworksSaveFile.ini.backup1: read: Input/output error)", 1003},
      {"a missing save and the newest backup",
       [&](MemoryStorage& m) {
         m.files.erase(kSaveFile);
         m.broken[save_backup_name(1)] = unreadable("open: Too many open files");
       },
       1002, false, "could not be read (CapeworksSaveFile.ini.backup1: open: Too many open files)", 1003},
      {"every copy",
       [&](MemoryStorage& m) {
         // Number 0 stands for the save itself here, not for the waiting copy of a rotation.
         for (int b = 0; b <= kSaveBackups; ++b)
           m.broken[b ? save_backup_name(b) : kSaveFile] = unreadable("open: Input/output error");
       },
       0, false, "no other copy could be read, so a new game begins", 1004},
      // The save is the newest copy and goes on being saved; the backups
      // are not rotated, which could drop the one that was not read.
      {"an older backup", [&](MemoryStorage& m) { m.broken[save_backup_name(2)] = unreadable("open: Permission denied"); },
       1004, true, "A backup of your save could not be read (CapeworksSaveFile.ini.backup2: open: Permission denied)", 7000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::FakePlatform fake;
    MemoryStorage& m = fake.storage;
    m.files = {{kSaveFile, v4}, {save_backup_name(1), v3}, {save_backup_name(2), v2}, {save_backup_name(3), v1}};
    c.happened(m);
    // The state after the case's damage and before the start, against which every stored byte is
    // compared later.
    const auto files = m.files;
    auto world = std::make_unique<World>(fake.platform());
    Game* g = world->spawn<Game>();
    EXPECT_EQ(g->tutorialcompleted, c.loaded ? 1 : 0);
    if (c.loaded) {
      EXPECT_EQ(g->herobucks, c.loaded);
    }
    EXPECT_EQ(messages_with(fake, c.told), 1);
    EXPECT_EQ(messages_with(fake, ""), 1);
    // The new game of the case with no readable copy has the flag at 0. With 1, each case asks for
    // a save of a game under way.
    g->tutorialcompleted = 1;
    g->herobucks = 7000;
    g->save_game();
    g->save_game();
    auto expected = files;
    // Where saving goes on, the save's own content is exempt from the comparison and checked on
    // the next line; the backups must still be as they were, which shows that nothing was rotated.
    if (c.saves) expected[kSaveFile] = m.files[kSaveFile];
    EXPECT_EQ(m.files, expected);
    // The count guards the lookup, since one case has no save and an index would create it.
    EXPECT_EQ(m.files.count(kSaveFile) && m.files[kSaveFile].find("HeroBucks=7000\n") != std::string::npos, c.saves);

    // The next start reads every copy again and loads the newest.
    m.broken.clear();
    world = std::make_unique<World>(fake.platform());
    g = world->spawn<Game>();
    EXPECT_EQ(g->herobucks, c.next);
    // The journal runs on through both starts, so a total of 1 means the second start told nothing
    // of the kind.
    EXPECT_EQ(messages_with(fake, "could not be read"), 1);
  }
}

TEST(SaveStartup, LinksPipesFoldersAndHugeFilesAreSetAsideUnreadAndNothingIsWrittenOutside) {
  namespace fs = std::filesystem;
  // The process number keeps test runs at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("capeworks_hostile_" + std::to_string(::getpid()));
  // The outside file lies next to the save folder. It holds a whole save with 9999, so a start
  // that followed a link would load that amount, and a write through a link would change its
  // bytes.
  const fs::path data = root / "data", outside = root / "elsewhere.ini";
  const std::string v1 = agency(1001), v2 = agency(1002), v3 = agency(1003), v4 = agency(1004);
  const std::string save = kSaveFile;
  struct Case {
    const char* what;
    std::function<void()> happened;
    double loaded;
    std::string told;  // "": nothing
    std::string aside;  // the name set aside as damaged ("": none)
  };
  const Case cases[] = {
      {"the save a link to a whole save outside",
       [&] {
         // The name must be free first, because a link cannot be made over an existing file.
         fs::remove(data / save);
         fs::create_symlink(outside, data / save);
       },
       1003, "was damaged (it is a link, not a file)", save},
      {"the save a pipe",
       [&] {
         fs::remove(data / save);
         // Opening a pipe for reading normally waits for a writer, and there is none, so a start
         // that simply opened the save would hang here. It has to look at the kind of file first.
         ASSERT_EQ(::mkfifo((data / save).c_str(), 0644), 0);
       },
       1003, "was damaged (it is a pipe, not a file)", save},
      {"the save a folder",
       [&] {
         fs::remove(data / save);
         fs::create_directory(data / save);
       },
       1003, "was damaged (it is a folder, not a file)", save},
      {"the save 2 GB of nothing",
       [&] { fs::resize_file(data / save, std::uintmax_t(2) << 30); },
       1003, "bytes, more than any the game writes", save},
      {"a backup a pipe",
       [&] {
         fs::remove(data / save_backup_name(1));
         ASSERT_EQ(::mkfifo((data / save_backup_name(1)).c_str(), 0644), 0);
       },
       1004, "", save_backup_name(1)},
      {"links where the temporary files go",
       [&] {
         // Writes go to a name ending in .writing first. Opening such a link for writing would
         // change the file it points to, so the link itself has to go.
         fs::create_symlink(outside, data / (save + ".writing"));
         fs::create_symlink(outside, data / (save_backup_name(0) + ".writing"));
       },
       1004, "", ""},
      {"a folder where the backup's temporary file goes",
       [&] { fs::create_directory(data / (save_backup_name(0) + ".writing")); }, 1004,
       "cannot be saved (unlink: Is a directory)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what an earlier case or a broken-off run left, since the links and folders can only
    // be made under free names.
    fs::remove_all(root);
    fs::create_directories(data);
    std::ofstream(outside, std::ios::binary) << agency(9999);
    const std::pair<std::string, const std::string&> files[] = {
        {save, v4}, {save_backup_name(1), v3}, {save_backup_name(2), v2}, {save_backup_name(3), v1}};
    for (const auto& [name, bytes] : files) std::ofstream(data / name, std::ios::binary) << bytes;
    c.happened();
    struct stat was {};
    // lstat describes the link itself, where stat would describe its target. The inode is noted
    // before the start moves anything.
    const bool aside_there = !c.aside.empty() && ::lstat((data / c.aside).c_str(), &was) == 0;

    test::FakePlatform fake;
    FolderStorage storage(data.string());
    Platform p = fake.platform();
    // Only the storage is a real folder; the messages still go to the fake's journal. The storage
    // is declared outside the block below, so it outlives the world that uses it.
    p.storage = &storage;
    {
      World w(p);
      Game* g = w.spawn<Game>();
      EXPECT_EQ(g->herobucks, c.loaded);
      EXPECT_EQ(messages_with(fake, ""), c.told.empty() ? 0 : 1);
      if (!c.told.empty()) {
        EXPECT_EQ(messages_with(fake, c.told), 1);
      }
      g->herobucks = 6000;
      g->save_game();
    }
    if (aside_there) {
      // The very thing that was there, moved: a link stays a link.
      struct stat now {};
      ASSERT_EQ(::lstat((data / (std::string(kDamagedPrefix) + "1")).c_str(), &now), 0);
      // A rename keeps the inode, while a copy would have a new one, so this also shows that the
      // contents were not read and written again.
      EXPECT_EQ(now.st_ino, was.st_ino);
    }
    std::ifstream in(outside, std::ios::binary);
    // Nothing was written through any of the links.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), agency(9999));
    // symlink_status does not follow links, so a link to a regular file would not pass.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / save)));
    // The autosave went to the save, in place of whatever was there.
    const auto now = storage.read(save);
    ASSERT_TRUE(now);
    EXPECT_EQ(save_damage(*now), std::nullopt);
    // Holds even where the backup could not be written because a folder was in the way: a failed
    // rotation does not stop the autosave.
    EXPECT_NE(now->find("HeroBucks=6000\n"), std::string::npos);
  }
  fs::remove_all(root);
}

TEST(SaveStartup, AnAutosaveThatFailsIsToldOnceTriedAgainAndToldAgainAfterASuccess) {
  test::FakePlatform fake;
  World w{fake.platform()};
  Game* g = w.spawn<Game>();
  g->tutorialcompleted = 1;
  g->herobucks = 1;
  g->save_game();
  const std::string good = fake.storage.files[kSaveFile];
  fake.storage.working_changes = 0;
  fake.storage.failure_text = "Read-only file system";
  for (int second = 0; second < 5; ++second) {
    // The amount changes each second, so every attempt has a new state to write and none could be
    // left out as unchanged.
    g->herobucks += 1;
    g->save_game();
  }
  EXPECT_EQ(messages_with(fake, "cannot be saved (Read-only file system)"), 1);
  EXPECT_EQ(fake.storage.files[kSaveFile], good);  // the last good file stays
  fake.storage.working_changes = -1;
  g->save_game();
  // The file now holds the latest state, 6 herobucks after the five raises, although no attempt in
  // between got through.
  EXPECT_NE(fake.storage.files[kSaveFile], good);
  fake.storage.working_changes = 0;
  g->save_game();
  // The journal still holds the first message, so 2 means the success in between made the new
  // failure worth telling once more.
  EXPECT_EQ(messages_with(fake, "cannot be saved"), 2);
}

}  // namespace
}  // namespace cw
