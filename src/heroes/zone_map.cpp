#include "heroes/zone_map.h"

#include <cstdlib>

#include "platform/content.h"

namespace cw {

namespace {

double parse_number(const std::string& file, int line, const std::string& text) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size())
    throw ContentError(file, line, "'" + text + "' is not a number");
  return v;
}

Point parse_point(const std::string& file, int line, const std::string& field) {
  size_t comma = field.find(',');
  if (comma == std::string::npos) throw ContentError(file, line, "expected a point x,y, got '" + field + "'");
  return {parse_number(file, line, field.substr(0, comma)), parse_number(file, line, field.substr(comma + 1))};
}

}  // namespace

bool point_in_polygon(const Polygon& poly, double px, double py) {
  // Crossings of a ray going right from the point. Each edge counts for
  // the half-open span of heights [low, high), which splits shared edges
  // and vertices between the two sides consistently.
  bool inside = false;
  const size_t n = poly.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Point& a = poly[i];
    const Point& b = poly[j];
    if ((a.y > py) != (b.y > py)) {
      double cross_x = a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y);
      if (px < cross_x) inside = !inside;
    }
  }
  return inside;
}

int ZoneMap::zone_at(double mx, double my) const {
  for (int i = 0; i < kZones; ++i)
    if (point_in_polygon(regions[static_cast<size_t>(i)], mx, my)) return i;
  return -1;
}

ZoneMap load_zone_map(const std::string& path) {
  ZoneMap map;
  std::array<bool, kZones> seen{};
  int last_line = 0;
  for (const ContentLine& line : read_content_lines(path)) {
    last_line = line.number;
    const auto& f = line.fields;
    if (f[0] != "region") throw ContentError(path, line.number, "expected 'region INDEX x,y x,y ...'");
    if (f.size() < 5) throw ContentError(path, line.number, "a region needs an index and at least three points");
    double index = parse_number(path, line.number, f[1]);
    if (index < 0 || index >= kZones || index != static_cast<int>(index))
      throw ContentError(path, line.number, "zone index must be 0 to 5, got '" + f[1] + "'");
    size_t z = static_cast<size_t>(index);
    if (seen[z]) throw ContentError(path, line.number, "zone " + f[1] + " is given twice");
    seen[z] = true;
    for (size_t k = 2; k < f.size(); ++k) map.regions[z].push_back(parse_point(path, line.number, f[k]));
  }
  for (int i = 0; i < kZones; ++i)
    if (!seen[static_cast<size_t>(i)])
      throw ContentError(path, last_line, "no region for zone " + std::to_string(i));
  return map;
}

const ZoneMap& zone_map() {
  static const ZoneMap map = load_zone_map(content_dir() + "/pictures/zone_regions.txt");
  return map;
}

}  // namespace cw
