#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "support/core_fixture.h"

namespace cw {
namespace {

// A roster of `n` heroes spread over the zones, some tired, some strong.
void roster(test::CoreGame& t, int n) {
  for (int i = 0; i < n; ++i) {
    HeroRecord& h = t.add("Hero" + std::to_string(i), i % 7 == 6 ? "Idle" : kZoneNames[size_t(i % 6)]);
    h.maxhealth = 20 + 13 * (i % 9);
    h.maxenergy = 10 + 7 * (i % 5);
    h.power = 5 + 40 * (i % 6);
    h.health = h.maxhealth;
    h.energy = 1 + (i % 4);
    // Countdowns differ so that deeds fall at different seconds: hero 9 starts at 1 + 63 % 60 = 4,
    // hero 10 at 11.
    h.deedcountdown = 1 + (i * 7) % 60;
    if (i % 7 == 6) h.assignment = "Zone B";  // at home, due back
  }
}

// The heroes at home given every kind of rest: -0 health under a limit
// below 0, a fraction, above the top, energy past 2^52, nowhere to go back
// to, rested already, limits of 0; and fractional tops (health x 1.3).
void odd_rests(test::CoreGame& t) {
  t.g->herohealth = 1.3;
  int k = 0;
  for (HeroRecord& h : t.g->hero) {
    if (h.empty() || h.status != kIdle) continue;
    switch (k++ % 7) {
      case 0: h.health = -0.0, h.maxhealth = -3; break;
      case 1: h.health = 12.5; break;
      case 2: h.health = h.maxhealth * 1.3 + 40; break;
      case 3: h.energy = 1e17; break;
      case 4: h.assignment = kIdle; break;
      case 5: h.health = h.maxhealth * 1.3, h.energy = h.maxenergy; break;
      default: h.health = h.energy = h.maxhealth = h.maxenergy = 0; break;
    }
  }
}

// The replay the way the world clock would run it: one step per second,
// every deed followed by its own rank update.
void replay_second_by_second(Game& g) {
  for (double s = 0; s < g.temptotalseconds; ++s) {
    g.boost_countdown();
    if (g.rewardadtimer > 0) g.rewardadtimer -= 1;
  }
  // The boosts have already run through the whole absence, so the heroes work with what is left of
  // them, and only for the capped seconds. A fraction costs a full step: 7000.5 gives 7001.
  for (double s = 0; s < g.temptotalsecondscap; ++s) g.hero_tick(true);
  g.offlinereportcheck = 1;
}

void away(test::CoreGame& t, double seconds) {
  t.g->temptotalseconds = seconds;
  // The roster's closing empty row counts in size(), so 29 heroes make 30 rows and still get six
  // hours, while 45 make 46 and get five.
  const double cap = t.g->hero.size() <= 30 ? 21600 : t.g->hero.size() <= 60 ? 18000 : 3600;
  t.g->temptotalsecondscap = std::min(seconds, cap);
}

TEST(Offline, TheReplayEqualsTheSecondBySecondLoop) {
  struct Case {
    int heroes;
    double seconds;
    bool odd = false;
  };
  for (const Case& c : {Case{29, 21600}, Case{45, 7000.5}, Case{3, 59}, Case{0, 100}, Case{100, 3600, true}}) {
    test::CoreGame fast(777), slow(777);
    for (test::CoreGame* t : {&fast, &slow}) {
      roster(*t, c.heroes);
      if (c.odd) odd_rests(*t);
      t->g->energycube = {1, 1000};
      t->g->heroenergy = 2.1;
      t->g->atomicsphere = {1, 30000.5};
      t->g->heroearning = 2;
      t->g->rewardadtimer = 700.25;
      away(*t, c.seconds);
    }
    fast.g->gamestart_calculations();
    replay_second_by_second(*slow.g);
    SCOPED_TRACE(c.heroes);
    EXPECT_EQ(fast.g->save_text(), slow.g->save_text());
    EXPECT_EQ(fast.g->offlineherobucks, slow.g->offlineherobucks);
    EXPECT_EQ(fast.g->offlineheroiccrystals, slow.g->offlineheroiccrystals);
    EXPECT_EQ(fast.g->offlinematerials, slow.g->offlinematerials);
    EXPECT_EQ(fast.g->zoneheronumber, slow.g->zoneheronumber);
    EXPECT_EQ(fast.fake.random.draws(), slow.fake.random.draws());
    EXPECT_EQ(fast.g->offlinereportcheck, 1);
    for (size_t i = 0; i < fast.g->hero.size(); ++i) {  // to the bit: a -0 saves as 0
      EXPECT_EQ(std::bit_cast<std::uint64_t>(fast.g->hero[i].health), std::bit_cast<std::uint64_t>(slow.g->hero[i].health)) << i;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(fast.g->hero[i].energy), std::bit_cast<std::uint64_t>(slow.g->hero[i].energy)) << i;
    }
  }
}

TEST(Offline, BoostsRunDownOverTheWholeAbsenceBeforeTheHeroes) {
  test::CoreGame t;
  Game& g = *t.g;
  HeroRecord& h = t.add("Ant", "Zone F");
  h.power = 200;
  h.energy = h.maxenergy = 200;
  g.atomicsphere = {1, 1000};
  g.heroearning = 2;
  g.healthprism = {1, 86400};
  g.herohealth = 2;
  g.rewardadtimer = 1800;
  away(t, 3600);
  g.gamestart_calculations();
  EXPECT_EQ(g.atomicsphere, (Boost{0, 0}));
  EXPECT_EQ(g.heroearning, 1);
  EXPECT_EQ(g.healthprism, (Boost{1, 86400 - 3600}));
  EXPECT_EQ(g.rewardadtimer, 0);
  // 60 deeds, every pay at the lower multiplier: 5 to 10 each.
  EXPECT_GT(g.offlineherobucks, 0);
  EXPECT_LE(g.offlineherobucks, 60 * 10);
}

TEST(Offline, AMonthAwayRunsDownAtOnceAndTheHeroesOnlyUnderTheCap) {
  test::CoreGame t;
  Game& g = *t.g;
  roster(t, 160);
  g.energycube = {1, 86400};
  g.heroenergy = 2;
  // 31 days are 744 hours, so a replay without the cap would do about 744 times the hero work.
  away(t, 31 * 86400.0);
  EXPECT_EQ(g.temptotalsecondscap, 3600);
  const std::uint64_t before = t.fake.random.draws();
  g.gamestart_calculations();
  EXPECT_EQ(g.energycube, (Boost{0, 0}));
  EXPECT_EQ(g.heroenergy, 1);
  // About one deed a minute per working hero for one hour, a few draws each.
  EXPECT_LT(t.fake.random.draws() - before, 160u * 60 * 20);
}

TEST(Offline, NoTimeAwayReplaysNothingButTheReportStillOpens) {
  test::CoreGame t;
  Game& g = *t.g;
  roster(t, 10);
  const std::string before = g.save_text();
  away(t, 0);
  g.gamestart_calculations();
  EXPECT_EQ(g.save_text(), before);
  EXPECT_EQ(g.offlineherobucks, 0);
  EXPECT_EQ(g.offlinematerials, "");
  EXPECT_EQ(g.offlinereportcheck, 1);
}

}  // namespace
}  // namespace cw
