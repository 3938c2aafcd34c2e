// Small figures that tell the player what is going on: countdown badges
// over the rooms' figures, labels on the city map, status lines. Each room
// works out its figures from the game's state (what they say and the box
// they cover) and draws exactly those, so what is drawn and where can be
// checked without looking at pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/runtime.h"

namespace cw {

// A rectangle of the canvas.
struct Box {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool meets(const Box& o) const {
    return left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
  }
  bool holds(double x, double y) const { return x >= left && x < right() && y >= top && y < bottom(); }
};

// One line of a figure, centred on (x, y).
struct FigureLine {
  std::string text;
  double x = 0, y = 0;
  Color color = kWhite;
  double scale = 1;
};

struct Figure {
  Box box;  // everything the figure covers
  std::vector<FigureLine> lines;
  bool plate = true;  // drawn on a plate of its own, or as bare text
  Color rim{255, 224, 58, 255};
};

// Text scales of the figures: badges on the rooms, lines in windows.
inline constexpr double kBadgeScale = 0.85;
inline constexpr double kFigureLineScale = 0.85;

// A plate holding `lines` stacked one under the other, the stack centred
// on (x, y). Colours and scales come with the lines; their x and y are
// filled in here.
Figure plate_figure(World& w, double x, double y, std::vector<FigureLine> lines);
// A one-line badge, white text on a plate, centred on (x, y).
Figure badge_figure(World& w, double x, double y, const std::string& text);
// A line of bare text centred on (x, y).
Figure line_figure(World& w, double x, double y, const std::string& text, Color color = kWhite,
                   double scale = kFigureLineScale);
// The same figure moved by (dx, dy), or so that its box keeps `margin`
// pixels inside the canvas.
Figure moved_by(Figure f, double dx, double dy);
Figure kept_on_canvas(Figure f, double margin = 2);

void draw_figure(World& w, const Figure& f);
void draw_figures(World& w, const std::vector<Figure>& figures);

// Spans of time as the figures write them, in whole units.
std::string seconds_text(double seconds);  // "5 s"
std::string clock_text(double seconds);    // "23 h 59 min 59 s"
std::string away_text(double seconds);     // "Away for 2 h 14 min"

// The real time left of a count kept in whole ticks of `clock`'s timer
// `timer` (one a second): `ticks` more ticks after the next one, which is
// as far off as the timer's next firing (a whole second when it is not
// armed). A countdown of 3 that acts on the tick after it reaches 0 has
// 3 s and a part of a second left.
double ticks_left(const World& w, const Object& clock, int timer, double ticks);

}  // namespace cw
