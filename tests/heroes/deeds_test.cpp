/*
 * Measures what a single deed does to a hero and its agency by repeating it, often thousands of
 * times, and checking shares, limits and extremes of the random results. A deed test builds a
 * CoreGame, puts a hero in a zone, calls the deed function, then reads the hero record, herobucks
 * and materialgrid. Refilling health and energy before a call keeps the hero out, because a tired
 * or beaten hero leaves the zone. The last two tests turn to the offline deed and to the away list
 * of found materials.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "heroes/deeds.h"
#include "support/core_fixture.h"

namespace cw {
namespace {

// What a deed did, told by the change in fans: +1 a good deed, +5..10 a won
// fight, 0 nothing or a lost fight (a lost fight costs health).
struct Tally {
  int nothing = 0, good = 0, won = 0, lost = 0;
  int encounters() const { return won + lost; }
};

// Runs `n` deeds of a fresh hero in `zone`, putting it back to the same
// state before each one.
Tally run_deeds(test::CoreGame& t, const std::string& zone, double power, int n) {
  Game& g = *t.g;
  // The roster keeps a closing row after its heroes, so a size below 2 means that no hero is there
  // yet. A second run on the same game therefore reuses the hero at index 0.
  if (g.hero.size() < 2) t.add("Ant", zone);
  Tally tally;
  for (int i = 0; i < n; ++i) {
    HeroRecord& h = g.hero[0];
    h.status = h.assignment = zone;
    h.fans = 0;
    h.power = power;
    h.health = h.energy = 150;
    g.hero_deed_calculate(0, zone);
    // Fans are tested before health: a deed that brought none is a lost fight if health fell below
    // the refilled 150, and otherwise nothing.
    const double fans = g.hero[0].fans;
    if (fans == 1) {
      ++tally.good;
      EXPECT_EQ(g.hero[0].power, power) << "a good deed raised power";
    } else if (fans >= 5) {
      ++tally.won;
      EXPECT_LE(fans, 10);
    } else if (g.hero[0].health < 150) {
      ++tally.lost;
    } else {
      ++tally.nothing;
    }
  }
  return tally;
}

TEST(Deeds, KindsAndTheWinChanceFollowPowerAgainstTheMonster) {
  struct Case {
    double power, heropower, chance;
  };
  // The expected chance is own power over own power plus 1000, with heropower multiplied in first:
  // 100 gives 100 / 1100, about 0.09, and 200 doubled gives 400 / 1400, about 0.29.
  for (const Case& c : {Case{100, 1, 100.0 / 1100}, Case{200, 2, 400.0 / 1400}, Case{0, 1, 0}}) {
    test::CoreGame t;
    t.g->heropower = c.heropower;
    Tally tally = run_deeds(t, "Zone A", c.power, 30000);
    SCOPED_TRACE(c.power);
    EXPECT_NEAR(tally.nothing / 30000.0, 0.10, 0.01);
    EXPECT_NEAR(tally.good / 30000.0, 0.50, 0.01);
    EXPECT_NEAR(tally.encounters() / 30000.0, 0.40, 0.01);
    EXPECT_NEAR(double(tally.won) / tally.encounters(), c.chance, 0.012);
    // The tolerance of 0.012 would let more than a hundred wins through among some 12000
    // encounters, so a hero without power gets an exact check.
    if (c.power == 0) {
      EXPECT_EQ(tally.won, 0);
    }
  }
}

TEST(Deeds, ALostFightInZoneFCostsAtMostATenthOfTheMonster) {
  test::CoreGame t;
  Game& g = *t.g;
  Tally tally = run_deeds(t, "Zone F", 0, 3000);
  EXPECT_GT(tally.lost, 1000);
  // With power 0 every encounter is lost; the damage is 1..20 (monster up to 200).
  for (int i = 0; i < 3000; ++i) {
    HeroRecord& h = g.hero[0];
    h.health = 150;
    h.fans = 0;
    g.hero_deed_calculate(0, "Zone F");
    EXPECT_GE(g.hero[0].health, 130);
  }
}

TEST(Deeds, StatsFansAndMaterialsStopAtTheirCaps) {
  test::CoreGame t;
  Game& g = *t.g;
  HeroRecord& h = t.add("Ant", "Zone F");
  // One point under the class limit, so the first raise of each stat reaches 200 and later ones
  // would go past it.
  h.maxhealth = h.maxenergy = h.power = 199;
  h.fans = 1000000;
  // Each stack starts full at 100 and unfound, so a found flag can come only from these deeds
  // while the amount must not move.
  for (auto& m : g.materialgrid) m = Material{m.name, m.health, m.energy, m.power, 100, 0, m.description};
  g.herobucks = 999995;
  for (int i = 0; i < 4000; ++i) {
    g.hero[0].energy = g.hero[0].health = 150;
    g.hero[0].status = "Zone F";
    g.hero_deed_calculate(0, "Zone F");
  }
  const HeroRecord& after = g.hero[0];
  EXPECT_EQ(after.maxhealth, 200);
  EXPECT_EQ(after.maxenergy, 200);
  EXPECT_EQ(after.power, 200);
  EXPECT_EQ(after.fans, 1000000);
  EXPECT_EQ(g.herobucks, 1000000);
  int found = 0;
  for (size_t r = 0; r < g.materialgrid.size(); ++r) {
    EXPECT_EQ(g.materialgrid[r].amount, 100);
    if (g.materialgrid[r].found == 1) {
      ++found;
      EXPECT_TRUE(r >= 10 && r <= 29) << "Zone F found row " << r;
    }
  }
  EXPECT_GT(found, 5);
}

TEST(Deeds, EachZoneFindsItsOwnBandOfMaterials) {
  struct Band {
    const char* zone;
    int lo1, hi1, lo2, hi2;  // the rows a find may give
  };
  // Zone E has a single band, so it is given twice.
  for (const Band& band : {Band{"Zone A", 0, 9, 110, 129}, Band{"Zone B", 0, 9, 90, 109},
                           Band{"Zone D", 0, 9, 50, 69}, Band{"Zone E", 30, 49, 30, 49}}) {
    test::CoreGame t;
    Game& g = *t.g;
    // A new game already has some materials marked as found, row 10 among them, which lies outside
    // the bands checked here.
    for (auto& m : g.materialgrid) m.found = 0;
    t.add("Ant", band.zone).power = 1000;
    for (int i = 0; i < 20000; ++i) {
      g.hero[0].energy = g.hero[0].health = 150;
      g.hero_deed_calculate(0, band.zone);
    }
    int found = 0;
    for (int r = 0; r < int(g.materialgrid.size()); ++r) {
      if (g.materialgrid[size_t(r)].found != 1) continue;
      ++found;
      EXPECT_TRUE((r >= band.lo1 && r <= band.hi1) || (r >= band.lo2 && r <= band.hi2)) << band.zone << " row " << r;
    }
    // The first band of Zones A, B and D holds ten rows, so more than ten found rows there prove
    // that the second band is reached too.
    EXPECT_GT(found, 10) << band.zone;
  }
}

TEST(Deeds, ATiredHeroGoesHomeAndKeepsItsAssignment) {
  test::CoreGame t;
  Game& g = *t.g;
  t.add("Ant", "Zone D").energy = 1;
  g.hero[0].power = 1000;
  g.hero[0].health = 1e9;  // beaten heroes go home too: only tiredness here
  while (g.hero[0].status == "Zone D") g.hero_deed_calculate(0, "Zone D");
  EXPECT_EQ(g.hero[0].energy, 0);
  EXPECT_EQ(g.hero[0].assignment, "Zone D");
  EXPECT_EQ(g.zoneheronumber[3], 0);
}

TEST(Deeds, PayIsRoundedAfterTheEarningMultiplier) {
  test::CoreGame t;
  Game& g = *t.g;
  g.heroearning = 2.1;
  t.add("Ant", "Zone F").power = 1000;
  std::set<double> pays;
  for (int i = 0; i < 5000; ++i) {
    g.hero[0].energy = g.hero[0].health = 150;
    const double before = g.herobucks;
    g.hero_deed_calculate(0, "Zone F");
    if (g.herobucks != before) pays.insert(g.herobucks - before);
  }
  EXPECT_EQ(*pays.begin(), 11);  // 5 x 2.1 = 10.5, rounded up
  EXPECT_EQ(*pays.rbegin(), 21);
  // Pay before rounding is not limited to whole numbers: six whole bases from 5 to 10 would give
  // just six amounts, while 11 to 21 without a gap makes eleven.
  EXPECT_EQ(pays.size(), 11u);
}

TEST(Deeds, TheOfflineDeedAlsoKeepsTheAwayTotalsUnclamped) {
  test::CoreGame t;
  Game& g = *t.g;
  t.add("Ant", "Zone A").power = 1000;
  g.herobucks = 999000;
  g.heroiccrystals = 0;
  for (int i = 0; i < 40000; ++i) {
    g.hero[0].energy = g.hero[0].health = 150;
    g.offline_hero_deed_calculate(0, "Zone A");
  }
  EXPECT_GT(g.herobucks, 1000000);
  EXPECT_EQ(g.offlineherobucks, g.herobucks - 999000);
  EXPECT_GT(g.offlineheroiccrystals, 0);
  EXPECT_EQ(g.offlineheroiccrystals, g.heroiccrystals);
  // Every found material once, each followed by "#".
  std::set<std::string> listed;
  size_t start = 0, hash;
  while ((hash = g.offlinematerials.find('#', start)) != std::string::npos) {
    EXPECT_TRUE(listed.insert(g.offlinematerials.substr(start, hash - start)).second);
    start = hash + 1;
  }
  // Holds only if the text ends with "#", with no unterminated name left over.
  EXPECT_EQ(start, g.offlinematerials.size());
  size_t found = 0;
  for (const auto& m : g.materialgrid) found += m.found == 1 && !(m.name == "Insect Leg" || m.name == "Metal Tray" || m.name == "Kernel" || m.name == "Wild Stalk" || m.name == "Sliced Potato");
  EXPECT_EQ(listed.size(), found);
}

TEST(Deeds, TheAwayListComparesWholeNames) {
  struct Case {
    const char* listed;
    const char* found;
    const char* after;
  };
  // A name counts as listed only when it fills a whole entry: "Potato" inside "Sliced Potato#"
  // does not. The last entry counts even without its closing "#", an empty name matches only an
  // empty entry as in "A##", and "A#B" matches none because entries are split at "#".
  for (const Case& c : {Case{"", "Potato", "Potato#"},
                        Case{"Sliced Potato#", "Potato", "Sliced Potato#Potato#"},
                        Case{"Potato#", "Sliced Potato", "Potato#Sliced Potato#"},
                        Case{"Sliced Potato#Potato#", "Potato", "Sliced Potato#Potato#"},
                        Case{"Potato#Sliced Potato#", "Sliced Potato", "Potato#Sliced Potato#"},
                        Case{"Potato Chips#", "Potato", "Potato Chips#Potato#"},
                        Case{"Hot Potato Chips#Potato", "Potato", "Hot Potato Chips#Potato"},
                        Case{"A#", "", "A##"},
                        Case{"A##", "", "A##"},
                        Case{"A#B#", "A#B", "A#B#A#B#"}}) {
    std::string list = c.listed;
    list_away_material(list, c.found);
    EXPECT_EQ(list, c.after) << "\"" << c.found << "\" found with \"" << c.listed << "\" listed";
  }
}

}  // namespace
}  // namespace cw
