/*
 * Drives the hero roster, hero details, item list and item details through a GameFixture and
 * checks what ends up on the canvas and in the world. A test prepares the roster or materialgrid,
 * opens a window with open_window or by tapping its button, lets frames run, then compares drawn
 * texts, rows and buttons. windowopened names the window now open, and buttonnumber carries the
 * chosen record from a list row to the details window. A test that opens a details window directly
 * must therefore set buttonnumber first.
 */
#include "heroes/hero_windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/game_fixture.h"
#include "support/ui_helpers.h"
#include "ui/layout.h"
#include "ui/scroller.h"
#include "ui/widgets.h"

namespace cw {
namespace {

using test::button_of;
using test::set_roster;
using test::texts_shown;

// One `stat` fills the current and the maximum values, so 200 puts a class D hero at all its
// limits. The base values 12, 10 and 9 differ from one another and from the stats used here, so a
// reset by class-up can be told from an untouched hero.
HeroRecord hero_of(const std::string& name, const std::string& heroclass, double fans, double stat) {
  HeroRecord h;
  h.name = name;
  h.heroclass = heroclass;
  h.rank = 1;
  h.fans = fans;
  h.maxhealth = h.health = h.maxenergy = h.energy = h.power = stat;
  h.basehealth = 12;
  h.baseenergy = 10;
  h.basepower = 9;
  h.status = "Idle";
  h.assignment = "Idle";
  h.previousjob = "Barista";
  h.cataloguename = "Blaze";
  return h;
}

// A tap and the two frames a window takes to settle.
void tap_button(World& w, const std::string& type, double fn) { test::tap_button(w, type, fn, 2); }

// Searches what the canvas has recorded already and draws nothing itself, so texts_shown has to
// run first. The pointer leads into the canvas's own list and should be read before the next frame
// is drawn.
const TextRecord* text_of(test::GameFixture& f, const std::string& text) {
  for (const TextRecord& t : f.fake.canvas.texts())
    if (t.text == text) return &t;
  return nullptr;
}

bool shows(test::GameFixture& f, const std::string& text) {
  texts_shown(f);
  return text_of(f, text) != nullptr;
}

// The rows of the open list: label, offset and record number.
struct RowSeen {
  std::string text;
  double offset, number;
  friend bool operator==(const RowSeen&, const RowSeen&) = default;
};
// The order is that in which the world visits the rows, and the comparisons below depend on it.
std::vector<RowSeen> rows_of(World& w) {
  std::vector<RowSeen> rows;
  w.each<ScrollRow>([&](ScrollRow& r) { rows.push_back({r.buttontext, r.offsety, r.buttonfunction}); });
  return rows;
}

// Counts the arrows of exactly one frame: the first frame lets the new window draw, the list is
// cleared, and the second frame fills it again. Without the clearing one arrow would count for
// each frame drawn.
int arrows_drawn(test::GameFixture& f) {
  test::run_frames(f.world, 1);
  f.fake.null_canvas.pictures.clear();
  test::run_frames(f.world, 1);
  const PictureId arrow = picture_id(f.world, "classup_arrow");
  int n = 0;
  for (const auto& p : f.fake.null_canvas.pictures) n += p.id == arrow ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------- class-up mark

TEST(ClassUpMark, ShowsInTheRosterRowAndAsTheDetailsButtonOnlyForAnEligibleHero) {
  struct Case {
    const char* what;
    HeroRecord hero;
    bool shown;
  };
  HeroRecord weak_power = hero_of("Cy", "D", 100, 200);
  weak_power.power = 199;
  // Each refused case misses by one thing: 99 fans instead of 100, power 199 instead of 200, or a
  // class S hero, for whom there is no higher class.
  const Case cases[] = {
      {"D at the caps with 100 fans", hero_of("Ann", "D", 100, 200), true},
      {"D at the caps with 99 fans", hero_of("Bo", "D", 99, 200), false},
      {"D with power one short", weak_power, false},
      {"S at everything", hero_of("Dee", "S", 1000000, 1000), false},
  };
  for (const Case& c : cases) {
    test::GameFixture f;
    set_roster(*f.g, {c.hero});
    open_window(f.world, "heroroster");
    EXPECT_EQ(arrows_drawn(f), c.shown ? 1 : 0) << c.what;
    f.g->buttonnumber = 0;
    open_window(f.world, "heroinfo");
    EXPECT_EQ(button_of(f.world, "ui", kUiClassUp) != nullptr, c.shown) << c.what;
  }
}

TEST(ClassUpMark, TheButtonPromotesAndTheDetailsShowTheResetHeroWithoutIt) {
  test::GameFixture f;
  set_roster(*f.g, {hero_of("Ann", "D", 100, 200)});
  f.g->buttonnumber = 0;
  open_window(f.world, "heroinfo");
  tap_button(f.world, "ui", kUiClassUp);
  EXPECT_EQ(f.g->windowopened, "classup");
  EXPECT_TRUE(shows(f, "Class up!#Hero stats reset#Max stats increased"));
  const HeroRecord& h = f.g->hero[0];
  EXPECT_EQ(h.heroclass, "C");
  // Only the stats fall back to the base values; the fans that earned the promotion stay.
  EXPECT_EQ(h.fans, 100);
  EXPECT_EQ(h.maxhealth, 12);
  EXPECT_EQ(h.health, 12);
  tap_button(f.world, "ui", kUiClose);
  EXPECT_EQ(f.g->windowopened, "heroinfo");
  EXPECT_TRUE(shows(f, "Class C"));
  EXPECT_TRUE(shows(f, "12/12"));
  // At class C the hero has 12 health again, far below the new limit, so it is no longer eligible.
  EXPECT_EQ(button_of(f.world, "ui", kUiClassUp), nullptr);
}

// ---------------------------------------------------------------- hero details

TEST(HeroDetails, CeilingLabelsReadTheStoredValuesWhileTheShownMaximaCarryTheBoosts) {
  struct Case {
    const char* what;
    double maxhealth, health, power, fans;
    const char* health_label;
    const char* health_value;
    const char* power_label;
    const char* power_value;
    const char* fans_label;
  };
  // The label follows the stored value and the number beside it the boosted one. In the second
  // case 100 x 2 shows 200, which equals the limit, yet the label has no "(Max)" because 100 is
  // stored; in the third the stored 200 brings "(Max)" and shows as 400. Current health is not
  // multiplied, only rounded: 199.6 reads 200. Fans get their "(Max)" at 1000000, not at 999999.
  const Case cases[] = {
      {"boosted, below the cap", 150, 150, 30, 12, "Health", "150/300", "Power", "60", "Fans"},
      {"boosted up to the cap", 100, 100, 100, 999999, "Health", "100/200", "Power", "200", "Fans"},
      {"boosted, at the cap", 200, 199.6, 200, 1000000, "Health(Max)", "200/400", "Power(Max)", "400", "Fans(Max)"},
  };
  for (const Case& c : cases) {
    test::GameFixture f;
    HeroRecord h = hero_of("Ann", "D", c.fans, 120);
    h.maxhealth = c.maxhealth;
    h.health = c.health;
    h.power = c.power;
    set_roster(*f.g, {h});
    // A health boost and a power boost have just started.
    f.g->healthprism = {1, 600};
    f.g->herohealth = 2;
    f.g->assaultpyramid = {1, 600};
    f.g->heropower = 2;
    f.g->buttonnumber = 0;
    open_window(f.world, "heroinfo");
    texts_shown(f);
    const std::pair<const char*, const char*> lines[] = {{c.health_label, c.health_value},
                                                         {c.power_label, c.power_value},
                                                         {c.fans_label, nullptr},
                                                         {"Energy", "120/120"},
                                                         {"Class D", "Rank 1"},
                                                         {"Previous Job", "Barista"},
                                                         {"Status", "Idle"}};
    for (const auto& [label, value] : lines) {
      const TextRecord* l = text_of(f, label);
      ASSERT_NE(l, nullptr) << c.what << ": " << label;
      if (!value) continue;
      const TextRecord* v = text_of(f, value);
      ASSERT_NE(v, nullptr) << c.what << ": " << value;
      // The value stands on its label's line, to its right.
      EXPECT_EQ(v->y, l->y) << c.what << ": " << label;
      EXPECT_GT(v->x, l->x + 200) << c.what << ": " << label;
    }
  }
}

TEST(HeroDetails, NumbersUnderAMultiplierShowAsWholePoints) {
  struct Case {
    const char* what;
    double health, maxhealth, herohealth, power, heropower;
    const char* health_value;
    const char* power_value;
    const char* row;  // the zone roster's row: the stored values
  };
  // Worked through: 152 x 1.1 = 167.2 shows as 167, 13 x 1.1 = 14.3 as 14, and 25 x 1.3 = 32.5 as
  // 33. The zone roster's row leaves the multiplier out, so a hero rested up to 167.2 reads
  // 167/152 there, with current health above its stored maximum.
  const Case cases[] = {
      {"a tenth more", 72, 152, 1.1, 13, 1.1, "72/167", "14", "HP:72/152   EN:120/120"},
      {"rested up to the boosted maximum", 167.2, 152, 1.1, 25, 1.3, "167/167", "33", "HP:167/152   EN:120/120"},
      {"whole products stay as they are", 150, 150, 2, 30, 2, "150/300", "60", "HP:150/150   EN:120/120"},
  };
  for (const Case& c : cases) {
    test::GameFixture f;
    HeroRecord h = hero_of("Ann", "D", 5, 120);
    h.health = c.health;
    h.maxhealth = c.maxhealth;
    h.power = c.power;
    set_roster(*f.g, {h});
    f.g->herohealth = c.herohealth;
    f.g->heropower = c.heropower;
    f.g->buttonnumber = 0;
    open_window(f.world, "heroinfo");
    EXPECT_TRUE(shows(f, c.health_value)) << c.what;
    EXPECT_TRUE(shows(f, c.power_value)) << c.what;
    f.g->zoneselect = "Zone A";
    open_window(f.world, "zoneroster");
    test::run_frames(f.world, 1);
    EXPECT_TRUE(shows(f, c.row)) << c.what;
    // What is shown is rounded; what is kept is not.
    EXPECT_EQ(f.g->hero[0].health, c.health) << c.what;
  }
}

TEST(HeroDetails, DismissAndShareLieAboveTheWindowBesideTheClose) {
  test::GameFixture f;
  set_roster(*f.g, {hero_of("Ann", "D", 5, 100)});
  f.g->buttonnumber = 0;
  open_window(f.world, "heroinfo");
  for (double fn : {kUiDismiss, kUiShareHero}) {
    Button* b = button_of(f.world, "ui", fn);
    ASSERT_NE(b, nullptr) << fn;
    EXPECT_EQ(b->layer, kLayerHeroWindowButtons) << fn;
  }
  ASSERT_NE(button_of(f.world, "ui", kUiClose), nullptr);
  // Dismiss, share and close; a hero with 100 in each stat is not eligible, so no class-up button
  // is added.
  EXPECT_EQ(open_menu(f.world)->windowbutton.size(), 3u);
  EXPECT_TRUE(shows(f, "Ann"));
}

// ---------------------------------------------------------------- the roster

TEST(HeroRoster, ListsHeroesAtTheirRosterIndexAndReopensAtItsTop) {
  test::GameFixture f;
  // The blank record stands for a gap in the roster. It gets no row but keeps its place, because a
  // row's offset is its roster index times 100: Cy at index 2 lies at 200 and nothing lies at 100.
  set_roster(*f.g, {hero_of("Ann", "D", 1, 100), HeroRecord{}, hero_of("Cy", "C", 2, 100), hero_of("Di", "D", 3, 90),
                    hero_of("Ed", "D", 4, 80), hero_of("Flo", "D", 5, 70), hero_of("Gus", "D", 6, 60)});
  tap_button(f.world, "ui", kUiHeroRoster);
  EXPECT_EQ(rows_of(f.world), (std::vector<RowSeen>{{"Ann", 0, 0},
                                                    {"Cy", 200, 2},
                                                    {"Di", 300, 3},
                                                    {"Ed", 400, 4},
                                                    {"Flo", 500, 5},
                                                    {"Gus", 600, 6}}));
  Scroller* s = f.world.first<Scroller>();
  ASSERT_NE(s, nullptr);
  // 150 is the position of a list at its top, so a row is then drawn at its offset plus 150.
  EXPECT_EQ(s->position, 150);
  // Scrolled a little, the row of Cy shows at 200 - 60 + 150.
  s->position = 90;
  test::run_frames(f.world, 1);
  test::tap(f.world, 180, 290);
  test::run_frames(f.world, 2);
  EXPECT_EQ(f.g->windowopened, "heroinfo");
  EXPECT_EQ(f.g->buttonnumber, 2);
  // The position is stored on the way to the details, yet the list opens at its top again after
  // the close.
  EXPECT_EQ(f.g->tempscrollery, 90);
  EXPECT_EQ(f.journaled("sound play sndselect"), 1);
  tap_button(f.world, "ui", kUiClose);
  EXPECT_EQ(f.g->windowopened, "heroroster");
  EXPECT_EQ(f.world.first<Scroller>()->position, 150);
}

TEST(HeroRoster, AnEmptyRosterShowsItsTextAndNoList) {
  test::GameFixture f;
  tap_button(f.world, "ui", kUiHeroRoster);
  EXPECT_EQ(f.world.first<Scroller>(), nullptr);
  EXPECT_TRUE(rows_of(f.world).empty());
  EXPECT_TRUE(shows(f, "You Have No#Heroes"));
}

TEST(HeroRoster, DismissingReturnsToTheRosterWithoutTheHeroAndNoKeepsIt) {
  test::GameFixture f;
  set_roster(*f.g, {hero_of("Ann", "D", 1, 100), hero_of("Bo", "D", 2, 100), hero_of("Cy", "D", 3, 100)});
  tap_button(f.world, "ui", kUiHeroRoster);
  test::tap(f.world, 180, 250);
  test::run_frames(f.world, 2);
  ASSERT_EQ(f.g->windowopened, "heroinfo");
  ASSERT_EQ(f.g->buttonnumber, 1);

  tap_button(f.world, "ui", kUiDismiss);
  EXPECT_EQ(f.g->windowopened, "dismissconfirm");
  EXPECT_TRUE(open_menu(f.world)->small);
  EXPECT_TRUE(shows(f, "Are you sure#you want to dismiss#Bo?"));
  tap_button(f.world, "ui", kUiClose);
  EXPECT_EQ(f.g->windowopened, "heroinfo");
  EXPECT_EQ(f.g->hero.size(), 4u);
  EXPECT_TRUE(shows(f, "Bo"));

  tap_button(f.world, "ui", kUiDismiss);
  tap_button(f.world, "ui", kUiDismissOk);
  EXPECT_EQ(f.g->windowopened, "heroroster");
  // The record is taken out and not left blank, so Cy moves up to index 1 and offset 100.
  EXPECT_EQ(rows_of(f.world), (std::vector<RowSeen>{{"Ann", 0, 0}, {"Cy", 100, 1}}));
  EXPECT_FALSE(shows(f, "Bo"));
}

// ---------------------------------------------------------------- the item list

TEST(ItemList, ListsFoundMaterialsInCatalogueOrderWithoutGaps) {
  test::GameFixture f;
  tap_button(f.world, "ui", kUiItems);
  // A new agency's five materials.
  const auto& grid = f.g->materialgrid;
  // Unlike the roster, rows here are packed: the offset grows by 100 for each listed material,
  // while the record number stays the row in materialgrid, such as 40 at offset 100.
  EXPECT_EQ(rows_of(f.world), (std::vector<RowSeen>{{grid[10].name, 0, 10},
                                                    {grid[40].name, 100, 40},
                                                    {grid[41].name, 200, 41},
                                                    {grid[42].name, 300, 42},
                                                    {grid[48].name, 400, 48}}));
  tap_button(f.world, "ui", kUiClose);

  // The found flag alone decides what is listed; the amount has no part in it. So row 61 appears
  // with nothing left and row 70 does not appear with 4 in stock.
  for (Material& m : f.g->materialgrid) m.found = 0;
  f.g->materialgrid[3].found = 1;
  f.g->materialgrid[61].found = 1;    // the last piece was used up
  f.g->materialgrid[70].amount = 4;   // held but never found
  f.g->materialgrid[129].found = 1;
  f.g->materialgrid[129].amount = 2;
  tap_button(f.world, "ui", kUiItems);
  EXPECT_EQ(rows_of(f.world), (std::vector<RowSeen>{{grid[3].name, 0, 3},
                                                    {grid[61].name, 100, 61},
                                                    {grid[129].name, 200, 129}}));
  test::tap(f.world, 180, 250);
  test::run_frames(f.world, 2);
  EXPECT_EQ(f.g->windowopened, "iteminfo");
  EXPECT_EQ(f.g->buttonnumber, 61);
  EXPECT_TRUE(shows(f, "Quantity: 0"));
}

TEST(ItemList, WithNothingFoundOnlyTheCloseButtonRemains) {
  test::GameFixture f;
  for (Material& m : f.g->materialgrid) m.found = 0;
  tap_button(f.world, "ui", kUiItems);
  EXPECT_EQ(f.world.first<Scroller>(), nullptr);
  MenuWindow* menu = open_menu(f.world);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->windowbutton.size(), 1u);
  Button* only = f.world.get_as<Button>(menu->windowbutton[0]);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(only->buttonfunction, kUiClose);
  EXPECT_FALSE(shows(f, "You Have No#Heroes"));
}

TEST(ItemDetails, KindLinesFollowTheCatalogueRowAndMissingStatsAreLeftOut) {
  struct Case {
    int row;
    const char* kind;
  };
  // Cases sit on both sides of each border: rows 0 to 9 are secondary, 10 to 49 tier 1, 50 to 89
  // tier 2 and 90 to 129 tier 3.
  const Case cases[] = {
      {0, "Secondary Material"},
      {9, "Secondary Material"},
      {10, "Primary Material#Tier 1, Req Lab lvl 1+"},
      {49, "Primary Material#Tier 1, Req Lab lvl 1+"},
      {50, "Primary Material#Tier 2, Req Lab lvl 2+"},
      {89, "Primary Material#Tier 2, Req Lab lvl 2+"},
      {90, "Primary Material#Tier 3, Req Lab lvl 3"},
      {129, "Primary Material#Tier 3, Req Lab lvl 3"},
  };
  for (const Case& c : cases) {
    test::GameFixture f;
    Material& m = f.g->materialgrid[static_cast<size_t>(c.row)];
    m.amount = 7;
    m.health = 2;
    // Not-a-number marks a stat the material lacks, and its line has to be left out altogether.
    m.energy = std::numeric_limits<double>::quiet_NaN();
    m.power = 3;
    f.g->buttonnumber = c.row;
    open_window(f.world, "iteminfo");
    texts_shown(f);
    EXPECT_NE(text_of(f, m.name), nullptr) << c.row;
    EXPECT_NE(text_of(f, c.kind), nullptr) << c.row;
    EXPECT_NE(text_of(f, "Quantity: 7"), nullptr) << c.row;
    EXPECT_NE(text_of(f, "Stats:"), nullptr) << c.row;
    EXPECT_NE(text_of(f, "Health: 2"), nullptr) << c.row;
    EXPECT_NE(text_of(f, "Power: 3"), nullptr) << c.row;
    // Looks for the word inside each drawn text, so that a line such as "Energy: nan" would be
    // caught too.
    for (const TextRecord& t : f.fake.canvas.texts()) EXPECT_EQ(t.text.find("Energy"), std::string::npos) << c.row;
  }
}

}  // namespace
}  // namespace cw
