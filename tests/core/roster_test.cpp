/*
 * Checks a new game's values, the limits on currencies and the list of heroes. The list ends in
 * one empty row: add_pending_hero fills it from the temp fields and appends another, and
 * dismiss_hero removes the row named by buttonnumber without touching that last one. Adding a hero
 * refreshes the ranks at once, while after a dismissal they stay as they were until rank_update.
 */
#include <gtest/gtest.h>

#include "support/core_fixture.h"

namespace cw {
namespace {

TEST(NewGame, StartingValues) {
  test::CoreGame t;
  Game& g = *t.g;
  EXPECT_EQ(g.herobucks, 5000);
  EXPECT_EQ(g.heroiccrystals, 0);
  EXPECT_EQ(g.recruitroomlevel + g.metagenlablevel + g.trainingroomlevel, 3);
  EXPECT_EQ(g.heroenergy * g.heroearning * g.herohealth * g.heropower, 1);
  for (const Boost* b : {&g.energycube, &g.atomicsphere, &g.healthprism, &g.assaultpyramid})
    EXPECT_EQ(*b, (Boost{0, 0}));
  ASSERT_EQ(g.hero.size(), 1u);
  EXPECT_TRUE(g.hero[0].empty());
  EXPECT_EQ(g.selectedrecruit, std::vector<std::string>{"recruit name"});
  EXPECT_EQ(g.materialchoosen, (std::array<std::string, 3>{"na", "na", "na"}));
  for (const auto& feed : g.zonedialogue) EXPECT_EQ(feed, std::vector<std::string>{""});
  EXPECT_EQ(g.zonedialoguetimer, 60);
  EXPECT_EQ(g.zonethreat[5].name, "Zone F");
  EXPECT_EQ(g.materialgrid.size(), 134u);
  EXPECT_EQ(g.herocombinationgrid.size(), 124u);
  EXPECT_EQ(g.shopitemgrid.size(), 26u);
  EXPECT_TRUE(g.armed(kTimerRecruitment) && g.armed(kTimerWorld) && g.armed(kTimerAutosave));
}

TEST(NewGame, CurrenciesAreClampedEveryFrame) {
  test::CoreGame t;
  Game& g = *t.g;
  g.herobucks = 2500000;
  g.heroiccrystals = 12000;
  g.step(t.world);
  EXPECT_EQ(g.herobucks, 1000000);
  EXPECT_EQ(g.heroiccrystals, 9999);
  g.herobucks = -5;
  g.step(t.world);
  EXPECT_EQ(g.herobucks, 0);
  // No step runs after this call, so use_hero_bucks itself has to stop at zero and not leave -1
  // for the frame's clamp.
  g.use_hero_bucks(1);
  EXPECT_EQ(g.herobucks, 0);
}

TEST(Roster, ANewHeroFillsTheClosingRowAndAnotherFollows) {
  test::CoreGame t;
  Game& g = *t.g;
  g.tempheroname = "Bug \"Man\"";
  g.tempdefaultheroname = "Roach";
  g.tempheroclass = "D";
  g.tempherofans = 7;
  g.tempherohealth = 8;
  g.tempheroenergy = 9;
  g.tempheropower = 6;
  g.tempheropastjob = "Hobo";
  g.add_pending_hero();
  ASSERT_EQ(g.hero.size(), 2u);
  const HeroRecord& h = g.hero[0];
  EXPECT_EQ(h.name, "Bug \"Man\"");
  EXPECT_EQ(h.rank, 1);  // ranked at once
  EXPECT_EQ(h.fans, 7);
  EXPECT_EQ(h.health, 8);
  // One pending health fills the current, maximum and base values alike, so a new hero starts at
  // full health.
  EXPECT_EQ(h.maxhealth, 8);
  EXPECT_EQ(h.basehealth, 8);
  EXPECT_EQ(h.energy, 9);
  EXPECT_EQ(h.baseenergy, 9);
  EXPECT_EQ(h.basepower, 6);
  EXPECT_EQ(h.status, "Idle");
  EXPECT_EQ(h.assignment, "Idle");
  EXPECT_EQ(h.cataloguename, "Roach");
  EXPECT_EQ(h.previousjob, "Hobo");
  EXPECT_TRUE(g.hero[1].empty());
  // A class list holds the names followed by a closing "0".
  EXPECT_EQ(g.classd, (std::vector<std::string>{"Bug \"Man\"", "0"}));
}

TEST(Roster, DismissalLowersTheZoneCountAndKeepsTheClosingRow) {
  test::CoreGame t;
  Game& g = *t.g;
  t.add("Ant", "Zone C");
  t.add("Bee", "Zone C");
  t.add("Cod");
  // The fans put Bee at rank 1, so that dismissing it leaves a gap in the ranks: Ant keeps 3.
  g.hero[1].fans = 5;
  g.rank_update();
  ASSERT_EQ(g.zoneheronumber[2], 2);
  g.buttonnumber = 1;
  g.dismiss_hero();
  ASSERT_EQ(g.hero.size(), 3u);
  EXPECT_EQ(g.hero[0].name, "Ant");
  EXPECT_EQ(g.hero[1].name, "Cod");
  EXPECT_TRUE(g.hero[2].empty());
  EXPECT_EQ(g.zoneheronumber[2], 1);
  // Ranks wait for the next update: no hero of rank 1 until then.
  EXPECT_EQ(g.hero[0].rank, 3);
  EXPECT_EQ(g.herocombinationgrid[0].discovered, 0);

  // The closing row and rows out of range are never dismissed.
  for (double row : {2.0, 7.0, -1.0}) {
    g.buttonnumber = row;
    g.dismiss_hero();
    EXPECT_EQ(g.hero.size(), 3u);
  }
  g.buttonnumber = 0;
  // Ant goes first and Cod moves up to row 0, so the same number dismisses both. Only Ant was
  // counted in Zone C, so the count ends at 0 and not at -1.
  g.dismiss_hero();
  g.buttonnumber = 0;
  g.dismiss_hero();
  ASSERT_EQ(g.hero.size(), 1u);
  EXPECT_TRUE(g.hero[0].empty());
  EXPECT_EQ(g.zoneheronumber[2], 0);
}

}  // namespace
}  // namespace cw
