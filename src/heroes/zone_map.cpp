#include "heroes/zone_map.h"

#include <map>

#include "base/content.h"

namespace cw {

namespace {

// Points lie on the map picture, give or take a border.
constexpr double kFar = 10000;

Point parse_point(const std::string& file, int line, const std::string& field) {
  size_t comma = field.find(',');
  if (comma == std::string::npos) throw ContentError(file, line, "expected a point x,y, got '" + field + "'");
  return {content_number(file, line, field.substr(0, comma), -kFar, kFar, "x"),
          content_number(file, line, field.substr(comma + 1), -kFar, kFar, "y")};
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

ZoneMap load_zone_map(const std::string& path) { return parse_zone_map(path, read_content_file(path)); }

ZoneMap parse_zone_map(const std::string& path, const std::string& text) {
  ZoneMap map;
  std::array<bool, kZones> seen{};
  int last_line = 0;
  for (const ContentLine& line : parse_content_lines(text)) {
    last_line = line.number;
    const auto& f = line.fields;
    if (f[0] != "region") throw ContentError(path, line.number, "expected 'region INDEX x,y x,y ...'");
    if (f.size() < 5) throw ContentError(path, line.number, "a region needs an index and at least three points");
    const size_t z = static_cast<size_t>(content_whole_number(path, line.number, f[1], kZones - 1, "zone index"));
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
  // Kept per content folder, as the texts are.
  static std::map<std::string, ZoneMap> maps;
  const std::string path = content_dir() + "/pictures/zone_regions.txt";
  auto it = maps.find(path);
  if (it == maps.end()) it = maps.emplace(path, load_zone_map(path)).first;
  return it->second;
}

namespace {
const ContentCheck kZoneMapCheck("zone regions", [] { zone_map(); });
}  // namespace

}  // namespace cw
