// Figures of a room behind a full-size window are not drawn while every
// pixel of them is hidden; anything the window leaves in sight still is.
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "ui/deco.h"
#include "ui/widgets.h"

namespace cw {
namespace {

TEST(HiddenFigures, AreLeftOutOnlyWhereTheWindowCoversThemWhole) {
  struct Case {
    const char* window;  // "" for none
    double x, y;         // an officer's place (64 x 96, origin at the centre)
    bool drawn;
  };
  const Case cases[] = {
      {"", 150, 450, true},
      {"settings", 150, 450, false},
      {"settings", 40, 450, false},   // its left edge just on the frame
      {"settings", 38, 450, true},    // and two pixels beside it
      {"settings", 150, 90, true},    // its head above the frame
      {"settings", 150, 518, false},  // its feet on the frame's bottom edge
      {"settings", 150, 520, true},   // and two pixels below it
      {"settings", 40, 518, true},    // its corner in the frame's rounded corner
      {"dismissconfirm", 150, 450, true},  // a small window hides only its middle
  };
  for (const Case& c : cases) {
    test::GameFixture f(recruitment_room);
    if (*c.window) open_window(f.world, c.window);
    test::run_frames(f.world, 1);
    Deco* d = f.world.spawn<Deco>();
    d->picture = f.fake.pictures.id("officer_1");
    d->set_waypoints({c.x, c.x, c.x}, {c.y, c.y, c.y});
    f.fake.null_canvas.pictures.clear();
    test::run_frames(f.world, 1);
    int seen = 0;
    for (const auto& p : f.fake.null_canvas.pictures) seen += p.id == d->picture && p.x == c.x ? 1 : 0;
    EXPECT_EQ(seen, c.drawn ? 1 : 0) << c.window << " at " << c.x << ", " << c.y;
  }
}

}  // namespace
}  // namespace cw
