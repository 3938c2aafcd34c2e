#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <random>

#include "base/clock.h"
#include "base/random.h"

namespace cw {
namespace {

TEST(Clock, DaysSinceTheEpochRoundTripThroughIso8601) {
  double days = 0;
  ASSERT_TRUE(parse_iso8601("2026-12-22T09:00:00Z", days));
  EXPECT_DOUBLE_EQ(days, 20809.375);
  EXPECT_EQ(iso8601(days), "2026-12-22T09:00:00Z");
  EXPECT_EQ(iso8601(add_minutes(days, 720)), "2026-12-22T21:00:00Z");
  ASSERT_TRUE(parse_iso8601("1970-01-01T00:00", days));
  EXPECT_EQ(days, 0);
}

TEST(Clock, TheCalendarHoldsPastTheThirtyTwoBitSeconds) {
  // Written by the game's own calendar, not the C library's: the browser's
  // 32-bit time_t would wrap in January 2038.
  struct Case {
    const char* text;
    double days;
  };
  for (const Case& c : {Case{"1969-12-31T23:59:59Z", -1.0 / 86400}, Case{"2000-02-29T12:00:00Z", 11016.5},
                        Case{"2038-01-19T03:14:08Z", 24855.134814814814}, Case{"2100-03-01T00:00:00Z", 47541},
                        Case{"2400-02-29T23:00:00Z", 157113 + 23.0 / 24}, Case{"9999-12-31T23:59:59Z", 2932896 + 86399.0 / 86400}}) {
    double days = 0;
    ASSERT_TRUE(parse_iso8601(c.text, days)) << c.text;
    EXPECT_NEAR(days, c.days, 1e-9) << c.text;
    EXPECT_EQ(iso8601(days), c.text);
  }
}

TEST(Clock, SpansComeOutInSeconds) {
  EXPECT_DOUBLE_EQ(seconds_between(20000.0, 20000.5), 43200.0);
  EXPECT_DOUBLE_EQ(seconds_between(20000.5, 20000.0), -43200.0);
}

TEST(Clock, MalformedTimesAreRefused) {
  double days = 0;
  for (const char* bad : {"", "yesterday", "2026-13-01T00:00Z", "2026-12-22 09:00", "2026-12-22T09:00:00Zjunk",
                          "2026-12-22T09:00:nanZ", "2026-12-22T09:00:infZ", "2026-12-22T09:00:1e1Z",
                          "2026-12-22T09:00:60Z", "2026-12-22T09:00:00.Z", "2026-02-31T09:00Z", "2026-04-31T09:00Z",
                          "2026-02-29T09:00Z", "2100-02-29T09:00Z", "2026-12-22T-1:00Z", "2026-12-22T09:-5Z",
                          "2026-12-22T24:00Z", "2026-12-22T 9:00Z", "+026-12-22T09:00Z", "2026-1-22T09:00Z"})
    EXPECT_FALSE(parse_iso8601(bad, days)) << bad;
  // Leap days exist in leap years, and a fraction of a second is kept.
  EXPECT_TRUE(parse_iso8601("2028-02-29T00:00Z", days));
  EXPECT_TRUE(parse_iso8601("2000-02-29T00:00Z", days));
  ASSERT_TRUE(parse_iso8601("1970-01-01T00:00:01.5Z", days));
  EXPECT_DOUBLE_EQ(days * 86400, 1.5);
}

TEST(Random, RoundedDrawGivesItsEndValuesHalfAsOften) {
  Random r(7);
  std::map<int, int> counts;
  const int n = 400000;
  for (int i = 0; i < n; ++i) ++counts[static_cast<int>(r.rounded(0, 4))];
  ASSERT_EQ(counts.size(), 5u);
  // Inner values 1/4 each, the ends 1/8 each.
  EXPECT_NEAR(counts[0] / double(n), 0.125, 0.005);
  EXPECT_NEAR(counts[4] / double(n), 0.125, 0.005);
  for (int v : {1, 2, 3}) EXPECT_NEAR(counts[v] / double(n), 0.25, 0.005);
}

TEST(Random, IntegersIncludeBothBoundsAndAFixedSeedRepeats) {
  Random a(99), b(99);
  bool lo = false, hi = false;
  for (int i = 0; i < 1000; ++i) {
    long v = a.integer(1, 3);
    EXPECT_EQ(v, b.integer(1, 3));
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    lo |= v == 1;
    hi |= v == 3;
  }
  EXPECT_TRUE(lo && hi);
}

TEST(Random, EveryBuildDrawsTheSameSequence) {
  // The draws a seed gives are part of what a saved game and a script rely
  // on, in every build: these are the draws of seed 1, in this order.
  struct Case {
    std::int64_t lo, hi;
    std::int64_t draws[6];
  };
  const Case cases[] = {
      {0, 1, {0, 0, 0, 0, 0, 1}},
      {0, 2, {1, 0, 1, 1, 0, 1}},
      {1, 3, {3, 1, 2, 1, 1, 3}},
      {0, 9, {4, 2, 2, 7, 4, 3}},
      {-5, 5, {-2, -4, -4, -5, 2, 2}},
      {0, 99999, {79020, 39252, 52993, 39837, 19035, 59699}},
      {0, 4294967296, {3815736187, 1591738288, 165090600, 1216613398, 3802354119, 1124314260}},
      {-1000000000000, 1000000000000, {40970110220, -960957395281, 13376322418, 997840613002, 217408256979, 860676308577}},
  };
  Random r(1);
  for (const Case& c : cases)
    for (std::int64_t want : c.draws) EXPECT_EQ(r.integer(c.lo, c.hi), want) << c.lo << ".." << c.hi;
  Random u(1);
  EXPECT_EQ(u.real(0, 1), 0x1.122deafddb434p-3);  // the first real of seed 1
}

TEST(Random, DrawsTheNumbersOfTheLibrarysTwisterAndShowsThemAhead) {
  // The same numbers as std::mt19937_64 across many twists, whether drawn
  // one by one, as integers or looked at ahead and taken, and after a new
  // seed; `ahead` near a twist's end keeps what was not drawn yet.
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min(), kMax = std::numeric_limits<std::int64_t>::max();
  for (std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2026}, ~std::uint64_t{0}}) {
    SCOPED_TRACE(seed);
    Random r(5);
    r.real(0, 1);
    r.seed(seed);
    std::mt19937_64 e(seed);
    std::uint64_t drawn = 0;
    for (int i = 0; i < 3000; ++i) {
      switch (i % 4) {
        case 0:
          ASSERT_EQ(static_cast<std::uint64_t>(r.integer(kMin, kMax)), e());
          break;
        case 1:
          ASSERT_EQ(r.real(0, 1), Random::unit_of(e()));
          ++drawn;
          break;
        default: {
          const std::size_t n = 1 + static_cast<std::size_t>(i) % Random::kAhead;
          const std::uint64_t* next = r.ahead(n);
          const std::uint64_t want[2] = {e(), e()};
          ASSERT_EQ(next[0], want[0]);
          if (n > 1) {
            ASSERT_EQ(next[1], want[1]);
          }
          r.take(n > 1 ? 2 : 1);
          if (n == 1) {
            ASSERT_EQ(r.integer(kMin, kMax), static_cast<std::int64_t>(want[1]));
          }
          drawn += n > 1 ? 2 : 1;
        }
      }
    }
    EXPECT_EQ(r.draws(), drawn + 1);
  }
}

}  // namespace
}  // namespace cw
