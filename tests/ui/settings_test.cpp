/*
 * Checks the settings window, the credits and the two galleries with their detail windows, from
 * the state in Game to what reaches the canvas. Each test builds its own GameFixture, sets fields
 * of Game, opens a window directly or by tapping buttons, and then looks at live buttons, list
 * rows, drawn texts and pictures. Fields have to be set before the window opens or a frame runs,
 * and some loops reuse one game for several cases, so each pass sets its own flags again.
 */
#include "ui/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "support/ui_helpers.h"
#include "ui/layout.h"
#include "ui/scroller.h"
#include "ui/widgets.h"

namespace cw {
namespace {

using test::button_of;
using test::row_of;

// A tap and the two frames a window takes to settle.
void tap_button(World& w, const std::string& type, double fn) { test::tap_button(w, type, fn, 2); }

// The texts of one whole frame.
std::vector<std::string> shown_texts(test::GameFixture& f) {
  // The strings are copied out, so the result stays valid when later frames record new texts.
  std::vector<std::string> out;
  for (const TextRecord& t : test::texts_shown(f)) out.push_back(t.text);
  return out;
}

// Matches whole texts only: a name inside a longer drawn text does not count.
int count_of(const std::vector<std::string>& texts, const std::string& t) {
  return static_cast<int>(std::count(texts.begin(), texts.end(), t));
}

// Pictures drawn in one frame, once the list surface exists.
int pictures_drawn(test::GameFixture& f, const std::string& name, double x, double y) {
  test::run_frames(f.world, 1);
  // Clearing between the two frames makes the count cover exactly one frame; otherwise the
  // pictures of earlier frames would add up.
  f.fake.null_canvas.pictures.clear();
  test::run_frames(f.world, 1);
  const PictureId id = picture_id(f.world, name);
  int n = 0;
  // Positions are compared exactly, as they were passed to the canvas. For something drawn in a
  // list that means surface coordinates, not screen coordinates.
  for (const auto& p : f.fake.null_canvas.pictures)
    if (p.id == id && p.x == x && p.y == y) ++n;
  return n;
}

std::vector<std::string> labels(World& w) {
  std::vector<ScrollRow*> rows;
  w.each<ScrollRow>([&](ScrollRow& r) { rows.push_back(&r); });
  // Sorting by offset puts the rows in list order whatever order the world visits them in, so
  // entry i can be compared with catalogue row i.
  std::sort(rows.begin(), rows.end(), [](ScrollRow* a, ScrollRow* b) { return a->offsety < b->offsety; });
  std::vector<std::string> out;
  for (ScrollRow* r : rows) out.push_back(r->buttontext);
  return out;
}

TEST(SettingsWindow, SwitchesShowTheSavedStateAndTheGridIsComplete) {
  struct Case {
    double sound, music;
    double sound_frame, music_frame;
  };
  // Frame 0 shows a switch that is on and frame 1 one that is off, so sound 0 with music 1 expects
  // frames 1 and 0. The four cases show that neither switch follows the other's field.
  for (const Case c : {Case{1, 1, 0, 0}, Case{0, 1, 1, 0}, Case{1, 0, 0, 1}, Case{0, 0, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound << " music " << c.music);
    test::GameFixture f(control_room, true);
    f.g->soundtoggle = c.sound;
    f.g->musictoggle = c.music;
    open_window(f.world, "settings");
    test::run_frames(f.world, 1);
    EXPECT_EQ(button_of(f.world, "ui", kUiSoundSwitch)->frame, c.sound_frame);
    EXPECT_EQ(button_of(f.world, "ui", kUiMusicSwitch)->frame, c.music_frame);
    ASSERT_EQ(open_menu(f.world)->windowbutton.size(), 9u);
    for (ObjectId id : open_menu(f.world)->windowbutton) {
      Button* b = f.world.get_as<Button>(id);
      ASSERT_NE(b, nullptr);
      const int fn = static_cast<int>(b->buttonfunction);
      // Of the nine buttons, only closing and sharing keep scale 1; the other seven are drawn at
      // 1.5.
      const bool small = fn == kUiClose || fn == kUiShareGame;
      EXPECT_EQ(b->xscale, small ? 1 : 1.5) << b->buttonfunction;
    }
  }
}

TEST(SettingsWindow, SoundOffSilencesTheGalleriesAndSwitchingBackPlaysNothing) {
  test::GameFixture f(control_room, true);
  tap_button(f.world, "ui", kUiSettings);
  tap_button(f.world, "ui", kUiSoundSwitch);
  EXPECT_EQ(f.g->soundtoggle, 0);
  EXPECT_EQ(button_of(f.world, "ui", kUiSoundSwitch)->frame, 1);
  EXPECT_EQ(f.g->windowopened, "settings");
  tap_button(f.world, "ui", kUiHeroGallery);
  EXPECT_EQ(f.g->windowopened, "herogallery");
  // The count runs from the start of the fixture, so zero also means that the earlier taps, made
  // before the sound went off, logged no such line.
  EXPECT_EQ(f.journaled("sound play sndselect"), 0);
  tap_button(f.world, "ui", kUiClose);
  EXPECT_EQ(f.journaled("sound play sndclose"), 0);

  tap_button(f.world, "ui", kUiSettings);
  // Taken after the settings window has opened, so only the switch's tap and its settling frames
  // lie between the two counts. Comparing the whole journal's length catches a line of any kind,
  // not just a sound.
  const int before = static_cast<int>(f.fake.journal.lines().size());
  tap_button(f.world, "ui", kUiSoundSwitch);
  EXPECT_EQ(f.g->soundtoggle, 1);
  EXPECT_EQ(button_of(f.world, "ui", kUiSoundSwitch)->frame, 0);
  EXPECT_EQ(static_cast<int>(f.fake.journal.lines().size()), before);
}

TEST(Credits, OpenAtTheirTopWithEveryLine) {
  test::GameFixture f(control_room, true);
  open_window(f.world, "credits");
  Scroller* s = f.world.first<Scroller>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->text, credits_text());
  // rfind from position 0 can only match at the very start, so this is a prefix test.
  EXPECT_EQ(s->text.rfind("Capeworks#", 0), 0u);
  EXPECT_NE(s->text.find("##Art Team#"), std::string::npos);
  // A text's position is that of its middle, so half its height is the upper bound, where the top
  // is in view: a text 800 pixels high opens at 400.
  EXPECT_EQ(s->position, std::floor(s->textheight / 2));
  EXPECT_EQ(s->textheight, std::floor(f.world.canvas().text_height(s->text, kTextWrap, s->textscale)));
}

TEST(Galleries, ListEveryCatalogueRowAndHideTheUnknown) {
  test::GameFixture f(control_room, true);
  Game& g = *f.g;
  g.herocombinationgrid[0].discovered = 1;
  g.herocombinationgrid[123].discovered = 1;
  g.materialgrid[10].found = 1;

  open_window(f.world, "herogallery");
  std::vector<std::string> heroes = labels(f.world);
  ASSERT_EQ(heroes.size(), g.herocombinationgrid.size());
  EXPECT_EQ(heroes.front(), g.herocombinationgrid[0].name);
  EXPECT_EQ(heroes.back(), g.herocombinationgrid[123].name);
  // The catalogue ends at row 123, so it has 124 heroes; with rows 0 and 123 discovered, 122 stay
  // unknown.
  EXPECT_EQ(count_of(heroes, "???"), 122);
  // Thin rows lie 50 apart, so row 5 has offset 5 * 50 = 250.
  EXPECT_EQ(row_of(f.world, 5)->offsety, 250);
  EXPECT_EQ(row_of(f.world, 5)->buttontype, "herogalleryinfo");
  // Only the known hero carries its portrait.
  EXPECT_EQ(pictures_drawn(f, "hero_portraits", 180 - 118, 150 - kListTop), 1);
  // With the list at 150, row 0 stands at 150 and row 1 at 200. Row 1 is undiscovered, so no
  // portrait may be drawn there. Subtracting kListTop turns the screen height into one on the
  // list's surface.
  EXPECT_EQ(pictures_drawn(f, "hero_portraits", 180 - 118, 200 - kListTop), 0);

  open_window(f.world, "materialgallery");
  std::vector<std::string> materials = labels(f.world);
  // labels gathers every row in the world, so equal sizes also show that no hero rows are left
  // over from the window before.
  ASSERT_EQ(materials.size(), g.materialgrid.size());
  EXPECT_EQ(materials[10], g.materialgrid[10].name);
  // Counted from the grid instead of written as a number, so the check holds however many
  // materials a new game starts with as found.
  const auto found = std::count_if(g.materialgrid.begin(), g.materialgrid.end(),
                                   [](const Material& mat) { return mat.found == 1; });
  EXPECT_EQ(count_of(materials, "???"), static_cast<int>(g.materialgrid.size() - found));
  for (size_t m = 130; m < 134; ++m) EXPECT_EQ(materials[m], "???") << "code row " << m;
  EXPECT_EQ(row_of(f.world, 133)->buttontype, "materialgalleryinfo");
}

TEST(GalleryDetails, HeroesKnownAndUnknown) {
  test::GameFixture f(control_room, true);
  Game& g = *f.g;
  struct Case {
    size_t row;
    bool discovered;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
  };
  const HeroRecipe& tier2 = g.herocombinationgrid[40];
  const HeroRecipe& secret = g.herocombinationgrid[120];
  // The powers read as prose, as the window lays them out.
  const std::string tier2_powers = prose_lines(f.world, tier2.powers, kTextWrap, 0.9);
  // The expected powers go through prose_lines with a wrap and scale of their own here; if the
  // window's layout uses other values, the exact match in count_of fails.
  const std::string secret_powers = prose_lines(f.world, secret.powers, kTextWrap, 0.9);
  const Case cases[] = {
      {40, true, {tier2.name, "Materials:", tier2.component1, tier2.component2, "Powers", tier2_powers}, {"na", "???"}},
      {120, true, {secret.name, secret.component1, secret_powers}, {"na"}},
      {40, false, {"Materials:"}, {tier2.name, tier2.component1, "Powers", tier2_powers}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " discovered " << c.discovered);
    // Row 40 appears both as known and as unknown in the same game, so the flag is written in both
    // directions.
    g.herocombinationgrid[c.row].discovered = c.discovered ? 1 : 0;
    // The detail window takes its row from buttonnumber, which a tap on a list row would set; here
    // it must be set before the window opens.
    g.buttonnumber = static_cast<double>(c.row);
    open_window(f.world, "herogalleryinfo");
    const std::vector<std::string> texts = shown_texts(f);
    for (const std::string& t : c.shown) EXPECT_EQ(count_of(texts, t), 1) << t;
    for (const std::string& t : c.hidden) EXPECT_EQ(count_of(texts, t), 0) << t;
    // Unknown: the heading and the three materials.
    EXPECT_EQ(count_of(texts, "???"), c.discovered ? 0 : 4);
    EXPECT_EQ(pictures_drawn(f, "hero_portraits", 180, 172), c.discovered ? 1 : 0);
    EXPECT_EQ(open_menu(f.world)->windowbutton.size(), 1u);
  }
}

TEST(GalleryDetails, MaterialShowsOnlyWhenFound) {
  test::GameFixture f(control_room, true);
  Game& g = *f.g;
  // A reference into the grid: the name and description stay readable for the comparison while
  // found changes below.
  const Material& m = g.materialgrid[10];
  g.buttonnumber = 10;
  for (const double found : {1.0, 0.0}) {
    SCOPED_TRACE(found);
    g.materialgrid[10].found = found;
    open_window(f.world, "materialgalleryinfo");
    const std::vector<std::string> texts = shown_texts(f);
    EXPECT_EQ(count_of(texts, m.name), found == 1 ? 1 : 0);
    EXPECT_EQ(count_of(texts, m.description), found == 1 ? 1 : 0);
    EXPECT_EQ(pictures_drawn(f, "material_icons", 180, 180), found == 1 ? 1 : 0);
    EXPECT_EQ(open_menu(f.world)->windowbutton.size(), 1u);
  }
}

TEST(Galleries, DetailKeepsTheListPlaceAndClosingTheGalleryForgetsIt) {
  test::GameFixture f(control_room, true);
  tap_button(f.world, "ui", kUiSettings);
  tap_button(f.world, "ui", kUiHeroGallery);
  Scroller* s = f.world.first<Scroller>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->position, 150);
  s->position = -300;
  // The rows follow the list's new position only when a frame runs; without it the tap below would
  // use the row's old height.
  test::run_frames(f.world, 1);

  // A "???" row opens like any other.
  ScrollRow* row = row_of(f.world, 12);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->buttontext, "???");
  test::tap(f.world, 180, row->y);
  test::run_frames(f.world, 2);
  EXPECT_EQ(f.g->windowopened, "herogalleryinfo");
  EXPECT_EQ(f.g->buttonnumber, 12);
  // The tap saved the list's position here, which is how the gallery can come back to the same
  // place after the detail window closes.
  EXPECT_EQ(f.g->tempscrollery, -300);

  tap_button(f.world, "ui", kUiClose);
  EXPECT_EQ(f.g->windowopened, "herogallery");
  EXPECT_EQ(f.world.first<Scroller>()->position, -300);
  // Row 12 has offset 600, and 600 - 300 puts it at height 300 again.
  EXPECT_EQ(row_of(f.world, 12)->y, 300);

  tap_button(f.world, "ui", kUiClose);
  EXPECT_EQ(f.g->windowopened, "");
  // Closing the gallery itself puts the saved position back to 150, the resting place of a list,
  // so the next opening starts at the first row.
  EXPECT_EQ(f.g->tempscrollery, 150);
  tap_button(f.world, "ui", kUiSettings);
  tap_button(f.world, "ui", kUiHeroGallery);
  EXPECT_EQ(f.world.first<Scroller>()->position, 150);
}

}  // namespace
}  // namespace cw
