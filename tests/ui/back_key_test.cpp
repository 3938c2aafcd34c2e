// The platform's back key closes what is open exactly as the close button
// would, and does nothing when nothing is open.
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "ui/widgets.h"

namespace cw {
namespace {

Button* close_button_of(World& w) {
  MenuWindow* m = open_menu(w);
  if (!m) return nullptr;
  for (ObjectId id : m->windowbutton) {
    Button* b = w.get_as<Button>(id);
    if (b && ((b->buttontype == "ui" && static_cast<int>(b->buttonfunction) == kUiClose) ||
              (b->buttontype == "room" && b->buttonfunction == 8)))
      return b;
  }
  return nullptr;
}

// The state a player could see or keep: the window, the save, the sounds.
struct Outcome {
  std::string window;
  bool popup;
  std::string save;
  std::vector<std::string> journal;
};

Outcome outcome_of(test::GameFixture& f) {
  test::run_frames(f.world, 3);
  return {f.g->windowopened, popup_open(f.world), save_text(f.world), f.fake.journal.lines()};
}

TEST(BackKey, ClosesEachKindOfWindowAsATapOnItsCloseButton) {
  struct Case {
    int screen;
    const char* key;
  };
  // Windows of the central table (some return to a parent window) and the
  // rooms' own windows, closed by their screen's handler.
  const Case cases[] = {
      {control_room, "heroroster"},      {control_room, "heroinfo"},        {control_room, "dismissconfirm"},
      {control_room, "classup"},         {control_room, "settings"},        {control_room, "credits"},
      {control_room, "herogalleryinfo"}, {control_room, "offlinereport"},   {control_room, "supercode"},
      {control_room, "zonemap"},         {control_room, "zoneroster"},      {recruitment_room, "recruitupgrade"},
      {metagen_lab, "metagenupgrade"},   {metagen_lab, "chooserecruitmenu"}, {training_room, "trainingupgrade"},
      {shop_room, "shopmenu"},
  };
  for (const Case& c : cases) {
    test::GameFixture tapped(c.screen), pressed(c.screen);
    for (test::GameFixture* f : {&tapped, &pressed}) {
      f->g->offlinereportcheck = 0;
      f->g->tempscrollery = 42;
      open_window(f->world, c.key);
      test::run_frames(f->world, 2);
    }
    Button* close = close_button_of(tapped.world);
    ASSERT_NE(close, nullptr) << c.key;
    test::tap(tapped.world, close->x, close->y);
    EXPECT_TRUE(back_pressed(pressed.world)) << c.key;
    Outcome a = outcome_of(tapped), b = outcome_of(pressed);
    EXPECT_NE(a.window, c.key) << c.key;
    EXPECT_EQ(a.window, b.window) << c.key;
    EXPECT_EQ(a.save, b.save) << c.key;
    EXPECT_EQ(a.journal, b.journal) << c.key;
  }
}

TEST(BackKey, ClosesThePopupBeforeTheWindowUnderIt) {
  test::GameFixture f;
  open_window(f.world, "zoneroster");
  open_popup(f.world, 100, 100, "room", 17, "Deploy", 18, "Return", 0.6);
  const size_t sounds = f.fake.journal.lines().size();
  EXPECT_TRUE(back_pressed(f.world));
  test::run_frames(f.world, 1);
  EXPECT_FALSE(popup_open(f.world));
  EXPECT_EQ(f.g->windowopened, "zoneroster");
  // Neither pop-up button acted.
  EXPECT_EQ(f.fake.journal.lines().size(), sounds);
  EXPECT_TRUE(back_pressed(f.world));
  test::run_frames(f.world, 1);
  EXPECT_EQ(f.g->windowopened, "zonemap");
}

TEST(BackKey, DoesNothingWhenNothingCanClose) {
  // Nothing open; and the training run's window, which has no close button.
  for (const char* key : {"", "trainingmenu"}) {
    test::GameFixture f(training_room);
    if (*key) open_window(f.world, key);
    test::run_frames(f.world, 2);
    const std::string save = save_text(f.world);
    const size_t lines = f.fake.journal.lines().size();
    EXPECT_FALSE(back_pressed(f.world)) << key;
    test::run_frames(f.world, 2);
    EXPECT_EQ(f.g->windowopened, key);
    EXPECT_EQ(save_text(f.world), save) << key;
    EXPECT_EQ(f.fake.journal.lines().size(), lines) << key;
  }
}

}  // namespace
}  // namespace cw
