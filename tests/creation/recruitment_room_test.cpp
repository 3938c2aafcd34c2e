/*
 * Drives the recruitment room through its numbered buttons in a faked game, then checks the game
 * state in g, the sound journal and what was drawn. A tier moves from idle to searching to ready
 * and back to idle, told by its pair in recruitmenttimer together with the names in recruitfound.
 * Tapping button 10 + tier selects the tier and leads to the search popup when it is idle, or to
 * the hire window when applicants wait. Each test builds its own Room, several per test where
 * cases are looped, so no state carries over. Most steps depend on the one before, because an open
 * popup or window decides which buttons respond.
 */
#include "creation/recruitment_room.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/ui_helpers.h"
#include "ui/deco.h"
#include "ui/registry.h"
#include "ui/tutorial.h"
#include "ui/widgets.h"

namespace cw {
namespace {

using test::room_button;
using test::room_buttons;

// The recruitment room with the tutorial done (or not), drawing off unless
// a test looks at what is drawn.
struct Room : test::GameFixture {
  explicit Room(bool tutorial_done = true) : GameFixture(recruitment_room, tutorial_done) {}

  // Taps the room button of a function where it stands.
  void press(double fn) {
    // The button is looked up afresh on each press, so one that has moved is tapped at its new
    // place. A failed ASSERT leaves only this helper, and the calling test runs on.
    Button* b = room_button(world, fn);
    ASSERT_NE(b, nullptr) << "no room button " << fn;
    test::tap(world, b->x, b->y);
  }
  // Tier `tier` holds three applicants, as a finished search leaves it.
  void ready(int tier, std::array<std::string, 3> names = {"Hobo", "Bum", "Bum"},
             std::array<double, 3> prices = {50, 55, 60}) {
    // The pair {1, 0} alone does not make a tier ready: with three empty names it still counts as
    // a search whose draw is due. At least one name must be filled.
    const size_t t = static_cast<size_t>(tier);
    g->recruitmenttimer[t] = {1, 0};
    g->recruitfound[t] = names;
    g->recruitcost[t] = prices;
  }
  // The tier is made ready before the tap, since an idle one would open the search popup instead.
  // The tap also sets the selected tier and starts at slot 0.
  void open_hire_window(int tier) {
    ready(tier);
    press(10 + tier);
    ASSERT_EQ(g->windowopened, "selectrecruitmenu");
  }
  // Counts music and ambience too. The result is meant as a starting position for sounds_since,
  // which numbers the lines in the same way.
  size_t sounds() const {
    size_t n = 0;
    for (const auto& l : fake.journal.lines()) n += l.rfind("sound play", 0) == 0;
    return n;
  }
  // Sound lines played since `from`, in order, music and ambience aside.
  std::vector<std::string> sounds_since(size_t from) const {
    std::vector<std::string> out;
    size_t n = 0;
    for (const auto& l : fake.journal.lines()) {
      if (l.rfind("sound play", 0) != 0) continue;
      // n++ stands first so that it advances for every sound line, including the music and
      // ambience dropped afterwards; otherwise the positions would drift from those of sounds().
      // The substr(11) below cuts the ten characters of "sound play" and the separator after them.
      if (n++ >= from && l.find("bgm_") == std::string::npos && l.find("amb_") == std::string::npos)
        out.push_back(l.substr(11));
    }
    return out;
  }
};

// Tier t has a recruiter only when t is below the room level: level 2 gives buttons 10 and 11 but
// not 12.
TEST(RecruitmentSpawn, EachLevelHasItsRecruitersInPlaceAndTheUpgradeButtonBelowThree) {
  for (int level = 1; level <= 3; ++level) {
    Room room;
    room.g->recruitroomlevel = level;
    recruitment_buttons_spawn(room.world);
    for (int tier = 0; tier < 3; ++tier) {
      Button* r = room_button(room.world, 10 + tier);
      ASSERT_EQ(r != nullptr, tier < level) << "level " << level << " tier " << tier;
      if (!r) continue;
      // uibutton is indexed by function number and must hold the id of the live button.
      EXPECT_EQ(room.g->uibutton[static_cast<size_t>(10 + tier)], r->id());
      EXPECT_EQ(r->x, recruiter_place(level, tier).x);
      EXPECT_EQ(r->y, recruiter_place(level, tier).y);
    }
    EXPECT_EQ(room_buttons(room.world, 9), level < 3 ? 1 : 0) << "level " << level;
    // The figures do not depend on the level, so the counts are the same for all three rounds.
    EXPECT_EQ(room.world.count<Deco>(), 3);
    EXPECT_EQ(room.world.count<StationaryDeco>(), 1);
  }
}

TEST(RecruitmentSpawn, RunningAgainMovesTheButtonsItHasAndLeavesTheFiguresAlone) {
  Room room;
  // The room already has its buttons here, before the explicit spawn call below, which makes that
  // call a repeat.
  const ObjectId first = room.g->uibutton[10];
  std::vector<ObjectId> walkers;
  room.world.each<Deco>([&](Deco& d) { walkers.push_back(d.id()); });
  room.g->recruitroomlevel = 2;
  recruitment_buttons_spawn(room.world);
  // The same id at a new position shows that the button was moved, not destroyed and made again.
  EXPECT_EQ(room.g->uibutton[10], first);
  EXPECT_EQ(room.world.get_as<Button>(first)->x, recruiter_place(2, 0).x);
  EXPECT_EQ(room_buttons(room.world, 10), 1);
  std::vector<ObjectId> after;
  room.world.each<Deco>([&](Deco& d) { after.push_back(d.id()); });
  // Comparing ids as well as the number catches figures that were replaced by an equal count of
  // new ones.
  EXPECT_EQ(after, walkers);
  EXPECT_EQ(room.world.count<StationaryDeco>(), 1);
}

TEST(RecruitmentSearch, TheSearchCostsExactlyItsPriceAndYieldsAtTheSixthTick) {
  Room room;
  // Exactly the price of a tier 0 search, so the balance must end at 0, and a check demanding more
  // than the price would fail here.
  room.g->herobucks = 100;
  room.press(10);
  MiniWindow* mini = room.world.first<MiniWindow>();
  ASSERT_NE(mini, nullptr);
  EXPECT_EQ(mini->minitext, "100");
  room.press(18);
  EXPECT_FALSE(popup_open(room.world));
  EXPECT_EQ(room.g->herobucks, 0);
  EXPECT_EQ(tier_state(*room.g, 0), TierState::Searching);
  // The countdown starts at 5 and drops by one each second, so five seconds bring it to 0 with the
  // names still empty. The draw happens on the following tick.
  test::run_frames(room.world, 5 * kFps);
  EXPECT_EQ(room.g->recruitfound[0][0], "") << "drawn before the sixth tick";
  EXPECT_EQ(room.g->recruitmenttimer[0][1], 0);
  test::run_frames(room.world, kFps);
  EXPECT_EQ(tier_state(*room.g, 0), TierState::Ready);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_NE(room.g->recruitfound[0][static_cast<size_t>(slot)], "");
    EXPECT_GE(room.g->recruitcost[0][static_cast<size_t>(slot)], 50);
  }
}

TEST(RecruitmentSearch, ShortOfTheCostThePopupStaysAndNothingIsPaid) {
  Room room;
  // One below the price of 100, the closest balance that must be refused.
  room.g->herobucks = 99;
  room.press(10);
  const size_t before = room.sounds();
  room.press(18);
  EXPECT_TRUE(popup_open(room.world));
  EXPECT_EQ(room.g->herobucks, 99);
  EXPECT_EQ(tier_state(*room.g, 0), TierState::Idle);
  // The button sound comes before the check of the balance has any effect, so it is heard on a
  // refusal too.
  EXPECT_EQ(room.sounds_since(before), std::vector<std::string>{"sndproceed"});
  room.press(19);
  EXPECT_FALSE(popup_open(room.world));
}

TEST(RecruitmentSearch, EachTierOpensThePopupWithItsOwnCost) {
  Room room;
  room.g->recruitroomlevel = 3;
  recruitment_buttons_spawn(room.world);
  for (int tier = 0; tier < 3; ++tier) {
    room.press(10 + tier);
    MiniWindow* mini = room.world.first<MiniWindow>();
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->minitext, number_text(room.g->searchcost[static_cast<size_t>(tier)]));
    EXPECT_EQ(room.g->tierselect, tier);
    // The popup must be closed before the next round, because an open one ignores the recruiter
    // buttons.
    room.press(19);
  }
}

TEST(RecruitmentHandler, ThePopupAnswersAloneAndOnlyWhileOpen) {
  Room room;
  room.g->herobucks = 5000;
  // Closed: "Search" and "Return" do nothing and play nothing.
  size_t before = room.sounds();
  // The handler is called directly, without a tap, so that its own check of the popup is tested
  // and not merely whether a button can be reached.
  recruitment_button_function(room.world, 18);
  recruitment_button_function(room.world, 19);
  EXPECT_EQ(room.sounds_since(before), std::vector<std::string>{});
  EXPECT_EQ(room.g->herobucks, 5000);
  // Open: the recruiters, the upgrade button and close are ignored.
  room.press(10);
  before = room.sounds();
  for (int fn : {8, 9, 10, 16, 17}) recruitment_button_function(room.world, fn);
  EXPECT_EQ(room.sounds_since(before), std::vector<std::string>{});
  EXPECT_TRUE(popup_open(room.world));
  EXPECT_EQ(room.g->windowopened, "");
}

TEST(RecruitmentHandler, TheRecruiterSpeaksWheneverNoWindowIsOpen) {
  Room room;
  room.g->recruitmenttimer[0] = {1, 3};  // searching
  size_t before = room.sounds();
  room.press(10);
  // The voice plays although a searching tier opens neither popup nor window, so the sound does
  // not depend on the tier's state.
  EXPECT_EQ(room.sounds_since(before), std::vector<std::string>{"snd_recruitment_recruiter_1"});
  EXPECT_FALSE(popup_open(room.world));
  EXPECT_EQ(room.g->windowopened, "");
  // Behind an open window it stays silent.
  open_window(room.world, "recruitupgrade");
  before = room.sounds();
  recruitment_button_function(room.world, 10);
  EXPECT_EQ(room.sounds_since(before), std::vector<std::string>{});
}

TEST(RecruitmentHire, HiringPaysAppendsAndTheLastHireMakesTheTierIdle) {
  Room room;
  room.g->herobucks = 1000;
  room.open_hire_window(0);
  EXPECT_EQ(room.g->gameindex, 0);
  room.press(16);
  EXPECT_EQ(room.g->herobucks, 950);
  // The list starts with the entry "recruit name", so its size is the number of recruits plus one.
  EXPECT_EQ(room.g->selectedrecruit, (std::vector<std::string>{"recruit name", "Hobo"}));
  // A hired slot is marked by an empty name and a price of 0. The other slots keep their
  // positions, so gameindex still points at the same applicants.
  EXPECT_EQ(room.g->recruitfound[0][0], "");
  EXPECT_EQ(room.g->recruitcost[0][0], 0);
  EXPECT_EQ(room.g->windowopened, "selectrecruitmenu") << "the window stays open";
  // Hiring the hired slot again does nothing.
  room.press(16);
  EXPECT_EQ(room.g->selectedrecruit.size(), 2u);
  room.press(15);
  room.press(16);
  EXPECT_EQ(tier_state(*room.g, 0), TierState::Ready) << "one applicant still waits";
  room.press(15);
  room.press(16);
  EXPECT_EQ(room.g->selectedrecruit, (std::vector<std::string>{"recruit name", "Hobo", "Bum", "Bum"}));
  EXPECT_EQ(room.g->herobucks, 1000 - 50 - 55 - 60);
  // Emptying the last name is not enough: with the timer left at {1, 0} the tier would read as
  // searching and draw again. The last hire has to reset the timer as well.
  EXPECT_EQ(tier_state(*room.g, 0), TierState::Idle);
}

TEST(RecruitmentHire, NothingIsHiredWhenShortOfThePriceOrWhenTheListIsFull) {
  struct Case {
    const char* what;
    double herobucks;
    size_t list_length;
  };
  // list_length includes the leading entry, so length 1 means no recruits and the full length of
  // 50 means 49 recruits.
  const Case cases[] = {
      {"short by one", 49, 1},
      {"list full", 5000, 50},
  };
  for (const Case& c : cases) {
    Room room;
    room.g->herobucks = c.herobucks;
    room.g->selectedrecruit.resize(c.list_length, "Bum");
    room.open_hire_window(0);
    room.g->recruitcost[0][0] = 50;
    const size_t before = room.sounds();
    room.press(16);
    // The button sound is the only effect of a refusal, whichever of the two reasons applies.
    EXPECT_EQ(room.sounds_since(before), std::vector<std::string>{"sndproceed"}) << c.what;
    EXPECT_EQ(room.g->selectedrecruit.size(), c.list_length) << c.what;
    EXPECT_EQ(room.g->herobucks, c.herobucks) << c.what;
    EXPECT_EQ(room.g->recruitfound[0][0], "Hobo") << c.what;
  }
}

TEST(RecruitmentHire, TheLastPlaceOfTheListCanStillBeFilled) {
  Room room;
  // One entry below the limit of 50: the hire must succeed and bring the list exactly to 50.
  room.g->selectedrecruit.resize(49, "Bum");
  room.open_hire_window(0);
  room.press(16);
  EXPECT_EQ(room.g->selectedrecruit.size(), 50u);
  EXPECT_EQ(room.g->selectedrecruit.back(), "Hobo");
}

TEST(RecruitmentHire, TheArrowsStepThroughTheThreeSlotsWithoutWrapping) {
  Room room;
  room.open_hire_window(0);
  const int sequence[] = {14, 15, 15, 15, 14, 14, 14};
  // Starting from slot 0, the first step back stays at 0, three steps forward give 1, 2, 2, and
  // three back give 1, 0, 0. The arrow sound plays even when the index cannot move.
  const double expected[] = {0, 1, 2, 2, 1, 0, 0};
  for (size_t i = 0; i < std::size(sequence); ++i) {
    const size_t before = room.sounds();
    room.press(sequence[i]);
    EXPECT_EQ(room.g->gameindex, expected[i]) << "step " << i;
    EXPECT_EQ(room.sounds_since(before), std::vector<std::string>{"sndnextpre"});
  }
}

TEST(RecruitmentHire, TheWindowShowsTheSlotItsPriceAndTheLimit) {
  Room room;
  // 54 lies between the two prices set below, so 55 is too dear and shown in red while 52 is
  // affordable and shown in white.
  room.g->herobucks = 54;
  room.g->selectedrecruit.resize(50, "Bum");
  room.ready(0, {"Vagabond", "", "Bum"}, {55, 0, 52});
  room.press(10);
  auto texts = [&] {
    // Closing the frame both before and after the single frame run keeps earlier drawing out of
    // the texts collected.
    room.fake.canvas.finish_frame();
    test::run_frames(room.world, 1);
    room.fake.canvas.finish_frame();
    std::vector<std::pair<std::string, Color>> out;
    for (const TextRecord& t : room.fake.canvas.texts()) out.emplace_back(t.text, t.color);
    return out;
  };
  auto has = [](const std::vector<std::pair<std::string, Color>>& all, const std::string& text, Color c) {
    // Only r, g and b are compared, so a difference in any other part of the colour does not
    // matter.
    for (const auto& [t, color] : all)
      if (t == text && color.r == c.r && color.g == c.g && color.b == c.b) return true;
    return false;
  };
  auto shown = texts();
  EXPECT_TRUE(has(shown, "1. Vagabond", kHighlight));
  EXPECT_TRUE(has(shown, "55", kRed)) << "unaffordable price in red";
  EXPECT_TRUE(has(shown, "Recruit limit reached!", kRed));
  room.press(15);
  shown = texts();
  EXPECT_TRUE(has(shown, "2. Recruited", kHighlight));
  // The list is still full at this point; the warning is missing only because the slot shown has
  // nobody to hire.
  EXPECT_FALSE(has(shown, "Recruit limit reached!", kRed)) << "no warning over an empty slot";
  room.press(15);
  // Shortening the list lifts the limit, so a filled slot now appears without the warning.
  room.g->selectedrecruit.resize(3);
  shown = texts();
  EXPECT_TRUE(has(shown, "3. Bum", kHighlight));
  EXPECT_TRUE(has(shown, "52", kWhite));
  EXPECT_FALSE(has(shown, "Recruit limit reached!", kRed));
}

TEST(RecruitmentReroll, ARerollChargesAgainAndSendsTheRestAway) {
  Room room;
  room.g->herobucks = 1000;
  room.open_hire_window(0);
  room.press(16);  // one hired, two left
  const size_t before = room.sounds();
  room.press(17);
  EXPECT_EQ(room.sounds_since(before), std::vector<std::string>{"snd_recruitment_reroll"});
  // 50 went to the hire and 100 to the new search, leaving 850. Applicants sent away are not
  // refunded.
  EXPECT_EQ(room.g->herobucks, 1000 - 50 - 100);
  EXPECT_EQ(room.g->recruitfound[0], (std::array<std::string, 3>{"", "", ""}));
  EXPECT_EQ(room.g->recruitcost[0][1], 55) << "prices stay until the next draw";
  // The same countdown as a fresh search: five seconds to reach 0, then the draw on the sixth
  // tick.
  EXPECT_EQ(room.g->recruitmenttimer[0], (std::array<double, 2>{1, 5}));
  EXPECT_EQ(room.g->windowopened, "");
  EXPECT_EQ(room.g->selectedrecruit.size(), 2u);
}

TEST(RecruitmentReroll, ShortOfTheCostOnlyTheSoundPlays) {
  Room room;
  room.g->herobucks = 99;
  room.open_hire_window(0);
  const size_t before = room.sounds();
  room.press(17);
  // The reroll voice is heard whether or not the reroll can be paid, so sound alone does not show
  // that it happened.
  EXPECT_EQ(room.sounds_since(before), std::vector<std::string>{"snd_recruitment_reroll"});
  EXPECT_EQ(room.g->herobucks, 99);
  EXPECT_EQ(room.g->recruitfound[0][0], "Hobo");
  EXPECT_EQ(room.g->windowopened, "selectrecruitmenu");
}

TEST(RecruitmentUpgrade, TwoUpgradesBringAllRecruitersAndRemoveTheUpgradeButton) {
  Room room;
  // Enough for both upgrades with nothing left over, as the zero balance after the loop confirms.
  room.g->heroiccrystals = 500;
  // level is the room level expected after the upgrade, so the loop starts at 2 from a room at
  // level 1.
  for (int level = 2; level <= 3; ++level) {
    room.press(9);
    ASSERT_EQ(room.g->windowopened, "recruitupgrade");
    const size_t before = room.sounds();
    room.press(13);
    EXPECT_EQ(room.sounds_since(before), (std::vector<std::string>{"sndproceed", "snd_select_upgrade"}));
    EXPECT_EQ(room.g->recruitroomlevel, level);
    // upgradeindex is 0 while the upgrade overlay plays and returns to -1 when it ends. Without
    // the wait below, the next press of button 9 would come too early.
    EXPECT_EQ(room.g->upgradeindex, 0);
    EXPECT_EQ(room.g->windowopened, "");
    // Taps wait for the overlay to end.
    test::run_frames(room.world, 5 * kFps);
    EXPECT_EQ(room.g->upgradeindex, -1);
  }
  EXPECT_EQ(room.g->heroiccrystals, 0);
  for (int tier = 0; tier < 3; ++tier) EXPECT_NE(room_button(room.world, 10 + tier), nullptr);
  EXPECT_EQ(room_button(room.world, 9), nullptr);
  // The entry is cleared together with the button, so no id of a removed object stays behind.
  EXPECT_EQ(room.g->uibutton[9], kNoObject);
}

TEST(RecruitmentUpgrade, ShortOfCrystalsOnlyTheButtonSounds) {
  Room room;
  room.g->heroiccrystals = 199;
  room.press(9);
  const size_t before = room.sounds();
  room.press(13);
  // The second sound, snd_select_upgrade, belongs to a paid upgrade only. With 199 crystals the
  // window stays open and no overlay starts.
  EXPECT_EQ(room.sounds_since(before), std::vector<std::string>{"sndproceed"});
  EXPECT_EQ(room.g->recruitroomlevel, 1);
  EXPECT_EQ(room.g->heroiccrystals, 199);
  EXPECT_EQ(room.g->upgradeindex, -1);
  EXPECT_EQ(room.g->windowopened, "recruitupgrade");
}

TEST(RecruitmentMarkers, EachRecruiterShowsItsTiersState) {
  struct Case {
    std::array<double, 2> timer;
    const char* found;
    const char* marker;
  };
  const Case cases[] = {
      {{0, 0}, "", "marker_tap"},
      {{1, 4}, "", "marker_searching"},
      {{1, 0}, "", "marker_searching"},  // the draw is due at the next tick
      {{1, 0}, "Hobo", "marker_exclaim"},
  };
  for (const Case& c : cases) {
    Room room;
    room.g->recruitmenttimer[0] = c.timer;
    // The name goes into the middle slot while the first stays empty, so a single applicant in any
    // position must be enough for the ready marker.
    room.g->recruitfound[0][1] = c.found;
    // Pictures recorded while the room was set up are dropped, so the count covers the one frame
    // drawn next.
    room.fake.null_canvas.pictures.clear();
    test::run_frames(room.world, 1);
    const Point at = recruiter_place(1, 0);
    int markers = 0;
    for (const char* name : {"marker_tap", "marker_searching", "marker_exclaim"}) {
      const PictureId id = room.fake.pictures.id(name);
      for (const auto& d : room.fake.null_canvas.pictures)
        if (d.id == id) {
          ++markers;
          EXPECT_STREQ(name, c.marker);
          EXPECT_EQ(d.x, at.x);
          EXPECT_LT(d.y, at.y);
        }
    }
    // All three marker pictures are counted, so a total of 1 also proves that neither of the other
    // two was drawn.
    EXPECT_EQ(markers, 1) << c.marker;
  }
}

TEST(RecruitmentTutorial, UpgradeAndRerollAreLockedWhileTheTutorialRuns) {
  Room room(false);
  ASSERT_NE(room.world.first<Tutorial>(), nullptr);
  // Crystals and herobucks are plentiful, so a refusal below can come only from the tutorial lock
  // and not from a lack of funds.
  room.g->heroiccrystals = 500;
  room.g->herobucks = 1000;
  room.ready(0);
  room.g->gameindex = 0;
  open_window(room.world, "selectrecruitmenu");
  const size_t before = room.sounds();
  recruitment_button_function(room.world, 17);
  EXPECT_EQ(room.g->recruitfound[0][0], "Hobo");
  EXPECT_EQ(room.g->herobucks, 1000);
  // Closed first, because an open window might itself block the upgrade button and hide whether
  // the lock works.
  close_windows(room.world);
  recruitment_button_function(room.world, 9);
  EXPECT_EQ(room.g->windowopened, "");
  // A locked button is silent, unlike one refused for lack of money, which still plays its sound.
  EXPECT_EQ(room.sounds_since(before), std::vector<std::string>{});
}

TEST(RecruitmentTutorial, RecruitWorksOnlyAtTheHireLessonAndThenTheGuideResumes) {
  struct Case {
    double stage;
    double herobucks;
    bool hires, resumes;
  };
  const Case cases[] = {
      {2, 1000, false, false},
      {3, 1000, true, true},
      {3, 10, false, true},  // nobody hired: the lesson still moves on
  };
  for (const Case& c : cases) {
    Room room(false);
    Tutorial* t = room.world.first<Tutorial>();
    ASSERT_NE(t, nullptr);
    // Stage 3 is the hire lesson. At stage 2 the same press must have no effect at all.
    t->tutorialx = c.stage;
    t->tutorialpause = 1;
    room.g->herobucks = c.herobucks;
    room.ready(0);
    // The window is opened directly and no recruiter is tapped, so the tier and slot that a tap
    // would have set are filled in by hand.
    room.g->tierselect = 0;
    room.g->gameindex = 0;
    open_window(room.world, "selectrecruitmenu");
    const size_t before = room.sounds();
    room.press(16);
    EXPECT_EQ(room.g->selectedrecruit.size(), c.hires ? 2u : 1u) << "stage " << c.stage;
    EXPECT_EQ(room.sounds_since(before).size(), c.stage == 3 ? 1u : 0u) << "stage " << c.stage;
    // At the hire lesson the window closes even after a failed hire, whereas outside the tutorial
    // it stays open.
    EXPECT_EQ(room.g->windowopened, c.resumes ? "" : "selectrecruitmenu") << "stage " << c.stage;
    // The pause must last through kFps - 1 frames and end on the next one, exactly one second
    // after the press. At stage 2 it stays at 1.
    test::run_frames(room.world, kFps - 1);
    EXPECT_EQ(t->tutorialpause, 1) << "not before a second";
    test::run_frames(room.world, 1);
    EXPECT_EQ(t->tutorialpause, c.resumes ? 0 : 1) << "stage " << c.stage;
  }
}

TEST(RecruitmentSave, EveryTierStateSurvivesASaveAndALoad) {
  Room room;
  // The three tiers cover all the states: tier 0 searching, tier 1 ready with an already hired
  // middle slot, tier 2 untouched and idle.
  room.g->recruitmenttimer[0] = {1, 3};
  room.ready(1, {"Coach", "", "Student"}, {512, 0, 577});
  // The empty entry in the middle checks that blanks keep their place in the saved text and do not
  // shift the names after them.
  room.g->selectedrecruit = {"recruit name", "Bum", "", "Hobo"};
  room.g->recruitroomlevel = 2;
  const std::string text = room.g->save_text();
  Room restored;
  restored.g->load_text(text);
  EXPECT_EQ(tier_state(*restored.g, 0), TierState::Searching);
  EXPECT_EQ(restored.g->recruitmenttimer[0][1], 3);
  EXPECT_EQ(tier_state(*restored.g, 1), TierState::Ready);
  EXPECT_EQ(restored.g->recruitfound[1], room.g->recruitfound[1]);
  EXPECT_EQ(restored.g->recruitcost[1], room.g->recruitcost[1]);
  EXPECT_EQ(tier_state(*restored.g, 2), TierState::Idle);
  EXPECT_EQ(restored.g->selectedrecruit, room.g->selectedrecruit);
  EXPECT_EQ(restored.g->recruitroomlevel, 2);
  // A search under way carries on from its saved seconds.
  test::run_frames(restored.world, 4 * kFps);
  EXPECT_EQ(tier_state(*restored.g, 0), TierState::Ready);
}

}  // namespace
}  // namespace cw
