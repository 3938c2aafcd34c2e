/*
 * Checks the game's timers to the exact tick by calling them directly, with no frames run in
 * between. A CoreGame supplies the world, the Game and the fake platform, and the tests read
 * countdowns, feed lines, random draws and disk writes from them.
 */
#include <gtest/gtest.h>

#include "support/core_fixture.h"

namespace cw {
namespace {

void world_ticks(test::CoreGame& t, int n) {
  for (int i = 0; i < n; ++i) t.g->timer(t.world, kTimerWorld);
}

TEST(WorldTick, ADeployedHeroDeedsOnTheSixtiethTickAndEverySixtyAfter) {
  test::CoreGame t;
  Game& g = *t.g;
  HeroRecord& h = t.add("Ant", "Zone F");
  h.energy = h.maxenergy = 200;
  h.health = h.maxhealth = 200;
  std::vector<int> deed_ticks;
  for (int tick = 1; tick <= 180; ++tick) {
    // A deed leaves no counter of its own to read here, so a change in the number of random draws
    // gives it away. Ticks 61 and 122 are passed over as feed ticks.
    const std::uint64_t before = t.fake.random.draws();
    world_ticks(t, 1);
    // Feed lines draw too; a deed is the only draw outside the 61st ticks.
    if (t.fake.random.draws() != before && tick % 61 != 0) deed_ticks.push_back(tick);
    if (tick % 60 == 0) {
      EXPECT_EQ(g.hero[0].deedcountdown, 60) << tick;
    }
  }
  EXPECT_EQ(deed_ticks, (std::vector<int>{60, 120, 180}));
}

TEST(WorldTick, RestingHeroesRecoverAndGoBackOnlyToAnAssignment) {
  test::CoreGame t;
  Game& g = *t.g;
  HeroRecord& a = t.add("Ant");
  a.assignment = "Zone B";
  a.health = 75;  // max 10 x herohealth 2 = 20: cut to the limit, then back
  g.herohealth = 2;
  a.energy = 3;
  t.add("Bee").health = 1;  // assignment "Idle": rests and stays home
  // The first tick only fills both values up. Ant still reads "Idle" after it and leaves on the
  // second.
  world_ticks(t, 1);
  EXPECT_EQ(g.hero[0].health, 20);
  EXPECT_EQ(g.hero[0].energy, 10);
  EXPECT_EQ(g.hero[0].status, "Idle");
  world_ticks(t, 1);
  EXPECT_EQ(g.hero[0].status, "Zone B");
  EXPECT_EQ(g.hero[0].deedcountdown, 60);
  EXPECT_EQ(g.zoneheronumber[1], 1);
  world_ticks(t, 5);
  EXPECT_EQ(g.hero[1].health, 20);
  EXPECT_EQ(g.hero[1].status, "Idle");
}

TEST(WorldTick, ABoostEndsOnThe86401stTick) {
  test::CoreGame t;
  Game& g = *t.g;
  g.healthprism = {1, 86400};
  g.herohealth = 2.1;
  // After 86400 calls the count is 0 but the boost is still on, with herohealth at 2.1. The next
  // call switches it off and takes 1 away, leaving 1.1 within rounding.
  for (int i = 0; i < 86400; ++i) g.boost_countdown();
  EXPECT_EQ(g.healthprism, (Boost{1, 0}));
  EXPECT_EQ(g.herohealth, 2.1);
  g.boost_countdown();
  EXPECT_EQ(g.healthprism, (Boost{0, 0}));
  EXPECT_NEAR(g.herohealth, 1.1, 1e-12);
}

TEST(WorldTick, FeedEverySixtyFirstTickCooldownClampedNothingOnTheSplash) {
  test::CoreGame t;
  Game& g = *t.g;
  // A long countdown keeps deeds out of the feed, so the sizes below count feed lines alone: one
  // before tick 61, a second on 61, a third on 122.
  t.add("Ant", "Zone A").deedcountdown = 1000;
  g.rewardadtimer = 5000;
  world_ticks(t, 60);
  EXPECT_EQ(g.zonedialogue[0].size(), 1u);
  EXPECT_EQ(g.rewardadtimer, 1800 - 59);  // clamped to 1800 on the first tick
  world_ticks(t, 1);
  EXPECT_EQ(g.zonedialogue[0].size(), 2u);
  world_ticks(t, 60);
  EXPECT_EQ(g.zonedialogue[0].size(), 2u);
  world_ticks(t, 1);
  EXPECT_EQ(g.zonedialogue[0].size(), 3u);

  test::CoreGame s;
  s.world.start(splash_screen);
  s.g->energycube = {1, 10};
  HeroRecord& h = s.add("Bee", "Zone A");
  // On the splash the tick changes neither countdown, yet the timer must stay armed for the
  // screens that follow.
  world_ticks(s, 3);
  EXPECT_EQ(h.deedcountdown, 60);
  EXPECT_EQ(s.g->energycube[1], 10);
  EXPECT_TRUE(s.g->armed(kTimerWorld));
}

TEST(Autosave, OnlyAfterTheTutorialAndNotWhilePaused) {
  test::CoreGame t;
  Game& g = *t.g;
  g.timer(t.world, kTimerAutosave);
  EXPECT_FALSE(t.fake.storage.exists("CapeworksSaveFile.ini"));
  g.tutorialcompleted = 1;
  g.gamepaused = 1;
  g.timer(t.world, kTimerAutosave);
  EXPECT_FALSE(t.fake.storage.exists("CapeworksSaveFile.ini"));
  g.gamepaused = 0;
  for (int i = 0; i < 20; ++i) g.timer(t.world, kTimerAutosave);
  EXPECT_TRUE(t.fake.storage.exists("CapeworksSaveFile.ini"));
  EXPECT_EQ(t.fake.storage.durable_writes, 20);  // each reaches the disk
}

}  // namespace
}  // namespace cw
