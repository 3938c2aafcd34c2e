// The city map's six zones as tappable shapes. Each zone is a polygon in the
// pixels of the city_map picture, read from content/pictures/zone_regions.txt:
//   region INDEX x,y x,y x,y ...      (INDEX 0..5 = Zone A..F, three points or more)
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game.h"
#include "ui/layout.h"

namespace cw {

using Polygon = std::vector<Point>;

struct ZoneMap {
  std::array<Polygon, kZones> regions;
  // The zone whose region holds the point (map picture pixels), or -1.
  int zone_at(double mx, double my) const;
};

// Reads a regions file; a malformed line, a repeated or missing zone is a
// ContentError naming the file and the line.
ZoneMap load_zone_map(const std::string& path);
ZoneMap parse_zone_map(const std::string& path, const std::string& text);
// The game's map, read from the content folder on first use.
const ZoneMap& zone_map();

// Whether (px, py) lies inside the polygon. Points on an edge shared by two
// polygons belong to exactly one of them, so neighbouring zones never both
// take a tap.
bool point_in_polygon(const Polygon& poly, double px, double py);

}  // namespace cw
