#include "ui/scroller.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/widgets.h"

namespace cw {
namespace {

// The lists and texts of these tests open in windows of their own.
Registrar test_windows([](Registry& r) {
  r.window("testlist", WindowKind{});
  r.window("testtext", WindowKind{});
});

class ScrollerTest : public ::testing::Test {
 protected:
  test::GameFixture f;
  World& w = f.world;

  Scroller* list_of(int rows, bool fat) {
    open_window(w, "testlist");
    Scroller* s = make_scroller(w);
    for (int i = 0; i < rows; ++i) make_row(w, fat, i * (fat ? 100.0 : 50.0), "row", "none", i);
    s->position = 150;
    return s;
  }
  void press(double x, double y) { w.frame(TouchFrame{true, false, true, x, y}); }
  void move(double x, double y) { w.frame(TouchFrame{false, false, true, x, y}); }
  void release(double x, double y) { w.frame(TouchFrame{false, true, false, x, y}); }
};

TEST_F(ScrollerTest, SevenPixelsIsAClickEightIsADrag) {
  Scroller* s = list_of(10, false);
  press(180, 300);
  move(180, 307);
  EXPECT_EQ(s->buttonclick, 1);
  EXPECT_EQ(s->position, 150) << "nothing moves within 8 pixels";
  move(180, 292);
  EXPECT_EQ(s->buttonclick, 0);
  move(180, 293);
  EXPECT_EQ(s->buttonclick, 1) << "coming back within 8 pixels makes it a click again";
}

TEST_F(ScrollerTest, DragMovesByTheDistanceFromTheStartOverThirteen) {
  Scroller* s = list_of(20, false);
  s->position = 0;
  press(180, 400);
  move(180, 374);  // 26 up: the list moves up by 2
  EXPECT_DOUBLE_EQ(s->position, -2);
  move(180, 361);  // 39 from the start: 3 more
  EXPECT_DOUBLE_EQ(s->position, -5);
}

TEST_F(ScrollerTest, AQuickFlickGlidesAndSlowsByAFifthUntilUnderTwo) {
  Scroller* s = list_of(40, false);
  s->position = 0;
  press(180, 400);  // counted frame 1
  move(180, 380);   // 2
  move(180, 360);   // 3
  move(180, 340);   // 4
  double before = s->position;
  release(180, 340);
  // 60 pixels in 4 counted frames: the first step is 8 * 60 / 4 = 120.
  std::vector<double> steps;
  double last = before;
  steps.push_back(last - s->position);
  last = s->position;
  for (int i = 0; i < 40 && s->hasflicked == 1; ++i) {
    test::run_frames(w, 1);
    steps.push_back(last - s->position);
    last = s->position;
  }
  ASSERT_GE(steps.size(), 3u);
  EXPECT_DOUBLE_EQ(steps[0], 120);
  EXPECT_DOUBLE_EQ(steps[1], 100);
  EXPECT_NEAR(steps[2], 100 / 1.2, 1e-9);
  EXPECT_EQ(s->hasflicked, 0);
  EXPECT_LT(std::abs(s->distance), 2);
  EXPECT_GE(std::abs(s->distance) * 1.2, 2) << "stops at the first step under 2";
}

TEST_F(ScrollerTest, AHeldTouchStartsNoGlide) {
  Scroller* s = list_of(40, false);
  press(180, 400);
  for (int i = 0; i < 10; ++i) move(180, 400 - i * 5);
  release(180, 355);
  EXPECT_EQ(s->hasflicked, 0);
}

TEST_F(ScrollerTest, ListBounds) {
  struct Case {
    int rows;
    bool fat;
    double tried, expected;
  };
  // Upper bound 150 always; a long list stops with its last row at 450, a
  // short one (five rows or fewer) keeps every row in view.
  const Case cases[] = {
      {10, false, 500, 150},     // the first row never lies below 150
      {10, false, -1000, 0},     // last row (offset 450) stops at height 450
      {8, true, -2000, -250},    // tall rows count like thin ones: last offset 700
      {5, false, -1000, 150},    // five thin rows all lie in view at rest: no way up
      {1, true, -1000, 150},
      {4, true, -1000, 150},     // the last (offset 300) already at 450
      {5, true, -1000, 50},      // the last (offset 400) comes up to 450, no further
  };
  for (const Case& c : cases) {
    Scroller* s = list_of(c.rows, c.fat);
    s->position = c.tried;
    test::run_frames(w, 1);
    EXPECT_DOUBLE_EQ(s->position, c.expected) << c.rows << (c.fat ? " tall" : " thin") << " rows, tried " << c.tried;
  }
}

TEST_F(ScrollerTest, TextBoundsAndAShortTextRestsAtItsPlace) {
  open_window(w, "testtext");
  Scroller* s = make_scroller(w);
  s->set_text(w, std::string(8 * 40, 'x') + "#" + std::string(10, 'y'), 338, false);
  // The fake canvas: 42 characters a line at 338, 20 pixels a line.
  ASSERT_EQ(s->textheight, 9 * 20);
  s->position = -500;
  test::run_frames(w, 1);
  EXPECT_DOUBLE_EQ(s->position, 300 - 90) << "the lower bound wins for a short text";
  s->set_text(w, std::string(42 * 40, 'x'), 338, false);  // 40 lines, 800 pixels
  s->position = 1000;
  test::run_frames(w, 1);
  EXPECT_DOUBLE_EQ(s->position, 400);
  s->position = -1000;
  test::run_frames(w, 1);
  EXPECT_DOUBLE_EQ(s->position, 300 - 400);
}

TEST_F(ScrollerTest, ARowTapNeedsAClickAndTheTapBand) {
  int taps = 0;
  registry().row("counted", RowKind{[&](World&, ScrollRow&) { ++taps; }});
  list_of(0, false);
  ScrollRow* r = make_row(w, false, 0, "row", "counted", 7);
  w.first<Scroller>()->position = 150;
  test::run_frames(w, 1);  // the row moves to 150
  test::tap(w, 180, 150);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(f.g->buttonnumber, 7);
  EXPECT_EQ(f.g->tempscrollery, 150);
  // A drag that ends over the row is no tap.
  press(180, 200);
  move(180, 170);
  move(180, 150);
  release(180, 150);
  EXPECT_EQ(taps, 1);
  (void)r;
}

TEST_F(ScrollerTest, OnlyATouchBegunInsideTheListIsAClickOnItsRows) {
  std::vector<double> tapped;
  registry().row("counted", RowKind{[&](World&, ScrollRow& r) { tapped.push_back(r.buttonfunction); }});
  struct Case {
    const char* what;
    Point from, to;
    std::vector<double> taps;
  };
  // Twelve thin rows from position 0: row 2 stands at height 100, row 3 at
  // 150, row 11 at 550.
  const Case cases[] = {
      {"a swipe up from the navigation bar", {180, 594}, {180, 150}, {}},
      {"a swipe down from the top bar", {180, 30}, {180, 150}, {}},
      {"a tap on a row", {180, 150}, {180, 150}, {3}},
      {"a tap on a row's part above the scroll area", {180, 104}, {180, 104}, {2}},
      {"a drag from above the scroll area", {180, 104}, {180, 150}, {}},
      // The scroll area reaches a little past the band, over the footer.
      {"a touch begun on the footer, released over a row", {180, 536}, {180, 529}, {}},
      {"a tap on the band's lowest row", {180, 526}, {180, 526}, {11}},
  };
  for (const Case& c : cases) {
    open_window(w, "testlist");
    Scroller* s = make_scroller(w);
    for (int i = 0; i < 12; ++i) make_row(w, false, i * 50.0, "row", "counted", i);
    s->position = 0;
    test::run_frames(w, 1);
    tapped.clear();
    press(c.from.x, c.from.y);
    for (int k = 1; k <= 4; ++k)
      move(c.from.x + (c.to.x - c.from.x) * k / 4, c.from.y + (c.to.y - c.from.y) * k / 4);
    release(c.to.x, c.to.y);
    EXPECT_EQ(tapped, c.taps) << c.what;
  }
}

TEST_F(ScrollerTest, NoRowTapWhileAPopupFromARowIsUpNorFromTheReleaseThatClosesIt) {
  int taps = 0;
  registry().row("counted", RowKind{[&](World&, ScrollRow&) { ++taps; }});
  list_of(0, false);
  make_row(w, false, 0, "row", "counted", 1);
  test::run_frames(w, 1);  // the row stands at 150
  w.first<Scroller>()->minicheck = 0;
  open_popup(w, 20, 300, "room", 17, "Deploy", 18, "Return", 0.6);
  test::tap(w, 180, 150);  // outside the pop-up: it closes, the row stays untapped
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(popup_open(w));
  test::run_frames(w, 1);
  test::tap(w, 180, 150);
  EXPECT_EQ(taps, 1) << "taps come back one frame after the pop-up";
}

}  // namespace
}  // namespace cw
