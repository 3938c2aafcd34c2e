/*
 * Checks that a game's state survives being written by save_text and read by load_text, and that a
 * starting World picks the right stored file. Tests of the text give one fixture a state, save it
 * and load the text, whole or altered, often into a second fixture; saving again and comparing the
 * two texts covers many fields in one step. Tests of the start-up share one FakePlatform among
 * Worlds built one after another, so its storage and clock carry over as a disk would between
 * runs. There a file must be planted before Game is spawned, since the spawn reads the storage.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "base/content.h"
#include "base/ini.h"
#include "base/journal.h"
#include "core/save_format.h"
#include "support/core_fixture.h"

namespace cw {
namespace {

// Spelled out here rather than taken from the game's own constant, so a changed file name fails
// these tests: players' existing saves are found by this name.
const char* kSave = "CapeworksSaveFile.ini";

// A name of the longest a player can give, of every character a text
// must escape or keep: quotes, backslashes, the INI's own signs, line
// breaks, tabs, a control character and one of four bytes.
const char* kOddName = "B\"\\#;=[]\n\t\x01\xF0\x9F\xA6\xB8";
// The odd name of the committed file, longer than a player can give.
const char* kLongOddName = "B\"e\\e#;=[x]\nrow 2\t\x01 \xF0\x9F\xA6\xB8";

// A game with something in every saved field.
void fill(test::CoreGame& t, const char* odd_name = kOddName) {
  // Herobucks, crystals and the recruit room level are set away from a new game's 5000, 0 and 1,
  // so a load that dropped one of them could not pass by luck.
  Game& g = *t.g;
  g.herobucks = 123456.5;
  g.heroiccrystals = 42;
  g.rewardadtimer = 900;
  g.tutorialcompleted = 1;
  g.recruitroomlevel = 3;
  g.metagenlablevel = 2;
  g.musictoggle = 0;
  g.heroearning = 2.1;
  g.atomicsphere = {1, 4321.25};
  g.redhoruscapacitor = 1;
  g.chargednikebox = 1;
  // As a double the sum is 0.30000000000000004, not 0.3, so a writer that kept fewer than 17
  // significant digits would bring back another number.
  t.add("Ant", "Zone C").fans = 0.1 + 0.2;  // a number that needs every digit
  // The default name is twelve characters but fifteen bytes, as its last character takes four, so
  // a limit counted in bytes would cut it and the round trip would differ.
  t.add(odd_name, "Zone A").heroclass = "B";
  t.add("Cod").assignment = "Zone F";
  // Has to run after the heroes are added and the odd one is moved to class B, because the class
  // lists are saved too and a test expects that name in classb.
  g.rank_update();
  g.materialgrid[7].amount = 55;
  g.materialgrid[7].found = 1;
  g.herocombinationgrid[33].discovered = 1;
  g.zonethreat[2].text = "rift \"open\"";
  g.zonethreat[2].a = 3;
  // The empty text must stay an entry of its own, or the two after it would move up. The last one
  // shows that inner quotes and a # do not end a value.
  g.zonedialogue[4] = {"", "-Ant-#Hello, HQ.", "-Ant-#\"Quoted\" # line"};
  g.zonedialoguetimer = 17;
  g.selectedrecruit = {"recruit name", "Hobo", "", "Prodigy"};
  g.recruitmenttimer[2] = {1, 3};
  g.recruitfound[1] = {"Coach", "", "Blogger"};
  g.recruitcost[1] = {512, 0, 577};
  // Saved as one flat row: the name, three materials and three numbers make the 7 of
  // HeroModificationLength.
  g.heromodification = {"Hobo", {"Insect Leg", "na", "na"}, 1, 4, 0};
  g.tempheroname = "Roach";
  g.tempherohealth = 8;
  g.modifysuccess = 1;
}

TEST(SaveFile, AFullStateComesBackExactly) {
  test::CoreGame a;
  fill(a);
  const std::string text = a.g->save_text();
  test::CoreGame b;
  b.g->load_text(text);
  EXPECT_EQ(b.g->save_text(), text);
  EXPECT_EQ(b.g->hero[1].name, a.g->hero[1].name);
  // Compared with == on purpose: the digits written must lead back to the same double, not to a
  // near one.
  EXPECT_EQ(b.g->hero[0].fans, 0.1 + 0.2);
  // Three heroes and the empty row that ends the list.
  EXPECT_EQ(b.g->hero.size(), 4u);
  // Ant counts for Zone C and the odd name for Zone A. Cod was given Zone F by writing its
  // assignment directly, and the last slot is expected to stay 0.
  EXPECT_EQ(b.g->zoneheronumber, (std::array<double, kZones>{1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(b.g->heromodification.seconds, 4);
  // Both fixtures' clocks stand at the same time, so the load finds no time away.
  EXPECT_EQ(b.g->temptotalseconds, 0);
  // A class list ends in the text "0", so one hero makes two entries, and an empty list is saved
  // with length 1.
  EXPECT_EQ(b.g->classb, (std::vector<std::string>{a.g->hero[1].name, "0"}));
  // Large amounts in plain digits, never with an exponent; older files
  // that wrote one still read.
  EXPECT_NE(text.find("\nHeroBucks=123456.5\n"), std::string::npos);
  test::CoreGame c;
  c.g->load_text("[PlayerStats]\nHeroBucks=2e+05\nTutorialCompleted=1\n");
  EXPECT_EQ(c.g->herobucks, 200000);
}

TEST(SaveFile, TheWriterKeepsTheFormatOfTheCommittedFile) {
  // tests/files/full_save.ini: the save of fill(kLongOddName) as the game wrote it
  // before the checksum line came in; the writer adds that line only.
  test::CoreGame a;
  fill(a, kLongOddName);
  const std::string text = a.g->save_text();
  std::ifstream in(CAPEWORKS_TEST_FILES "/full_save.ini", std::ios::binary);
  ASSERT_TRUE(in);
  const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Must stop the test here if it fails, because substr throws when its start lies past the end of
  // the text.
  ASSERT_GT(text.size(), committed.size());
  EXPECT_EQ(text.substr(0, committed.size()), committed);
  EXPECT_EQ(text.substr(committed.size(), 9), "Checksum=");
  // The first line break after the committed part is the last character of the text, so exactly
  // one line was added and nothing follows it.
  EXPECT_EQ(text.find('\n', committed.size()), text.size() - 1);
}

TEST(SaveFile, SectionsAndKeysInTheirOrder) {
  test::CoreGame a;
  fill(a);
  const std::string text = a.g->save_text();
  // Each search starts where the last match began, so a fragment that moved ahead of its
  // predecessor is not found, even though it is still somewhere in the text.
  size_t at = 0;
  for (const char* line : {"[PlayerStats]\nHeroBucks=123456.5\nHeroicCrystals=42\n", "TutorialCompleted=1\n",
                           "AtomicSphereCheck=1\nAtomicSphereTimer=4321.25\n", "ChargedNikeBox=1\nClassSLength=1\n",
                           "ClassSHeroes[0]=\"0\"\n", "MaterialGridHeight=134\nMaterialAmount[4,0]=0\nMaterialFound[5,0]=0\n",
                           "HeroCombinationHeight=124\nHeroFound[4,0]=0\n", "ZoneThreatHeight=6\nZoneThreatLength[0]=4\n",
                           "ZoneThreat[0,0]=\"Zone A\"\n", "[Dialogue]\nZoneDialogueTimer=17\nZoneDialogueHeight=6\n",
                           "[HeroInfo]\nHeroHeight=4\nHeroLength=17\nHero[0,0]=\"Ant\"\nHero[0,1]=\"D\"\n",
                           "[Recruitment]\nSelectedRecruitLength=4\nSelectedRecruit[0]=\"recruit name\"\n",
                           "RecruitmentTimerHeight=3\nRecruitmentTimerLength[0]=2\n", "RecruitmentFoundHeight=3\n",
                           "RecruitmentCostHeight=3\n", "[Modification]\nTempHeroName=\"Roach\"\n",
                           "HeroModificationLength=7\nHeroModification[0]=\"Hobo\"\n", "[Time]\nDateTime=20809.375\n"}) {
    size_t next = text.find(line, at);
    ASSERT_NE(next, std::string::npos) << line;
    at = next;
  }
}

TEST(SaveFile, AFileWithOnlyTheTutorialFlagLoadsAsANewGame) {
  test::CoreGame t;
  Game& g = *t.g;
  fill(t);
  test::CoreGame fresh;
  fresh.g->load_text("[PlayerStats]\nTutorialCompleted=1\n");
  const std::string expected_new = fresh.g->save_text();
  // This load goes over a filled game, not a new one: a number the file lacks is set to its
  // starting value instead of keeping what was in memory, so the 42 crystals become 0.
  g.load_text("[PlayerStats]\nTutorialCompleted=1\n");
  EXPECT_EQ(g.herobucks, 5000);
  EXPECT_EQ(g.heroiccrystals, 0);
  // Three rooms at level 1 each; fill had raised two of them to 3 and 2.
  EXPECT_EQ(g.recruitroomlevel + g.metagenlablevel + g.trainingroomlevel, 3);
  EXPECT_EQ(g.atomicsphere, (Boost{0, 0}));  // a missing check is not a running boost
  EXPECT_EQ(g.zonedialoguetimer, 0);
  EXPECT_EQ(g.temptotalseconds, 0);
  // Lists and tables are never shortened by a load: the heroes stay.
  EXPECT_EQ(g.hero.size(), 4u);
  // A new game's roster is just the closing empty row, which is why its save says HeroHeight=1.
  EXPECT_EQ(fresh.g->hero.size(), 1u);
  EXPECT_EQ(fresh.g->herobucks, 5000);
  EXPECT_NE(expected_new.find("HeroHeight=1\n"), std::string::npos);
}

TEST(SaveFile, ALoadNeverShortensAndTwoLoadsKeepTheZoneCounts) {
  test::CoreGame a;
  fill(a);
  const std::string text = a.g->save_text();
  test::CoreGame b;
  // Longer than the three lines fill puts in this feed, so the load has a tail to leave alone.
  b.g->zonedialogue[4] = std::vector<std::string>(10, "x");
  b.g->load_text(text);
  b.g->load_text(text);
  // Still 1 after two loads: the counts are worked out afresh each time, where adding to the old
  // ones would give 2.
  EXPECT_EQ(b.g->zoneheronumber, (std::array<double, kZones>{1, 0, 1, 0, 0, 0}));
  ASSERT_EQ(b.g->zonedialogue[4].size(), 10u);
  EXPECT_EQ(b.g->zonedialogue[4][2], a.g->zonedialogue[4][2]);
  EXPECT_EQ(b.g->zonedialogue[4][3], "x");
}

TEST(SaveFile, TimeAwayAndItsCapByRosterSize) {
  struct Case {
    int heroes;
    double away, seconds, cap;
  };
  // The full time is kept beside the capped one: with 20 heroes, 36000 seconds away stay 36000 but
  // count as 21600, with 31 as 18000, and with 160 heroes 7200 count as 3600. A clock set back by
  // an hour gives 0 for both, never a negative time.
  for (const Case& c : {Case{0, 600, 600, 600}, Case{20, 36000, 36000, 21600}, Case{31, 36000, 36000, 18000},
                        Case{160, 7200, 7200, 3600}, Case{5, -3600, 0, 0}}) {
    test::CoreGame t;
    for (int i = 0; i < c.heroes; ++i) t.add("H" + std::to_string(i));
    // The text carries the moment of saving, so it has to be made before the clock moves on.
    const std::string text = t.g->save_text();
    t.fake.clock.advance_seconds(c.away);
    t.g->load_text(text);
    EXPECT_NEAR(t.g->temptotalseconds, c.seconds, 1e-3) << c.heroes;
    EXPECT_NEAR(t.g->temptotalsecondscap, c.cap, 1e-3) << c.heroes;
  }
}

TEST(SaveFile, BadFilesAreReadAsFarAsTheyMakeSense) {
  const char* files[] = {
      "",
      "\x7f\xff\xfe garbage \n=\n[\n[]=\n",
      "[HeroInfo]\nHeroHeight=1e300\nHeroLength=-5\n",
      "[HeroInfo]\nHeroHeight=5000000\nHeroLength=99\nHero[0,0]=\"A\nHero[0,9]=Zone Q\n",
      "[Dialogue]\nZoneDialogueHeight=99\nZoneDialogueLength[0]=1e9\nZoneDialogueTimer=nan\n",
      "[Recruitment]\nSelectedRecruitLength=400\nRecruitmentTimerHeight=-1\nRecruitmentFoundLength[0]=7\n",
      "[PlayerStats]\nHeroBucks=abc\nClassSLength=1e18\nMaterialGridHeight=9999\nZoneThreatHeight=inf\n",
      "[Time]\nDateTime=-1e308\n",
  };
  // Each file gets a new game, so one file's leftovers cannot hide or cause a failure in the next.
  for (const char* f : files) {
    test::CoreGame t;
    t.g->load_text(f);
    Game& g = *t.g;
    // Heights such as 1e300 or 5000000 must not become rows. The bound is the most heroes a load
    // accepts, and the one added is the closing empty row, which must still be there.
    EXPECT_LE(g.hero.size(), save_bounds::kHeroRows + 1) << f;
    EXPECT_TRUE(g.hero.back().empty());
    for (const auto& feed : g.zonedialogue) EXPECT_LE(feed.size(), save_bounds::kFeedLines);
    EXPECT_LE(g.selectedrecruit.size(), save_bounds::kRecruitList);
    EXPECT_LE(g.classs.size(), save_bounds::kClassList);
    // An amount that is no number, like abc, counts as missing and gives the starting 5000; in the
    // same way the timer of nan ends as 0.
    EXPECT_EQ(g.herobucks, 5000);
    EXPECT_EQ(g.zonedialoguetimer, 0);
    for (const HeroRecord& h : g.hero)
      if (!h.empty()) {
        // A hero that a broken row still yields must not be left at work, for instance in the
        // unknown Zone Q.
        EXPECT_EQ(h.status, "Idle");
      }
    g.gamestart_calculations();  // and the replay copes
  }
}

TEST(SaveFile, TextsLongerThanTheGameWritesAreCutAtACharacter) {
  test::CoreGame a;
  a.add("Ant", "Zone B");
  a.g->rank_update();
  a.g->zonedialogue[0] = {"-Ant-#Hello."};
  const std::string text = a.g->save_text();
  const std::string huge(1 << 20, 'x');
  std::string heroes;  // twenty four-byte characters
  // Twenty characters are 80 bytes. The load keeps twelve of them, 48 bytes, where a cut by bytes
  // could end inside a character.
  for (int i = 0; i < 20; ++i) heroes += "\xF0\x9F\xA6\xB8";
  struct Case {
    const char* key;  // whose value is replaced
    std::string value;
    std::function<const std::string&(Game&)> field;
    size_t chars;  // what the load keeps
  };
  const Case cases[] = {
      {"Hero[0,0]", huge, [](Game& g) -> const std::string& { return g.hero[0].name; }, 12},
      {"Hero[0,0]", heroes, [](Game& g) -> const std::string& { return g.hero[0].name; }, 12},
      {"Hero[0,1]", "DDDD", [](Game& g) -> const std::string& { return g.hero[0].heroclass; }, 1},
      {"ClassDHeroes[0]", huge, [](Game& g) -> const std::string& { return g.classd[0]; }, 12},
      {"TempHeroName", huge, [](Game& g) -> const std::string& { return g.tempheroname; }, 13},  // "Modify Failed"
      {"TempHeroClass", huge, [](Game& g) -> const std::string& { return g.tempheroclass; }, 1},
  };
  for (const Case& c : cases) {
    const std::string line = std::string("\n") + c.key + "=";
    // When the key is absent, find gives npos and the addition wraps around, so the check below
    // compares with the same wrapped sum rather than with npos.
    const size_t at = text.find(line) + line.size();
    ASSERT_NE(at, std::string::npos + line.size()) << c.key;
    // Keeps all before the value and everything from the end of its line on. The old checksum line
    // stays in the text, and load_text is still expected to read it.
    const std::string file = text.substr(0, at) + quoted(c.value) + text.substr(text.find('\n', at));
    test::CoreGame b;
    b.g->load_text(file);
    const std::string& got = c.field(*b.g);
    EXPECT_EQ(utf8_length(got), c.chars) << c.key;
    EXPECT_EQ(c.value.compare(0, got.size(), got), 0) << c.key;  // the start, whole characters
    // The value of a megabyte must not survive anywhere else in the state: the new save may grow
    // by less than 200 bytes.
    EXPECT_LT(b.g->save_text().size(), text.size() + 200) << c.key;
  }
  // The longest texts the game itself writes come back whole.
  test::CoreGame c;
  Game& g = *c.g;
  // Takes the tables' own longest names, so a longer entry added to the game's data later is
  // tested against the load's limits without a change here.
  auto longest = [](const auto& rows) {
    std::string best;
    for (const auto& r : rows)
      if (utf8_length(r.name) > utf8_length(best)) best = r.name;
    return best;
  };
  std::string line;
  for (const auto& group : g.herodialoguegrid)
    for (const std::string& l : group)
      if (l.size() > line.size()) line = l;
  // "Twelve chars" is exactly twelve characters, the most a hero's name keeps in the cases above.
  c.add("Twelve chars", "Zone A").previousjob = longest(g.recruitgrid);
  g.hero[0].cataloguename = longest(g.herocombinationgrid);
  g.selectedrecruit = {"recruit name", longest(g.recruitgrid)};
  g.heromodification.materials[0] = longest(g.materialgrid);
  g.tempheroname = kModifyFailed;
  g.zonedialogue[0] = {"-Twelve chars-#" + line};
  g.rank_update();
  const std::string full = g.save_text();
  test::CoreGame d;
  d.g->load_text(full);
  EXPECT_EQ(d.g->save_text(), full);
}

TEST(SaveFile, TextsAreWrittenInTheirOneForm) {
  auto quote = [](const std::string& s) {
    std::string out;
    append_quoted(out, s);
    return out;
  };
  for (int c = 0; c < 256; ++c) {
    // Built with a length, since a zero byte would end a plain C string and the first round would
    // test an empty text.
    const std::string one(1, static_cast<char>(c));
    ASSERT_EQ(quote(one), quoted(one)) << c;
    // The byte is also tried between other characters and at the end, where an append that copies
    // whole runs could go wrong though the single byte is right.
    ASSERT_EQ(quote("ab" + one + "cd" + one), quoted("ab" + one + "cd" + one)) << c;
  }
  EXPECT_EQ(quote(""), "\"\"");
}

TEST(SaveFile, ALaidOutOrReorderedFileReadsLikeTheWrittenOne) {
  test::CoreGame a;
  fill(a);
  const std::string text = a.g->save_text();
  // Each line with blanks around its key and a CR at its end.
  std::string padded;
  // Within every section, the lines in reverse order.
  std::string reversed;
  {
    std::vector<std::string> lines;
    // Writes the gathered lines last to first. It runs before each section header is added, so no
    // line leaves its section.
    auto flush = [&] {
      for (auto it = lines.rbegin(); it != lines.rend(); ++it) reversed += *it + "\n";
      lines.clear();
    };
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(pos, end - pos);
      pos = end + 1;
      // Only the first = parts key from value, as the odd name holds one of its own.
      const size_t eq = line.find('=');
      padded += eq == std::string::npos ? line + "\r\n" : "  " + line.substr(0, eq) + "\t = " + line.substr(eq + 1) + " \r\n";
      if (!line.empty() && line.front() == '[') {
        flush();
        reversed += line + "\n";
      } else if (!line.empty()) {
        lines.push_back(line);
      }
    }
    // No header follows the last section, so its lines are still waiting here.
    flush();
  }
  // A hero's row read in order up to a swapped pair, with a later copy of
  // an earlier cell in between: the cells after the break by their keys,
  // the copy ignored.
  std::string swapped = text;
  {
    auto line_of = [&](const std::string& key) {
      // The search includes the line break before the key and then steps over it, so the result is
      // the whole line with its own break at the end.
      const size_t at = swapped.find("\n" + key + "=") + 1;
      return swapped.substr(at, swapped.find('\n', at) + 1 - at);
    };
    const std::string five = line_of("Hero[0,5]"), six = line_of("Hero[0,6]");
    // Works only because cells 5 and 6 stand next to each other: the length of both is replaced at
    // the start of the first.
    swapped.replace(swapped.find(five), five.size() + six.size(), six + "Hero[0,2]=\"copy\"\n" + five);
  }
  for (const std::string* variant : {&padded, &reversed, &swapped}) {
    test::CoreGame b;
    b.g->load_text(*variant);
    EXPECT_EQ(b.g->save_text(), text) << *variant;
  }
  // Of a key given twice, the first counts, unless the second is the very
  // line expected next.
  test::CoreGame c;
  // After TempHeroName and TempHeroClass the writer's next line is not TempHeroName again, so
  // "second" is ignored.
  c.g->load_text("[Modification]\nTempHeroName=\"first\"\nTempHeroClass=\"S\"\nTempHeroName=\"second\"\n");
  EXPECT_EQ(c.g->tempheroname, "first");
  EXPECT_EQ(c.g->tempheroclass, "S");
  // Here the second TempHeroPastJob follows TempHeroPower, its place in the written order, so it
  // wins over the early one.
  c.g->load_text("[Modification]\nTempHeroPastJob=\"early\"\nTempHeroName=\"n\"\nTempDefaultHeroName=\"d\"\n"
                 "TempHeroClass=\"S\"\nTempHeroRank=1\nTempHeroFans=1\nTempHeroHealth=1\nTempHeroEnergy=1\n"
                 "TempHeroPower=1\nTempHeroPastJob=\"in order\"\n");
  EXPECT_EQ(c.g->tempheroname, "n");
  EXPECT_EQ(c.g->tempheropastjob, "in order");
  // An index is the game's digits exactly: a leading zero or a longer
  // number on the next line is another key.
  for (const char* lines : {"Hero[0,01]=\"S\"\n", "Hero[0,10]=\"S\"\n", "Hero[0,1]x=\"S\"\n"}) {
    test::CoreGame d;
    d.g->load_text(std::string("[HeroInfo]\nHeroHeight=1\nHeroLength=17\nHero[0,0]=\"Ant\"\n") + lines +
                   "Hero[0,1]=\"C\"\n");
    // Had one of the three odd keys been taken for Hero[0,1], the class would be S.
    EXPECT_EQ(d.g->hero[0].heroclass, "C") << lines;
  }
}

TEST(SaveFile, TheNewestGoodBackupStandsInForADamagedFile) {
  test::FakePlatform fake;
  std::string good;
  {
    World w{fake.platform()};
    Game* g = w.spawn<Game>();
    g->tutorialcompleted = 1;
    g->herobucks = 1234;
    g->save_game();
    // Read while the first game is still there; the later starts are measured against these exact
    // bytes.
    good = fake.storage.files[kSave];
  }
  {
    World w{fake.platform()};
    w.spawn<Game>();  // a start backs the save up
  }
  EXPECT_EQ(fake.storage.files[save_backup_name(1)], good);
  const std::string damaged = "[PlayerStats]\nHeroBucks=99\n\x01\x02 torn off";
  fake.storage.files[kSave] = damaged;
  World w{fake.platform()};
  Game* g = w.spawn<Game>();
  EXPECT_EQ(g->herobucks, 1234);
  EXPECT_EQ(g->tutorialcompleted, 1);
  EXPECT_EQ(fake.storage.files[std::string(kDamagedPrefix) + "1"], damaged);
  EXPECT_EQ(fake.storage.files[save_backup_name(1)], good);
  // The start also puts the good copy back in the save's place, so the next start does not depend
  // on the backup.
  EXPECT_EQ(fake.storage.files[kSave], good);
}

// The save of a new game with `herobucks` and the tutorial flag.
std::string save_of(double herobucks, double tutorial = 1) {
  test::CoreGame t;
  t.g->herobucks = herobucks;
  t.g->tutorialcompleted = tutorial;
  return t.g->save_text();
}

TEST(SaveFile, StartsKeepTheThreeNewestBackupsAndAnUnfinishedTutorialStartsOver) {
  test::FakePlatform fake;
  for (int n = 1; n <= 4; ++n) {
    fake.storage.files[kSave] = save_of(n);
    World w{fake.platform()};
    w.spawn<Game>();
  }
  // Four starts leave 4, 3 and 2 in backups 1 to 3, and the oldest, 1, has dropped out. The line
  // break in the search keeps 4 from matching a longer amount.
  EXPECT_NE(fake.storage.files[save_backup_name(1)].find("HeroBucks=4\n"), std::string::npos);
  EXPECT_NE(fake.storage.files[save_backup_name(3)].find("HeroBucks=2\n"), std::string::npos);
  EXPECT_FALSE(fake.storage.exists("CapeworksSaveFile.ini.backup4"));
  EXPECT_FALSE(fake.storage.exists(save_backup_name(0)));

  // The flag of 0 makes this a whole file that is still not worth continuing: it is removed and a
  // new game with 5000 begins.
  fake.storage.files[kSave] = save_of(77, 0);
  World w{fake.platform()};
  Game* g = w.spawn<Game>();
  EXPECT_FALSE(fake.storage.exists(kSave));
  EXPECT_EQ(g->herobucks, 5000);
  EXPECT_EQ(g->offlinereportcheck, 0);
  // The thrown-away file pushed no game under way out of the backups.
  EXPECT_NE(fake.storage.files[save_backup_name(1)].find("HeroBucks=4\n"), std::string::npos);
}

TEST(SaveFile, ADamagedFileIsReplacedOnlyByTheBackupOfAGameUnderWay) {
  test::FakePlatform fake;
  // The newest backup is whole but its tutorial is unfinished, so the search must go on to the
  // second, with 2222.
  fake.storage.files[save_backup_name(1)] = save_of(1, 0);
  fake.storage.files[save_backup_name(2)] = save_of(2222);
  fake.storage.files[kSave] = "[PlayerStats]\nHeroBucks=99\n";
  World w{fake.platform()};
  Game* g = w.spawn<Game>();
  EXPECT_EQ(g->tutorialcompleted, 1);
  EXPECT_EQ(g->herobucks, 2222);
}

TEST(SaveFile, MaterialsWaitingInTheLabsTubesAreSavedAsHeld) {
  test::FakePlatform fake;
  {
    World w{fake.platform()};
    Game* g = w.spawn<Game>();
    g->tutorialcompleted = 1;
    // "Insect Leg" (row 10) went into a tube and left the stock.
    g->materialgrid[10].amount = 0;
    g->materialchoosen = {"Insect Leg", "na", "na"};
    g->materialcounter = 1;
    g->save_game();
    // The stock is 0 and one piece is in a tube, so the file says 1.
    EXPECT_NE(fake.storage.files[kSave].find("MaterialAmount[4,10]=1\n"), std::string::npos);
    // Reloaded (a resume), the stock holds it and the tubes are empty, so
    // emptying a tube afterwards cannot count it twice.
    g->load_game();
    EXPECT_EQ(g->materialgrid[10].amount, 1);
    EXPECT_EQ(g->materialchoosen[0], "na");
    EXPECT_EQ(g->materialcounter, 0);
  }
}

TEST(SaveFile, ASaveWithTheTutorialDoneIsLoadedAndReplayedAtStart) {
  test::FakePlatform fake;
  {
    World w{fake.platform()};
    Game* g = w.spawn<Game>();
    g->tutorialcompleted = 1;
    g->herobucks = 4321;
    g->energycube = {1, 100};
    g->heroenergy = 2;
    g->save_game();
  }
  // Longer than the cube's timer of 100, so the replay ends the boost and brings heroenergy back
  // from 2 to 1.
  fake.clock.advance_seconds(600);
  World w{fake.platform()};
  Game* g = w.spawn<Game>();
  EXPECT_EQ(g->herobucks, 4321);
  EXPECT_EQ(g->energycube, (Boost{0, 0}));
  EXPECT_EQ(g->heroenergy, 1);
  EXPECT_EQ(g->offlinereportcheck, 1);
}

}  // namespace
}  // namespace cw
