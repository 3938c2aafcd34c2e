#include "ui/tutorial.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "ui/layout.h"
#include "ui/widgets.h"

namespace cw {
namespace {

class TutorialTest : public ::testing::Test {
 protected:
  test::GameFixture f{control_room, false};
  World& w = f.world;
  Tutorial* t() { return w.first<Tutorial>(); }
  void tap_nav(int fn) {
    Button* b = w.get_as<Button>(f.g->uibutton[static_cast<size_t>(fn)]);
    ASSERT_NE(b, nullptr);
    test::tap(w, b->x, b->y);
  }
  // Dismisses lines until the tutorial waits.
  void finish_stage_text() {
    for (int i = 0; i < 20 && t() && t()->tutorialpause == 0; ++i) test::tap(w, 180, 300);
  }
  bool arrow_drawn() {
    f.fake.null_canvas.pictures.clear();
    test::run_frames(w, 1);
    PictureId arrow = picture_id(w, "tutorial_arrow");
    for (auto& p : f.fake.null_canvas.pictures)
      if (p.id == arrow) return true;
    return false;
  }
};

TEST_F(TutorialTest, ANewGameGetsATutorialThatAdvancesALineARelease) {
  ASSERT_NE(t(), nullptr);
  EXPECT_EQ(t()->tutoriallength, 5);
  for (int line = 1; line < 5; ++line) {
    test::tap(w, 180, 300);
    EXPECT_EQ(t()->tutorialy, line);
    EXPECT_EQ(t()->tutorialpause, 0);
  }
  test::tap(w, 180, 300);
  EXPECT_EQ(t()->tutorialpause, 1);
  EXPECT_EQ(t()->tutorialx, 1);
  EXPECT_EQ(t()->tutorialy, 0);
  EXPECT_EQ(t()->tutoriallength, 2);
}

TEST_F(TutorialTest, TheReleaseThatEndsAStageDoesNotAlsoPressTheButtonItLandsOn) {
  for (int i = 0; i < 4; ++i) test::tap(w, 180, 300);
  tap_nav(kUiGoRecruitment);  // dismisses the fifth line only
  EXPECT_EQ(t()->tutorialpause, 1);
  test::run_frames(w, 30);
  EXPECT_EQ(w.screen(), control_room);
  tap_nav(kUiGoRecruitment);  // now it moves there and resumes on stage 1's first line
  test::run_frames(w, 30);
  EXPECT_EQ(w.screen(), recruitment_room);
  EXPECT_EQ(t()->tutorialpause, 0);
  EXPECT_EQ(t()->tutorialx, 1);
  EXPECT_EQ(t()->tutorialy, 0);
}

TEST_F(TutorialTest, OnlyTheButtonTheStagePointsAtActsAndNeverTheShop) {
  finish_stage_text();  // waiting at stage 1 for the Recruitment Room
  for (int fn : {kUiGoLab, kUiGoTraining, kUiGoShop, kUiGoControl}) {
    tap_nav(fn);
    test::run_frames(w, 30);
    EXPECT_EQ(w.screen(), control_room) << fn;
    EXPECT_EQ(t()->tutorialpause, 1) << fn;
  }
  EXPECT_EQ(f.journaled("sound play snd_room_transition"), 0);
}

TEST_F(TutorialTest, TheArrowPointsAtTheButtonUnlessItsScreenIsShowing) {
  finish_stage_text();
  EXPECT_TRUE(arrow_drawn());
  // Stage 7 waits for the Control Room, which is showing: no arrow, and the
  // button resumes the tutorial without a screen change.
  t()->tutorialx = t()->tutorialheight = 7;
  t()->tutoriallength = 9;
  EXPECT_FALSE(arrow_drawn());
  tap_nav(kUiGoControl);
  EXPECT_EQ(t()->tutorialpause, 0);
  EXPECT_EQ(w.first<Transition>(), nullptr);
}

TEST_F(TutorialTest, TheArrowIsNeverDrawnOverAWindow) {
  finish_stage_text();
  ASSERT_TRUE(arrow_drawn());
  open_window(w, "settings");
  EXPECT_FALSE(arrow_drawn());
  close_windows(w);
  EXPECT_TRUE(arrow_drawn());
}

TEST_F(TutorialTest, TheTapCueShowsOnceEachLineHasStoodAMoment) {
  test::run_frames(w, 1);
  for (int line = 0; line < 3; ++line) {
    EXPECT_FALSE(t()->cue_showing(w)) << "line " << line << " has only just appeared";
    test::run_frames(w, kTutorialCueDelay);
    EXPECT_TRUE(t()->cue_showing(w)) << "line " << line;
    test::tap(w, 180, 300);
  }
  // Waiting for the player between stages there is no line and no cue.
  finish_stage_text();
  test::run_frames(w, 2 * kTutorialCueDelay);
  EXPECT_FALSE(t()->cue_showing(w));
}

TEST_F(TutorialTest, TheOneSecondResumeAndTheEnd) {
  finish_stage_text();
  t()->resume_in_a_second();
  test::run_frames(w, kFps - 1);
  EXPECT_EQ(t()->tutorialpause, 1);
  test::run_frames(w, 1);
  EXPECT_EQ(t()->tutorialpause, 0);
  // Jump to the last stage: its last release ends the tutorial for good.
  t()->tutorialx = t()->tutorialheight = 7;
  t()->tutoriallength = 9;
  t()->tutorialy = 8;
  test::tap(w, 180, 300);
  EXPECT_EQ(f.g->tutorialcompleted, 1);
  test::run_frames(w, 2);
  EXPECT_EQ(w.first<Tutorial>(), nullptr);
}

TEST_F(TutorialTest, TheOverlayHidesDuringAScreenChange) {
  f.fake.null_canvas.pictures.clear();
  test::run_frames(w, 2);
  PictureId guide = picture_id(w, "tutorial_guide");
  auto guide_drawn = [&] {
    for (auto& p : f.fake.null_canvas.pictures)
      if (p.id == guide) return true;
    return false;
  };
  EXPECT_TRUE(guide_drawn());
  w.spawn<Transition>();
  f.fake.null_canvas.pictures.clear();
  test::run_frames(w, 1);
  EXPECT_FALSE(guide_drawn());
}

TEST(TutorialMarkers, ShowOnlyOverFiguresThePlayerCanUse) {
  struct Case {
    int screen;
    const char* marker;
    int during, after;  // markers drawn while the tutorial runs, and once it is done
    bool applicants = false;  // the first recruiter has applicants waiting
  };
  // The city map and the trainers are locked during the tutorial; the
  // recruiter and the lab's chambers are part of the lesson. Applicants
  // wait without a marker outside the hiring lesson, and the upgrade
  // buttons, which do nothing while the guide leads, are not there.
  const Case cases[] = {{control_room, "pointer", 0, 1},
                        {training_room, "pointer", 0, 1},
                        {recruitment_room, "marker_tap", 1, 1},
                        {metagen_lab, "marker_tap", 3, 3},
                        {recruitment_room, "marker_exclaim", 0, 1, true},
                        {recruitment_room, "button_upgrade_small", 0, 1},
                        {metagen_lab, "button_upgrade_small", 0, 1},
                        {training_room, "button_upgrade_small", 0, 1}};
  for (const Case& c : cases) {
    for (bool done : {false, true}) {
      test::GameFixture f(c.screen, done);
      if (c.applicants) {
        f.g->recruitmenttimer[0] = {1, 0};
        f.g->recruitfound[0] = {"Hobo", "Hobo", ""};
      }
      f.fake.null_canvas.pictures.clear();
      test::run_frames(f.world, 1);
      const PictureId marker = picture_id(f.world, c.marker);
      int drawn = 0;
      for (const auto& p : f.fake.null_canvas.pictures) drawn += p.id == marker;
      EXPECT_EQ(drawn, done ? c.after : c.during) << c.marker << " on screen " << c.screen
                                                  << (done ? " after" : " during") << " the tutorial";
    }
  }
}

}  // namespace
}  // namespace cw
