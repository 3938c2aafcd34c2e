/*
 * Lays out short texts, with or without a plate behind them, and words times for display. Layout
 * and drawing are separate steps: a Figure holds finished canvas positions, so it can be shifted
 * or pushed back inside the canvas before draw_figure paints it. Measuring uses the canvas's own
 * text sizes, and the scale kept in each line must be the one it was measured with.
 */
#include "ui/figures.h"

#include <algorithm>
#include <cmath>

#include "ui/layout.h"

namespace cw {

namespace {

// The plate: a dark outline, a bright rim and a deep fill, with its
// corners cut so that it reads as a sticker rather than a box.
constexpr double kOutline = 2, kRim = 2, kCorner = 2;
constexpr double kPadX = 6, kPadY = 1;
constexpr Color kInk{22, 18, 31, 255};
constexpr Color kFill{12, 8, 48, 255};

// Two overlapping bars form the shape and leave a 2 by 2 notch at each corner.
void cut_rect(Canvas& c, double l, double t, double r, double b, Color color) {
  c.rect(l + kCorner, t, r - kCorner, b, color, 1);
  c.rect(l, t + kCorner, r, b - kCorner, color, 1);
}

// Three layers, each painted over the last: ink at the full box, the rim 2 further in, the fill 4
// in.
void draw_plate(Canvas& c, const Box& box, Color rim) {
  cut_rect(c, box.left, box.top, box.right(), box.bottom(), kInk);
  const double o = kOutline, i = kOutline + kRim;
  cut_rect(c, box.left + o, box.top + o, box.right() - o, box.bottom() - o, rim);
  cut_rect(c, box.left + i, box.top + i, box.right() - i, box.bottom() - i, kFill);
}

// Negative values become 0 and fractions are cut off, not rounded.
std::string whole(double v) { return shown_number(std::floor(std::max(0.0, v))); }

}  // namespace

// The first pass measures the lines, the second stacks them from the top; any x and y the caller
// put in them are overwritten.
Figure plate_figure(World& w, double x, double y, std::vector<FigureLine> lines) {
  Canvas& c = w.canvas();
  double width = 0, height = 0;
  std::vector<double> heights;
  for (const FigureLine& l : lines) {
    width = std::max(width, c.text_width(l.text, l.scale));
    heights.push_back(c.text_height(l.text, -1, l.scale));
    height += heights.back();
  }
  const double border = kOutline + kRim;
  Figure f;
  // Text 50 wide gives 50 + 2 * (4 + 6) = 70.
  f.box.width = std::ceil(width + 2 * (border + kPadX));
  f.box.height = std::ceil(height + 2 * (border + kPadY));
  f.box.left = std::round(x - f.box.width / 2);
  f.box.top = std::round(y - f.box.height / 2);
  double line_top = f.box.top + border + kPadY;
  for (size_t k = 0; k < lines.size(); ++k) {
    // Centred on the box, not on x, because rounding may have moved it: a box 71 wide around 100
    // starts at 65, with its middle at 100.5.
    lines[k].x = f.box.left + f.box.width / 2;
    lines[k].y = line_top + heights[k] / 2;
    line_top += heights[k];
  }
  f.lines = std::move(lines);
  return f;
}

Figure badge_figure(World& w, double x, double y, const std::string& text) {
  // The two zeros are filled in by plate_figure.
  return plate_figure(w, x, y, {FigureLine{text, 0, 0, kWhite, kBadgeScale}});
}

Figure line_figure(World& w, double x, double y, const std::string& text, Color color, double scale) {
  Canvas& c = w.canvas();
  Figure f;
  f.plate = false;
  f.box.width = std::ceil(c.text_width(text, scale));
  f.box.height = std::ceil(c.text_height(text, -1, scale));
  f.box.left = std::round(x - f.box.width / 2);
  f.box.top = std::round(y - f.box.height / 2);
  f.lines.push_back(FigureLine{text, f.box.left + f.box.width / 2, f.box.top + f.box.height / 2, color, scale});
  return f;
}

Figure moved_by(Figure f, double dx, double dy) {
  f.box.left += dx;
  f.box.top += dy;
  for (FigureLine& l : f.lines) {
    l.x += dx;
    l.y += dy;
  }
  return f;
}

Figure kept_on_canvas(Figure f, double margin) {
  // A box that fits between the margins needs at most one of the two shifts: with margin 4, a left
  // edge at -6 moves it right by 10.
  const double dx = std::max(0.0, margin - f.box.left) - std::max(0.0, f.box.right() - (kCanvasWidth - margin));
  const double dy = std::max(0.0, margin - f.box.top) - std::max(0.0, f.box.bottom() - (kCanvasHeight - margin));
  return moved_by(std::move(f), dx, dy);
}

void draw_figure(World& w, const Figure& f) {
  if (f.plate) draw_plate(w.canvas(), f.box, f.rim);
  for (const FigureLine& l : f.lines) draw_text(w, l.x, l.y, l.text, HAlign::Center, VAlign::Middle, l.color, l.scale);
}

void draw_figures(World& w, const std::vector<Figure>& figures) {
  for (const Figure& f : figures) draw_figure(w, f);
}

// Rounds up, so 0.2 seconds left reads "1 s" and "0 s" appears only when the time is up.
std::string seconds_text(double seconds) { return whole(std::ceil(seconds)) + " s"; }

double ticks_left(const World& w, const Object& clock, int timer, double ticks) {
  // An unarmed timer counts as a full second to the next tick. With 3 ticks left and the timer due
  // in half of kFps frames, the result is 3.5.
  double next = 1;
  if (clock.armed(timer))
    next = std::max<double>(0, static_cast<double>(clock.fires_at(timer) - w.frame_number())) / kFps;
  return std::max(0.0, ticks) + next;
}

std::string clock_text(double seconds) {
  const double s = std::floor(std::max(0.0, seconds));
  // 3725 seconds split into 1, 2 and 5: "1 h 2 min 5 s". Smaller units stay even at zero, so 3600
  // reads "1 h 0 min 0 s".
  const double h = std::floor(s / 3600), m = std::floor((s - h * 3600) / 60), rest = s - h * 3600 - m * 60;
  if (h > 0) return whole(h) + " h " + whole(m) + " min " + whole(rest) + " s";
  if (m > 0) return whole(m) + " min " + whole(rest) + " s";
  return whole(rest) + " s";
}

std::string away_text(double seconds) {
  // At most the two largest units are shown and the rest is dropped: 90061 seconds read "1 d 1 h".
  const double s = std::floor(std::max(0.0, seconds));
  std::string span;
  if (s < 60) span = whole(s) + " s";
  else if (s < 3600) span = whole(s / 60) + " min";
  else if (s < 86400) span = whole(s / 3600) + " h " + whole(std::fmod(s, 3600) / 60) + " min";
  else span = whole(s / 86400) + " d " + whole(std::fmod(s, 86400) / 3600) + " h";
  return "Away for " + span;
}

}  // namespace cw
