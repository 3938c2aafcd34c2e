/*
 * Turns a window's place into the text of a small settings file, reads it back, and fits a
 * remembered place to the displays present now. Parsing is all or nothing: one missing key or bad
 * number discards the whole place. A parsed place still has to go through the fitting step, since
 * the displays may have changed since it was written.
 */
#include "app/desktop/window_place.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "base/content.h"

namespace cw {

namespace {

// At least this much of the window must lie on a display for the player to
// find it and drag it by its title bar.
constexpr int kVisibleWidth = 100, kVisibleHeight = 50;
constexpr int kLargest = 100000;

// Trailing characters fail the end check, so "12px" is refused, as is an empty string. The bounds
// keep sums such as x + width in fit_window_place well inside an int.
bool whole(const std::string& s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out > -kLargest && out < kLargest;
}

}  // namespace

std::string window_place_text(const WindowPlace& p) {
  std::ostringstream out;
  out << "// The Capeworks window when the game last ended.\n"
      << "x = " << p.x << "\ny = " << p.y << "\nwidth = " << p.width << "\nheight = " << p.height
      << "\nfullscreen = " << (p.fullscreen ? 1 : 0) << "\n";
  return out.str();
}

std::optional<WindowPlace> parse_window_place(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line.rfind("//", 0) == 0) continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    // A repeated key keeps its last value, and unknown keys are ignored.
    values[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
  WindowPlace p;
  int full = 0;
  const std::pair<const char*, int*> fields[] = {
      {"x", &p.x}, {"y", &p.y}, {"width", &p.width}, {"height", &p.height}, {"fullscreen", &full}};
  for (const auto& [key, out] : fields) {
    auto it = values.find(key);
    if (it == values.end() || !whole(it->second, *out)) return std::nullopt;
  }
  if (p.width <= 0 || p.height <= 0 || (full != 0 && full != 1)) return std::nullopt;
  p.fullscreen = full == 1;
  return p;
}

std::optional<WindowPlace> fit_window_place(const WindowPlace& place, const std::vector<DisplayArea>& displays,
                                            int min_width, int min_height) {
  const DisplayArea* best = nullptr;
  long best_area = 0;
  for (const DisplayArea& d : displays) {
    const int w = std::min(place.x + place.width, d.x + d.width) - std::max(place.x, d.x);
    const int h = std::min(place.y + place.height, d.y + d.height) - std::max(place.y, d.y);
    // The overlap is zero or negative when the two don't meet. With a display starting at x = 0, a
    // window 800 wide at x = -700 shows 100 columns and passes; at -701 it shows 99 and doesn't.
    if (w < std::min(kVisibleWidth, place.width) || h < std::min(kVisibleHeight, place.height)) continue;
    if (static_cast<long>(w) * h > best_area) {
      best_area = static_cast<long>(w) * h;
      best = &d;
    }
  }
  if (!best) return std::nullopt;
  WindowPlace fit = place;
  // The minimum wins over the display's size, so the result can be larger than a small display.
  fit.width = std::max(min_width, std::min(place.width, best->width));
  fit.height = std::max(min_height, std::min(place.height, best->height));
  // Moved back inside the display, the top left corner kept on it first.
  fit.x = std::max(best->x, std::min(place.x, best->x + best->width - fit.width));
  fit.y = std::max(best->y, std::min(place.y, best->y + best->height - fit.height));
  return fit;
}

}  // namespace cw
