/*
 * Checks the ranking of heroes within a class, the conditions for a higher class, and what
 * class_up changes. rank_update gives each hero its rank and fills one name list per class, best
 * first and closed by "0". class_up takes the hero at buttonnumber and leaves ranks, lists and
 * zone counts in step with its new class.
 */
#include <gtest/gtest.h>

#include "heroes/rank.h"
#include "support/core_fixture.h"

namespace cw {
namespace {

TEST(Rank, MostFansFirstAndTheLaterRowWinsATie) {
  test::CoreGame t;
  Game& g = *t.g;
  t.add("Ant").fans = 50;
  t.add("Bee").fans = 80;
  t.add("Cod").fans = 80;
  // Ranks count within a class, so Dot comes first in B whatever its fans.
  t.add("Dot").heroclass = "B";
  g.rank_update();
  EXPECT_EQ(g.hero[0].rank, 3);
  EXPECT_EQ(g.hero[1].rank, 2);
  EXPECT_EQ(g.hero[2].rank, 1);
  EXPECT_EQ(g.hero[3].rank, 1);
  EXPECT_EQ(g.classd, (std::vector<std::string>{"Cod", "Bee", "Ant", "0"}));
  EXPECT_EQ(g.classb, (std::vector<std::string>{"Dot", "0"}));
  for (const auto* list : {&g.classs, &g.classa, &g.classc}) EXPECT_EQ(*list, std::vector<std::string>{"0"});
}

TEST(Rank, EligibilityNeedsEveryStatAtTheCapAndTheFans) {
  test::CoreGame t;
  Game& g = *t.g;
  HeroRecord& h = t.add("Ant");
  h.fans = 100;
  h.maxhealth = h.maxenergy = h.power = 200;
  EXPECT_TRUE(class_up_eligible(g, h));
  h.fans = 99;
  EXPECT_FALSE(class_up_eligible(g, h));
  h.fans = 100;
  h.power = 199;
  EXPECT_FALSE(class_up_eligible(g, h));
  h.heroclass = "A";
  h.fans = 100000;
  h.maxhealth = h.maxenergy = h.power = 800;
  EXPECT_TRUE(class_up_eligible(g, h));
  h.heroclass = "S";
  h.maxhealth = h.maxenergy = h.power = 1000;
  h.fans = 1000000;
  // Class S is the last one, so full stats and fans lead nowhere.
  EXPECT_FALSE(class_up_eligible(g, h));
}

TEST(Rank, ClassUpResetsTheStatsAndKeepsTheRest) {
  test::CoreGame t;
  Game& g = *t.g;
  t.add("Ant");
  HeroRecord& h = t.add("Bee", "Zone E");
  h.basehealth = 12;
  h.baseenergy = 10;
  h.basepower = 9;
  h.maxhealth = h.maxenergy = h.power = 200;
  h.health = 150;
  h.fans = 120;
  g.buttonnumber = 1;
  g.class_up();
  const HeroRecord& up = g.hero[1];
  EXPECT_EQ(up.heroclass, "C");
  EXPECT_EQ(up.maxhealth, 12);
  EXPECT_EQ(up.health, 12);
  EXPECT_EQ(up.maxenergy, 10);
  EXPECT_EQ(up.energy, 10);
  EXPECT_EQ(up.power, 9);
  EXPECT_EQ(up.fans, 120);
  EXPECT_EQ(up.status, "Zone E");
  EXPECT_EQ(up.rank, 1);
  EXPECT_EQ(g.hero[0].rank, 1);
  EXPECT_EQ(g.zoneheronumber[4], 1);
  EXPECT_EQ(g.classc, (std::vector<std::string>{"Bee", "0"}));
  // class_up itself does not test eligibility: the hero has only base stats now, yet each call
  // takes it one class on until S, where it stays.
  for (const char* next : {"B", "A", "S", "S"}) {
    g.class_up();
    EXPECT_EQ(g.hero[1].heroclass, next);
  }
}

}  // namespace
}  // namespace cw
