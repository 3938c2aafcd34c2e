// The rasters a canvas keeps are released exactly once: when they age out,
// when the canvas goes, never when the device already took them; and a
// text sits where its alignment puts its letters, outline or not.
#include <gtest/gtest.h>

#include <map>

#include "engine/raster_cache.h"

namespace cw {
namespace {

std::map<int, int> g_released;
void release(int raster) { ++g_released[raster]; }

class RasterCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { g_released.clear(); }
};

TEST_F(RasterCacheTest, EachRasterIsReleasedOnceAndOnlyWhenItIsStillHeld) {
  {
    RasterCache<int> cache(release);
    cache.add_text("on screen", {1, 10, 10});
    cache.add_picture(7, {2, 10, 10});
    cache.add_text("gone", {3, 10, 10});
    // The screen keeps showing the first text and the picture; the other
    // leaves it and ages out over frames shown and held back alike.
    for (int i = 0; i < 2 * CacheAge::kFrames; ++i) {
      ASSERT_NE(cache.find_text("on screen"), nullptr);
      ASSERT_NE(cache.find_picture(7), nullptr);
      cache.frame_passed(i % 7 == 0);
    }
    EXPECT_EQ(cache.find_text("gone"), nullptr);
    EXPECT_EQ(g_released, (std::map<int, int>{{3, 1}}));
  }
  // The canvas goes: what it still held is released, once.
  EXPECT_EQ(g_released, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(RasterCacheTest, ALostDeviceForgetsItsRastersUnreleased) {
  {
    RasterCache<int> cache(release);
    cache.add_text("a", {1, 10, 10});
    cache.add_picture(1, {2, 10, 10});
    cache.forget();
    EXPECT_EQ(cache.texts() + cache.pictures(), 0u);
  }
  EXPECT_TRUE(g_released.empty());
}

TEST_F(RasterCacheTest, KeysTellApartEverythingThatChangesTheRaster) {
  TextStyle plain;
  TextStyle wide = plain;
  wide.xscale = 2;
  TextStyle red = plain;
  red.color = Color{255, 0, 0, 255};
  const std::string base = RasterCache<int>::text_key("Hero", 20, plain, 1.5);
  EXPECT_NE(base, RasterCache<int>::text_key("Hero", 21, plain, 1.5));
  EXPECT_NE(base, RasterCache<int>::text_key("Hero", 20, wide, 1.5));
  EXPECT_NE(base, RasterCache<int>::text_key("Hero", 20, red, 1.5));
  EXPECT_NE(base, RasterCache<int>::text_key("Hero", 20, plain, 2));
  EXPECT_NE(RasterCache<int>::picture_key(3, 0, 40, 40), RasterCache<int>::picture_key(3, 1, 40, 40));
}

TEST_F(RasterCacheTest, ATextIsPlacedByItsLettersItsOutlineReachingPast) {
  struct Case {
    HAlign h;
    VAlign v;
    double left, top;
  };
  // A 100 x 30 raster with a 3 px outline: 94 x 24 of letters.
  for (const Case& c : {Case{HAlign::Left, VAlign::Top, 47, 97}, Case{HAlign::Center, VAlign::Middle, 0, 85},
                        Case{HAlign::Right, VAlign::Bottom, -47, 73}}) {
    TextStyle style;
    style.halign = c.h;
    style.valign = c.v;
    const TextBox box = place_text(50, 100, 100, 30, 3, style);
    EXPECT_DOUBLE_EQ(box.left, c.left);
    EXPECT_DOUBLE_EQ(box.top, c.top);
    EXPECT_DOUBLE_EQ(box.width, 100);
    EXPECT_DOUBLE_EQ(box.height, 30);
  }
}

}  // namespace
}  // namespace cw
