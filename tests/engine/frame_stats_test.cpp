#include "engine/frame_stats.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(FrameStats, CountsAndTimesOfTheDrawnFrames) {
  FrameStats s;
  EXPECT_EQ(s.mean_seconds(), 0);
  EXPECT_EQ(s.percentile_seconds(99), 0);
  // 1 to 1000 ms, every tenth frame presented, and steps without drawing.
  for (int ms = 1; ms <= 1000; ++ms) {
    s.stepped();
    s.stepped();
    s.drawn(ms / 1000.0, ms % 10 == 0);
  }
  EXPECT_EQ(s.stepped_frames(), 2000);
  EXPECT_EQ(s.drawn_frames(), 1000);
  EXPECT_EQ(s.presented_frames(), 100);
  EXPECT_NEAR(s.mean_seconds(), 0.5005, 1e-9);
  // 990 of the thousand frames took 990 ms or less: the bucket's upper edge
  // is at most 1% above that, and never below.
  EXPECT_GE(s.percentile_seconds(99), 0.990);
  EXPECT_LE(s.percentile_seconds(99), 0.990 * 1.01);
  EXPECT_GE(s.percentile_seconds(100), 1.0);
  EXPECT_LE(s.percentile_seconds(0), 0.00101);
  EXPECT_EQ(s.report().rfind("frames stepped 2000, drawn 1000, presented 100; drawn frame mean 500.500 ms", 0), 0u)
      << s.report();
}

TEST(FrameStats, OneSlowFrameInAHundredIsThe99thPercentile) {
  FrameStats s;
  for (int i = 0; i < 98; ++i) s.drawn(0.001, false);
  s.drawn(0.002, true);
  s.drawn(0.5, true);
  EXPECT_NEAR(s.percentile_seconds(99), 0.002, 0.002 * 0.011);
  // Times beyond the last bucket still count, in it.
  s.drawn(1e6, true);
  EXPECT_GT(s.percentile_seconds(100), 1000);
}

}  // namespace
}  // namespace cw
