// The lab's rules on a Game with no screen: what each returns, and that a
// refusal changes nothing.
#include "creation/lab_logic.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/core_fixture.h"

namespace cw {
namespace {

// A game with "Hobo" hired and chosen, "Insect Leg" in the first tube.
void ready_to_modify(Game& g) {
  // Row 0 is a heading and the last row is empty, so the hired recruit sits in row 1. Once a
  // modification starts, that row is gone and the other two remain.
  g.selectedrecruit = {"recruit name", "Hobo", ""};
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(choose_recruit(g, 1));
  const int leg = material_row(g.materialgrid, "Insect Leg");
  // Set anew at each call, so a test can prepare the same Game a second time after the first leg
  // was used up.
  g.materialgrid[size_t(leg)].amount = 1;
  fill_tube(g, 0, leg);
}

TEST(LabRules, AModificationStartsOnlyWhenEverythingIsThereAndSaysWhatWasMissing) {
  struct Case {
    const char* what;
    std::function<void(Game&)> spoil;
    ModifyStart expected;
  };
  const Case cases[] = {
      {"all there", [](Game&) {}, ModifyStart::Started},
      {"busy", [](Game& g) { g.heromodification.active = 1; }, ModifyStart::Busy},
      {"no recruit", [](Game& g) { g.recruitchoosen.clear(); }, ModifyStart::NoRecruit},
      {"200 heroes", [](Game& g) { g.hero.resize(200); }, ModifyStart::HeroLimit},
      {"empty tubes", [](Game& g) { give_selection_back(g); }, ModifyStart::NoMaterials},
      {"999 Hero Bucks", [](Game& g) { g.herobucks = 999; }, ModifyStart::TooPoor},
  };
  // Each case gets a game of its own in which everything is ready, then spoils one thing, so the
  // answer can only come from that one.
  for (const Case& c : cases) {
    test::CoreGame t;
    Game& g = *t.g;
    ready_to_modify(g);
    c.spoil(g);
    // Noted after the spoiling, so that the change made by the case itself, such as 999 Hero
    // Bucks, is not taken for one made by the refusal.
    const double bucks = g.herobucks;
    const auto tubes = g.materialchoosen;
    EXPECT_EQ(start_modification(g), c.expected) << c.what;
    if (c.expected != ModifyStart::Started) {
      EXPECT_EQ(g.herobucks, bucks) << c.what;
      EXPECT_EQ(g.materialchoosen, tubes) << c.what;
      // This holds for the busy case too: there the modification was marked active by hand, which
      // arms no timer.
      EXPECT_FALSE(g.armed(kTimerModification)) << c.what;
      continue;
    }
    // The price is 1000, so the 999 of the last case is one short.
    EXPECT_EQ(g.herobucks, bucks - 1000);
    // The materials move from the tubes into the running modification, which leaves the tubes at
    // "na" for the next choice.
    EXPECT_EQ(g.heromodification.materials, (std::array<std::string, 3>{"Insect Leg", "na", "na"}));
    EXPECT_EQ(g.materialchoosen, (std::array<std::string, 3>{"na", "na", "na"}));
    EXPECT_EQ(g.selectedrecruit, (std::vector<std::string>{"recruit name", ""}));
    EXPECT_EQ(lab_state(g), LabState::CountingDown);
    EXPECT_TRUE(g.armed(kTimerModification));
  }
}

TEST(LabRules, TheCountdownEndsInTheOutcomeOnceAndADiscoveryOnlyTheFirstTime) {
  test::CoreGame t;
  Game& g = *t.g;
  // Both rounds use the same Game and the same recipe. The first discovers it, and the second
  // makes the hero again without a discovery.
  for (bool first : {true, false}) {
    ready_to_modify(g);
    ASSERT_EQ(start_modification(g), ModifyStart::Started);
    ModifyOutcome outcome;
    // Three seconds pass without a result and the fourth call delivers it. After that the call
    // returns false again, although the outcome still waits to be collected.
    for (int second = 0; second < 3; ++second) EXPECT_FALSE(modification_second(g, outcome)) << second;
    ASSERT_TRUE(modification_second(g, outcome));
    EXPECT_TRUE(outcome.made);
    EXPECT_EQ(outcome.discovered, first);
    EXPECT_EQ(lab_state(g), LabState::OutcomeReady);
    EXPECT_FALSE(modification_second(g, outcome)) << "the outcome is calculated once";
    // The second hero needs another name, since collecting refuses one that is already in the
    // roster.
    g.tempheroname = first ? "Roach" : "Roach II";
    ASSERT_EQ(collect_modification(g), Collect::Joined);
    EXPECT_EQ(lab_state(g), LabState::Free);
  }
  // Two heroes and the closing empty row.
  EXPECT_EQ(g.hero.size(), 3u);
}

TEST(LabRules, TheNewHerosNameAndDone) {
  test::CoreGame t;
  Game& g = *t.g;
  t.add("Ant");
  // Puts the chamber straight into the state after the countdown, where the outcome waits for a
  // name and for Done.
  g.heromodification = {"Hobo", {"Insect Leg", "na", "na"}, 1, 0, 1};
  g.tempheroname = "Roach";
  g.modifysuccess = 1;
  struct Case {
    const char* name;
    Rename expected;
  };
  // The limit is twelve characters: "Thirteen Char" has 13. The last name is one emoji of four
  // bytes and 11 letters and spaces, so 12 characters in 15 bytes, and it passes.
  for (const Case& c : {Case{"", Rename::Empty}, Case{"Thirteen Char", Rename::TooLong}, Case{"Ant", Rename::Taken},
                        Case{"\xF0\x9F\xA6\xB8Twelve Char", Rename::Renamed}}) {
    EXPECT_EQ(rename_hero(g, c.name), c.expected) << c.name;
  }
  EXPECT_EQ(g.tempheroname, "\xF0\x9F\xA6\xB8Twelve Char");  // twelve characters, not bytes

  g.tempheroname = "Ant";  // taken meanwhile: Done waits for another name
  EXPECT_EQ(collect_modification(g), Collect::NameTaken);
  EXPECT_EQ(lab_state(g), LabState::OutcomeReady);
  g.tempheroname = "Roach";
  EXPECT_EQ(collect_modification(g), Collect::Joined);
  EXPECT_EQ(g.hero[1].name, "Roach");

  g.heromodification = {"Hobo", {"Kernel", "na", "na"}, 1, 0, 1};
  g.tempheroname = kModifyFailed;
  g.modifysuccess = 0;
  // A failed modification frees the chamber without adding a hero: the roster keeps Ant, Roach and
  // the closing row.
  EXPECT_EQ(collect_modification(g), Collect::Cleared);
  EXPECT_EQ(g.hero.size(), 3u);
  EXPECT_EQ(lab_state(g), LabState::Free);
}

TEST(LabRules, ASuperCodeStartsAFreeModificationOnlyForASecretHeroNotOwned) {
  test::CoreGame t;
  Game& g = *t.g;
  EXPECT_EQ(enter_code(g, "Thirteen Char"), CodeEntry::TooLong);
  EXPECT_EQ(enter_code(g, ""), CodeEntry::Empty);
  EXPECT_EQ(g.tempsupercode, "");
  // A code has to match exactly, so a trailing space or small letters fail. "Insect Leg" is a real
  // material but no super code.
  for (const char* wrong : {"SCK4MU ", "sck4mu", "Insect Leg"}) {
    g.tempsupercode = wrong;
    EXPECT_FALSE(redeem_super_code(g).started) << wrong;
  }
  ASSERT_EQ(enter_code(g, "SCK4MU"), CodeEntry::Kept);
  // With no money and a full roster a modification in the lab would be refused twice over. A super
  // code is bound by neither.
  g.herobucks = 0;
  g.hero.resize(200);  // past the lab's hero limit
  const Redeem r = redeem_super_code(g);
  ASSERT_TRUE(r.started);
  // The returned row points into the hero catalogue and is used only after the ASSERT above has
  // shown that the modification started.
  EXPECT_EQ(g.herocombinationgrid[size_t(r.row)].name, "Nien Gaag");
  EXPECT_EQ(g.heromodification.recruit, "Secret");
  EXPECT_EQ(g.heromodification.materials, (std::array<std::string, 3>{"SCK4MU", "na", "na"}));
  EXPECT_TRUE(g.armed(kTimerModification));
  EXPECT_EQ(g.tempsupercode, "");

  g.tempsupercode = "SCK4MU";
  EXPECT_FALSE(redeem_super_code(g).started) << "the chamber is busy";
  // Frees the chamber, so that the next refusal can only come from owning the hero.
  g.heromodification = Modification{};
  g.hero.back().name = "Mine";
  // Ownership goes by the catalogue name: the hero is called "Mine" in the roster and still counts
  // as Nien Gaag.
  g.hero.back().cataloguename = "Nien Gaag";
  EXPECT_FALSE(redeem_super_code(g).started) << "already owned";
}

}  // namespace
}  // namespace cw
