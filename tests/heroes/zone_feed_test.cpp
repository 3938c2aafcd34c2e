/*
 * Checks how zone feeds gain lines, through dialogue_line for one zone and zone_feed_step for a
 * timed pass over the zones. Each test places heroes in a fresh core game, then reads
 * zonedialogue, which is indexed by zone. An untouched feed already holds one empty entry, so a
 * zone where one line was spoken has size two.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/core_fixture.h"

namespace cw {
namespace {

TEST(ZoneFeed, SixtyEntriesAtMostOldestOutOtherZonesUntouched) {
  test::CoreGame t;
  Game& g = *t.g;
  t.add("Ant", "Zone C");
  g.zonedialogue[0] = {"", "old"};
  for (int i = 0; i < 59; ++i) g.dialogue_line(2);
  ASSERT_EQ(g.zonedialogue[2].size(), 60u);
  EXPECT_EQ(g.zonedialogue[2][0], "");
  const std::string second = g.zonedialogue[2][1];
  // The feed is full here, with the empty opening entry and 59 lines. One more line pushes the
  // empty entry out, and the former second entry moves to the front.
  g.dialogue_line(2);
  ASSERT_EQ(g.zonedialogue[2].size(), 60u);
  EXPECT_EQ(g.zonedialogue[2][0], second);
  EXPECT_EQ(g.zonedialogue[0], (std::vector<std::string>{"", "old"}));
  // "-name-#line", the line one of the speaker's class.
  const std::string& entry = g.zonedialogue[2].back();
  ASSERT_EQ(entry.rfind("-Ant-#", 0), 0u);
  const auto& lines = g.herodialoguegrid[0];
  EXPECT_NE(std::find(lines.begin(), lines.end(), entry.substr(6)), lines.end());
}

TEST(ZoneFeed, SpeakersAreDrawnByRowWithTheFirstRowAtHalfWeight) {
  test::CoreGame t;
  Game& g = *t.g;
  t.add("Ant", "Zone A");
  t.add("Bee", "Zone A").heroclass = "B";
  t.add("Cod", "Zone A");
  t.add("Dot", "Zone B");  // rows 0-3 and the closing row: a draw in [0, 4]
  std::map<std::string, int> spoke;
  const int n = 30000;
  for (int i = 0; i < n; ++i) {
    g.zonedialogue[0] = {""};
    g.dialogue_line(0);
    const std::string& e = g.zonedialogue[0].back();
    const std::string name = e.substr(1, e.find("-#") - 1);
    ++spoke[name];
    if (name == "Bee") {
      const auto& lines = g.herodialoguegrid[2];
      ASSERT_NE(std::find(lines.begin(), lines.end(), e.substr(e.find("-#") + 2)), lines.end());
    }
  }
  EXPECT_EQ(spoke.count("Dot"), 0u);
  // In a rounded draw over [0, 4] row 0 has weight 1/8 and rows 1 to 3 have 1/4 each. Zone A's
  // three heroes hold 5/8 of that, so Ant speaks 1/8 out of 5/8, which is 1/5, and the other two
  // 2/5 each.
  EXPECT_NEAR(spoke["Ant"] / double(n), 1 / 5.0, 0.01);
  EXPECT_NEAR(spoke["Bee"] / double(n), 2 / 5.0, 0.01);
  EXPECT_NEAR(spoke["Cod"] / double(n), 2 / 5.0, 0.01);
}

TEST(ZoneFeed, OnePassAddsALinePerOccupiedZoneInZoneOrder) {
  test::CoreGame t;
  Game& g = *t.g;
  t.add("Bee", "Zone B");
  t.add("Ant", "Zone A");
  g.zonedialoguetimer = 0;
  g.zone_feed_step();
  EXPECT_EQ(g.zonedialoguetimer, 60);
  EXPECT_EQ(g.zonedialogue[0].size(), 2u);
  EXPECT_EQ(g.zonedialogue[1].size(), 2u);
  EXPECT_EQ(g.zonedialogue[2].size(), 1u);
}

TEST(ZoneFeed, ACountWithNoHeroBehindItCannotHangTheDraw) {
  test::CoreGame t;
  Game& g = *t.g;
  t.add("Ant", "Zone A");
  // The pass has to end although no row can match this count; it sets the count to zero and still
  // serves Zone A.
  g.zoneheronumber[3] = 2;  // nobody works in Zone D
  g.zonedialoguetimer = 0;
  g.zone_feed_step();
  EXPECT_EQ(g.zonedialogue[3], std::vector<std::string>{""});
  EXPECT_EQ(g.zoneheronumber[3], 0);
  EXPECT_EQ(g.zonedialogue[0].size(), 2u);
}

}  // namespace
}  // namespace cw
