#include "ui/ambience.h"

#include <gtest/gtest.h>

#include <set>

#include "support/game_fixture.h"
#include "ui/widgets.h"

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

}  // namespace
}  // namespace cw
