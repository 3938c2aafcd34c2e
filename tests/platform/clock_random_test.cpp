/*
 * Checks that a time is one number of days since 1970 that converts to and from ISO 8601 text, and
 * that a seeded generator keeps its range, its spread and its sequence.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/clock.h"
#include "platform/random.h"

namespace cw {
namespace {

TEST(Clock, DaysSinceTheEpochRoundTripThroughIso8601) {
  double days = 0;
  ASSERT_TRUE(parse_iso8601("2026-12-22T09:00:00Z", days));
  // 20809 whole days and 9 of 24 hours: 9 / 24 = 0.375.
  EXPECT_DOUBLE_EQ(days, 20809.375);
  EXPECT_EQ(iso8601(days), "2026-12-22T09:00:00Z");
  EXPECT_EQ(iso8601(add_minutes(days, 720)), "2026-12-22T21:00:00Z");
  // The seconds may be left out. days still holds the earlier time, so the zero below must have
  // been written by this call.
  ASSERT_TRUE(parse_iso8601("1970-01-01T00:00", days));
  EXPECT_EQ(days, 0);
}

TEST(Clock, SpansComeOutInSeconds) {
  EXPECT_DOUBLE_EQ(seconds_between(20000.0, 20000.5), 43200.0);
  EXPECT_DOUBLE_EQ(seconds_between(20000.5, 20000.0), -43200.0);
}

TEST(Clock, MalformedTimesAreRefused) {
  double days = 0;
  for (const char* bad : {"", "yesterday", "2026-13-01T00:00Z", "2026-12-22 09:00", "2026-12-22T09:00:00Zjunk"})
    EXPECT_FALSE(parse_iso8601(bad, days)) << bad;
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
  // With 400000 draws the standard error of a 1/4 share is about 0.0007, so 0.005 leaves room for
  // chance.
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

}  // namespace
}  // namespace cw
