/*
 * Starts the whole game on a fake platform and checks which state a first run, a saved run and a
 * return from the background leave behind. The tests build a World over a FakePlatform, enter the
 * splash through start(), step frames and then read the Game object. Storage and clock belong to
 * the fake and outlive a World, so a test can save in one World, move the clock on and start
 * another over the same fake.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "support/fake_platform.h"
#include "ui/layout.h"
#include "ui/session.h"
#include "ui/tutorial.h"
#include "ui/widgets.h"

namespace cw {
namespace {

// Counted in frames, not seconds. The splash is still up one frame before this many, so tests that
// need the control room run two frames past it.
constexpr int kFiveSeconds = 5 * kFps;

void start(World& w) {
  // The hook has to be in place before the first screen is started.
  w.set_enter_hook(enter_screen);
  w.start(splash_screen);
}

TEST(Startup, AFirstRunShowsTheSplashThenTheControlRoomWithTheTutorial) {
  test::FakePlatform fake;
  World w{fake.platform()};
  start(w);
  test::run_frames(w, kFiveSeconds - 1);
  EXPECT_EQ(w.screen(), splash_screen);
  test::run_frames(w, 3);
  ASSERT_EQ(w.screen(), control_room);
  Game& g = game(w);
  EXPECT_EQ(g.herobucks, 5000);
  EXPECT_NE(w.first<Tutorial>(), nullptr);
  EXPECT_EQ(g.windowopened, "");
  EXPECT_EQ(g.offlinereportcheck, 0);
  // The reminder is asked for twelve hours after the start.
  EXPECT_NE(std::find(fake.journal.lines().begin(), fake.journal.lines().end(),
                      "notification schedule 2026-12-22T21:00:00Z \"Your Heroes needs you!\" \"Capeworks.\" "
                      "\"daily_login\""),
            fake.journal.lines().end());
}

TEST(Startup, ASaveWithTheTutorialDoneIsLoadedAndTheAwayReportOpens) {
  test::FakePlatform fake;
  {
    World first{fake.platform()};
    Game* g = first.spawn<Game>();
    // Without this flag the next start would delete the save, as the test below shows.
    g->tutorialcompleted = 1;
    g->herobucks = 1234;
    g->save_game();
  }
  fake.clock.advance_seconds(3600);
  World w{fake.platform()};
  start(w);
  test::run_frames(w, kFiveSeconds + 2);
  ASSERT_EQ(w.screen(), control_room);
  Game& g = game(w);
  EXPECT_EQ(g.herobucks, 1234);
  // The five seconds of splash frames add nothing to the hour away.
  EXPECT_NEAR(g.temptotalseconds, 3600, 1e-3);
  EXPECT_EQ(g.windowopened, "offlinereport");
  EXPECT_EQ(w.first<Tutorial>(), nullptr);
}

TEST(Startup, ASaveOfAnUnfinishedTutorialIsThrownAway) {
  test::FakePlatform fake;
  {
    World first{fake.platform()};
    Game* g = first.spawn<Game>();
    g->herobucks = 1234;
    // Written whatever the tutorial state, as the scripted mode's save does.
    fake.storage.write("CapeworksSaveFile.ini", g->save_text(), false);
  }
  World w{fake.platform()};
  start(w);
  // Two frames are enough, since the save is judged while the splash is still up.
  test::run_frames(w, 2);
  EXPECT_FALSE(fake.storage.exists("CapeworksSaveFile.ini"));
  EXPECT_EQ(game(w).herobucks, 5000);
}

TEST(PauseAndResume, AReturnReloadsTheLastSaveAndReplaysTheTimeAway) {
  test::FakePlatform fake;
  World w{fake.platform()};
  start(w);
  test::run_frames(w, kFiveSeconds + 2);
  Game& g = game(w);
  g.tutorialcompleted = 1;
  w.destroy_all<Tutorial>();
  g.herobucks = 777;
  app_paused(w);  // the last save before the app leaves
  g.herobucks = 1;  // lost: the game was away, nothing it did counts
  fake.clock.advance_seconds(600);
  fake.life.report_resumed();
  // The return is reported first and dealt with in the next frame.
  test::run_frames(w, 1);
  EXPECT_EQ(g.gamepaused, 0);
  EXPECT_EQ(g.herobucks, 777);
  EXPECT_NEAR(g.temptotalseconds, 600, 1e-3);
  EXPECT_EQ(g.windowopened, "offlinereport");
}

TEST(PauseAndResume, WhatThePlayerDoesRightAfterAReturnIsKept) {
  const Point settings = kGeneralButtons[2];
  const TouchFrame press{true, false, true, settings.x, settings.y};
  const TouchFrame lift{false, true, false, settings.x, settings.y};
  // The tap on the settings button of the top bar: begun in the very frame
  // of the return, or begun before the pause and lifted on the return.
  for (bool begun_before : {false, true}) {
    SCOPED_TRACE(begun_before ? "lifted on the return" : "begun on the return");
    test::FakePlatform fake;
    World w{fake.platform()};
    start(w);
    test::run_frames(w, kFiveSeconds + 2);
    Game& g = game(w);
    g.tutorialcompleted = 1;
    w.destroy_all<Tutorial>();
    g.herobucks = 777;
    // Here the press has a frame of its own before the pause, and the lift is the first frame
    // after the return.
    if (begun_before) w.frame(press);
    app_paused(w);
    g.herobucks = 1;  // lost: done while the game was away
    fake.clock.advance_seconds(600);
    fake.life.report_resumed();
    if (!begun_before) w.frame(press);
    w.frame(lift);
    EXPECT_EQ(g.windowopened, "settings");
    EXPECT_NEAR(g.temptotalseconds, 600, 1e-3);
    g.herobucks = 900;  // and what the player earns after it
    // A second reload in these three seconds would bring back 777.
    test::run_frames(w, 3 * kFps);
    EXPECT_EQ(g.windowopened, "settings");
    EXPECT_EQ(g.herobucks, 900);
  }
}

TEST(PauseAndResume, TheGamesOwnPauseComesBackToTheWindowItLeft) {
  test::FakePlatform fake;
  World w{fake.platform()};
  start(w);
  test::run_frames(w, kFiveSeconds + 2);
  Game& g = game(w);
  g.tutorialcompleted = 1;
  w.destroy_all<Tutorial>();
  open_window(w, "credits");
  // With this flag set the return neither reloads nor reports time away, so the unsaved 4321
  // stays. The flag is used up by that return.
  g.pauseother = 1;
  g.herobucks = 4321;
  fake.life.report_resumed();
  test::run_frames(w, kFps + 2);
  EXPECT_EQ(g.windowopened, "credits");
  EXPECT_EQ(g.herobucks, 4321);
  EXPECT_EQ(g.pauseother, 0);
  EXPECT_EQ(g.offlinereportcheck, 0);
}

}  // namespace
}  // namespace cw
