// Positions the interface shares between screens, in canvas pixels.
#pragma once

#include <string>

#include "platform/runtime.h"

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
// Where windows draw their heading.
inline constexpr double kHeadingY = 85;

// A number as the player reads it: whole numbers in full ("200000", never
// "2e+05"), others with their decimals.
std::string shown_number(double value);

// A picture's id by name; an unknown name is a content error.
PictureId picture_id(const World& w, const std::string& name);

// Draws a heading in the highlight colour, centred, on the window's strip.
void draw_heading(World& w, const std::string& text, double y = kHeadingY);
// Draws a line of text; the common cases of the interface.
void draw_text(World& w, double x, double y, const std::string& text, HAlign h = HAlign::Left,
               VAlign v = VAlign::Middle, Color color = kWhite, double scale = 1, double wrap = -1);

}  // namespace cw
