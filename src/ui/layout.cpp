#include "ui/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "base/content.h"

namespace cw {

std::string shown_number(double value) {
  char buf[64];
  // Negative zero prints as "0"; infinities and NaN fail this test and take the %.10g form.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", value == 0 ? 0.0 : value);
  else
    std::snprintf(buf, sizeof buf, "%.10g", value);
  return buf;
}

// 2.5 gives "3" and -2.5 gives "-2".
std::string shown_rounded(double value) { return shown_number(std::floor(value + 0.5)); }

PictureId picture_id(const World& w, const std::string& name) {
  PictureId id = w.pictures().id(name);
  if (id == kNoPicture) throw ContentError(w.pictures().folder(), 0, "no picture named '" + name + "'");
  return id;
}

double fitted_scale(World& w, const std::string& text, double scale, double width) {
  while (scale > kSmallestTextScale && w.canvas().text_width(text, scale) > width) scale -= 0.05;
  // The last step can overshoot: 0.62 drops to 0.57 and comes back as 0.6, even if the text is
  // still too wide.
  return std::max(scale, kSmallestTextScale);
}

namespace {

// What the lines keep clear of the wrap width: the canvas measures again
// at the window's own pixel size, which may round a pixel wider.
constexpr double kProseSlack = 3;

std::vector<std::string> words_of(const std::string& paragraph) {
  std::vector<std::string> words;
  size_t p = 0;
  while (true) {
    const size_t sp = paragraph.find(' ', p);
    words.push_back(paragraph.substr(p, sp == std::string::npos ? std::string::npos : sp - p));
    if (sp == std::string::npos) return words;
    p = sp + 1;
  }
}

// The canvas's greedy wrap: a word goes on the line while the line still
// fits; a word wider than the width stands alone.
std::vector<std::string> greedy_lines(Canvas& c, const std::vector<std::string>& words, double wrap, double scale) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : words) {
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && c.text_width(candidate, scale) > wrap) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  lines.push_back(line);
  return lines;
}

std::vector<std::string> paragraph_lines(Canvas& c, const std::string& paragraph, double wrap, double scale) {
  const std::vector<std::string> words = words_of(paragraph);
  std::vector<std::string> lines = greedy_lines(c, words, wrap, scale);
  if (lines.size() < 2 || lines.back().find(' ') != std::string::npos) return lines;
  // A word alone at the end: the narrowest width that still takes as many
  // lines spreads the words evenly over them.
  double narrow = 0, wide = wrap;
  for (const std::string& word : words) narrow = std::max(narrow, c.text_width(word, scale));
  for (int i = 0; i < 12 && wide - narrow > 0.5; ++i) {
    const double mid = (narrow + wide) / 2;
    (greedy_lines(c, words, mid, scale).size() <= lines.size() ? wide : narrow) = mid;
  }
  return greedy_lines(c, words, wide, scale);
}

}  // namespace

std::string prose_lines(World& w, const std::string& text, double wrap, double scale) {
  using Key = std::tuple<const Canvas*, std::string, double, double>;
  static std::map<Key, std::string> laid_out;
  Canvas& c = w.canvas();
  Key key{&c, text, wrap, scale};
  if (auto it = laid_out.find(key); it != laid_out.end()) return it->second;
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t hash = text.find('#', start);
    const std::string paragraph = text.substr(start, hash == std::string::npos ? std::string::npos : hash - start);
    bool first = true;
    for (const std::string& line : paragraph_lines(c, paragraph, wrap - kProseSlack, scale)) {
      if (!first) out += '#';
      out += line;
      first = false;
    }
    if (hash == std::string::npos) break;
    out += '#';
    start = hash + 1;
  }
  // A few hundred texts at most (the descriptions, the powers, the
  // credits); a long session starts afresh rather than grow.
  if (laid_out.size() > 512) laid_out.clear();
  return laid_out.emplace(std::move(key), std::move(out)).first->second;
}

void draw_heading(World& w, const std::string& text, double y) {
  // Centred, it keeps clear of the close button at the band's right end
  // and so of as much at its left: a long name is set smaller.
  constexpr double kHalfWidth = kCloseButton.x - 20 - 4 - 180;
  // The half width is 311 - 20 - 4 - 180 = 107, so a heading may be 214 pixels wide before it
  // shrinks.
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
