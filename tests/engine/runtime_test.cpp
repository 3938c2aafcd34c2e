#include "engine/runtime.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace cw {
namespace {

struct Probe : Object {
  explicit Probe(std::vector<std::string>* log, std::string name, int layer_ = 0) : log(log), name(std::move(name)) {
    layer = layer_;
  }
  void timer(World& w, int index) override {
    log->push_back(name + ".timer" + std::to_string(index) + "@" + std::to_string(w.frame_number()));
  }
  void draw(World&) override { log->push_back(name + ".draw"); }
  void released(World&, double, double) override { log->push_back(name + ".released"); }
  std::vector<std::string>* log;
  std::string name;
};

class RuntimeTest : public ::testing::Test {
 protected:
  test::FakePlatform fake;
  World world{fake.platform()};
  std::vector<std::string> log;
};

TEST_F(RuntimeTest, TimerFiresOnceAfterItsFramesAndOnlyWhenArmedAgain) {
  auto* p = world.spawn<Probe>(&log, "p");
  p->arm(3, 60);
  test::run_frames(world, 200);
  std::vector<std::string> timers;
  for (auto& l : log)
    if (l.find("timer") != std::string::npos) timers.push_back(l);
  ASSERT_EQ(timers.size(), 1u);
  // Armed between frames: it fires in the 60th frame that runs (frame 59).
  EXPECT_EQ(timers[0], "p.timer3@59");
}

TEST_F(RuntimeTest, RearmingFromTheTimerGivesAFixedPeriod) {
  struct Ticker : Object {
    void create(World&) override { arm(0, 60); }
    void timer(World& w, int) override {
      fired.push_back(w.frame_number());
      arm(0, 60);
    }
    std::vector<std::int64_t> fired;
  };
  auto* t = world.spawn<Ticker>();
  test::run_frames(world, 181);
  EXPECT_EQ(t->fired, (std::vector<std::int64_t>{59, 119, 179}));
}

TEST_F(RuntimeTest, LowerLayersAreDrawnLaterOnTop) {
  world.spawn<Probe>(&log, "window", -3);
  world.spawn<Probe>(&log, "background", 1000);
  world.spawn<Probe>(&log, "game", -2);
  world.spawn<Probe>(&log, "overlay", -9999);
  test::run_frames(world, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"background.draw", "game.draw", "window.draw", "overlay.draw"}));
}

TEST_F(RuntimeTest, ScreenChangeKeepsOnlyPersistentObjectsAndRunsTheEnterHook) {
  std::vector<int> entered;
  world.set_enter_hook([&](World&, int s) { entered.push_back(s); });
  world.start(splash_screen);
  auto* keep = world.spawn<Probe>(&log, "keep");
  keep->persistent = true;
  ObjectId keep_id = keep->id();
  ObjectId gone_id = world.spawn<Probe>(&log, "gone")->id();
  world.goto_screen(control_room);
  EXPECT_EQ(world.screen(), splash_screen) << "the change waits for the end of the frame";
  test::run_frames(world, 1);
  EXPECT_EQ(world.screen(), control_room);
  EXPECT_NE(world.get(keep_id), nullptr);
  EXPECT_EQ(world.get(gone_id), nullptr);
  EXPECT_EQ(entered, (std::vector<int>{splash_screen, control_room}));
}

TEST_F(RuntimeTest, EveryObjectUnderTheReleaseReceivesTheTap) {
  PictureId logo = fake.pictures.id("game_logo");
  ASSERT_NE(logo, kNoPicture);
  auto* a = world.spawn<Probe>(&log, "a");
  auto* b = world.spawn<Probe>(&log, "b");
  auto* far = world.spawn<Probe>(&log, "far");
  a->picture = b->picture = far->picture = logo;  // 300 x 150, origin at the centre
  a->x = b->x = 180;
  a->y = b->y = 300;
  far->x = 180;
  far->y = 600;
  test::tap(world, 200, 320);
  int a_taps = 0, b_taps = 0, far_taps = 0;
  for (auto& l : log) {
    a_taps += l == "a.released";
    b_taps += l == "b.released";
    far_taps += l == "far.released";
  }
  EXPECT_EQ(a_taps, 1);
  EXPECT_EQ(b_taps, 1);
  EXPECT_EQ(far_taps, 0);
}

TEST_F(RuntimeTest, DestroyedObjectsAreGoneAtTheEndOfTheFrameAndTheirIdsDoNotResolve) {
  auto* p = world.spawn<Probe>(&log, "p");
  ObjectId id = p->id();
  world.destroy(p);
  EXPECT_EQ(world.get(id), nullptr);
  test::run_frames(world, 1);
  EXPECT_EQ(world.count<Probe>(), 0);
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// A drawing that reads the world as a case asks: on a beat, every frame,
// or not at all.
struct BeatDrawing : Object {
  std::int64_t period = 0;  // 0: reads nothing; 1: the frame number; else a beat
  void draw(World& w) override {
    if (period == 1) w.frame_number();
    else if (period > 1) w.beat(period);
  }
};

// Until when a still screen may sleep: the first of its timers, its
// drawing's next beat and its animations, each counted from the frame
// after the last one drawn.
TEST_F(RuntimeTest, TheNextChangeIsTheFirstTimerBeatOrAnimation) {
  struct Case {
    std::int64_t period;
    int timer;  // frames till the timer fires, 0 for none
    bool animated;
    std::int64_t change;  // after frames 0 to 12
  };
  const Case cases[] = {
      {8, 0, false, 16},  // the beat of frame 12 moves on at 16
      {8, 2, false, 14},  // armed after frame 12: it fires in frame 14
      {1, 0, false, 13},  // reads the frame: the very next one
      {0, 30, false, 42},
      {0, 0, true, 13},
      {0, 0, false, INT64_MAX},  // nothing will change: the frame loop's own limit holds
  };
  for (const Case& c : cases) {
    test::FakePlatform platform;
    World w{platform.platform()};
    auto* d = w.spawn<BeatDrawing>();
    d->period = c.period;
    test::run_frames(w, 13);
    if (c.timer) d->arm(0, c.timer);
    if (c.animated) {
      d->picture = 1;
      d->anim_speed = 0.25;
    }
    EXPECT_EQ(w.next_change_frame(), c.change) << "period " << c.period << ", timer " << c.timer;
  }
}

}  // namespace
}  // namespace cw
