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
