/*
 * Plays through the lab by its button numbers and checks how recruits, materials and money move
 * between the stock, the tubes and a running modification. The state is kept in Game: windowopened
 * decides what a press means, materialchoosen holds the tubes with "na" for an empty one, and
 * heromodification holds what was consumed and how far the countdown is. The full order is
 * chamber, recruit and tubes, modify, countdown, outcome, done. Tests of the later steps skip the
 * earlier ones by filling heromodification and the temp fields by hand. Sounds, dialogs and
 * achievements are read back from the fake platform.
 */
#include "creation/metagen_lab.h"

#include <gtest/gtest.h>


#include "support/game_fixture.h"
#include "support/ui_helpers.h"
#include "ui/deco.h"
#include "ui/registry.h"
#include "ui/scroller.h"
#include "ui/tutorial.h"
#include "ui/widgets.h"

namespace cw {
namespace {

using test::GameFixture;

using test::row_of;

// The lab's "room" button of a function.
Button* button_of(World& w, double fn) { return test::room_button(w, fn); }

// The lab of a new game's stock, with "Hobo" hired.
struct Lab : GameFixture {
  // The true starts the lab without a running tutorial. Tests that need the tutorial build a
  // GameFixture with false instead.
  explicit Lab(PlatformKind kind = PlatformKind::Other) : GameFixture(metagen_lab, true, kind) {
    // The list opens with a heading and closes with an empty entry, so Hobo at index 1 is row 0 of
    // the recruit list.
    g->selectedrecruit = {"recruit name", "Hobo", ""};
  }
  // Calls the button's function directly, with no touch involved. It therefore works for a button
  // that is hidden or not in the room, which some tests use on purpose.
  void press(int fn) { metagen_button_function(world, fn); }
  // Taps the visible list row of record `fn`, as a finger would.
  void pick(double fn) {
    // A missing row ends this helper but not the test that called it, since a fatal assertion
    // returns from its own function alone.
    ScrollRow* r = row_of(world, fn);
    ASSERT_NE(r, nullptr) << "no row " << fn;
    r->released(world, 180, r->y);
  }
  int row(const char* name) const { return material_row(g->materialgrid, name); }
  // Returns a reference, so tests use it to set the stock as well as to read it. The name has to
  // be in the material grid.
  double& held(const char* name) { return g->materialgrid[static_cast<size_t>(row(name))].amount; }
  // Materials held plus those sitting in the tubes.
  double stock_and_tubes() const {
    // Moving a material between stock and tube leaves this sum as it was, which makes it the
    // measure for materials lost or made.
    double n = 0;
    for (const Material& m : g->materialgrid) n += m.amount;
    for (const std::string& t : g->materialchoosen) n += t != "na";
    return n;
  }
  // Needs the modify window open and the tube empty: a press on a filled tube gives its material
  // back and opens no list.
  void choose(int tube, const char* material) {
    press(kLabTube + tube);
    ASSERT_EQ(g->windowopened, "choosematerialmenu");
    pick(row(material));
  }
  void choose_recruit() {
    press(kLabRecruitSlot);
    ASSERT_EQ(g->windowopened, "chooserecruitmenu");
    pick(0);
  }
  void seconds(int n) { test::run_frames(world, n * kFps); }
};

TEST(LabPrice, FollowsTheMaterialsInTheTubes) {
  struct Case {
    std::array<std::string, 3> tubes;
    double price;
  };
  // The number of filled tubes sets the price, not their place or content: 1000 for one, and ten
  // times as much for each further one. Two Kernels count as two.
  const Case cases[] = {
      {{"na", "na", "na"}, 0},
      {{"Kernel", "na", "na"}, 1000},
      {{"na", "na", "Kernel"}, 1000},
      {{"Kernel", "Arcanite", "na"}, 10000},
      {{"Kernel", "Kernel", "Arcanite"}, 100000},
  };
  Game g;
  for (const Case& c : cases) {
    g.materialchoosen = c.tubes;
    EXPECT_EQ(modify_price(g), c.price) << c.tubes[0] << "," << c.tubes[1] << "," << c.tubes[2];
  }
}

TEST(LabPrice, EmptyingOneOfTwoTubesBringsThePriceBackToOneMaterial) {
  Lab lab;
  // The level is raised because a second tube is used below.
  lab.g->metagenlablevel = 2;
  lab.press(kLabChamber);
  lab.choose(0, "Kernel");
  lab.choose(1, "Metal Tray");
  EXPECT_EQ(modify_price(*lab.g), 10000);
  // The press puts the Metal Tray back into stock at once and the modify window stays open, so the
  // price falls from 10000 to 1000.
  lab.press(kLabTube + 1);
  EXPECT_EQ(lab.g->windowopened, "modifymenu");
  EXPECT_EQ(modify_price(*lab.g), 1000);
  EXPECT_EQ(lab.held("Metal Tray"), 1);
}

TEST(LabStock, ClosingTheModifyWindowGivesTheMaterialsBack) {
  Lab lab;
  lab.g->metagenlablevel = 2;
  lab.press(kLabChamber);
  lab.choose(0, "Kernel");
  lab.choose(1, "Wild Stalk");
  // A material leaves the stock when it is chosen, long before Modify is pressed. That is why each
  // way out of the window has to give it back.
  EXPECT_EQ(lab.held("Kernel"), 0);
  EXPECT_EQ(lab.held("Wild Stalk"), 0);
  lab.press(kLabClose);
  EXPECT_EQ(lab.g->windowopened, "");
  EXPECT_EQ(lab.held("Kernel"), 1);
  EXPECT_EQ(lab.held("Wild Stalk"), 1);
  EXPECT_EQ(lab.g->materialchoosen, (std::array<std::string, 3>{"na", "na", "na"}));
  EXPECT_EQ(lab.g->materialcounter, 0);
}

TEST(LabStock, MaterialsLeftInTheTubesComeBackWhenAChamberIsTapped) {
  Lab lab;
  lab.g->metagenlablevel = 3;
  // Two tubes are to hold the same material, which takes two of it in stock.
  lab.held("Kernel") = 2;
  lab.press(kLabChamber);
  lab.choose(0, "Kernel");
  lab.choose(1, "Kernel");
  lab.choose(2, "Sliced Potato");
  // Away to another screen and back: the tubes still hold them.
  lab.world.goto_screen(control_room);
  test::run_frames(lab.world, 2);
  lab.world.goto_screen(metagen_lab);
  test::run_frames(lab.world, 2);
  // Puts the game in the state under test: no window open, with the tubes still filled from the
  // earlier visit.
  lab.g->windowopened = "";
  EXPECT_EQ(lab.held("Kernel"), 0);
  // A different chamber from the one that was used, since the tubes are shared by the chambers.
  // They are emptied before the window opens.
  lab.press(kLabChamber + 2);
  EXPECT_EQ(lab.held("Kernel"), 2);
  EXPECT_EQ(lab.held("Sliced Potato"), 1);
  EXPECT_EQ(lab.g->recruitchoosen, "");
  lab.choose(0, "Kernel");
  // The price of a single material shows that the three old ones are gone from the tubes, not just
  // added to the stock again.
  EXPECT_EQ(modify_price(*lab.g), 1000);
}

TEST(LabStock, TheListsOfferOnlyWhatIsHeldAndTheirCloseKeepsTheTubeEmpty) {
  Lab lab;
  lab.press(kLabChamber);
  lab.press(kLabTube);
  EXPECT_EQ(lab.world.count<ScrollRow>(), 5);  // the five starting materials
  // Closing a list leads back to the modify window, while closing the modify window leads to the
  // room.
  lab.press(kLabClose);
  EXPECT_EQ(lab.g->windowopened, "modifymenu");
  EXPECT_EQ(lab.g->materialchoosen[0], "na");
  // Nothing held: the list is empty and says so.
  for (Material& m : lab.g->materialgrid) m.amount = 0;
  lab.press(kLabTube);
  EXPECT_EQ(lab.world.count<ScrollRow>(), 0);
  EXPECT_EQ(lab.world.first<Scroller>(), nullptr);
  lab.press(kLabClose);
  // Just the heading and the closing entry are left, which means nobody is hired.
  lab.g->selectedrecruit = {"recruit name", ""};
  lab.press(kLabRecruitSlot);
  EXPECT_EQ(lab.world.count<ScrollRow>(), 0);
}

TEST(LabStock, ARecruitListHoleKeepsItsPlaceInTheList) {
  Lab lab;
  // The empty entry in the middle is a hole. It gets no row but still counts, so Hobo is 0 and
  // Student is 2.
  lab.g->selectedrecruit = {"recruit name", "Hobo", "", "Student", ""};
  lab.press(kLabChamber);
  lab.press(kLabRecruitSlot);
  ASSERT_EQ(lab.world.count<ScrollRow>(), 2);
  EXPECT_EQ(row_of(lab.world, 2)->offsety, 100);
  lab.pick(2);
  EXPECT_EQ(lab.g->recruitchoosen, "Student");
  EXPECT_EQ(lab.g->windowopened, "modifymenu");
}

// Every way in and out of the tubes, in a long random order: nothing is
// lost or made, and the counter always matches the tubes.
TEST(LabStock, NothingIsLostOrDuplicatedWhateverThePlayerTaps) {
  Lab lab;
  lab.g->metagenlablevel = 3;
  lab.held("Kernel") = 3;
  // Taken before the first tap and compared after each step.
  const double total = lab.stock_and_tubes();
  Random& r = lab.world.random();
  int placed = 0;
  for (int step = 0; step < 2000; ++step) {
    Game& g = *lab.g;
    // Both ends can come up, so there are ten equally likely values and the limits below read as
    // shares of ten.
    const long roll = r.integer(0, 9);
    if (g.windowopened.empty()) {
      lab.press(kLabChamber + static_cast<int>(r.integer(0, 2)));
    } else if (g.windowopened == "modifymenu") {
      // Seven in ten taps go to a tube and two close the window properly. The last one drops the
      // window with the tubes still filled, so that a later chamber tap has to return them.
      if (roll < 7) lab.press(kLabTube + static_cast<int>(r.integer(0, 2)));
      else if (roll < 9) lab.press(kLabClose);
      else close_windows(lab.world);  // left by another window or screen
    } else if (roll < 8) {
      // The row numbers are gathered first and one is picked afterwards, because a pick closes the
      // list that is being walked.
      std::vector<double> rows;
      lab.world.each<ScrollRow>([&](ScrollRow& s) { rows.push_back(s.buttonfunction); });
      // With nothing in stock the list has no rows and the step does nothing. The list then stays
      // open until a roll of 8 or 9 closes it.
      if (!rows.empty()) lab.pick(rows[static_cast<size_t>(r.integer(0, static_cast<long>(rows.size()) - 1))]);
      placed += !rows.empty();
    } else {
      lab.press(kLabClose);
    }
    // Fatal, so the walk stops at the first wrong step and the number printed is the tap that
    // caused it.
    ASSERT_EQ(lab.stock_and_tubes(), total) << "step " << step;
    ASSERT_EQ(g.materialcounter, filled_tubes(g)) << "step " << step;
    for (const Material& m : g.materialgrid) ASSERT_GE(m.amount, 0);
  }
  EXPECT_GT(placed, 100);  // the walk did fill tubes, many times
}

TEST(LabModify, StartsOnlyWithARecruitAMaterialTheMoneyAndRoomInTheRoster) {
  struct Case {
    const char* what;
    bool recruit, material;
    double herobucks;
    size_t heroes;
  };
  // Each case lacks one condition and meets the others, so a refusal can be put down to that
  // condition. 999 is one short of the price for one material.
  const Case cases[] = {
      {"no material", true, false, 5000, 0},
      {"no recruit", false, true, 5000, 0},
      {"too few Hero Bucks", true, true, 999, 0},
      {"199 heroes", true, true, 5000, 199},
  };
  for (const Case& c : cases) {
    Lab lab;
    lab.g->herobucks = c.herobucks;
    // The roster ends with an empty row. Naming that row and adding a new empty one keeps this
    // true, so 199 heroes make 200 rows.
    for (size_t i = 0; i < c.heroes; ++i) {
      lab.g->hero.back().name = "H" + std::to_string(i);
      lab.g->hero.emplace_back();
    }
    lab.press(kLabChamber);
    if (c.recruit) lab.choose_recruit();
    if (c.material) lab.choose(0, "Insect Leg");
    lab.press(kLabModify);
    EXPECT_EQ(lab.g->windowopened, "modifymenu") << c.what;
    EXPECT_EQ(lab.g->herobucks, c.herobucks) << c.what;
    EXPECT_EQ(lab.g->heromodification.active, 0) << c.what;
    EXPECT_EQ(lab.journaled("sound play sndproceed"), 1) << c.what;
    // This sound belongs to a modification that goes ahead. The next test hears it once.
    EXPECT_EQ(lab.journaled("sound play snd_metagen_chamber_open"), 0) << c.what;
  }
}

TEST(LabModify, ConsumesTheSelectionAndShowsTheClosedChamberUntilTheOutcome) {
  Lab lab;
  lab.press(kLabChamber);
  lab.choose_recruit();
  lab.choose(0, "Insect Leg");
  lab.press(kLabModify);
  Game& g = *lab.g;
  // One material costs 1000 out of the 5000 a new game starts with.
  EXPECT_EQ(g.herobucks, 4000);
  EXPECT_EQ(g.heromodification.recruit, "Hobo");
  EXPECT_EQ(g.heromodification.materials, (std::array<std::string, 3>{"Insect Leg", "na", "na"}));
  EXPECT_EQ(g.heromodification.active, 1);
  EXPECT_EQ(g.heromodification.seconds, 3);
  // The tubes are empty because their content moved into heromodification, not back into stock.
  EXPECT_EQ(g.materialcounter, 0);
  // Hobo's entry is taken out, while the heading and the closing entry stay.
  EXPECT_EQ(g.selectedrecruit, (std::vector<std::string>{"recruit name", ""}));
  EXPECT_EQ(g.windowopened, "completedmodifymenu");
  EXPECT_EQ(lab.journaled("sound play snd_metagen_chamber_open"), 1);
  ASSERT_TRUE(g.armed(kTimerModification));

  // Both buttons are made together with the window and stay hidden while the countdown runs.
  Button* done = button_of(lab.world, kLabDone);
  Button* rename = button_of(lab.world, kLabRename);
  ASSERT_NE(done, nullptr);
  ASSERT_NE(rename, nullptr);
  // Visibility is brought up to date by a frame, so one has to pass before it is read.
  test::run_frames(lab.world, 1);
  EXPECT_FALSE(done->visible);
  EXPECT_FALSE(rename->visible);
  // Hidden buttons take no tap.
  test::tap(lab.world, done->x, done->y);
  EXPECT_EQ(g.windowopened, "completedmodifymenu");
  // A chamber tap during the countdown opens nothing and gives nothing back.
  close_windows(lab.world);
  lab.press(kLabChamber);
  EXPECT_EQ(g.windowopened, "");
  EXPECT_EQ(lab.held("Insect Leg"), 0);

  // Five seconds for a countdown of three, which leaves time for the outcome to be worked out.
  lab.seconds(5);
  EXPECT_EQ(g.heromodification.computed, 1);
  EXPECT_EQ(g.tempheroname, "Roach");
  // The same chamber tap that opened nothing during the countdown now brings the outcome window
  // back.
  lab.press(kLabChamber);
  ASSERT_EQ(g.windowopened, "completedmodifymenu");
  test::run_frames(lab.world, 1);
  EXPECT_TRUE(button_of(lab.world, kLabDone)->visible);
  EXPECT_TRUE(button_of(lab.world, kLabRename)->visible);
  // The material is spent for good. Opening the chamber again must not return it as it would one
  // left in a tube.
  EXPECT_EQ(lab.held("Insect Leg"), 0);
}

TEST(LabModify, ACountdownRestoredFromTheSaveCompletesAfterARestart) {
  Lab lab;
  Game& g = *lab.g;
  ASSERT_FALSE(g.armed(kTimerModification));  // start-up does not arm it
  // In order: recruit, materials, active, seconds left, computed. This one is running with three
  // seconds to go and has no outcome yet.
  g.heromodification = Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 3, 0};
  // Nothing is pressed here. The frames alone must notice the active modification and get its
  // countdown going.
  lab.seconds(6);
  EXPECT_EQ(g.heromodification.computed, 1);
  EXPECT_EQ(g.tempheroname, "Roach");
  EXPECT_EQ(g.tempherohealth, 8);
}

TEST(LabOutcome, TheNewHeroJoinsTheRosterWithDoneAndTheLabIsFreeAgain) {
  Lab lab;
  Game& g = *lab.g;
  lab.press(kLabChamber);
  lab.choose_recruit();
  lab.choose(0, "Insect Leg");
  lab.press(kLabModify);
  lab.seconds(5);
  lab.press(kLabDone);
  // The new hero goes in front of the closing empty row, so the roster has two rows and the hero
  // is at index 0.
  ASSERT_EQ(g.hero.size(), 2u);
  const HeroRecord& h = g.hero[0];
  EXPECT_EQ(h.name, "Roach");
  EXPECT_EQ(h.maxhealth, 8);
  EXPECT_EQ(h.maxenergy, 8);
  EXPECT_EQ(h.power, 6);
  EXPECT_EQ(h.fans, 0);
  EXPECT_EQ(h.previousjob, "Hobo");
  EXPECT_EQ(g.windowopened, "");
  // Done has to clear the name and the success mark along with the modification, or the next one
  // would start with the old outcome.
  EXPECT_EQ(lab_state(g), LabState::Free);
  EXPECT_EQ(g.tempheroname, "");
  EXPECT_EQ(g.modifysuccess, 0);
  lab.press(kLabChamber);
  EXPECT_EQ(g.windowopened, "modifymenu");
}

TEST(LabOutcome, ASecondHeroOfTheSameNameMustBeRenamedBeforeDone) {
  Lab lab;
  Game& g = *lab.g;
  // Names the closing row and adds a new one, which puts a Roach in the roster before the second
  // is finished.
  g.hero.back().name = "Roach";
  g.hero.emplace_back();
  // A finished modification: active, no seconds left, computed. With these values a chamber tap
  // opens the outcome window straight away.
  g.heromodification = Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 0, 1};
  g.tempheroname = g.tempdefaultheroname = "Roach";
  g.modifysuccess = 1;
  lab.press(kLabChamber);
  // Done is refused while the name is taken. It opens the rename dialog under a title of its own
  // and adds nobody.
  lab.press(kLabDone);
  EXPECT_EQ(lab.journaled("textinput open 1 \"Change Hero Name(Theres a hero with same name)\" \"\""), 1);
  EXPECT_EQ(g.windowopened, "completedmodifymenu");
  EXPECT_EQ(g.hero.size(), 2u);
  lab.fake.text_input.confirm_with("Roach II");
  // The dialog's answer is picked up by a frame, not by the confirmation itself.
  test::run_frames(lab.world, 1);
  EXPECT_EQ(g.tempheroname, "Roach II");
  lab.press(kLabDone);
  ASSERT_EQ(g.hero.size(), 3u);
  EXPECT_EQ(g.hero[1].name, "Roach II");
  // The catalogue name stays that of the recipe, so a renamed hero can still be traced to its hero
  // row.
  EXPECT_EQ(g.hero[1].cataloguename, "Roach");
}

TEST(LabOutcome, AFailureShowsNoRenameAndDoneAddsNobody) {
  Lab lab;
  Game& g = *lab.g;
  g.heromodification = Modification{"Hobo", {"Glittering Dust", "na", "na"}, 1, 0, 1};
  // A failure is marked by this text in the name field, with modifysuccess left at 0.
  g.tempheroname = "Modify Failed";
  lab.press(kLabChamber);
  ASSERT_EQ(g.windowopened, "completedmodifymenu");
  EXPECT_EQ(button_of(lab.world, kLabRename), nullptr);
  // There is no button to tap, so this calls its function directly. The function must refuse by
  // itself and open no dialog.
  lab.press(kLabRename);
  EXPECT_FALSE(lab.fake.text_input.is_open());
  lab.press(kLabDone);
  // The one row is the closing empty row.
  EXPECT_EQ(g.hero.size(), 1u);
  EXPECT_EQ(lab_state(g), LabState::Free);
  EXPECT_EQ(g.tempheroname, "");
}

TEST(LabOutcome, DoneResumesTheTutorialAfterASecond) {
  // The false keeps the tutorial running, which this test needs.
  GameFixture f(metagen_lab, false);
  Game& g = *f.g;
  Tutorial* t = f.world.first<Tutorial>();
  ASSERT_NE(t, nullptr);
  t->tutorialx = 5;
  t->tutorialpause = 1;
  g.heromodification = Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 0, 1};
  g.tempheroname = "Modify Failed";
  open_window(f.world, "completedmodifymenu");
  metagen_button_function(f.world, kLabDone);
  // The pause is still on right after Done and is lifted about a second later, hence the extra
  // frame below.
  EXPECT_EQ(t->tutorialpause, 1);
  test::run_frames(f.world, kFps + 1);
  EXPECT_EQ(t->tutorialpause, 0);
}

TEST(LabRename, RepliesAreCheckedForLengthEmptinessAndNamesInUse) {
  struct Case {
    bool confirmed;
    const char* text;
    const char* name;      // tempheroname afterwards
    const char* reopened;  // the title opened again, "" for none
  };
  // Twelve characters are the limit, counted as characters and not as bytes. A name that is too
  // long or taken opens the dialog again with the reason as its title, while an empty or cancelled
  // reply just keeps the old name.
  const Case cases[] = {
      {true, "Cockroach", "Cockroach", ""},
      {true, "TwelveChars!", "TwelveChars!", ""},
      {true, "ÄÖÜäöüßÄÖÜäö", "ÄÖÜäöüßÄÖÜäö", ""},  // 12 characters, 24 bytes
      {true, "ThirteenChars", "Roach", kRenameTooLong},
      {true, "", "Roach", ""},
      {true, "Moss Thing", "Roach", kRenameTaken},
      {false, "Cockroach", "Roach", ""},
  };
  for (const Case& c : cases) {
    Lab lab;
    Game& g = *lab.g;
    // Puts the name used by the "taken" case into the roster, in front of a new closing row.
    g.hero.back().name = "Moss Thing";
    g.hero.emplace_back();
    g.heromodification = Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 0, 1};
    g.tempheroname = g.tempdefaultheroname = "Roach";
    g.modifysuccess = 1;
    lab.press(kLabChamber);
    test::run_frames(lab.world, 1);
    lab.press(kLabRename);
    ASSERT_EQ(lab.journaled("textinput open 1 \"Change Hero Name\" \"\""), 1);
    if (c.confirmed) lab.fake.text_input.confirm_with(c.text);
    else lab.fake.text_input.cancel();
    test::run_frames(lab.world, 1);
    EXPECT_EQ(g.tempheroname, c.name) << c.text;
    const bool reopened = *c.reopened != 0;
    EXPECT_EQ(lab.fake.text_input.is_open(), reopened) << c.text;
    if (reopened) {
      EXPECT_EQ(lab.fake.text_input.title(), c.reopened) << c.text;
    }
  }
}

TEST(LabRename, OnlyTheRememberedRequestIsAnsweredAndOnlyInTheWindow) {
  Lab lab;
  Game& g = *lab.g;
  g.heromodification = Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 0, 1};
  g.tempheroname = g.tempdefaultheroname = "Roach";
  g.modifysuccess = 1;
  lab.press(kLabChamber);
  lab.press(kLabRename);
  // The open request's number is kept in tempname. A reply with another number is dropped even
  // though the right window is open.
  rename_reply(lab.world, TextInputReply{"99", true, "Stranger"});
  EXPECT_EQ(g.tempheroname, "Roach");
  // The window was left: the answer is not for it any more.
  g.windowopened = "modifymenu";
  // This time the number is right and the window is wrong, so the two conditions are tested apart.
  rename_reply(lab.world, TextInputReply{g.tempname, true, "Late"});
  EXPECT_EQ(g.tempheroname, "Roach");
}

TEST(LabRename, TheDialogGoesWithItsWindowAndTheNameIsAskedForAgainWhenItOpens) {
  Lab lab;
  Game& g = *lab.g;
  g.heromodification = Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 0, 1};
  g.tempheroname = g.tempdefaultheroname = "Roach";
  g.modifysuccess = 1;
  // Left for the room, and given way to the away report on a return from
  // the background: either way the dialog goes with the window.
  for (const bool trip : {false, true}) {
    SCOPED_TRACE(trip ? "a trip to the background" : "the window closed");
    lab.press(kLabChamber);
    test::run_frames(lab.world, 2);
    lab.press(kLabRename);
    ASSERT_TRUE(lab.fake.text_input.is_open());
    if (trip) {
      // A return reloads the last save, so the finished modification has to be in it to be there
      // afterwards.
      g.save_game();
      lab.fake.life.report_resumed();
      test::run_frames(lab.world, 2);
      EXPECT_EQ(g.windowopened, "offlinereport");
    } else {
      close_windows(lab.world);
      test::run_frames(lab.world, 1);
    }
    EXPECT_FALSE(lab.fake.text_input.is_open());
    // An empty tempname means that no reply is awaited, so a late one finds no request to match.
    EXPECT_EQ(g.tempname, "");
    close_windows(lab.world);
    // Clears what the away report left, so that the next chamber tap starts from the plain room.
    g.offlinereportcheck = 0;
    test::run_frames(lab.world, 1);
  }
  // Opened again, a rename asked for now is answered as ever.
  lab.press(kLabChamber);
  test::run_frames(lab.world, 2);
  EXPECT_EQ(g.windowopened, "completedmodifymenu");
  EXPECT_EQ(g.tempheroname, "Roach");
  lab.press(kLabRename);
  lab.fake.text_input.confirm_with("Cocky");
  test::run_frames(lab.world, 1);
  EXPECT_EQ(g.tempheroname, "Cocky");
}

TEST(LabAchievements, DiscoveryReportsByPlatformAndThreshold) {
  struct Case {
    PlatformKind kind;
    int discovered;
    bool login;
    std::vector<std::string> lines;
  };
  // Builds the journal line that one achievement post leaves behind.
  const auto post = [](const char* id) { return std::string("achievements post \"") + id + "\" 100"; };
  std::vector<std::string> all_ios;
  for (int n = 10; n <= 90; n += 10) all_ios.push_back(post(("Discover" + std::to_string(n) + "Heroes").c_str()));
  all_ios.push_back(post("Discover100Heroes"));
  all_ios.push_back(post("Discover110Heroes"));
  // Expected with all 124 heroes of the catalogue discovered.
  all_ios.push_back(post("Discover210Heroes"));
  // Every threshold reached is posted, not just the newest: 29 discovered gives both 10 and 20.
  // Without a login, or on the Other platform, nothing is posted.
  const Case cases[] = {
      {PlatformKind::IOS, 9, true, {}},
      {PlatformKind::IOS, 10, true, {post("Discover10Heroes")}},
      {PlatformKind::IOS, 29, true, {post("Discover10Heroes"), post("Discover20Heroes")}},
      {PlatformKind::IOS, 124, true, all_ios},
      {PlatformKind::IOS, 50, false, {}},
      {PlatformKind::Other, 50, true, {}},
  };
  for (const Case& c : cases) {
    Lab lab(c.kind);
    if (c.login) lab.fake.achievements.login();
    for (int i = 0; i < c.discovered; ++i) lab.g->herocombinationgrid[static_cast<size_t>(i)].discovered = 1;
    // Remembers where the journal stands, so that lines from the start of the game are left out of
    // the comparison.
    const size_t before = lab.fake.journal.lines().size();
    hero_discovered(lab.world);
    std::vector<std::string> calls;
    for (size_t i = before; i < lab.fake.journal.lines().size(); ++i)
      if (lab.fake.journal.lines()[i].rfind("achievements", 0) == 0) calls.push_back(lab.fake.journal.lines()[i]);
    EXPECT_EQ(calls, c.lines) << c.discovered;
  }
}

TEST(LabAchievements, AndroidAdvancesEachOfTwelveOnlyForANewDiscovery) {
  Lab lab(PlatformKind::Android);
  lab.fake.achievements.login();
  auto increments = [&] {
    // Counts increments by one step, which are the lines that end in " 1".
    return std::count_if(lab.fake.journal.lines().begin(), lab.fake.journal.lines().end(), [](const std::string& l) {
      return l.rfind("achievements increment", 0) == 0 && l.size() > 3 && l.substr(l.size() - 2) == " 1";
    });
  };
  lab.g->tempheroname = "Roach";
  // The second argument tells whether the hero is newly discovered. With false the outcome is
  // still handled but no achievement moves.
  after_modify_calculate(lab.world, false);
  EXPECT_EQ(increments(), 0);
  after_modify_calculate(lab.world, true);
  EXPECT_EQ(increments(), 12);
}

TEST(LabAchievements, TheOutcomeReportsOnlyTheFirstTimeAHeroIsMade) {
  Lab lab(PlatformKind::IOS);
  lab.fake.achievements.login();
  Game& g = *lab.g;
  // Marks nine heroes, rows 1 to 9, as discovered. Roach then makes the tenth and reaches the
  // first threshold.
  for (int i = 1; i < 10; ++i) g.herocombinationgrid[static_cast<size_t>(i)].discovered = 1;
  g.heromodification = Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 0, 1};
  modification_outcome(lab.world);
  EXPECT_EQ(lab.journaled("achievements post \"Discover10Heroes\" 100"), 1);
  modification_outcome(lab.world);  // Roach again: nothing new
  EXPECT_EQ(lab.journaled("achievements post \"Discover10Heroes\" 100"), 1);
}

TEST(LabOutcome, SoundsAndMusicFollowTheOutcome) {
  Lab lab;
  Game& g = *lab.g;
  int success = 0, fail = 0;
  for (int i = 0; i < 40; ++i) {
    // Odd turns succeed and even ones fail, which gives 20 of each over 40 turns.
    g.tempheroname = i % 2 ? "Roach" : "Modify Failed";
    after_modify_calculate(lab.world, false);
  }
  for (const std::string& l : lab.fake.journal.lines()) {
    success += l == "sound play snd_modify_success_1" || l == "sound play snd_modify_success_2";
    fail += l == "sound play snd_modify_fail_1" || l == "sound play snd_modify_fail_2";
  }
  EXPECT_EQ(success, 20);
  EXPECT_EQ(fail, 20);
  // Both variants have to turn up among the 20 successes, so the choice between them cannot be
  // fixed.
  EXPECT_GT(lab.journaled("sound play snd_modify_success_1"), 0);
  EXPECT_GT(lab.journaled("sound play snd_modify_success_2"), 0);
  g.soundtoggle = 0;
  g.musictoggle = 0;
  // With sound and music both off, the call must not add a single line to the journal.
  const size_t before = lab.fake.journal.lines().size();
  after_modify_calculate(lab.world, false);
  EXPECT_EQ(lab.fake.journal.lines().size(), before);
}

TEST(LabScreen, UpgradeIsLockedDuringTheTutorialAndTheRoomGrowsWithItsLevel) {
  {
    GameFixture f(metagen_lab, false);
    // More than enough crystals for the upgrade, so the tutorial is the one thing that stands in
    // the way.
    f.g->heroiccrystals = 1000;
    metagen_button_function(f.world, kLabUpgradeButton);
    EXPECT_EQ(f.g->windowopened, "");
  }
  Lab lab;
  Game& g = *lab.g;
  // Exactly the cost of both upgrades: 200 for level 2, which leaves 300, and 300 for level 3,
  // which leaves 0.
  g.heroiccrystals = 500;
  EXPECT_EQ(lab.world.count<Deco>(), 2);
  lab.press(kLabUpgradeButton);
  ASSERT_EQ(g.windowopened, "metagenupgrade");
  lab.press(kLabUpgrade);
  EXPECT_EQ(g.metagenlablevel, 2);
  EXPECT_EQ(g.heroiccrystals, 300);
  EXPECT_EQ(g.windowopened, "");
  g.upgradeindex = -1;
  lab.press(kLabUpgradeButton);
  lab.press(kLabUpgrade);
  EXPECT_EQ(g.metagenlablevel, 3);
  EXPECT_EQ(g.heroiccrystals, 0);
  // Level 3 is the last, so the upgrade button leaves the room.
  EXPECT_EQ(button_of(lab.world, kLabUpgradeButton), nullptr);
  EXPECT_EQ(lab.world.count<StationaryDeco>(), 2);
  EXPECT_EQ(lab.world.count<Deco>(), 2);
  // The place of a chamber depends on the lab's level as well as its number, so the buttons have
  // to move with an upgrade.
  EXPECT_EQ(button_of(lab.world, kLabChamber + 1)->x, chamber_place(3, 1).x);
  EXPECT_EQ(button_of(lab.world, kLabChamber + 1)->y, chamber_place(3, 1).y);
  // Three tubes at level 3.
  lab.press(kLabChamber);
  EXPECT_NE(button_of(lab.world, kLabTube + 2), nullptr);
}

}  // namespace
}  // namespace cw
