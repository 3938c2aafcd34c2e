#include "ui/layout.h"

#include <cmath>
#include <cstdio>

#include "platform/content.h"

namespace cw {

std::string shown_number(double value) {
  char buf[64];
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", value == 0 ? 0.0 : value);
  else
    std::snprintf(buf, sizeof buf, "%.10g", value);
  return buf;
}

PictureId picture_id(const World& w, const std::string& name) {
  PictureId id = w.pictures().id(name);
  if (id == kNoPicture) throw ContentError(w.pictures().folder(), 0, "no picture named '" + name + "'");
  return id;
}

void draw_heading(World& w, const std::string& text, double y) {
  draw_text(w, 180, y, text, HAlign::Center, VAlign::Middle, kHighlight, 1.1);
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
