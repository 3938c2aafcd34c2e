// The figures that tell the player what is going on, played through the
// flows that bring them: each shows, counts on a moment later, and goes
// once it is done; and where it shows, no figure lies over a live button or
// over a text the game draws. The game is drawn by the real canvas, so the
// figures are measured in the game's own font.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/sdl_canvas.h"
#include "core/game.h"
#include "creation/lab_figures.h"
#include "creation/recruitment_figures.h"
#include "engine/recording_canvas.h"
#include "heroes/control_figures.h"
#include "heroes/control_room.h"
#include "shop/boost_figures.h"
#include "support/fake_platform.h"
#include "ui/figures.h"
#include "ui/session.h"
#include "ui/widgets.h"

namespace cw {
namespace {

// A game on the fake platform, drawn by the SDL canvas into a surface.
class Played {
 public:
  // Builds the stack from the bottom up, because each layer keeps hold of the one below it:
  // surface, software renderer, SDL canvas, recording canvas, world. The state set by before is in
  // place when the screen is entered, and two frames are played so that there are drawn texts to
  // read.
  Played(int screen, const std::function<void(Game&)>& before) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    sdl_ = std::make_unique<SdlCanvas>(renderer_, fake.pictures);
    canvas_ = std::make_unique<RecordingCanvas>(*sdl_);
    Platform p = fake.platform();
    p.canvas = canvas_.get();
    world_ = std::make_unique<World>(p);
    g = world_->spawn<Game>();
    // Set ahead of before, so a flow could still choose another value.
    g->tutorialcompleted = 1;
    if (before) before(*g);
    world_->set_enter_hook(enter_screen);
    world_->start(screen);
    frames(2);
  }
  // The renderer and surface are raw pointers freed in this body, while the smart pointers would
  // only be released after it. They are therefore reset by hand first, from the world down to the
  // SDL canvas, so that nothing outlives what it draws through.
  ~Played() {
    world_.reset();
    canvas_.reset();
    sdl_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  World& world() { return *world_; }
  Canvas& canvas() { return *canvas_; }

  // Plays and draws n frames. The touch goes to the first frame only and the rest get an empty
  // one, so a press is not repeated.
  void frames(int n, TouchFrame touch = {}) {
    for (int i = 0; i < n; ++i) {
      sdl_->begin_frame();
      world_->frame(i == 0 ? touch : TouchFrame{});
      canvas_->finish_frame();
    }
  }
  // Seconds of play; only the last two frames are drawn.
  void seconds(double s) {
    const int n = static_cast<int>(s * kFps);
    world_->set_drawing(false);
    // Stops two frames short, and the call to frames plays the remainder: with n at 30, 28 go
    // undrawn and 2 are drawn. With n at 2 or less the loop does nothing, so the total is n in
    // each case.
    for (int i = 0; i + 2 < n; ++i) world_->frame(TouchFrame{});
    world_->set_drawing(true);
    frames(std::min(n, 2));
  }
  // Taps the first button that matches both type and function: one frame of press, one of release,
  // then an empty frame, so the texts read afterwards already show the result. If none matches,
  // the test is marked as failed but plays on.
  void tap_button(const std::string& type, double fn) {
    for (const ButtonInfo& b : list_buttons(*world_)) {
      if (b.type != type || b.function != fn) continue;
      // A button's own tap point takes precedence; otherwise the middle of its box is used.
      const double x = b.has_tap_point ? b.tap_x : b.left + b.width / 2;
      const double y = b.has_tap_point ? b.tap_y : b.top + b.height / 2;
      frames(1, TouchFrame{true, false, true, x, y});
      frames(2, TouchFrame{false, true, false, x, y});
      return;
    }
    ADD_FAILURE() << "no live button " << type << " " << fn;
  }
  const std::vector<TextRecord>& texts() const { return canvas_->texts(); }

  test::FakePlatform fake;
  Game* g = nullptr;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> sdl_;
  std::unique_ptr<RecordingCanvas> canvas_;
  std::unique_ptr<World> world_;
};

// Adds idle heroes named "Hero 0", "Hero 1" and so on.
void add_heroes(Game& g, int n) {
  for (int i = 0; i < n; ++i) {
    HeroRecord h;
    h.name = "Hero " + std::to_string(i);
    h.heroclass = "D";
    h.maxhealth = h.health = h.maxenergy = h.energy = 100;
    h.power = 10;
    h.status = h.assignment = "Idle";
    h.cataloguename = "Roach";
    // Inserts before the last element, which therefore stays last. The list must not be empty,
    // since end() - 1 would then be invalid.
    g.hero.insert(g.hero.end() - 1, h);
  }
}

// A modification still being counted down: the flows that begin with it expect "4 s" at their
// first look, and computed turns to 1 when it finishes.
void counting_modification(Game& g) {
  g.heromodification = Modification{"Hobo", {"Insect Leg", "na", "na"}, 1, 3, 0};
}

// The away report's first line: the figure is a line of the report's
// scrolling text, which is centred on its height as a whole.
std::vector<Figure> away_line(Played& p) {
  for (const TextRecord& t : p.texts()) {
    if (t.text.rfind("Away for", 0) != 0) continue;
    // Without a '#' the find gives npos, and substr then takes the whole text.
    const std::string line = t.text.substr(0, t.text.find('#'));
    Figure f;
    f.plate = false;
    f.box.width = p.canvas().text_width(line, 1);
    f.box.height = p.canvas().text_height(line, -1, 1);
    f.box.left = t.x - f.box.width / 2;
    // t.y is the middle of the whole wrapped block, so the first line begins half the block's
    // height above it: a block 100 high at y 200 starts at 150.
    f.box.top = t.y - p.canvas().text_height(t.text, 360, 1) / 2;
    // Keeps the full text, not just the first line, because expect_clear looks the line up among
    // the drawn texts and must find it there, and must not take it for a foreign text.
    f.lines.push_back(FigureLine{t.text, t.x, t.y, t.color, 1});
    return {f};
  }
  // With no report on screen the list is empty, which expect_clear reports as a failure.
  return {};
}

// One figure's life as a table row: enter the screen, start, check first, play later, check
// second, play done, check that family is gone. The whole row is played afresh for each level.
struct Flow {
  const char* name;
  int screen;
  std::function<void(Game&, int level)> before;  // the state the screen is entered with
  std::vector<int> levels;                       // room levels the flow is played at
  std::function<void(Played&)> start;            // brings the figure on
  std::string first;                             // a text it shows then...
  // A value of zero or less stands for the level, for rooms that show one figure per level.
  int count;                                     // ...so many times
  std::function<void(Played&)> later;
  std::string second;                            // the text a moment later
  std::function<void(Played&)> done;
  // A regular expression that is searched for, not matched in full, so it brings its own anchors.
  std::string family;                            // what none of the texts may match once done
  // Asked again at each moment, since the figure's text and box may have changed.
  std::function<std::vector<Figure>(Played&)> figures;
};

// Counts the drawn texts that equal the given one or have it as their first line, up to a '#'. "1
// hero" is thus not found in "1 heroes", yet "Away for 10 min" is found at the head of a longer
// report.
int shown(const Played& p, const std::string& text) {
  int n = 0;
  for (const TextRecord& t : p.texts())
    if (t.text == text || t.text.rfind(text + "#", 0) == 0) ++n;
  return n;
}

std::string all_texts(const Played& p) {
  std::ostringstream out;
  for (const TextRecord& t : p.texts()) out << "  [" << t.text << "] at " << t.x << "," << t.y << "\n";
  return out.str();
}

// The zone button a zone's label names: the label lies on its region.
bool own_zone_button(const Button& b, const Figure& f) {
  const int zone = static_cast<int>(b.buttonfunction) - kControlZoneFirst;
  // The range is tested before the name is looked up, so a button outside the zones never indexes
  // the table.
  return b.buttontype == "room" && zone >= 0 && zone < kZones && !f.lines.empty() &&
         f.lines[0].text == kZoneNames[static_cast<size_t>(zone)];
}

// Checks that each figure is drawn, stays inside the canvas, meets no live button and covers no
// other text. It expects the last frame played to be a drawn one, as it reads that frame's texts.
void expect_clear(Played& p, const std::vector<Figure>& figures, const std::string& moment) {
  World& w = p.world();
  ASSERT_FALSE(figures.empty()) << moment << ": no figure is worked out";
  // Gathered from all the figures before any is checked, so that neighbouring figures do not count
  // as foreign texts to each other.
  std::vector<std::string> own;
  for (const Figure& f : figures)
    for (const FigureLine& l : f.lines) own.push_back(l.text);
  for (const Figure& f : figures) {
    const Box& box = f.box;
    const std::string where = moment + ": the figure \"" + f.lines[0].text + "\"";
    for (const FigureLine& l : f.lines) EXPECT_GE(shown(p, l.text), 1) << where << " is not drawn\n" << all_texts(p);
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right() <= kCanvasWidth && box.bottom() <= kCanvasHeight)
        << where << " leaves the canvas";
    // A room's own buttons lie beneath an open window, which hides them.
    const bool window = open_menu(w) != nullptr;
    w.each<Button>([&](Button& b) {
      if (!b.visible || own_zone_button(b, f) || (window && b.layer >= kLayerWindow)) return;
      // Samples the box every two pixels and asks the button itself whether it is hit: a box from
      // 10 to 20 is tried at 10, 12 and so on up to 20.
      for (double y = box.top; y <= box.bottom(); y += 2)
        for (double x = box.left; x <= box.right(); x += 2)
          if (b.hit(w, x, y)) {
            ADD_FAILURE() << where << " meets the live button " << b.buttontype << " " << b.buttonfunction << " at "
                          << x << "," << y;
            // Leaves only the lambda, so each button is reported once at most and the next one is
            // still tried.
            return;
          }
    });
    for (const TextRecord& t : p.texts()) {
      if (std::find(own.begin(), own.end(), t.text) != own.end()) continue;
      // A text is judged by the point it is drawn at, not by its full extent.
      EXPECT_FALSE(box.holds(t.x, t.y)) << where << " covers the text \"" << t.text << "\"";
    }
  }
}

class FigureFlows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The hint must come before SDL_Init to take effect. The dummy driver needs no display, and
    // the drawing goes to a surface in memory.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(0);
    TTF_Init();
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    SDL_Quit();
  }
};

TEST_F(FigureFlows, EachFigureShowsCountsOnAndGoesWithoutCoveringButtonsOrTexts) {
  const Flow flows[] = {
      {"a recruiter's search", recruitment_room,
       [](Game& g, int level) {
         g.recruitroomlevel = level;
         g.herobucks = 5000;
       },
       {1, 2, 3},
       [](Played& p) {
         // Each recruiter is chosen first and then sent searching: at level 3 the choices are
         // buttons 10, 11 and 12, each followed by 18.
         for (int tier = 0; tier < static_cast<int>(p.g->recruitroomlevel); ++tier) {
           p.tap_button("room", 10 + tier);
           p.tap_button("room", 18);  // "Search"
         }
       },
       "6 s", -1,  // one per recruiter: five seconds and a part of one
       [](Played& p) { p.seconds(1); }, "5 s",
       [](Played& p) { p.seconds(5); }, R"(^\d+ s$)",
       [](Played& p) { return recruiter_countdowns(p.world()); }},

      {"the lab's chambers", metagen_lab,
       [](Game& g, int level) {
         g.metagenlablevel = level;
         counting_modification(g);
       },
       {1, 2, 3}, [](Played&) {}, "4 s", 3,
       [](Played& p) { p.seconds(1); }, "3 s",
       [](Played& p) { p.seconds(4); }, R"(^\d+ s$)",
       [](Played& p) { return chamber_countdowns(p.world()); }},

      {"the countdown window", metagen_lab, [](Game& g, int) { counting_modification(g); }, {1},
       [](Played& p) {
         open_window(p.world(), "completedmodifymenu");
         p.frames(2);
       },
       "4 s", 1,
       [](Played& p) { p.seconds(1); }, "3 s",
       [](Played& p) { p.seconds(4); }, R"(^\d+ s$)",
       [](Played& p) { return countdown_window_figures(p.world()); }},

      {"a running boost", shop_room, [](Game& g, int) { g.herobucks = 20000; }, {1},
       [](Played& p) {
         p.g->buttonnumber = 0;  // the Energy Cube
         open_window(p.world(), "shopiteminfo");
         p.frames(2);
         p.tap_button("room", 10);  // "Purchase"
       },
       "Time left: 24 h 0 min 0 s", 1,
       [](Played& p) { p.seconds(1); }, "Time left: 23 h 59 min 59 s",
       [](Played& p) {
         // Brings the boost close to its end, so that three seconds of play finish it instead of a
         // whole day.
         p.g->energycube[1] = 2;
         p.seconds(3);
       },
       "^Time left", [](Played& p) { return boost_time_left(p.world()); }},

      {"the zones on the map", control_room, [](Game& g, int) { add_heroes(g, 2); }, {1},
       [](Played& p) {
         hero_deploy(*p.g, 0, "Zone D");
         p.tap_button("room", kControlMap);
       },
       "1 hero", 1,
       [](Played& p) {
         hero_deploy(*p.g, 1, "Zone D");
         p.frames(2);
       },
       "2 heroes",
       [](Played& p) {
         // Both heroes come back, since one left in the zone would keep its label showing.
         hero_return(*p.g, 0);
         hero_return(*p.g, 1);
         p.frames(2);
       },
       R"(^\d+ hero)", [](Played& p) { return zone_labels(p.world()); }},

      {"the heroes at work", control_room, [](Game& g, int) { add_heroes(g, 2); }, {1},
       [](Played& p) {
         hero_deploy(*p.g, 0, "Zone A");
         p.frames(2);
       },
       "Heroes at work: 1 / 2", 1,
       [](Played& p) {
         hero_deploy(*p.g, 1, "Zone F");
         p.frames(2);
       },
       "Heroes at work: 2 / 2",
       [](Played& p) { p.tap_button("room", kControlMap); },  // a window covers the room
       "^Heroes at work", [](Played& p) { return heroes_at_work(p.world()); }},

      {"the time away", control_room, [](Game& g, int) { add_heroes(g, 1); }, {1},
       [](Played& p) {
         p.g->save_game();
         // That is 8070 seconds; the odd 30 do not appear in the expected "2 h 14 min".
         p.fake.clock.advance_seconds(2 * 3600 + 14 * 60 + 30);
         p.fake.life.report_resumed();
         p.seconds(2);
       },
       "Away for 2 h 14 min", 1,
       [](Played& p) {
         // The first report is closed before the second absence, as its text must no longer be
         // drawn at the next check.
         p.tap_button("ui", kUiClose);
         p.g->save_game();
         p.fake.clock.advance_seconds(600);
         p.fake.life.report_resumed();
         p.seconds(2);
       },
       "Away for 10 min",
       [](Played& p) { p.tap_button("ui", kUiClose); }, "^Away for", away_line},
  };

  for (const Flow& flow : flows) {
    for (int level : flow.levels) {
      SCOPED_TRACE(std::string(flow.name) + " at level " + std::to_string(level));
      // A new game for each level, so nothing carries over between runs.
      Played p(flow.screen, [&](Game& g) { flow.before(g, level); });
      flow.start(p);
      const int expected = flow.count > 0 ? flow.count : level;
      EXPECT_EQ(shown(p, flow.first), expected) << "first moment\n" << all_texts(p);
      expect_clear(p, flow.figures(p), "first moment");

      flow.later(p);
      EXPECT_EQ(shown(p, flow.first), 0) << "a moment later\n" << all_texts(p);
      // The same number as before: each figure has counted on, and none was lost or doubled.
      EXPECT_EQ(shown(p, flow.second), expected) << "a moment later\n" << all_texts(p);
      expect_clear(p, flow.figures(p), "a moment later");

      flow.done(p);
      // Wider than the second text: for the countdowns, a badge with any number of seconds left
      // counts as still shown.
      const std::regex gone(flow.family);
      for (const TextRecord& t : p.texts())
        EXPECT_FALSE(std::regex_search(t.text, gone)) << "still shown once done: " << t.text;
    }
  }
}

// The count a countdown badge shows on the last frame drawn; -1 for none.
int badge_seconds(const Played& p) {
  // Takes the whole text, so "5 s" gives 5 while "Time left: 24 h 0 min 0 s" is no badge.
  const std::regex count(R"(^(\d+) s$)");
  int shown_count = -1, badges = 0;
  for (const TextRecord& t : p.texts()) {
    std::smatch m;
    if (!std::regex_match(t.text, m, count)) continue;
    const int n = std::stoi(m[1]);
    // Several badges may count the same thing, as in the lab's chambers, and must then show the
    // same number.
    EXPECT_TRUE(badges == 0 || n == shown_count) << "two badges disagree";
    shown_count = n;
    ++badges;
  }
  return shown_count;
}

TEST_F(FigureFlows, ACountdownShowsTheRealTimeLeftRoundedUpAndEndsAsItsThingHappens) {
  struct Case {
    const char* name;
    int screen;
    std::function<void(Game&)> before;
    std::function<void(Played&)> start;
    // Reads the game's state rather than the drawing, so the badge is measured against the event
    // itself.
    std::function<bool(Game&)> happened;
  };
  const Case cases[] = {
      {"a recruiter's search", recruitment_room, [](Game& g) { g.herobucks = 5000; },
       [](Played& p) {
         p.tap_button("room", 10);
         p.tap_button("room", 18);  // "Search"
       },
       [](Game& g) { return !g.recruitfound[0][0].empty(); }},
      {"the lab's chambers", metagen_lab, counting_modification, [](Played&) {},
       [](Game& g) { return g.heromodification.computed == 1; }},
      {"the countdown window", metagen_lab, counting_modification,
       [](Played& p) {
         open_window(p.world(), "completedmodifymenu");
         p.frames(2);
       },
       [](Game& g) { return g.heromodification.computed == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Played p(c.screen, c.before);
    c.start(p);
    // Frame by frame until it happens: what each drawn frame showed.
    std::vector<int> counts;
    // The limit of ten seconds of frames turns an event that never comes into a failed assertion
    // instead of an endless loop.
    while (!c.happened(*p.g) && counts.size() < 10 * kFps) {
      // Noted before the next frame is played, so the last entry belongs to the frame just before
      // the event.
      counts.push_back(badge_seconds(p));
      p.frames(1);
    }
    ASSERT_TRUE(c.happened(*p.g));
    EXPECT_EQ(badge_seconds(p), -1) << "the badge goes as it happens";
    // Without this, a badge that hardly counted could pass the loop below on a few frames.
    ASSERT_GT(counts.size(), 2u * kFps) << "it was seen counting";
    const auto total = static_cast<int>(counts.size());
    for (int i = 0; i < total; ++i) {
      const int frames_left = total - i;
      // Whole-number division rounding up: 1 frame left and kFps frames left both give 1, and kFps
      // + 1 gives 2. A badge therefore never shows 0 before the event.
      ASSERT_EQ(counts[static_cast<size_t>(i)], (frames_left + kFps - 1) / kFps)
          << frames_left << " frames before it happened";
    }
  }
}

}  // namespace
}  // namespace cw
