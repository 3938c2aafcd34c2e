/*
 * Checks how a modification is worked out in the game core, with no lab screen. The calculation
 * reads the recruit and tubes from the modification record and writes the result into the
 * temporary hero fields; the timer counts down and then runs it once.
 */
#include <gtest/gtest.h>

#include "support/core_fixture.h"

namespace cw {
namespace {

struct Outcome {
  std::string recruit;
  std::array<std::string, 3> tubes;
  std::string hero;  // or "Modify Failed"
  double health, energy, power, fans;
};

TEST(Modification, TubesMatchARecipeInAnyOrderWithEmptyTubesAsNa) {
  const Outcome cases[] = {
      {"Hobo", {"Insect Leg", "na", "na"}, "Roach", 8, 8, 6, 0},
      {"Hobo", {"na", "na", "Insect Leg"}, "Roach", 8, 8, 6, 0},
      {"Bum", {"Glittering Dust", "Arcanite", "na"}, "Faer", 7, 9, 11, 0},
      {"Bum", {"Arcanite", "na", "Glittering Dust"}, "Faer", 7, 9, 11, 0},
      {"Super Model", {"Morphic Viridarium", "Long Fang", "Arcanite"}, "Aurel", 35, 27, 25, 1000},
      {"Secret", {"SCK4MU", "na", "na"}, "Nien Gaag", 15, 15, 15, 1000},
      // An extra material, a missing one, or a doubled one fails.
      {"Bum", {"Glittering Dust", "Arcanite", "Hyperus"}, "Modify Failed", 0, 0, 0, 0},
      {"Bum", {"Glittering Dust", "na", "na"}, "Modify Failed", 0, 0, 0, 0},
      {"Bum", {"Long Fang", "Arcanite", "Arcanite"}, "Modify Failed", 0, 0, 0, 0},
      {"Bum", {"na", "na", "na"}, "Modify Failed", 0, 0, 0, 0},
  };
  for (const Outcome& c : cases) {
    // A fresh game for every case keeps one outcome's temporary fields and discovery marks out of
    // the next.
    test::CoreGame t;
    Game& g = *t.g;
    g.heromodification.recruit = c.recruit;
    g.heromodification.materials = c.tubes;
    g.modify_calculate();
    SCOPED_TRACE(c.hero + " from " + c.tubes[0] + "," + c.tubes[1] + "," + c.tubes[2]);
    EXPECT_EQ(g.tempheroname, c.hero);
    if (c.hero == "Modify Failed") {
      EXPECT_EQ(g.modifysuccess, 0);
      // A failure leaves the default name empty, so the name alone carries the message.
      EXPECT_EQ(g.tempdefaultheroname, "");
      continue;
    }
    EXPECT_EQ(g.modifysuccess, 1);
    EXPECT_EQ(g.tempdefaultheroname, c.hero);
    EXPECT_EQ(g.tempheroclass, "D");
    EXPECT_EQ(g.tempheropastjob, c.recruit);
    EXPECT_EQ(g.tempherohealth, c.health);
    EXPECT_EQ(g.tempheroenergy, c.energy);
    EXPECT_EQ(g.tempheropower, c.power);
    EXPECT_EQ(g.tempherofans, c.fans);
    EXPECT_EQ(g.herocombinationgrid[size_t(recipe_row(g.herocombinationgrid, c.hero))].discovered, 1);
  }
}

TEST(Modification, TimerOneComputesOnceWhenTheCountdownEnds) {
  test::CoreGame t;
  Game& g = *t.g;
  // The countdown starts at 2. Two ticks bring it to 0 with nothing computed yet, and the third
  // gives the result.
  g.heromodification = {"Hobo", {"Insect Leg", "na", "na"}, 1, 2, 0};
  g.timer(t.world, kTimerModification);
  g.timer(t.world, kTimerModification);
  EXPECT_EQ(g.heromodification.computed, 0);
  EXPECT_EQ(g.tempheroname, "");
  g.timer(t.world, kTimerModification);
  EXPECT_EQ(g.heromodification.computed, 1);
  EXPECT_EQ(g.tempheroname, "Roach");
  // Changing the name shows whether a further tick computes again, as that would put "Roach" back.
  g.tempheroname = "Renamed";
  g.timer(t.world, kTimerModification);
  EXPECT_EQ(g.tempheroname, "Renamed");
  EXPECT_TRUE(g.armed(kTimerModification));
}

}  // namespace
}  // namespace cw
