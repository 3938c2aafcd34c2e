#include "creation/lab_figures.h"

#include "core/game.h"
#include "creation/metagen_lab.h"
#include "ui/widgets.h"

namespace cw {

namespace {

constexpr int kChamberSlot = 10;
// The tap-here marker floats this far above a chamber; the badge stands
// at its right, clear of the chamber's own picture.
constexpr double kMarkerRise = 100;
constexpr double kBadgeDx = 34;
// In the countdown window the chamber stands at (180, 300), 160 pixels
// tall; the count hangs above its roof.
constexpr double kWindowCountX = 180, kWindowCountY = 196;
constexpr double kWindowCountScale = 1.2;

bool counting_down(const Game& g) { return lab_state(g) == LabState::CountingDown; }

// The outcome comes at the tick that finds no second left, so the count
// shown is the seconds left and the part of a second to that tick.
std::string time_left(World& w) {
  const Game& g = game(w);
  return seconds_text(ticks_left(w, g, kTimerModification, g.heromodification.seconds));
}

}  // namespace

std::vector<Figure> chamber_countdowns(World& w) {
  Game& g = game(w);
  std::vector<Figure> out;
  if (!counting_down(g)) return out;
  for (int c = 0; c < 3; ++c) {
    const Button* b = screen_button(w, kChamberSlot + c, kLabChamber + c);
    if (!b) continue;
    out.push_back(kept_on_canvas(
        badge_figure(w, b->x + kBadgeDx, b->y - kMarkerRise, time_left(w))));
  }
  return out;
}

void draw_chamber_countdowns(World& w) { draw_figures(w, chamber_countdowns(w)); }

std::vector<Figure> countdown_window_figures(World& w) {
  Game& g = game(w);
  if (!counting_down(g)) return {};
  return {plate_figure(w, kWindowCountX, kWindowCountY,
                       {FigureLine{time_left(w), 0, 0, kWhite, kWindowCountScale}})};
}

void draw_countdown_window_figures(World& w) { draw_figures(w, countdown_window_figures(w)); }

}  // namespace cw
