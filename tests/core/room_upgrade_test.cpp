/*
 * Checks buy_room_upgrade, which raises the level passed by reference and takes the crystals, and
 * room_upgrade_cost, which gives the price.
 */
#include <gtest/gtest.h>

#include "support/core_fixture.h"

namespace cw {
namespace {

TEST(RoomUpgrade, ALevelIsBoughtWithCrystalsUpToLevelThree) {
  struct Case {
    double level, crystals;
    bool bought;
    double level_after, crystals_after;
  };
  // Exactly the price is enough and one crystal less is not; a refusal, also at level 3 or 0,
  // leaves both level and crystals as they were.
  const Case cases[] = {
      {1, 200, true, 2, 0},  {2, 300, true, 3, 0},   {1, 199, false, 1, 199},
      {2, 299, false, 2, 299}, {3, 9999, false, 3, 9999}, {0, 9999, false, 0, 9999},
  };
  for (const Case& c : cases) {
    test::CoreGame t;
    Game& g = *t.g;
    g.heroiccrystals = c.crystals;
    double level = c.level;
    EXPECT_EQ(buy_room_upgrade(g, level), c.bought) << c.level << " " << c.crystals;
    EXPECT_EQ(level, c.level_after);
    EXPECT_EQ(g.heroiccrystals, c.crystals_after);
  }
  test::CoreGame t;
  // The offer shows the next level's cost, and level 2's for a room at 3.
  EXPECT_EQ(room_upgrade_cost(*t.g, 1), 200);
  EXPECT_EQ(room_upgrade_cost(*t.g, 2), 300);
  EXPECT_EQ(room_upgrade_cost(*t.g, 3), 300);
}

}  // namespace
}  // namespace cw
