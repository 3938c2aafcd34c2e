/*
 * Drives the game's windows, buttons and screen changes through a fake platform, then checks the
 * shared game state and the journal of sounds played. A typical test builds a world, opens a
 * window or taps a button, runs frames, and reads back `windowopened`, the timers and flags, or
 * the journaled sounds. Effects that take time, such as a transition, are checked only after
 * enough frames have run. The last test swaps in a recording canvas, because it has to see surface
 * sizes and positions rather than state.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "support/game_fixture.h"
#include "support/ui_helpers.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/tutorial.h"
#include "ui/widgets.h"

namespace cw {
namespace {

using test::button_of;

TEST(CloseButton, ReturnsToTheParentWindowWithItsSound) {
  struct Case {
    const char* open;
    const char* then;  // "" when nothing opens
    const char* sound;
  };
  const Case cases[] = {
      {"heroinfo", "heroroster", "sound play sndclose"},
      {"iteminfo", "itemmenu", "sound play sndclose"},
      {"dismissconfirm", "heroinfo", "sound play sndcancel"},
      {"herogalleryinfo", "herogallery", "sound play sndclose"},
      {"materialgalleryinfo", "materialgallery", "sound play sndclose"},
      {"classup", "heroinfo", "sound play sndclose"},
      {"credits", "", "sound play sndclose"},
  };
  for (const Case& c : cases) {
    test::GameFixture f;
    // 42 is a value that differs from the reset value 150, so the check below can tell a kept
    // position from a reset one. Closing iteminfo must leave 42, while closing credits, which has
    // no parent, must give 150.
    f.g->tempscrollery = 42;
    open_window(f.world, c.open);
    // This button is a local that goes straight to ui_function, so the result does not depend on
    // layout or on whether taps are blocked.
    Button close;
    close.buttontype = "ui";
    close.buttonfunction = kUiClose;
    ui_function(f.world, close);
    EXPECT_EQ(f.g->windowopened, c.then) << c.open;
    EXPECT_EQ(f.journaled(c.sound), 1) << c.open;
    // Only windows without a parent forget the list position.
    EXPECT_EQ(f.g->tempscrollery, std::string(c.then).empty() ? 150 : 42) << c.open;
  }
}

TEST(CloseButton, ClosingTheAwayReportClearsItsFlagSoItStaysClosed) {
  test::GameFixture f;
  f.g->offlinereportcheck = 1;
  test::run_frames(f.world, 1);
  ASSERT_EQ(f.g->windowopened, "offlinereport");
  Button* close = button_of(f.world, "ui", kUiClose);
  ASSERT_NE(close, nullptr);
  test::tap(f.world, close->x, close->y);
  // The raised flag is what opened the report on the first frame, so these extra frames would open
  // it again if closing had left the flag set.
  test::run_frames(f.world, 5);
  EXPECT_EQ(f.g->offlinereportcheck, 0);
  EXPECT_EQ(f.g->windowopened, "");
}

TEST(OpenWindow, AnUnknownKeyStopsADebugBuild) {
#ifdef NDEBUG
  GTEST_SKIP() << "a release build opens the empty window instead";
#else
  // The threadsafe style runs the death test in a freshly started copy of the test program instead
  // of continuing from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::GameFixture f;
  EXPECT_DEATH(open_window(f.world, "zonemapp"), "unknown window key");
#endif
}

TEST(CloseWindows, APopupOverAWindowClosesAloneFirst) {
  test::GameFixture f;
  open_window(f.world, "zoneroster");
  open_popup(f.world, 100, 100, "room", 17, "Deploy", 18, "Return", 0.6);
  close_windows(f.world);
  test::run_frames(f.world, 1);
  EXPECT_FALSE(popup_open(f.world));
  EXPECT_NE(open_menu(f.world), nullptr);
  EXPECT_EQ(f.g->windowopened, "zoneroster");
  close_windows(f.world);
  EXPECT_EQ(open_menu(f.world), nullptr);
  EXPECT_EQ(f.g->windowopened, "");
}

TEST(TapBlocking, OverlayBlocksEverythingTransitionAndTrainingOnlyInterfaceTaps) {
  struct Case {
    const char* what;
    bool ui_acts, room_acts;
  };
  const Case cases[] = {{"upgrade", false, false}, {"transition", false, true}, {"training", false, true}};
  for (const Case& c : cases) {
    test::GameFixture f;
    int room_taps = 0;
    // This has to be a copy, not the pointer, because registering the probe below replaces the
    // entry that must be restored at the end.
    const ScreenKind saved = *registry().find_screen(shop_room);
    ScreenKind probe = saved;
    probe.room = [&](World&, int) { ++room_taps; };
    registry().screen(shop_room, probe);
    f.world.goto_screen(shop_room);
    test::run_frames(f.world, 1);
    // Index 0 counts as an upgrade being shown, so zero does not mean "none" here.
    if (std::string(c.what) == "upgrade") f.g->upgradeindex = 0;
    if (std::string(c.what) == "transition") f.world.spawn<Transition>();
    if (std::string(c.what) == "training") f.g->trainingtimer = 3;
    Button* roster = f.world.get_as<Button>(f.g->uibutton[1]);
    ASSERT_NE(roster, nullptr);
    test::tap(f.world, roster->x, roster->y);
    EXPECT_EQ(f.g->windowopened == "heroroster", c.ui_acts) << c.what;
    Button* room = make_button(f.world, "room", 9, "close_button", 100, 300);
    test::tap(f.world, room->x, room->y);
    EXPECT_EQ(room_taps == 1, c.room_acts) << c.what;
    // Nothing of the blocked taps is heard.
    if (!c.ui_acts) {
      EXPECT_EQ(f.journaled("sound play sndtopbuttons"), 0) << c.what;
    }
    // The registry outlives this fixture and the probe's lambda refers to the local room_taps, so
    // the real screen goes back before that counter leaves scope.
    registry().screen(shop_room, saved);
  }
}

TEST(TopButtons, DoNothingUntilTheTutorialIsCompleted) {
  test::GameFixture f(control_room, false);
  Button* items = f.world.get_as<Button>(f.g->uibutton[2]);
  ASSERT_NE(items, nullptr);
  test::tap(f.world, items->x, items->y);
  EXPECT_EQ(f.g->windowopened, "");
  f.g->tutorialcompleted = 1;
  // Setting the flag by hand skips the tutorial's own ending, so its object is removed here as
  // well.
  f.world.destroy_all<Tutorial>();
  test::tap(f.world, items->x, items->y);
  EXPECT_EQ(f.g->windowopened, "itemmenu");
}

TEST(ScreenChange, ClosesWindowsAndTheAwayReportStaysClosed) {
  test::GameFixture f;
  f.g->offlinereportcheck = 1;
  test::run_frames(f.world, 1);
  ASSERT_EQ(f.g->windowopened, "offlinereport");
  Button* lab = f.world.get_as<Button>(f.g->uibutton[5]);
  test::tap(f.world, lab->x, lab->y);
  EXPECT_EQ(f.world.screen(), metagen_lab);
  EXPECT_EQ(f.g->windowopened, "");
  EXPECT_EQ(f.g->offlinereportcheck, 0);
  EXPECT_NE(f.world.first<Transition>(), nullptr);
  EXPECT_EQ(f.journaled("sound play snd_room_transition"), 1);
  // At 60 frames a second, 0.4 seconds is 24 frames. The screen has already changed by the time
  // the tap returns; only the transition is still running.
  test::run_frames(f.world, 24);
  EXPECT_EQ(f.world.first<Transition>(), nullptr) << "the change lasts 0.4 seconds";
  EXPECT_EQ(f.journaled("sound play snd_room_metagen_lab"), 1);
}

TEST(ScreenChange, TheButtonOfTheScreenShowingOnlyPlaysItsSound) {
  test::GameFixture f;
  Button* here = f.world.get_as<Button>(f.g->uibutton[6]);
  test::tap(f.world, here->x, here->y);
  EXPECT_EQ(f.world.first<Transition>(), nullptr);
  EXPECT_EQ(f.journaled("sound play snd_room_transition"), 1);
  // Thirty frames outlast the 24 of a transition, so a room sound that came late would be caught
  // too.
  test::run_frames(f.world, 30);
  EXPECT_EQ(f.journaled("sound play snd_room_control_room"), 0);
}


// Remembers the size each off-screen surface was made at, and the size and
// place of every copy of the window-text surface to the screen.
class SizedCanvas : public test::NullCanvas {
 public:
  // Holds the surface's size at the moment of the copy, so making the surface again later does not
  // alter earlier records.
  struct Copy {
    int width, height;
    double x, y;
  };
  void surface_create(SurfaceId id, int width, int height) override {
    NullCanvas::surface_create(id, width, height);
    made[id] = {width, height};
  }
  void surface_draw(SurfaceId id, double x, double y) override {
    // A surface that was never created gets a 0 by 0 entry from the map lookup, which would fail
    // the size checks.
    if (id == kSurfaceWindowText) copies.push_back({made[id].first, made[id].second, x, y});
  }
  std::map<SurfaceId, std::pair<int, int>> made;
  std::vector<Copy> copies;
};

TEST(WindowText, TheZoneFeedAndOtherTextsClipToTheirOwnSurfaceWhateverOpenedFirst) {
  // The feed shows through 338 x 330 at (10, 120), any other text through
  // the band under the strip, also when the other kind made the surface
  // first.
  const char* orders[2][2] = {{"offlinereport", "zonemenu"}, {"zonemenu", "offlinereport"}};
  // A new world for each order means the first window opened is the one that first makes the
  // surface. In the first order the report needs 360 wide, then zonemenu must get 338 by 330.
  for (const auto& order : orders) {
    test::FakePlatform fake;
    SizedCanvas canvas;
    Platform p = fake.platform();
    // Only the canvas is replaced; the rest of the platform stays fake. The canvas is declared
    // before the world, so it outlives it.
    p.canvas = &canvas;
    World world(p);
    Game* g = world.spawn<Game>();
    g->tutorialcompleted = 1;
    g->zoneselect = "Zone A";
    g->zonedialogue[0] = {"-Roachie-#Day two on the job"};
    // The hook is set before start so that entering the first screen goes through it too.
    world.set_enter_hook(enter_screen);
    world.start(control_room);
    test::run_frames(world, 1);
    for (const char* key : order) {
      open_window(world, key);
      canvas.copies.clear();
      test::run_frames(world, 4);
      ASSERT_FALSE(canvas.copies.empty()) << key << " after " << order[0];
      // The last copy is the one that counts, once four frames have let the new window settle.
      const SizedCanvas::Copy& last = canvas.copies.back();
      const bool feed = std::string(key) == "zonemenu";
      EXPECT_EQ(last.width, feed ? 338 : 360) << key << " after " << order[0];
      EXPECT_EQ(last.height, feed ? 330 : kListBottom - kListTop) << key << " after " << order[0];
      EXPECT_EQ(last.x, feed ? 10 : 0) << key;
      EXPECT_EQ(last.y, feed ? 120 : kListTop) << key;
    }
  }
}

}  // namespace
}  // namespace cw
