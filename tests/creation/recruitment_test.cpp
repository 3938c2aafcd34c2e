/*
 * Checks recruitment from two sides: the Game's own draw, timer and list compaction, and the rule
 * functions that start, reroll, count down and close a search. The state lives per tier in
 * recruitfound, recruitcost and recruitmenttimer. A search is paid for, counts down, fills three
 * slots and ends when the last applicant is hired. Each test builds a fresh CoreGame and sets the
 * fields it needs by hand, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "creation/recruitment_logic.h"
#include "support/core_fixture.h"

namespace cw {
namespace {

TEST(RecruitDraw, NamesAndPricesStayInTheirTier) {
  test::CoreGame t;
  Game& g = *t.g;
  const std::vector<std::set<std::string>> tiers = {
      {"Hobo", "Vagabond", "Bum"}, {"Student", "Blogger", "Coach"},
      {"Body Builder", "Super Model", "Genius Scientist", "Prodigy"}};
  std::map<std::string, int> seen;
  const int draws = 20000;
  for (int tier = 0; tier < 3; ++tier) {
    for (int n = 0; n < draws; ++n) {
      // Emptied first, so that a name left over from the previous round cannot be counted as a
      // fresh draw.
      g.recruitfound[size_t(tier)] = {"", "", ""};
      g.recruit_calculate(tier);
      for (size_t slot = 0; slot < 3; ++slot) {
        const std::string& name = g.recruitfound[size_t(tier)][slot];
        ASSERT_TRUE(tiers[size_t(tier)].count(name)) << tier << " " << name;
        const double cost = g.recruitcost[size_t(tier)][slot];
        ASSERT_EQ(cost, std::round(cost));
        ASSERT_GE(cost, g.tiercostminmax[size_t(tier)][0]);
        ASSERT_LE(cost, g.tiercostminmax[size_t(tier)][1]);
        ++seen[name];
      }
    }
  }
  EXPECT_EQ(seen.count("Secret"), 0u);
  // Roll in [1, 100): a range from 0 starts at 1 in effect.
  EXPECT_NEAR(seen["Hobo"] / (3.0 * draws), 24 / 99.0, 0.01);
  // Of 60000 slots about 606 should be a Prodigy. The tolerance is narrower here because 0.01
  // would be about as wide as the rate itself.
  EXPECT_NEAR(seen["Prodigy"] / (3.0 * draws), 1 / 99.0, 0.003);
  EXPECT_NEAR(seen["Genius Scientist"] / (3.0 * draws), 13 / 99.0, 0.01);
}

TEST(RecruitDraw, TimerZeroDrawsOnTheSixthTickAfterTheSearch) {
  test::CoreGame t;
  Game& g = *t.g;
  g.recruitmenttimer[1] = {1, g.searchtimer};
  for (int tick = 1; tick <= 5; ++tick) {
    g.timer(t.world, kTimerRecruitment);
    EXPECT_EQ(g.recruitfound[1][0], "") << tick;
  }
  g.timer(t.world, kTimerRecruitment);
  EXPECT_NE(g.recruitfound[1][0], "");
  EXPECT_EQ(g.recruitfound[0][0], "");  // an idle tier draws nothing
  // A tier with an applicant still waiting does not draw again.
  auto before = g.recruitfound[1];
  // Slot 0 is emptied as a hire would leave it while the other two keep their names, so a redraw
  // would show as a name in slot 0.
  g.recruitfound[1][0] = "";
  g.timer(t.world, kTimerRecruitment);
  EXPECT_EQ(g.recruitfound[1][0], "");
  EXPECT_EQ(g.recruitfound[1][1], before[1]);
}

TEST(RecruitList, CompactionKeepsTheOrderAndEndsInOneHole) {
  test::CoreGame t;
  Game& g = *t.g;
  struct Case {
    std::vector<std::string> before, after;
  };
  // The heading in entry 0 stays, blanks between names go, and exactly one blank ends the list:
  // five entries with two holes become four. A list without a hole gains one, and duplicate names
  // are both kept.
  const Case cases[] = {
      {{"recruit name"}, {"recruit name", ""}},
      {{"recruit name", "Hobo", "", "Bum", ""}, {"recruit name", "Hobo", "Bum", ""}},
      {{"recruit name", "", "", "Coach", "Coach"}, {"recruit name", "Coach", "Coach", ""}},
  };
  for (const Case& c : cases) {
    g.selectedrecruit = c.before;
    g.recruit_update();
    EXPECT_EQ(g.selectedrecruit, c.after);
  }
}

TEST(RecruitmentRules, ASearchIsPaidForThenCountsDownAndDraws) {
  test::CoreGame t;
  Game& g = *t.g;
  // A search in this tier costs 500: 499 is refused with nothing taken, and 600 leaves 100.
  g.herobucks = 499;
  EXPECT_FALSE(start_search(g, 1));
  EXPECT_EQ(g.herobucks, 499);
  EXPECT_EQ(tier_state(g, 1), TierState::Idle);
  g.herobucks = 600;
  ASSERT_TRUE(start_search(g, 1));
  EXPECT_EQ(g.herobucks, 100);
  EXPECT_EQ(tier_state(g, 1), TierState::Searching);
  for (int second = 0; second < 5; ++second) EXPECT_EQ(recruitment_second(g), 0) << second;
  EXPECT_EQ(recruitment_second(g), 1);
  EXPECT_EQ(tier_state(g, 1), TierState::Ready);
  EXPECT_EQ(recruitment_second(g), 0) << "applicants waiting: no new draw";
  // A reroll is a new search that sends the applicants away.
  g.herobucks = 500;
  // A reroll clears the names but leaves the old prices in place, so an empty slot is known by its
  // name and not by its cost.
  const auto prices = g.recruitcost[1];
  ASSERT_TRUE(reroll_search(g, 1));
  EXPECT_EQ(g.recruitfound[1], (std::array<std::string, 3>{"", "", ""}));
  EXPECT_EQ(g.recruitcost[1], prices);
  EXPECT_EQ(tier_state(g, 1), TierState::Searching);
  EXPECT_FALSE(reroll_search(g, 1)) << "no Hero Bucks left";
}

TEST(RecruitmentRules, AHireSaysWhyItDidNotHappen) {
  test::CoreGame t;
  Game& g = *t.g;
  g.tierselect = 0;
  g.recruitmenttimer[0] = {1, 0};
  g.recruitfound[0] = {"Hobo", "", "Bum"};
  g.recruitcost[0] = {50, 0, 60};
  // The purse lies between the two prices, enough for the Hobo at 50 but one short for the Bum at
  // 60.
  g.herobucks = 59;
  g.gameindex = 1;
  EXPECT_EQ(hire_recruit(g), Hire::NoApplicant);
  g.gameindex = 2;
  EXPECT_EQ(hire_recruit(g), Hire::TooPoor);
  // The chosen applicant is still too dear at this point, so the answer ListFull shows that the
  // list limit is checked before the money.
  g.selectedrecruit.resize(size_t(g.recruitlimit), "Vagabond");
  EXPECT_EQ(hire_recruit(g), Hire::ListFull);
  EXPECT_EQ(g.herobucks, 59);
  g.selectedrecruit = {"recruit name"};
  g.gameindex = 0;
  EXPECT_EQ(hire_recruit(g), Hire::Hired);
  EXPECT_EQ(g.herobucks, 9);
  EXPECT_EQ(g.selectedrecruit, (std::vector<std::string>{"recruit name", "Hobo"}));
  EXPECT_EQ(tier_state(g, 0), TierState::Ready) << "Bum still waits";
  // A purse equal to the price is enough.
  g.herobucks = 60;
  g.gameindex = 2;
  EXPECT_EQ(hire_recruit(g), Hire::Hired);
  EXPECT_EQ(tier_state(g, 0), TierState::Idle) << "the last hire ends the search";
}

}  // namespace
}  // namespace cw
