// The training's rules on a Game with no screen.
#include "heroes/training_logic.h"

#include <gtest/gtest.h>

#include "support/core_fixture.h"

namespace cw {
namespace {

// A refused start must leave the record as it was: bucks, duty, zone count and timer are compared
// in the refused cases too. Ant is the one hero, so row 1 is the closing row and row 7 lies past
// the end.
TEST(TrainingRules, ATrainingStartsForAHeroWithNoOtherRunningAndTheBucksForIt) {
  struct Case {
    const char* what;
    double herobucks, row, timer;
    TrainingStart expected;
  };
  const Case cases[] = {
      {"no hero in the closing row", 5000, 1, -1, TrainingStart::NoHero},
      {"past the roster", 5000, 7, -1, TrainingStart::NoHero},
      {"another running", 5000, 0, 4, TrainingStart::Busy},
      {"short of the price", 999, 0, -1, TrainingStart::TooPoor},
      {"all there", 1000, 0, -1, TrainingStart::Started},
  };
  for (const Case& c : cases) {
    test::CoreGame t;
    Game& g = *t.g;
    HeroRecord& ant = t.add("Ant", "Zone C");
    ant.deedcountdown = 37;
    g.trainingselect = 1;  // 1000 Hero Bucks
    g.herobucks = c.herobucks;
    g.buttonnumber = c.row;
    g.trainingtimer = c.timer;
    EXPECT_EQ(start_training(g), c.expected) << c.what;
    const bool started = c.expected == TrainingStart::Started;
    // The price is 1000, so exactly 1000 is enough and leaves 0, while 999 is refused and stays
    // 999.
    EXPECT_EQ(g.herobucks, started ? 0 : c.herobucks) << c.what;
    EXPECT_EQ(g.hero[0].status, started ? "Idle" : "Zone C") << c.what;
    EXPECT_EQ(g.hero[0].assignment, started ? "Idle" : "Zone C") << c.what;
    // Training takes the hero off duty, so the count for Zone C, at index 2, drops from 1 to 0
    // together with the status.
    EXPECT_EQ(g.zoneheronumber[2], started ? 0 : 1) << c.what;
    EXPECT_EQ(g.armed(kTimerTraining), started) << c.what;
  }
}

TEST(TrainingRules, TheGainLandsWithTheFeeAndTheStepsOnlyRunTheAnimation) {
  test::CoreGame t;
  Game& g = *t.g;
  t.add("Ant");
  g.buttonnumber = 0;
  g.classselect = 3;  // power
  g.spriteindex = 4;
  ASSERT_EQ(start_training(g), TrainingStart::Started);
  // Saved now, the game holds the training paid for and done.
  const double power = g.hero[0].power;
  // The stat starts at 10, and the gain is already in it before the first step runs.
  EXPECT_EQ(power, 10 + g.statsadd);
  EXPECT_GE(g.statsadd, 1);
  // kTrainingSteps - 1 calls report Running, the next one reports Finished and sets the timer to
  // -1, and a further call finds nothing to do and reports Idle.
  for (int step = 1; step < kTrainingSteps; ++step) {
    EXPECT_EQ(training_step(g), TrainingStep::Running) << step;
    EXPECT_LE(g.trainingimage, g.spriteindex) << step;
  }
  EXPECT_EQ(g.hero[0].power, power) << "no second gain";
  EXPECT_EQ(training_step(g), TrainingStep::Finished);
  EXPECT_EQ(g.trainingtimer, -1);
  EXPECT_EQ(training_step(g), TrainingStep::Idle);
}

TEST(TrainingRules, ATrainingIsChosenOnlyWhenItsTierIsAffordable) {
  test::CoreGame t;
  Game& g = *t.g;
  g.trainingselect = 2;  // 5000 Hero Bucks
  g.herobucks = 4999;
  EXPECT_FALSE(choose_training(g, 2));
  // A refused choice leaves the earlier selection alone. With 5000 bucks, exactly the price, the
  // same call goes through.
  EXPECT_EQ(g.classselect, 0);
  g.herobucks = 5000;
  EXPECT_TRUE(choose_training(g, 2));
  EXPECT_EQ(g.classselect, 2);
}

}  // namespace
}  // namespace cw
