/*
 * Checks how heroes are sent to zones and called back, how the zone map's polygons and their file
 * are read, and how the control room's windows lead to one another. The deployment tests call the
 * rules directly on a bare Game and compare the per-zone hero counts. The screen tests start from
 * a GameFixture, press buttons by tap or by direct call, and run frames after taps on the map and
 * the roster. There the journal's sound lines serve as a second witness: a button that answered
 * has played its sound, a refused one has not.
 */
#include "heroes/control_room.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/content.h"
#include "heroes/zone_map.h"
#include "support/game_fixture.h"
#include "support/ui_helpers.h"
#include "ui/deco.h"
#include "ui/scroller.h"
#include "ui/widgets.h"

namespace cw {
namespace {

using test::button_of;
using test::set_roster;
using test::tap_button;

// `status` says where the hero is now and `assignment` which zone it belongs to. "Idle" with "Zone
// C" is a hero resting between spells in Zone C, while "Idle" twice is a hero with no zone at all.
HeroRecord hero_named(const std::string& name, const std::string& status, const std::string& assignment,
                      double countdown = 0) {
  HeroRecord h;
  h.name = name;
  h.heroclass = "D";
  h.maxhealth = h.health = 150;
  h.maxenergy = h.energy = 120;
  h.power = 30;
  h.status = status;
  h.assignment = assignment;
  h.deedcountdown = countdown;
  h.cataloguename = "Blaze";
  return h;
}

using Counts = std::array<double, kZones>;

// A point of each zone in screen pixels: the map is centred at (180, 330),
// so its picture pixel (mx, my) is the screen point (mx + 10, my + 130).
constexpr Point kInZone[kZones] = {{60, 170}, {290, 170}, {60, 330}, {300, 320}, {60, 480}, {300, 480}};

// ---------------------------------------------------------------- deployment

TEST(Deployment, EveryTransitionOfTheTableKeepsTheZoneCountsExact) {
  struct Case {
    const char* what;
    HeroRecord before;
    bool deploy;  // else Return
    const char* zone;
    const char* status;
    const char* assignment;
    double countdown;
    Counts counts;  // Zone A .. Zone F afterwards; the other hero works in Zone A
  };
  // A move to a new zone starts the countdown at 60, but deploying to the zone the hero is already
  // in keeps the 17 it had. A return clears the assignment of a deployed hero, yet leaves a
  // resting one its "Zone C". The leading 1 in the counts is Bo; in the case that starts with both
  // heroes in Zone A, that count must fall from 2 to 1, not to 0.
  const Case cases[] = {
      {"unassigned, deploy", hero_named("Ann", "Idle", "Idle"), true, "Zone D", "Zone D", "Zone D", 60,
       {1, 0, 0, 1, 0, 0}},
      {"resting for another zone, deploy", hero_named("Ann", "Idle", "Zone C"), true, "Zone E", "Zone E", "Zone E",
       60, {1, 0, 0, 0, 1, 0}},
      {"resting for the same zone, deploy", hero_named("Ann", "Idle", "Zone E"), true, "Zone E", "Zone E", "Zone E",
       60, {1, 0, 0, 0, 1, 0}},
      {"deployed elsewhere, deploy", hero_named("Ann", "Zone B", "Zone B", 12), true, "Zone D", "Zone D", "Zone D",
       60, {1, 0, 0, 1, 0, 0}},
      {"deployed in the same zone, deploy", hero_named("Ann", "Zone D", "Zone D", 17), true, "Zone D", "Zone D",
       "Zone D", 17, {1, 0, 0, 1, 0, 0}},
      {"deployed in Zone A with another hero, deploy", hero_named("Ann", "Zone A", "Zone A", 5), true, "Zone F",
       "Zone F", "Zone F", 60, {1, 0, 0, 0, 0, 1}},
      {"deployed, return", hero_named("Ann", "Zone D", "Zone D", 17), false, "", "Idle", "Idle", 0,
       {1, 0, 0, 0, 0, 0}},
      {"unassigned, return", hero_named("Ann", "Idle", "Idle"), false, "", "Idle", "Idle", 0, {1, 0, 0, 0, 0, 0}},
      {"resting, return", hero_named("Ann", "Idle", "Zone C", 0), false, "", "Idle", "Zone C", 0,
       {1, 0, 0, 0, 0, 0}},
  };
  // Each case gets a fresh world, so counts left by one case cannot hide a mistake in the next.
  for (const Case& c : cases) {
    test::FakePlatform fake;
    World w{fake.platform()};
    Game& g = *w.spawn<Game>();
    // Bo takes row 0, which puts the hero under test in row 1.
    set_roster(g, {hero_named("Bo", "Zone A", "Zone A", 33), c.before});
    if (c.deploy) hero_deploy(g, 1, c.zone);
    else hero_return(g, 1);
    const HeroRecord& h = g.hero[1];
    EXPECT_EQ(h.status, c.status) << c.what;
    EXPECT_EQ(h.assignment, c.assignment) << c.what;
    EXPECT_EQ(h.deedcountdown, c.countdown) << c.what;
    EXPECT_EQ(g.zoneheronumber, c.counts) << c.what;
    EXPECT_EQ(g.hero[0].deedcountdown, 33) << c.what << ": the other hero is untouched";
  }
}

TEST(Deployment, AnExhaustedHeroGoesOutAtOnceAndTheClosingRowIsNeverDeployed) {
  test::FakePlatform fake;
  World w{fake.platform()};
  Game& g = *w.spawn<Game>();
  HeroRecord tired = hero_named("Ann", "Idle", "Zone C");
  // Zero health and energy do not hold a hero back, and going out does not restore them: the
  // health is still 0 afterwards.
  tired.health = tired.energy = 0;
  set_roster(g, {tired});
  hero_deploy(g, 0, "Zone E");
  EXPECT_EQ(g.hero[0].status, "Zone E");
  EXPECT_EQ(g.hero[0].health, 0);
  hero_deploy(g, 1, "Zone A");  // the closing row
  hero_deploy(g, 7, "Zone A");  // past the end
  // Neither call may turn an empty row into a hero or add to Zone A, so the only count left is
  // Ann's in Zone E.
  EXPECT_TRUE(g.hero[1].empty());
  EXPECT_EQ(g.zoneheronumber, (Counts{0, 0, 0, 0, 1, 0}));
}

TEST(Deployment, CountsSurviveLoadingTwiceAndDropWhenADeployedHeroIsDismissed) {
  test::FakePlatform fake;
  World w{fake.platform()};
  Game& g = *w.spawn<Game>();
  g.tutorialcompleted = 1;
  set_roster(g, {hero_named("Ann", "Idle", "Idle"), hero_named("Bo", "Idle", "Idle"), hero_named("Cy", "Idle", "Idle")});
  hero_deploy(g, 0, "Zone B");
  hero_deploy(g, 1, "Zone B");
  hero_deploy(g, 2, "Zone F");
  const std::string saved = g.save_text();
  // Loading must set the counts anew and not add to them: Zone B has to stay at 2 after both
  // loads, where adding would give 4 and then 6.
  g.load_text(saved);
  g.load_text(saved);
  EXPECT_EQ(g.zoneheronumber, (Counts{0, 2, 0, 0, 0, 1}));
  // dismiss_hero takes its row from `buttonnumber`. Row 0 is Ann, so Zone B drops from 2 to 1 and
  // the heroes below her move up a row.
  g.buttonnumber = 0;
  g.dismiss_hero();
  EXPECT_EQ(g.zoneheronumber, (Counts{0, 1, 0, 0, 0, 1}));
  hero_return(g, 0);  // Bo is row 0 now
  EXPECT_EQ(g.zoneheronumber, (Counts{0, 0, 0, 0, 0, 1}));
}

// ---------------------------------------------------------------- zone map

TEST(ZoneRegions, EveryPointOfTheMapBelongsToExactlyOneZone) {
  const ZoneMap& map = zone_map();
  // The samples sit on half pixels, 0.5, 3.5 and so on up to 399.5, which keeps them off borders
  // that run along whole pixels.
  for (double my = 0.5; my < 400; my += 3) {
    for (double mx = 0.5; mx < 340; mx += 3) {
      int owners = 0;
      for (const Polygon& p : map.regions) owners += point_in_polygon(p, mx, my) ? 1 : 0;
      // 0 owners would be a gap between regions and 2 an overlap. The assertion ends the test at
      // the first bad point instead of reporting thousands.
      ASSERT_EQ(owners, 1) << "map point " << mx << "," << my;
    }
  }
  // Points beyond the 340 by 400 map belong to no zone and give -1.
  EXPECT_EQ(map.zone_at(-1, 200), -1);
  EXPECT_EQ(map.zone_at(170, 401), -1);
}

TEST(ZoneRegions, AnEdgeSharedByTwoSquaresBelongsToOneOfThem) {
  const Polygon left{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const Polygon right{{10, 0}, {20, 0}, {20, 10}, {10, 10}};
  for (double y : {0.0, 5.0, 9.999}) {
    // The two answers must differ: equal ones would mean that a tap on the border x = 10 hits both
    // squares or neither.
    EXPECT_NE(point_in_polygon(left, 10, y), point_in_polygon(right, 10, y)) << y;
  }
  EXPECT_TRUE(point_in_polygon(left, 5, 5));
  EXPECT_FALSE(point_in_polygon(left, 15, 5));
  // A concave shape: the notch is outside.
  const Polygon u{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
  // (15, 20) lies between the two arms, inside the shape's outer bounds but not in the shape, so a
  // test of bounds alone would get it wrong.
  EXPECT_FALSE(point_in_polygon(u, 15, 20));
  EXPECT_TRUE(point_in_polygon(u, 5, 20));
}

TEST(ZoneRegions, AFaultyFileIsRefusedNamingItsLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"// map\nregion 0 0,0 1,0 1,1\nregion 0 0,0 1,0 1,1\n", 3},  // a zone twice
      {"region 6 0,0 1,0 1,1\n", 1},                                // no such zone
      {"region 1 0,0 1,0\n", 1},                                    // two points
      {"region 1 0,0 1;0 1,1\n", 1},                                // not a point
      {"area 1 0,0 1,0 1,1\n", 1},                                  // not a region
      {"region 0 0,0 1,0 1,1\n\nregion 1 0,0 1,0 1,1\n", 3},        // zones 2 to 5 missing
      {"region nan 0,0 1,0 1,1\n", 1},                              // not an index
      {"region 1e308 0,0 1,0 1,1\n", 1},                            // far out of range
      {"region 1 0,0 nan,0 1,1\n", 1},                              // not a point
      {"region 1 0,0 1,0 1,\v\n", 1},                               // a blank that splits nothing
  };
  const std::string path = ::testing::TempDir() + "zone_regions_test.txt";
  for (const Case& c : cases) {
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the loader opens the file.
    std::ofstream(path) << c.text;
    try {
      load_zone_map(path);
      // Reached only when the loader did not throw. An exception of another type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), path);
      EXPECT_EQ(e.line(), c.line) << c.text << e.what();
    }
  }
}

TEST(ZoneMapWindow, ATapOpensTheZoneWhoseRegionHoldsItAndNothingOutsideTheMap) {
  for (int zone = 0; zone < kZones; ++zone) {
    // A new game for each zone, since the tap leaves the zone menu open and the map gone.
    test::GameFixture f;
    tap_button(f.world, "room", kControlMap);
    ASSERT_EQ(f.g->windowopened, "zonemap");
    test::tap(f.world, kInZone[zone].x, kInZone[zone].y);
    test::run_frames(f.world, 1);
    EXPECT_EQ(f.g->windowopened, "zonemenu") << zone;
    EXPECT_EQ(f.g->zoneselect, kZoneNames[static_cast<size_t>(zone)]);
    // Exactly one zone answered.
    EXPECT_EQ(f.journaled("sound play sndselect"), 2) << zone;
  }
  test::GameFixture f;
  tap_button(f.world, "room", kControlMap);
  test::tap(f.world, 5, 330);  // left of the map, inside the window
  test::run_frames(f.world, 1);
  EXPECT_EQ(f.g->windowopened, "zonemap");
  // By the offset above, screen x = 5 is map x = -5, so no zone is chosen and the map window
  // stays.
  EXPECT_EQ(f.g->zoneselect, "");
}

// ---------------------------------------------------------------- the screen

TEST(ControlRoom, TheMapButtonWaitsForTheTutorialAndForAClosedWindow) {
  {
    test::GameFixture f(control_room, false);
    tap_button(f.world, "room", kControlMap);
    EXPECT_EQ(f.g->windowopened, "");
    EXPECT_EQ(f.journaled("sound play sndselect"), 0);
  }
  test::GameFixture f;
  open_window(f.world, "settings");
  // Calling the function directly passes by the hit test, so it is the function itself that must
  // refuse while a window is open.
  control_button_function(f.world, kControlMap);
  EXPECT_EQ(f.g->windowopened, "settings");
  EXPECT_EQ(f.journaled("sound play sndselect"), 0);
}

TEST(ControlRoom, ClosingAZoneWindowReturnsToTheMapAndClosingTheMapToTheScreen) {
  struct Case {
    const char* open;
    const char* then;
  };
  // The zone windows step back to the map, and the map to the bare screen.
  for (const Case& c : {Case{"zonemenu", "zonemap"}, Case{"zoneroster", "zonemap"}, Case{"zonemap", ""}}) {
    test::GameFixture f;
    // A tap on the map would have set this; the window is opened without one here.
    f.g->zoneselect = "Zone B";
    open_window(f.world, c.open);
    tap_button(f.world, "room", kControlClose);
    EXPECT_EQ(f.g->windowopened, c.then) << c.open;
    // The old window must be gone and not lie under the new one, so there is a single window, or
    // none after the map closes.
    EXPECT_EQ(f.world.count<MenuWindow>(), std::string(c.then).empty() ? 0 : 1) << c.open;
    EXPECT_EQ(f.journaled("sound play sndclose"), 1) << c.open;
  }
}

TEST(ControlRoom, LightsAndMapFollowTheLookGradeAndFiguresAreMadeOnce) {
  struct Case {
    double recruit, lab, training;
    int frame;
  };
  // The expected frame is the lowest of the three levels less one: levels 2, 3, 2 give frame 1,
  // and 3, 1, 3 give 0, because one room left behind holds the whole look back.
  for (const Case& c : {Case{1, 1, 1, 0}, Case{2, 3, 2, 1}, Case{3, 3, 3, 2}, Case{3, 1, 3, 0}}) {
    test::GameFixture f;
    f.g->recruitroomlevel = c.recruit;
    f.g->metagenlablevel = c.lab;
    f.g->trainingroomlevel = c.training;
    control_buttons_spawn(f.world);  // entered again, as after a change of level
    // The fixture has already entered the room, so a second spawn that added its figures again
    // would double these counts.
    EXPECT_EQ(f.world.count<Deco>(), 2);
    ASSERT_EQ(f.world.count<StationaryDeco>(), 1);
    EXPECT_EQ(f.world.first<StationaryDeco>()->frame, c.frame);
    EXPECT_EQ(button_of(f.world, "room", kControlMap)->frame, c.frame);
    EXPECT_EQ(f.world.count<Button>(), 9) << "eight general buttons and one map";
  }
}

// ---------------------------------------------------------------- menus and roster

TEST(ZoneMenu, ShowsTheZonesFeedOpenedAtItsEndAndLeadsToTheRoster) {
  test::GameFixture f;
  // Index 2 is Zone C, the zone opened below; the text for Zone A is there to show that feeds do
  // not mix.
  f.g->zonedialogue[2] = {"", "-Ann-#Backup, please.", "-Bo-#All quiet."};
  f.g->zonedialogue[0] = {"", "-Cy-#Not this zone."};
  control_button_function(f.world, kControlZoneFirst + 2);
  ASSERT_EQ(f.g->windowopened, "zonemenu");
  Scroller* s = f.world.first<Scroller>();
  ASSERT_NE(s, nullptr);
  // Every entry is preceded by "##", the empty first one too, which is why the text begins with
  // two pairs.
  EXPECT_EQ(s->text, "##" "##-Ann-#Backup, please." "##-Bo-#All quiet.");
  // The position plus half the height is 300 whatever the length, so a longer feed moves up and
  // its end stays in place: a height of 400 gives position 100.
  EXPECT_EQ(s->position, 300 - s->textheight / 2);
  EXPECT_GT(s->textheight, 0);
  tap_button(f.world, "room", kControlDeployHero);
  EXPECT_EQ(f.g->windowopened, "zoneroster");
  EXPECT_EQ(f.g->zoneselect, "Zone C");
}

TEST(ZoneRoster, ListsEveryHeroWhateverItsStatusAtItsRosterIndex) {
  test::GameFixture f;
  set_roster(*f.g, {hero_named("Ann", "Zone A", "Zone A"), hero_named("Bo", "Idle", "Zone C"),
                    hero_named("Cy", "Idle", "Idle")});
  f.g->zoneselect = "Zone F";
  open_window(f.world, "zoneroster");
  std::vector<std::pair<std::string, double>> rows;
  f.world.each<ScrollRow>([&](ScrollRow& r) {
    rows.emplace_back(r.buttontext, r.offsety);
    EXPECT_TRUE(r.fat);
    EXPECT_EQ(r.buttontype, "zoneroster");
    // The button function is the roster index and rows are 100 apart, so Cy at index 2 sits at
    // offset 200.
    EXPECT_EQ(r.offsety, r.buttonfunction * 100);
  });
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, double>>{{"Ann", 0}, {"Bo", 100}, {"Cy", 200}}));
  EXPECT_EQ(f.world.first<Scroller>()->position, 150);
}

class RosterFlow : public ::testing::Test {
 protected:
  // Leaves the roster open for Zone D, with Ann working in Zone B and Bo free, so a deployment by
  // the tests has a target that differs from where either hero is.
  void SetUp() override {
    set_roster(*f.g, {hero_named("Ann", "Zone B", "Zone B", 41), hero_named("Bo", "Idle", "Idle")});
    control_button_function(f.world, kControlZoneFirst + 3);  // Zone D
    control_button_function(f.world, kControlDeployHero);
    test::run_frames(f.world, 1);
  }
  // Taps the row of roster index `i` where it shows.
  void tap_row(int i) {
    // The rows start at the scroller's opening position of 150, so Bo in row 1 is tapped at y =
    // 250. This holds only while the list has not been scrolled.
    test::tap(f.world, 180, 150 + 100 * i);
    test::run_frames(f.world, 2);
  }
  test::GameFixture f;
};

TEST_F(RosterFlow, DeployFromThePopupSendsTheTappedHeroAndKeepsTheRosterOpen) {
  tap_row(0);
  ASSERT_TRUE(popup_open(f.world));
  EXPECT_EQ(f.g->buttonnumber, 0);
  MiniWindow* mini = f.world.first<MiniWindow>();
  EXPECT_LE(mini->x + 130, 348);
  EXPECT_EQ(mini->button(f.world, 0)->buttontext, "Deploy");
  EXPECT_EQ(mini->button(f.world, 1)->buttontext, "Return");
  tap_button(f.world, "room", kControlDeploy);
  EXPECT_FALSE(popup_open(f.world));
  EXPECT_EQ(f.g->windowopened, "zoneroster");
  EXPECT_EQ(f.g->hero[0].status, "Zone D");
  // Ann came with 41 left in Zone B. The change of zone starts her at 60, and the counts show that
  // she left B as she entered D.
  EXPECT_EQ(f.g->hero[0].deedcountdown, 60);
  EXPECT_EQ(f.g->zoneheronumber, (Counts{0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(f.journaled("sound play sndproceed"), 1);
}

TEST_F(RosterFlow, ReturnFromThePopupCallsTheHeroHome) {
  tap_row(0);
  tap_button(f.world, "room", kControlReturn);
  EXPECT_FALSE(popup_open(f.world));
  EXPECT_EQ(f.g->hero[0].status, "Idle");
  EXPECT_EQ(f.g->hero[0].assignment, "Idle");
  // Ann is called home from Zone B although the roster was opened for Zone D: the return goes by
  // where the hero is, not by the selected zone.
  EXPECT_EQ(f.g->zoneheronumber, Counts{});
}

TEST_F(RosterFlow, WhileThePopupIsUpOnlyDeployAndReturnAnswer) {
  tap_row(1);
  ASSERT_TRUE(popup_open(f.world));
  // kControlDeployHero opens the roster from the zone menu and is not the pop-up's kControlDeploy,
  // so it has to be ignored here with the others.
  for (int fn : {kControlClose, kControlMap, kControlZoneFirst, kControlDeployHero}) {
    control_button_function(f.world, fn);
    EXPECT_EQ(f.g->windowopened, "zoneroster") << fn;
    EXPECT_TRUE(popup_open(f.world)) << fn;
  }
  EXPECT_EQ(f.journaled("sound play sndclose"), 0);
  // A tap on the close button lands outside the pop-up: the pop-up goes,
  // the roster stays.
  tap_button(f.world, "room", kControlClose);
  EXPECT_FALSE(popup_open(f.world));
  EXPECT_EQ(f.g->windowopened, "zoneroster");
  EXPECT_EQ(f.journaled("sound play sndclose"), 0);
  // Without a pop-up Deploy and Return do nothing.
  control_button_function(f.world, kControlDeploy);
  // Zone D is still the selected zone, so a Deploy that got through would show as Bo's status.
  EXPECT_EQ(f.g->hero[1].status, "Idle");
}

}  // namespace
}  // namespace cw
