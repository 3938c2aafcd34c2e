/*
 * Drives the super-code window through taps, typed replies and simulated frames, then checks what
 * a code does to the lab, the roster and the game's temporary fields. A typed reply lands in
 * tempsupercode; the OK button reads it from there and, when accepted, fills heromodification,
 * whose countdown the passing frames run down until a hero is ready. Sounds, dialogs and
 * achievement posts are read back as text lines from the fake platform's journal. Each case builds
 * its own Codes, so no game state carries over between cases.
 */
#include "creation/super_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "creation/metagen_lab.h"
#include "support/game_fixture.h"
#include "support/ui_helpers.h"
#include "ui/widgets.h"

namespace cw {
namespace {

// A game in the control room with the super-code window opened from the
// settings, as the player reaches it.
struct Codes : test::GameFixture {
  explicit Codes(PlatformKind kind = PlatformKind::IOS) : GameFixture(control_room, true, kind) {}

  Button* button(double fn) { return test::button_of(world, "ui", fn); }
  // A finger's tap: only a shown button can be tapped.
  bool tap(double fn) {
    // Releasing at the button's own position stands in for the finger. The frame after it lets the
    // game act on the tap before the caller looks. A missing or hidden button gives false, which
    // tests also use to prove that something cannot be tapped.
    Button* b = button(fn);
    if (!b || !b->visible) return false;
    b->released(world, b->x, b->y);
    test::run_frames(world, 1);
    return true;
  }
  // A failed ASSERT in this helper, as in type and enter, marks the test failed but returns from
  // the helper alone; the test body carries on.
  void open() {
    ASSERT_TRUE(tap(kUiSettings));
    ASSERT_TRUE(tap(kUiSuperCode));
    ASSERT_EQ(g->windowopened, "supercode");
  }
  // Types into the open dialog and confirms it.
  void type(const std::string& text) {
    ASSERT_TRUE(fake.text_input.is_open());
    fake.text_input.confirm_with(text);
    test::run_frames(world, 1);
  }
  void enter(const std::string& code) {
    ASSERT_TRUE(tap(kUiCodeField));
    type(code);
  }
  // Whether a whole frame drawn now shows the text.
  bool drawn(const std::string& text) {
    // Closing the frame in progress first keeps texts drawn earlier out of the answer, so the
    // match comes from the one frame run in between. The text must be equal as a whole, not merely
    // contained.
    fake.canvas.finish_frame();
    test::run_frames(world, 1);
    fake.canvas.finish_frame();
    const auto& texts = fake.canvas.texts();
    return std::any_of(texts.begin(), texts.end(), [&](const TextRecord& t) { return t.text == text; });
  }
  // Takes the journal's length, saved earlier as a mark, as the start index, so lines written
  // before the step under test are left out. rfind with position 0 matches at the start of a line
  // and nowhere else.
  std::vector<std::string> lines_from(size_t first, const std::string& prefix) const {
    std::vector<std::string> out;
    const auto& lines = fake.journal.lines();
    for (size_t i = first; i < lines.size(); ++i)
      if (lines[i].rfind(prefix, 0) == 0) out.push_back(lines[i]);
    return out;
  }
  void seconds(int n) { test::run_frames(world, n * kFps); }
  // The roster ends in a blank record. The hero goes into that one and a new blank is appended
  // after it, so hero.size() is one more than the heroes owned.
  void give_hero(const std::string& name, const std::string& catalogue) {
    g->hero.back().name = name;
    g->hero.back().cataloguename = catalogue;
    g->hero.emplace_back();
  }
};

TEST(SuperCode, TheFirstCodeMakesNienGaagInTheLabForFree) {
  Codes c;
  Game& g = *c.g;
  c.open();
  EXPECT_TRUE(c.drawn("Enter Super Code"));
  ASSERT_TRUE(c.tap(kUiCodeField));
  EXPECT_EQ(c.journaled("textinput open 1 \"Enter Super Code\" \"\""), 1);
  // tempcode holds the number of the open dialog as text, matching the 1 in the journal line
  // above, and is empty again once the reply is dealt with.
  EXPECT_EQ(g.tempcode, "1");
  c.type("SCK4MU");
  EXPECT_EQ(g.tempsupercode, "SCK4MU");
  EXPECT_TRUE(c.drawn("SCK4MU"));

  const double bucks = g.herobucks;
  const size_t mark = c.fake.journal.lines().size();
  ASSERT_TRUE(c.tap(kUiCodeOk));
  const Modification& m = g.heromodification;
  EXPECT_EQ(m.recruit, "Secret");
  // The code itself takes the first material slot, and "na" fills the two unused ones.
  EXPECT_EQ(m.materials, (std::array<std::string, 3>{"SCK4MU", "na", "na"}));
  EXPECT_EQ(m.active, 1);
  EXPECT_EQ(m.seconds, 3);
  EXPECT_EQ(m.computed, 0);
  EXPECT_EQ(g.herobucks, bucks);
  EXPECT_EQ(g.tempsupercode, "");
  EXPECT_EQ(g.tempcode, "");
  EXPECT_EQ(c.lines_from(mark, "sound play"),
            (std::vector<std::string>{"sound play sndproceed", "sound play snd_metagen_chamber_open"}));
  EXPECT_EQ(c.lines_from(mark, "music volume"), std::vector<std::string>{"music volume 0.3"});
  EXPECT_EQ(c.lines_from(mark, "achievements"),
            std::vector<std::string>{"achievements post \"UnlockedNeinGaag\" 100"});

  // The window stays open and turns to the lab.
  EXPECT_EQ(g.windowopened, "supercode");
  EXPECT_TRUE(c.drawn("Check Metagen Lab#for your hero!"));
  EXPECT_FALSE(c.drawn("Enter Super Code"));
  EXPECT_FALSE(c.button(kUiCodeField)->visible);
  EXPECT_FALSE(c.button(kUiCodeOk)->visible);

  // Closing it does not go back to the settings.
  ASSERT_TRUE(c.tap(kUiClose));
  EXPECT_EQ(g.windowopened, "");

  // The countdown starts at 3 seconds: after 2 it is still running, and after 4 the outcome is
  // waiting.
  c.seconds(2);
  EXPECT_EQ(lab_state(g), LabState::CountingDown);
  c.seconds(2);
  ASSERT_EQ(lab_state(g), LabState::OutcomeReady);
  c.world.goto_screen(metagen_lab);
  test::run_frames(c.world, 2);
  metagen_button_function(c.world, kLabChamber + 1);
  EXPECT_EQ(g.windowopened, "completedmodifymenu");
  EXPECT_EQ(g.tempheroname, "Nien Gaag");
  EXPECT_EQ(g.herocombinationgrid[120].discovered, 1);
  metagen_button_function(c.world, kLabDone);
  // One hero made plus the blank record at the end gives 2, so the new hero is at index 0.
  ASSERT_EQ(g.hero.size(), 2u);
  const HeroRecord& h = g.hero[0];
  EXPECT_EQ(h.name, "Nien Gaag");
  EXPECT_EQ(h.cataloguename, "Nien Gaag");
  EXPECT_EQ(h.heroclass, "D");
  EXPECT_EQ(h.maxhealth, 15);
  EXPECT_EQ(h.maxenergy, 15);
  EXPECT_EQ(h.power, 15);
  EXPECT_EQ(h.fans, 1000);
  EXPECT_EQ(h.previousjob, "Secret");
  EXPECT_EQ(lab_state(g), LabState::Free);
}

TEST(SuperCode, EachCodeStartsItsHeroAndPostsItsAchievementWhereThereIsOne) {
  struct Case {
    const char* code;
    PlatformKind kind;
    const char* hero;
    std::vector<std::string> posts;
  };
  // SCMOLVAN appears twice to show that the platform decides the post but not the hero: on Other
  // nothing is posted, yet Snu Snu is still made.
  const Case cases[] = {
      {"SCK4MU", PlatformKind::IOS, "Nien Gaag", {"achievements post \"UnlockedNeinGaag\" 100"}},
      {"SCQUILLON", PlatformKind::IOS, "Hashtagger", {"achievements post \"UnlockedHashtagger\" 100"}},
      {"SCPARDOVEX", PlatformKind::IOS, "Facefriender", {"achievements post \"UnlockedFacefriender\" 100"}},
      {"SCMOLVAN", PlatformKind::IOS, "Snu Snu", {"achievements post \"UnlockedSnuSnu\" 100"}},
      {"SCMOLVAN", PlatformKind::Other, "Snu Snu", {}},
  };
  for (const Case& k : cases) {
    Codes c(k.kind);
    c.open();
    c.enter(k.code);
    ASSERT_TRUE(c.tap(kUiCodeOk));
    EXPECT_EQ(c.lines_from(0, "achievements post"), k.posts) << k.code;
    EXPECT_EQ(c.g->heromodification.materials[0], k.code);
    // Five seconds outlast the 3-second countdown. The hero's name and health are set by then,
    // without a visit to the lab.
    c.seconds(5);
    EXPECT_EQ(c.g->tempheroname, k.hero) << k.code;
    EXPECT_EQ(c.g->tempherohealth, 15) << k.code;
  }
}

// The identifiers themselves are not pinned here, just that each code gives one post ending in 100
// and that no two posts are alike.
TEST(SuperCode, AndroidPostsADifferentStoreAchievementForEachCode) {
  std::vector<std::string> ids;
  for (const char* code : {"SCK4MU", "SCQUILLON", "SCPARDOVEX", "SCMOLVAN"}) {
    Codes c(PlatformKind::Android);
    c.open();
    c.enter(code);
    ASSERT_TRUE(c.tap(kUiCodeOk));
    const auto posts = c.lines_from(0, "achievements post");
    ASSERT_EQ(posts.size(), 1u) << code;
    EXPECT_EQ(posts[0].substr(posts[0].size() - 4), " 100");
    ids.push_back(posts[0]);
  }
  std::sort(ids.begin(), ids.end());
  // unique moves the end forward when it finds equal neighbours, which sorting has brought
  // together; an unchanged end means four different posts.
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

TEST(SuperCode, AnythingButAnExactCodeDoesNothingAndStaysEntered) {
  // Near misses in case, length and surrounding spaces, then words the game uses elsewhere: a
  // hero's name, the empty-slot filler, the recruit a code sets, and an ordinary material.
  for (const char* entry : {"sck4mu", "SCK4M", "SCK4MU ", " SCK4MU", "Nien Gaag", "na", "Secret", "Insect Leg"}) {
    Codes c;
    c.open();
    // Set directly, past the dialog, so that the check made by the OK button is tested alone.
    c.g->tempsupercode = entry;
    const size_t mark = c.fake.journal.lines().size();
    ASSERT_TRUE(c.tap(kUiCodeOk));
    EXPECT_EQ(lab_state(*c.g), LabState::Free) << entry;
    EXPECT_EQ(c.g->tempsupercode, entry);
    // The tap still clicks, but the chamber's opening sound, which follows an accepted code, is
    // absent.
    EXPECT_EQ(c.lines_from(mark, "sound play"), std::vector<std::string>{"sound play sndproceed"}) << entry;
    EXPECT_TRUE(c.lines_from(mark, "achievements").empty()) << entry;
    EXPECT_TRUE(c.button(kUiCodeOk)->visible);
  }
}

TEST(SuperCode, AnOwnedSecretHeroBlocksItsCodeUntilDismissed) {
  Codes c;
  Game& g = *c.g;
  // Ownership goes by the catalogue name: a renamed Nien Gaag counts, a
  // Roach renamed "Nien Gaag" does not block anything.
  c.give_hero("Nien Gaag", "Roach");
  // This record is the one that blocks SCK4MU, despite its other name.
  c.give_hero("Gaagster", "Nien Gaag");
  c.open();
  c.enter("SCK4MU");
  ASSERT_TRUE(c.tap(kUiCodeOk));
  EXPECT_EQ(lab_state(g), LabState::Free);
  EXPECT_EQ(g.tempsupercode, "SCK4MU");
  EXPECT_TRUE(c.lines_from(0, "achievements").empty());

  // Another secret hero is not blocked by this one.
  g.tempsupercode = "SCQUILLON";
  ASSERT_TRUE(c.tap(kUiCodeOk));
  EXPECT_EQ(g.heromodification.materials[0], "SCQUILLON");
  // Empties the lab by hand. The entry and OK buttons hide while a modification runs, so a frame
  // must pass for OK to show again before the next tap.
  g.heromodification = Modification{};
  test::run_frames(c.world, 1);

  // Picks the hero to dismiss by index from 0: record 1 is Gaagster, while the renamed Roach at 0
  // stays.
  g.buttonnumber = 1;
  g.dismiss_hero();
  g.tempsupercode = "SCK4MU";
  ASSERT_TRUE(c.tap(kUiCodeOk));
  EXPECT_EQ(g.heromodification.materials[0], "SCK4MU");
  // Counted over the whole journal, so the blocked attempt earlier must have posted nothing.
  EXPECT_EQ(c.journaled("achievements post \"UnlockedNeinGaag\" 100"), 1);
}

TEST(SuperCodeEntry, RepliesAreCheckedForCancelEmptinessAndLength) {
  struct Case {
    bool confirmed;
    std::string text;
    std::string shown;  // tempsupercode afterwards; it held "OLD"
    bool asks_again;
  };
  // The limit is 12 characters, not bytes. Cancelling or confirming an empty text keeps the old
  // entry, 12 characters replace it, and 13 keep it and open a second dialog.
  const Case cases[] = {
      {false, "SCK4MU", "OLD", false},
      {true, "", "OLD", false},
      {true, "SCPARDOVEX12", "SCPARDOVEX12", false},
      {true, "ÅÅÅÅÅÅÅÅÅÅÅÅ", "ÅÅÅÅÅÅÅÅÅÅÅÅ", false},  // 12 characters, 24 bytes
      {true, "SCPARDOVEX123", "OLD", true},
  };
  for (const Case& k : cases) {
    Codes c;
    c.open();
    c.g->tempsupercode = "OLD";
    ASSERT_TRUE(c.tap(kUiCodeField));
    if (k.confirmed) c.fake.text_input.confirm_with(k.text);
    else c.fake.text_input.cancel();
    test::run_frames(c.world, 1);
    EXPECT_EQ(c.g->tempsupercode, k.shown) << k.text;
    EXPECT_EQ(c.fake.text_input.is_open(), k.asks_again) << k.text;
    // The repeated question is dialog number 2, with a title naming the limit and an empty
    // starting text.
    EXPECT_EQ(c.journaled("textinput open 2 \"Enter Super Code(No code is longer than 12 Characters)\" \"\""),
              k.asks_again ? 1 : 0)
        << k.text;
    EXPECT_EQ(c.g->tempcode, k.asks_again ? "2" : "") << k.text;
  }
}

TEST(SuperCodeEntry, TheCodeTypedIntoTheSecondDialogIsTheOneRedeemed) {
  Codes c;
  c.open();
  // 6 + 6 + 1 = 13 characters, one over the limit, so enter leaves the second dialog open for type
  // to answer.
  c.enter("SCK4MUSCK4MU1");
  ASSERT_EQ(c.fake.text_input.title(), kSuperCodeTooLong);
  c.type("SCQUILLON");
  EXPECT_EQ(c.g->tempsupercode, "SCQUILLON");
  EXPECT_TRUE(c.drawn("SCQUILLON"));
  ASSERT_TRUE(c.tap(kUiCodeOk));
  EXPECT_EQ(c.g->heromodification.materials[0], "SCQUILLON");
  c.seconds(5);
  EXPECT_EQ(c.g->tempheroname, "Hashtagger");
}

TEST(SuperCodeEntry, TheDialogGoesWithTheWindow) {
  // Closed by the player, or given way to the away report on a return
  // from the background.
  for (const bool trip : {false, true}) {
    SCOPED_TRACE(trip ? "a trip to the background" : "the window closed");
    Codes c;
    c.open();
    ASSERT_TRUE(c.tap(kUiCodeField));
    ASSERT_TRUE(c.fake.text_input.is_open());
    if (trip) {
      c.g->save_game();
      c.fake.life.report_resumed();
      test::run_frames(c.world, 2);
      EXPECT_EQ(c.g->windowopened, "offlinereport");
    } else {
      ASSERT_TRUE(c.tap(kUiClose));
      ASSERT_EQ(c.g->windowopened, "");
    }
    EXPECT_FALSE(c.fake.text_input.is_open());
    // Further frames give a late reply the chance to arrive; the entry must still be empty after
    // them.
    test::run_frames(c.world, 2);
    EXPECT_EQ(c.g->tempsupercode, "");
  }
}

TEST(SuperCodeBusyLab, EntryAndOkAreHiddenAndDoNothingWhileAModificationRuns) {
  const Modification running[] = {
      Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 3, 0},  // counting down
      Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 0, 1},  // outcome waiting
  };
  for (const Modification& m : running) {
    Codes c;
    Game& g = *c.g;
    g.heromodification = m;
    // A valid code is already entered, so a refusal below comes from the busy lab and not from a
    // bad code.
    g.tempsupercode = "SCK4MU";
    c.open();
    test::run_frames(c.world, 1);
    EXPECT_TRUE(c.drawn("Check Metagen Lab#for your hero!"));
    EXPECT_FALSE(c.drawn("SCK4MU"));
    EXPECT_FALSE(c.tap(kUiCodeField));
    EXPECT_FALSE(c.tap(kUiCodeOk));
    EXPECT_TRUE(c.button(kUiClose)->visible);
    // Even called directly, the handlers refuse.
    const size_t mark = c.fake.journal.lines().size();
    Button& field = *c.button(kUiCodeField);
    Button& ok = *c.button(kUiCodeOk);
    // Calling the handler skips the visibility check in tap, so this tests the handler's own
    // guard. Unlike a wrong code in a free lab, a refusal here makes no sound at all.
    ui_function(c.world, field);
    ui_function(c.world, ok);
    EXPECT_FALSE(c.fake.text_input.is_open());
    EXPECT_EQ(g.heromodification.recruit, "Hobo");
    EXPECT_EQ(g.heromodification.materials[0], "Insect Leg");
    EXPECT_TRUE(c.lines_from(mark, "sound play").empty());
  }
}

TEST(SuperCodeBusyLab, ACodeStillMakesTheHeroWhenTheRosterIsAtTheLabsLimit) {
  Codes c;
  Game& g = *c.g;
  // 199 heroes and the blank record make 200.
  for (int i = 0; i < 199; ++i) c.give_hero("Hero " + std::to_string(i), "Roach");
  ASSERT_EQ(g.hero.size(), 200u);
  c.open();
  c.enter("SCPARDOVEX");
  ASSERT_TRUE(c.tap(kUiCodeOk));
  ASSERT_EQ(lab_state(g), LabState::CountingDown);
  ASSERT_TRUE(c.tap(kUiClose));
  c.seconds(5);
  c.world.goto_screen(metagen_lab);
  test::run_frames(c.world, 2);
  metagen_button_function(c.world, kLabChamber);
  ASSERT_EQ(g.windowopened, "completedmodifymenu");
  metagen_button_function(c.world, kLabDone);
  ASSERT_EQ(g.hero.size(), 201u);
  // The hero fills what was the blank record at index 199, and a new blank behind it brings the
  // size to 201.
  EXPECT_EQ(g.hero[199].name, "Facefriender");
}

}  // namespace
}  // namespace cw
