/*
 * Plays the training room from the trainer buttons to the end of a training and checks money,
 * stats, windows and sounds on the way. A trainer tap sets trainingselect and opens classmenu, a
 * choice sets classselect and opens trainingroster, and a row leads to the pop-up with "Train".
 * That tap charges the fee and applies the gain at once. The ticks that follow carry the
 * animation, moving trainingtimer up from 0 and setting it to -1 at the end. training_calculate,
 * which some tests call directly, works from trainingselect, classselect and buttonnumber.
 */
#include "heroes/training_room.h"

#include <gtest/gtest.h>

#include <map>

#include "support/game_fixture.h"
#include "support/ui_helpers.h"
#include "ui/scroller.h"
#include "ui/widgets.h"

namespace cw {
namespace {

using test::room_button;

HeroRecord trainee(const std::string& name, const std::string& status = "Idle", const std::string& heroclass = "D") {
  HeroRecord h;
  h.name = name;
  h.heroclass = heroclass;
  h.maxhealth = h.health = 150;
  // Current energy lies below the maximum, so the tests can see that a training raises the maximum
  // alone.
  h.maxenergy = 120;
  h.energy = 90;
  h.power = 30;
  h.fans = 10;
  h.status = status;
  h.assignment = status;
  // A hero on duty gets a running countdown, so that its fall to 0 can be seen when it is taken
  // off duty.
  h.deedcountdown = status == "Idle" ? 0 : 37;
  h.cataloguename = "Blaze";
  return h;
}

// The training room with the tutorial done and a roster of heroes (closing
// row kept last, zone counts as their statuses call for).
struct Room : test::GameFixture {
  explicit Room(std::vector<HeroRecord> heroes = {trainee("Ann")}, bool tutorial_done = true)
      : GameFixture(training_room, tutorial_done) {
    test::set_roster(*g, heroes);
    g->rank_update();
  }
  void press(double fn) {
    Button* b = room_button(world, fn);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_NE(b, nullptr) << "no room button " << fn;
    test::tap(world, b->x, b->y);
    test::run_frames(world, 1);
  }
  // Trainer of `tier`, training `column`, the roster row of index `row`,
  // then "Train".
  // With `gain` set, the training's draw gives that gain.
  void train(int tier, int column, int row = 0, double gain = -1) {
    press(kTrainer + tier);
    ASSERT_EQ(g->windowopened, "classmenu");
    press(kTrainingChoice + column);
    ASSERT_EQ(g->windowopened, "trainingroster");
    // Rows are 100 apart starting at 150, so roster index 1 is tapped at 250, with the list at its
    // top.
    test::tap(world, 180, 150 + 100 * row);
    test::run_frames(world, 1);
    ASSERT_TRUE(popup_open(world));
    // Seeding comes last before "Train", because the gain has to be the first number drawn from
    // the seeded generator; another draw between the two would spoil it.
    if (gain >= 0) next_gain(tier, gain);
    press(kTrain);
  }
  // Steps of the sequence, a frame drawn after each.
  void steps(int n) {
    for (int i = 0; i < n; ++i) {
      training_sequence_tick(world);
      test::run_frames(world, 1);
    }
  }
  // The texts of one drawn frame with their colours.
  std::vector<std::pair<std::string, Color>> texts() {
    fake.canvas.finish_frame();
    test::run_frames(world, 1);
    std::vector<std::pair<std::string, Color>> out;
    for (const TextRecord& t : fake.canvas.texts()) out.emplace_back(t.text, t.color);
    return out;
  }
  bool shows(const std::string& text, Color c = kWhite) {
    for (const auto& [t, color] : texts())
      if (t == text && color == c) return true;
    return false;
  }
  bool shows_any(const std::string& text) {
    // Ignores the colour, so false means that the text is not drawn in any colour.
    for (const auto& [t, color] : texts())
      if (t == text) return true;
    return false;
  }
  // Makes the next tier-0 gain come out as `n`.
  void next_gain(int tier, double n) {
    // Lowest and highest gain for tiers 0, 1 and 2; the entries have to agree with the ranges that
    // the training itself draws from.
    static constexpr double kRange[3][2] = {{1, 5}, {5, 10}, {10, 20}};
    // Tries seeds from 1 on until one gives `n` as its first draw, then seeds the game's generator
    // with it, so that the game's next draw repeats the probe's. For tier 0 and a gain of 4 that
    // is the first seed whose rounded(1, 5) is 4. The search has no end for an `n` outside the
    // tier's range.
    for (std::uint64_t seed = 1;; ++seed) {
      Random probe(seed);
      if (probe.rounded(kRange[tier][0], kRange[tier][1]) == n) {
        fake.random.seed(seed);
        return;
      }
    }
  }
};

TEST(TrainingSpawn, EachLevelHasItsTrainersAndTheUpgradeButtonBelowThree) {
  for (int level = 1; level <= 3; ++level) {
    Room room;
    room.g->trainingroomlevel = level;
    training_buttons_spawn(room.world);
    for (int tier = 0; tier < 3; ++tier) {
      Button* t = room_button(room.world, kTrainer + tier);
      ASSERT_EQ(t != nullptr, tier < level) << "level " << level << " tier " << tier;
      if (!t) continue;
      EXPECT_EQ(room.g->uibutton[static_cast<size_t>(10 + tier)], t->id());
      EXPECT_EQ(t->x, trainer_place(level, tier).x);
    }
    EXPECT_EQ(room_button(room.world, kTrainingUpgradeButton) != nullptr, level < 3) << "level " << level;
  }
}

TEST(TrainingUpgrade, TwoUpgradesBringAllThreeTrainersAndRemoveTheUpgradeButton) {
  Room room;
  // 499 pays the first upgrade of 200 and leaves 299, one crystal short of the 300 for the second.
  room.g->heroiccrystals = 499;
  EXPECT_EQ(room_button(room.world, kTrainer + 1), nullptr);
  room.press(kTrainingUpgradeButton);
  ASSERT_EQ(room.g->windowopened, "trainingupgrade");
  EXPECT_TRUE(room.shows("Upgrade Room?##Training Room", kWhite));
  room.press(kTrainingUpgrade);
  EXPECT_EQ(room.g->trainingroomlevel, 2);
  EXPECT_EQ(room.g->heroiccrystals, 299);
  EXPECT_EQ(room.g->windowopened, "");
  EXPECT_NE(room.g->upgradeindex, -1) << "the upgrade overlay runs";
  ASSERT_NE(room_button(room.world, kTrainer + 1), nullptr);
  EXPECT_EQ(room_button(room.world, kTrainer)->x, trainer_place(2, 0).x) << "trainer 1 moves over";

  // Short by one crystal: the sound plays and nothing else happens.
  test::run_frames(room.world, 5 * kFps);  // the upgrade overlay ends
  // upgradeindex is -1 when no overlay runs; the next tap waits for that.
  ASSERT_EQ(room.g->upgradeindex, -1);
  room.g->heroiccrystals = 299;
  room.press(kTrainingUpgradeButton);
  EXPECT_TRUE(room.shows("300", kRed));
  room.press(kTrainingUpgrade);
  EXPECT_EQ(room.g->trainingroomlevel, 2);
  EXPECT_EQ(room.g->windowopened, "trainingupgrade");

  room.g->heroiccrystals = 300;
  room.press(kTrainingUpgrade);
  EXPECT_EQ(room.g->trainingroomlevel, 3);
  EXPECT_EQ(room.g->heroiccrystals, 0);
  for (int tier = 0; tier < 3; ++tier) EXPECT_NE(room_button(room.world, kTrainer + tier), nullptr) << tier;
  EXPECT_EQ(room_button(room.world, kTrainingUpgradeButton), nullptr);
  EXPECT_EQ(room.g->uibutton[9], kNoObject);
  EXPECT_EQ(room.journaled("sound play snd_select_upgrade"), 2);
  // One sound for each of the three taps on kTrainingUpgrade, the refused one included.
  EXPECT_EQ(room.journaled("sound play sndproceed"), 3);
}

TEST(TrainingTaps, TrainersAnswerOnlyWithTheTutorialDoneNoWindowAndNoTraining) {
  {
    Room room({trainee("Ann")}, false);
    // The handler is called without a tap, so its own conditions are tested and not whether a
    // button can be reached.
    training_button_function(room.world, kTrainer);
    training_button_function(room.world, kTrainingUpgradeButton);
    EXPECT_EQ(room.g->windowopened, "");
    EXPECT_EQ(room.journaled("sound play snd_trainer_1"), 0);
  }
  Room room;
  room.g->trainingroomlevel = 3;
  training_buttons_spawn(room.world);
  room.press(kTrainer + 2);
  EXPECT_EQ(room.g->trainingselect, 2);
  EXPECT_EQ(room.g->windowopened, "classmenu");
  EXPECT_EQ(room.journaled("sound play snd_trainer_3"), 1);
  training_button_function(room.world, kTrainer + 1);  // a window is open
  EXPECT_EQ(room.g->trainingselect, 2);
  room.press(kTrainingClose);
  EXPECT_EQ(room.g->windowopened, "");
  room.g->trainingtimer = 4;  // a training runs
  training_button_function(room.world, kTrainer);
  EXPECT_EQ(room.g->windowopened, "");
  EXPECT_EQ(room.journaled("sound play snd_trainer_1"), 0);
}

TEST(TrainingTaps, TheClassMenuListsTheTierAndClosingTheRosterLeadsBackToIt) {
  Room room;
  room.g->trainingroomlevel = 2;
  training_buttons_spawn(room.world);
  room.press(kTrainer + 1);
  std::vector<std::string> labels;
  for (int c = 0; c < 4; ++c) labels.push_back(room_button(room.world, kTrainingChoice + c)->buttontext);
  EXPECT_EQ(labels, (std::vector<std::string>{"Web Series Star", "Marathon", "Feasting", "Street Brawl"}));
  EXPECT_TRUE(room.shows("Training", kHighlight));
  EXPECT_TRUE(room.shows("1000", kWhite));
  room.press(kTrainingChoice + 2);
  EXPECT_EQ(room.g->classselect, 2);
  ASSERT_EQ(room.g->windowopened, "trainingroster");
  room.press(kTrainingClose);
  EXPECT_EQ(room.g->windowopened, "classmenu");
  EXPECT_EQ(room.journaled("sound play sndclose"), 1);
}

TEST(TrainingTaps, ShortOfTheCostTheChoicesOnlyPlayTheirSoundAndTrainDoesNothing) {
  Room room;
  room.g->herobucks = 99;
  room.press(kTrainer);
  EXPECT_TRUE(room.shows("100", kRed));
  room.press(kTrainingChoice + 3);
  EXPECT_EQ(room.g->windowopened, "classmenu");
  EXPECT_EQ(room.journaled("sound play sndselect"), 1);

  // Bucks spent elsewhere while the roster was open: "Train" keeps the pop-up.
  room.g->herobucks = 100;
  room.press(kTrainingChoice + 3);
  test::tap(room.world, 180, 150);
  test::run_frames(room.world, 1);
  ASSERT_TRUE(popup_open(room.world));
  room.g->herobucks = 99;
  room.press(kTrain);
  EXPECT_TRUE(popup_open(room.world));
  EXPECT_EQ(room.g->trainingtimer, -1);
  EXPECT_EQ(room.journaled("sound play snd_training"), 0);
  // While the pop-up is up only "Train" and "Return" answer.
  training_button_function(room.world, kTrainingClose);
  EXPECT_EQ(room.g->windowopened, "trainingroster");
  EXPECT_TRUE(popup_open(room.world));
  room.press(kTrainingReturn);
  EXPECT_FALSE(popup_open(room.world));
  EXPECT_EQ(room.g->windowopened, "trainingroster");
}

TEST(TrainingRoster, OneFatRowPerHeroAtItsRosterIndexShowingItsStats) {
  Room room({trainee("Ann"), trainee("Bo", "Zone C")});
  room.g->hero.insert(room.g->hero.begin() + 1, HeroRecord{});  // a gap left by a dismissal
  room.press(kTrainer);
  room.press(kTrainingChoice + 1);
  std::map<std::string, double> rows;
  room.world.each<ScrollRow>([&](ScrollRow& r) {
    EXPECT_TRUE(r.fat);
    EXPECT_EQ(r.buttontype, "training");
    // The offset follows the roster index, so the gap stays visible as empty space: Bo at index 2
    // lies at 200.
    EXPECT_EQ(r.offsety, r.buttonfunction * 100);
    rows[r.buttontext] = r.buttonfunction;
  });
  EXPECT_EQ(rows, (std::map<std::string, double>{{"Ann", 0}, {"Bo", 2}}));
  EXPECT_TRUE(room.shows("Cardio", kHighlight));
  EXPECT_TRUE(room.shows("HP:150/150   EN:90/120"));
  EXPECT_TRUE(room.shows("PR:30   ST:Zone C"));
}

TEST(TrainingRun, AZoneHeroIsTakenOffDutyAndTheLastBucksLeadBackToTheClassMenu) {
  Room room({trainee("Ann", "Zone A"), trainee("Bo", "Zone A")});
  // Exactly one fee of tier 0, so after it no further training can be paid.
  room.g->herobucks = 100;
  room.train(0, 3);
  const HeroRecord& ann = room.g->hero[0];
  EXPECT_EQ(room.g->herobucks, 0);
  EXPECT_EQ(room.g->zoneheronumber[0], 1);
  EXPECT_EQ(ann.status, "Idle");
  EXPECT_EQ(ann.assignment, "Idle");
  EXPECT_EQ(ann.deedcountdown, 0);
  EXPECT_EQ(room.g->hero[1].status, "Zone A");
  EXPECT_EQ(room.g->trainingtimer, 0);
  EXPECT_FALSE(popup_open(room.world));
  EXPECT_EQ(room.g->windowopened, "trainingmenu");
  EXPECT_TRUE(room.g->armed(kTimerTraining));
  EXPECT_EQ(room.journaled("sound play snd_training"), 1);
  EXPECT_EQ(room.g->spriteindex, 4);

  // The timer counts from 0, so 17 ticks bring it to 17 and the eighteenth ends the training.
  room.steps(kTrainingSteps - 1);
  EXPECT_EQ(room.g->trainingtimer, 17);
  EXPECT_EQ(room.g->windowopened, "trainingmenu");
  room.steps(1);
  EXPECT_EQ(room.g->trainingtimer, -1);
  // With 0 bucks against a fee of 100 the sequence leads to the class menu, and not to the roster.
  EXPECT_EQ(room.g->windowopened, "classmenu");
  EXPECT_TRUE(room.shows("100", kRed));
  EXPECT_EQ(ann.status, "Idle") << "the hero does not go back out by itself";
}

TEST(TrainingRun, WithBucksLeftTheRosterOpensAgainForTheSameTraining) {
  Room room;
  // 2500 less the tier 1 fee of 1000 leaves 1500, enough for another round, so the roster comes
  // back.
  room.g->herobucks = 2500;
  room.g->trainingroomlevel = 2;
  training_buttons_spawn(room.world);
  room.train(1, 2);
  EXPECT_EQ(room.g->herobucks, 1500);
  room.steps(kTrainingSteps);
  EXPECT_EQ(room.g->windowopened, "trainingroster");
  EXPECT_EQ(room.g->trainingselect, 1);
  EXPECT_EQ(room.g->classselect, 2);
}

TEST(TrainingRun, TheGainLandsWithTheFeeAndShowsFromStepTenCappedByClass) {
  Room room({trainee("Ann")});
  // 198 + 4 would make 202, so the class D limit of 200 cuts the gain; statsadd and the text still
  // tell the full 4.
  room.g->hero[0].power = 198;
  room.g->herobucks = 500;
  room.train(0, 3, 0, 4);
  EXPECT_EQ(room.g->herobucks, 400);
  EXPECT_EQ(room.g->hero[0].power, 200);
  EXPECT_EQ(room.g->statsadd, 4);
  EXPECT_TRUE(room.shows("Ann", kHighlight));
  EXPECT_TRUE(room.shows("Sparring!"));
  room.steps(kTrainingGainStep);
  EXPECT_FALSE(room.shows_any("Power +4")) << "shown from step 10 on";
  room.steps(1);
  EXPECT_TRUE(room.shows("Power +4", kHighlight));
  room.steps(kTrainingSteps - kTrainingGainStep - 1);
  EXPECT_EQ(room.g->hero[0].power, 200) << "applied once";
}

TEST(TrainingRun, AGameSavedOrClosedDuringTheAnimationKeepsTheTrainingDone) {
  // Moments before the gain is shown: right after "Train", partway, and just before step 10. A
  // save holds fee and gain together at each of them, since both land on the tap.
  for (int step : {0, 4, kTrainingGainStep - 1}) {
    Room room({trainee("Ann", "Zone B")});
    room.g->herobucks = 300;
    room.train(0, 3, 0, 5);
    room.steps(step);
    ASSERT_EQ(room.g->trainingtimer, step);
    // The game ends here: what the save holds is what a restart loads.
    const std::string saved = room.g->save_text();
    Room again;
    again.g->load_text(saved);
    const HeroRecord& ann = again.g->hero[0];
    EXPECT_EQ(again.g->herobucks, 200) << "step " << step;
    EXPECT_EQ(ann.power, 35) << "step " << step << ": the gain paid for is kept";
    EXPECT_EQ(ann.status, "Idle") << "step " << step;
    EXPECT_EQ(again.g->zoneheronumber[1], 0) << "step " << step;
  }
}

TEST(TrainingRun, TheMusicAndAmbienceDropDuringTheTrainingAndComeBackAfter) {
  for (double music : {1.0, 0.0}) {
    Room room;
    room.g->musictoggle = music;
    // A reference to the journal's own lines, so the search below sees those that the training
    // adds.
    const auto& lines = room.fake.journal.lines();
    room.train(0, 0);
    const bool lowered = std::find(lines.begin(), lines.end(), "music volume 0.3") != lines.end();
    EXPECT_EQ(lowered, music == 1);
    EXPECT_EQ(room.journaled("ambience volume 0.3"), music == 1 ? 1 : 0);
    room.steps(kTrainingSteps - 1);
    EXPECT_EQ(room.journaled("music volume 1"), 0);
    room.steps(1);
    EXPECT_EQ(room.journaled("music volume 1"), music == 1 ? 1 : 0);
    EXPECT_EQ(room.journaled("ambience volume 1"), music == 1 ? 1 : 0);
  }
}

TEST(TrainingCalculate, EachTierDrawsItsWholeRangeIntoTheChosenValue) {
  struct Case {
    int tier, column;
    double lo, hi;
  };
  for (Case c : {Case{0, 3, 1, 5}, Case{1, 1, 5, 10}, Case{2, 2, 10, 20}}) {
    Room room({trainee("Ann", "Idle", "S")});
    room.g->trainingselect = c.tier;
    room.g->classselect = c.column;
    room.g->buttonnumber = 0;
    std::map<double, int> seen;
    for (int i = 0; i < 600; ++i) {
      HeroRecord& h = room.g->hero[0];
      // A fresh hero for each draw keeps gains from adding up, so the difference from the starting
      // value is this gain alone.
      h = trainee("Ann", "Idle", "S");
      training_calculate(*room.g);
      const double n = room.g->statsadd;
      seen[n] += 1;
      // The column picks the value: 1 is the maximum energy, 2 the maximum health and 3 the power;
      // column 0 goes to fans, as the next test shows.
      const double got = c.column == 1 ? h.maxenergy - 120 : c.column == 2 ? h.maxhealth - 150 : h.power - 30;
      EXPECT_EQ(got, n);
      EXPECT_EQ(h.energy, 90) << "current energy stays";
      EXPECT_EQ(h.health, 150) << "current health stays";
    }
    EXPECT_EQ(seen.begin()->first, c.lo) << "tier " << c.tier;
    EXPECT_EQ(seen.rbegin()->first, c.hi) << "tier " << c.tier;
    // All whole numbers of the range have to turn up: for tier 2 that is 20 - 10 + 1 = 11
    // different gains.
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo + 1)) << "tier " << c.tier;
  }
}

TEST(TrainingCalculate, StatsStopAtTheClassLimitAndFansAtTheFanLimitReorderingRanks) {
  Room room({trainee("Ann", "Idle", "C"), trainee("Bo"), trainee("Cy")});
  room.g->trainingselect = 2;  // a gain of at least 10
  HeroRecord& ann = room.g->hero[0];
  // Any gain of 10 or more passes 400, the limit for class C.
  ann.maxenergy = 395;
  room.g->buttonnumber = 0;
  room.g->classselect = 1;
  training_calculate(*room.g);
  EXPECT_EQ(ann.maxenergy, 400);

  HeroRecord& bo = room.g->hero[1];
  HeroRecord& cy = room.g->hero[2];
  bo.fans = 12;
  // Cy starts at 5 and gains at least 10, so it reaches 15 or more and passes Bo's 12 with any
  // draw.
  cy.fans = 5;
  room.g->rank_update();
  ASSERT_EQ(bo.rank, 1);
  room.g->buttonnumber = 2;
  room.g->classselect = 0;
  training_calculate(*room.g);
  EXPECT_EQ(cy.rank, 1);
  EXPECT_EQ(bo.rank, 2);
  // training_calculate has reordered the list by itself; rank_update was called only before it.
  // Ann is absent because it is in class C.
  EXPECT_EQ(room.g->classd, (std::vector<std::string>{"Cy", "Bo", "0"}));

  cy.fans = 999995;
  training_calculate(*room.g);
  EXPECT_EQ(cy.fans, 1000000);
}

}  // namespace
}  // namespace cw
