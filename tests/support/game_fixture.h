// A game on the fake platform, entered on a screen, for interface tests.
#pragma once

#include <algorithm>
#include <string>

#include "core/game.h"
#include "support/fake_platform.h"
#include "ui/session.h"

namespace cw::test {

struct GameFixture {
  explicit GameFixture(int screen = control_room, bool tutorial_done = true,
                       PlatformKind kind = PlatformKind::Other)
      : fake(kind), world(fake.platform()) {
    g = world.spawn<Game>();
    g->tutorialcompleted = tutorial_done ? 1 : 0;
    world.set_enter_hook(enter_screen);
    world.start(screen);
    run_frames(world, 1);
  }
  // Counts journal lines equal to `line`.
  int journaled(const std::string& line) const {
    return static_cast<int>(std::count(fake.journal.lines().begin(), fake.journal.lines().end(), line));
  }

  FakePlatform fake;
  World world;
  Game* g = nullptr;
};

}  // namespace cw::test
