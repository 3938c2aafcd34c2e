// The game core linked with nothing above it: no heroes, creation, shop,
// services or interface. That this program links at all is the first
// check: a call from core into a layer above it would leave a symbol
// undefined. The tests show that the Game then runs on its own, its
// subsystem slots empty.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/subsystems.h"
#include "support/fake_platform.h"

namespace cw {
namespace {

TEST(CoreAlone, NoSubsystemFilledASlot) {
  const Subsystems& s = subsystems();
  EXPECT_EQ(s.recruit_catalogue, nullptr);
  EXPECT_EQ(s.deed, nullptr);
  EXPECT_EQ(s.zone_feed, nullptr);
  EXPECT_EQ(s.draw, nullptr);
  EXPECT_EQ(s.close_windows, nullptr);
  for (auto* timer : s.timers) EXPECT_EQ(timer, nullptr);
}

TEST(CoreAlone, TheGameRunsItsClockAndSavesWithEmptySlots) {
  test::FakePlatform fake;
  World w{fake.platform()};
  Game* g = w.spawn<Game>();
  g->tutorialcompleted = 1;
  w.start(control_room);
  // No catalogues without the subsystems that build them.
  EXPECT_TRUE(g->materialgrid.empty());
  g->tempheroname = "Ant";
  g->tempheroclass = "D";
  g->tempherohealth = g->tempheroenergy = g->tempheropower = 10;
  g->add_pending_hero();
  HeroRecord& ant = g->hero[0];
  ant.status = ant.assignment = "Zone B";
  ant.deedcountdown = 2;
  g->zoneheronumber[1] = 1;
  g->herobucks = 2000000;
  g->rewardadtimer = 10;

  test::run_frames(w, 3 * kFps + 1);

  EXPECT_EQ(g->herobucks, 1000000);  // the frame step's clamps
  EXPECT_EQ(g->rewardadtimer, 7);    // three world ticks
  // With no deed to do, the countdown still runs and starts again.
  EXPECT_EQ(g->hero[0].deedcountdown, 59);
  EXPECT_EQ(g->hero[0].status, "Zone B");
  EXPECT_TRUE(fake.storage.exists("CapeworksSaveFile.ini"));  // the autosave
  EXPECT_TRUE(fake.null_canvas.pictures.empty());             // nothing drawn

  test::FakePlatform other;
  World w2{other.platform()};
  Game* copy = w2.spawn<Game>();
  copy->load_text(g->save_text());
  EXPECT_EQ(copy->save_text(), g->save_text());
}

}  // namespace
}  // namespace cw
