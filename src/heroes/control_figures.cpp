#include "heroes/control_figures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "core/game.h"
#include "heroes/zone_map.h"
#include "ui/layout.h"
#include "ui/widgets.h"

namespace cw {

namespace {

// The line hangs from the title's strip at the left edge.
constexpr double kAtWorkLeft = 6, kAtWorkTop = 84;
constexpr double kAtWorkScale = 0.72;

constexpr double kZoneNameScale = 0.85;
constexpr double kZoneCountScale = 0.75;
// Labels keep this far inside their region's borders.
constexpr double kRegionMargin = 4;
constexpr Color kZoneRim{57, 240, 255, 255};

double shown_count(double v) { return std::floor(std::max(0.0, v)); }

// The region's centre of area, in map pixels.
Point centre_of(const Polygon& poly) {
  double area = 0, cx = 0, cy = 0;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const double cross = poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    area += cross;
    cx += (poly[j].x + poly[i].x) * cross;
    cy += (poly[j].y + poly[i].y) * cross;
  }
  if (std::fabs(area) < 1e-9) return poly.empty() ? Point{0, 0} : poly[0];
  return {cx / (3 * area), cy / (3 * area)};
}

// Whether a box (map pixels) lies inside the region: its outline is, and
// no corner of the region pokes into it.
bool box_inside(const Polygon& poly, double l, double t, double r, double b) {
  constexpr double kStep = 4;
  for (double x = l; x <= r; x += kStep)
    if (!point_in_polygon(poly, x, t) || !point_in_polygon(poly, x, b)) return false;
  for (double y = t; y <= b; y += kStep)
    if (!point_in_polygon(poly, l, y) || !point_in_polygon(poly, r, y)) return false;
  if (!point_in_polygon(poly, r, b)) return false;
  for (const Point& p : poly)
    if (p.x > l && p.x < r && p.y > t && p.y < b) return false;
  return true;
}

// Where a label of a size goes in a region (map pixels, its centre): the
// place nearest the region's centre where it fits with its margin. Worked
// out once per zone and size.
Point label_centre(int zone, double width, double height) {
  static std::map<std::tuple<int, double, double>, Point> known;
  const auto key = std::make_tuple(zone, width, height);
  if (auto it = known.find(key); it != known.end()) return it->second;
  const Polygon& poly = zone_map().regions[static_cast<size_t>(zone)];
  const Point centre = centre_of(poly);
  double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
  for (const Point& p : poly) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  }
  std::vector<std::pair<double, Point>> places;
  for (double y = t; y <= b; y += 2)
    for (double x = l; x <= r; x += 2)
      places.push_back({(x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y), Point{x, y}});
  std::sort(places.begin(), places.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
  Point best = centre;
  const double hw = width / 2 + kRegionMargin, hh = height / 2 + kRegionMargin;
  for (const auto& [d, p] : places) {
    if (box_inside(poly, p.x - hw, p.y - hh, p.x + hw, p.y + hh)) {
      best = p;
      break;
    }
  }
  known[key] = best;
  return best;
}

std::string heroes_text(double n) { return shown_number(n) + (n == 1 ? " hero" : " heroes"); }

// The zone labels are drawn over the map picture, above its pressed zones.
class ZoneLabels : public Object {
 public:
  ZoneLabels() { layer = kLayerWindowTop - 2; }
  void draw(World& w) override { draw_figures(w, zone_labels(w)); }
};

}  // namespace

std::vector<Figure> heroes_at_work(World& w) {
  Game& g = game(w);
  double at_work = 0, heroes = 0;
  for (double n : g.zoneheronumber) at_work += shown_count(n);
  for (const HeroRecord& h : g.hero)
    if (!h.empty()) heroes += 1;
  const std::string text = "Heroes at work: " + shown_number(at_work) + " / " + shown_number(heroes);
  const Figure f = plate_figure(w, 0, 0, {FigureLine{text, 0, 0, kWhite, kAtWorkScale}});
  return {moved_by(f, kAtWorkLeft - f.box.left, kAtWorkTop - f.box.top)};
}

void draw_heroes_at_work(World& w) { draw_figures(w, heroes_at_work(w)); }

std::vector<Figure> zone_labels(World& w) {
  Game& g = game(w);
  const PictureInfo& map = w.pictures().info(picture_id(w, "city_map"));
  const double map_left = kZoneMapX - map.origin_x, map_top = kZoneMapY - map.origin_y;
  // Every label keeps the place it would have with a count under its
  // name, so it does not jump when the first hero arrives.
  const Figure widest = plate_figure(w, 0, 0,
                                     {FigureLine{"Zone W", 0, 0, kHighlight, kZoneNameScale},
                                      FigureLine{heroes_text(88), 0, 0, kWhite, kZoneCountScale}});
  std::vector<Figure> out;
  for (int zone = 0; zone < kZones; ++zone) {
    const Point at = label_centre(zone, widest.box.width, widest.box.height);
    std::vector<FigureLine> lines{FigureLine{kZoneNames[static_cast<size_t>(zone)], 0, 0, kHighlight, kZoneNameScale}};
    const double n = shown_count(g.zoneheronumber[static_cast<size_t>(zone)]);
    if (n > 0) lines.push_back(FigureLine{heroes_text(n), 0, 0, kWhite, kZoneCountScale});
    Figure f = plate_figure(w, map_left + at.x, map_top + at.y, std::move(lines));
    f.rim = kZoneRim;
    out.push_back(std::move(f));
  }
  return out;
}

void spawn_zone_labels(World& w, MenuWindow& menu) { menu.add(w.spawn<ZoneLabels>()); }

}  // namespace cw
