// Comparing two frames' paints: the damage covers every paint that moved,
// came or went (where it was and where it is), nothing when nothing changed,
// and the whole screen once that is cheaper.
#include "engine/draw_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace cw {
namespace {

constexpr int kW = 720, kH = 1280;

Paint raster(int id, double x, double y, double w = 40, double h = 40) {
  Paint p;
  p.id = id;
  p.content = static_cast<std::uint64_t>(id) + 100;
  p.x = x, p.y = y, p.w = w, p.h = h;
  return p;
}

DrawList list(const std::vector<Paint>& paints) {
  DrawList l;
  for (const Paint& p : paints) l.add(p);
  return l;
}

// A room: a backdrop over the whole screen, then a row of small pictures.
std::vector<Paint> room_paints() {
  std::vector<Paint> v{raster(0, 0, 0, kW, kH)};
  for (int i = 1; i <= 12; ++i) v.push_back(raster(i, 50.0 * i, 600));
  return v;
}
DrawList room() { return list(room_paints()); }

bool covers(const Damage& d, const PixelBox& b) {
  for (const PixelBox& box : d.boxes)
    if (box.left <= b.left && box.top <= b.top && box.right >= b.right && box.bottom >= b.bottom) return true;
  return false;
}

TEST(DrawList, NothingChangedIsNoDamage) {
  Damage d = room().since(room(), kW, kH);
  EXPECT_TRUE(d.none());
  EXPECT_FALSE(d.touches(raster(1, 50, 600).bounds()));
}

// Each change of the middle of the list: the damage holds the old and the
// new place of what changed, and stays small.
TEST(DrawList, ChangesInTheMiddleDamageTheirBoxes) {
  struct Case {
    const char* what;
    std::vector<Paint> gone, come;  // paints that must be painted over (old) and again (new)
    DrawList now;
  };
  std::vector<Case> cases;
  const std::vector<Paint> was = room_paints();
  {
    std::vector<Paint> now = was;
    now[5] = raster(5, 250, 640);
    cases.push_back({"moved", {was[5]}, {now[5]}, list(now)});
  }
  {
    std::vector<Paint> now = was;
    now.insert(now.begin() + 7, raster(40, 400, 100, 30, 30));
    cases.push_back({"added", {}, {now[7]}, list(now)});
  }
  {
    std::vector<Paint> now = was;
    now.erase(now.begin() + 7);
    cases.push_back({"removed", {was[7]}, {}, list(now)});
  }
  {
    std::vector<Paint> now = was;
    now[3].alpha = 0.5;
    cases.push_back({"faded", {was[3]}, {now[3]}, list(now)});
  }
  {
    // The same raster number made again holds another picture.
    std::vector<Paint> now = was;
    now[2].content = 999;
    cases.push_back({"remade", {was[2]}, {now[2]}, list(now)});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Damage d = c.now.since(room(), kW, kH);
    ASSERT_FALSE(d.full);
    ASSERT_FALSE(d.none());
    for (const Paint& p : c.gone) EXPECT_TRUE(covers(d, p.bounds()));
    for (const Paint& p : c.come) EXPECT_TRUE(covers(d, p.bounds()));
    EXPECT_LT(d.area(), 100 * 100);
    // Untouched pictures far away are not painted again.
    EXPECT_FALSE(d.touches(raster(12, 600, 600).bounds()));
  }
}

TEST(DrawList, BoxesTakeTheSmoothedEdgesAndTurning) {
  // Half pixels round outwards, then the margin.
  EXPECT_EQ(raster(1, 10.5, 20.25, 5, 5).bounds(),
            (PixelBox{10 - DrawList::kMargin, 20 - DrawList::kMargin, 16 + DrawList::kMargin, 26 + DrawList::kMargin}));
  // A 100 x 10 bar turned a quarter about its left end stands up from it.
  Paint bar = raster(1, 100, 100, 100, 10);
  bar.oy = 5;
  bar.angle = 90;
  PixelBox b = bar.bounds();
  EXPECT_LE(b.left, 95);
  EXPECT_GE(b.right, 105);
  EXPECT_LE(b.top, 5);
  EXPECT_GE(b.bottom, 105);
  EXPECT_LT(b.area(), 30 * 120);
  // A paint with no numbers could be anywhere.
  Paint lost = raster(1, std::nan(""), 0);
  EXPECT_TRUE((Damage{false, {PixelBox{0, 0, 4, 4}}}).touches(lost.bounds()));
}

TEST(DrawList, ManyOrLargeChangesPaintEverything) {
  // One large picture moved: over half the screen.
  std::vector<Paint> now = room_paints();
  now[0].y = 10;
  EXPECT_TRUE(list(now).since(room(), kW, kH).full);
  // A new screen: lists that share nothing.
  DrawList other;
  for (int i = 0; i < 30; ++i) other.add(raster(200 + i, 20.0 * i, 30.0 * i, 300, 300));
  EXPECT_TRUE(other.since(room(), kW, kH).full);
  // Nothing before (the first frame) against a full room.
  EXPECT_TRUE(room().since(DrawList{}, kW, kH).full);
}

TEST(DrawList, ScatteredChangesMergeIntoFewBoxesApart) {
  DrawList before, now;
  for (int i = 0; i < 60; ++i) {
    before.add(raster(i, 11.0 * i, 21.0 * (i % 50), 8, 8));
    now.add(raster(i, 11.0 * i + 3, 21.0 * (i % 50), 8, 8));
  }
  Damage d = now.since(before, kW, kH);
  ASSERT_FALSE(d.full);
  EXPECT_LE(d.boxes.size(), DrawList::kMaxBoxes);
  for (size_t i = 0; i < d.boxes.size(); ++i)
    for (size_t j = i + 1; j < d.boxes.size(); ++j) {
      const PixelBox &a = d.boxes[i], &b = d.boxes[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom);
    }
  for (const Paint& p : now.paints()) EXPECT_TRUE(d.touches(p.bounds()));
  for (const Paint& p : before.paints()) EXPECT_TRUE(d.touches(p.bounds()));
  // Off the screen changes nothing on it.
  std::vector<Paint> off = room_paints();
  off.push_back(raster(50, -500, -500));
  EXPECT_TRUE(list(off).since(room(), kW, kH).none());
}

}  // namespace
}  // namespace cw
