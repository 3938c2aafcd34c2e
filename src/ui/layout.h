// Positions the interface shares between screens, in canvas pixels.
#pragma once

#include <string>

#include "engine/runtime.h"

namespace cw {

struct Point {
  double x, y;
};

// The eight general buttons: three at the top, five at the bottom.
inline constexpr Point kGeneralButtons[8] = {{240, 30}, {285, 30}, {330, 30}, {36, 594},
                                             {108, 594}, {180, 594}, {252, 594}, {324, 594}};
// Where full-size windows keep their close button.
inline constexpr Point kCloseButton{311, 72};
// Where the zone map is drawn in its window (its centre).
inline constexpr double kZoneMapX = 180, kZoneMapY = 330;
// The full-size window's frame (window_frame_large under, window_top over
// what the window shows): the inner edge of its rim, the heading band at
// its top with the strip under it, the band below the strip where lists
// and scrolling texts show, and the footer under that band.
inline constexpr double kFrameLeft = 12, kFrameRight = 348, kFrameTop = 62;
inline constexpr double kStripTop = 89.5;
inline constexpr double kListTop = 100, kListBottom = 530;
inline constexpr double kFooterTop = 533;
// Where windows draw their heading: in the middle of the heading band.
inline constexpr double kHeadingY = 76;
// The scale of a window's heading, and the smallest scale of any text.
inline constexpr double kHeadingScale = 1.1;
inline constexpr double kSmallestTextScale = 0.6;
// A window's texts keep this far inside the rim; the widest they wrap.
inline constexpr double kTextMargin = 8;
inline constexpr double kTextWrap = kFrameRight - kFrameLeft - 2 * kTextMargin;

// A fingertip covers about 40 canvas pixels: the smallest a button's tap
// area is, where its neighbours leave room. The long pills are 120 x 40;
// where a window leaves room they are drawn this much larger (132 x 44).
inline constexpr double kFingerSize = 40;
inline constexpr double kRoomyPillScale = 1.1;

// A number as the player reads it: whole numbers in full ("200000", never
// "2e+05"), others with their decimals.
std::string shown_number(double value);
// A number the player reads in whole points: rounded to the nearest
// (halves up), the value itself unchanged.
std::string shown_rounded(double value);

// A picture's id by name; an unknown name is a content error.
PictureId picture_id(const World& w, const std::string& name);

// The scale, at most `scale` and at least the smallest, at which `text`
// is no wider than `width`.
double fitted_scale(World& w, const std::string& text, double scale, double width);
// `text` laid out as prose: each of its paragraphs (between "#") broken
// into lines that fit `wrap` at `scale`, the breaks written as "#". The
// canvas wraps as greedily as it can, which may leave one short word alone
// on the last line of a paragraph; such a paragraph is balanced instead,
// its lines as even as the same number of lines allows. The lines keep a
// pixel or two inside the width, so the canvas's own wrap at any window
// size never breaks them again. Remembered per text: a window draws its
// text every frame.
std::string prose_lines(World& w, const std::string& text, double wrap, double scale);

// Draws a heading in the highlight colour, centred, on the window's strip.
void draw_heading(World& w, const std::string& text, double y = kHeadingY);
// Draws a line of text; the common cases of the interface.
void draw_text(World& w, double x, double y, const std::string& text, HAlign h = HAlign::Left,
               VAlign v = VAlign::Middle, Color color = kWhite, double scale = 1, double wrap = -1);

}  // namespace cw
