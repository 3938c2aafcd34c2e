#include "ui/ambience.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/recording_canvas.h"
#include "support/game_fixture.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {
namespace {

// Every room that lives a little shows its motion, stepping through more
// than one frame within a few seconds, and shows none of it while a
// full-size window covers the room (so that a covered screen stays still).
TEST(RoomMotions, EachRoomMovesAndRestsUnderAWindow) {
  struct Case {
    int screen;
    const char* picture;
  };
  const Case cases[] = {
      {control_room, "ambient_led_red"},
      {metagen_lab, "ambient_bubbles"},
      {recruitment_room, "ambient_steam"},
      {shop_room, "ambient_glow"},
  };
  for (const Case& c : cases) {
    test::GameFixture f(c.screen);
    const PictureId id = f.fake.pictures.id(c.picture);
    ASSERT_NE(id, kNoPicture) << c.picture;
    f.fake.null_canvas.pictures.clear();
    test::run_frames(f.world, 180);
    std::set<int> frames;
    for (const auto& d : f.fake.null_canvas.pictures)
      if (d.id == id) frames.insert(d.frame);
    EXPECT_GE(frames.size(), 2u) << c.picture;

    open_window(f.world, "settings");
    f.fake.null_canvas.pictures.clear();
    test::run_frames(f.world, 120);
    for (const auto& d : f.fake.null_canvas.pictures) EXPECT_NE(d.id, id) << c.picture << " under a window";
  }
}

// The screens a player leaves open: what moves on them steps on the tap
// markers' beat, so the loop shows at most one frame in eight (a motion on
// a beat of its own would add frames between), and a room under a window
// shows nothing new at all.
TEST(RoomMotions, StillScreensChangeOnlyOnTheMarkersBeat) {
  struct Case {
    int screen;
    const char* window;
    int most_shown;  // of 480 frames
  };
  const Case cases[] = {
      {shop_room, "", 480 / 8},
      {training_room, "", 480 / 8},
      {shop_room, win::settings, 0},
      {recruitment_room, win::itemmenu, 0},
      {control_room, win::heroroster, 0},
  };
  for (const Case& c : cases) {
    test::FakePlatform fake;
    RecordingCanvas held{fake.null_canvas, RecordingCanvas::Mode::HoldBack};
    Platform p = fake.platform();
    p.canvas = &held;
    World world(p);
    world.spawn<Game>()->tutorialcompleted = 1;
    world.set_enter_hook(enter_screen);
    world.start(c.screen);
    auto frame = [&] {
      world.frame(TouchFrame{});
      const bool shown = held.finish_frame();
      if (shown) held.play();
      return shown;
    };
    for (int i = 0; i < 200; ++i) frame();  // past the screen's entrance
    if (*c.window) open_window(world, c.window);
    for (int i = 0; i < 30; ++i) frame();
    int shown = 0;
    for (int i = 0; i < 480; ++i) shown += frame() ? 1 : 0;
    EXPECT_LE(shown, c.most_shown) << c.screen << " " << c.window;
  }
}

}  // namespace
}  // namespace cw
