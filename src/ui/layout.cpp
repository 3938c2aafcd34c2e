#include "ui/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/content.h"

namespace cw {

std::string shown_number(double value) {
  char buf[64];
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", value == 0 ? 0.0 : value);
  else
    std::snprintf(buf, sizeof buf, "%.10g", value);
  return buf;
}

std::string shown_rounded(double value) { return shown_number(std::floor(value + 0.5)); }

PictureId picture_id(const World& w, const std::string& name) {
  PictureId id = w.pictures().id(name);
  if (id == kNoPicture) throw ContentError(w.pictures().folder(), 0, "no picture named '" + name + "'");
  return id;
}

double fitted_scale(World& w, const std::string& text, double scale, double width) {
  while (scale > kSmallestTextScale && w.canvas().text_width(text, scale) > width) scale -= 0.05;
  return std::max(scale, kSmallestTextScale);
}

void draw_heading(World& w, const std::string& text, double y) {
  // Centred, it keeps clear of the close button at the band's right end
  // and so of as much at its left: a long name is set smaller.
  constexpr double kHalfWidth = kCloseButton.x - 20 - 4 - 180;
  draw_text(w, 180, y, text, HAlign::Center, VAlign::Middle, kHighlight,
            fitted_scale(w, text, kHeadingScale, 2 * kHalfWidth));
}

void draw_text(World& w, double x, double y, const std::string& text, HAlign h, VAlign v, Color color, double scale,
               double wrap) {
  TextStyle s;
  s.halign = h;
  s.valign = v;
  s.color = color;
  s.xscale = s.yscale = scale;
  s.wrap = wrap;
  w.canvas().text(x, y, text, s);
}

}  // namespace cw
