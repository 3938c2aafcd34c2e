#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/digest.h"

namespace cw {

namespace {

// Rounds outwards to whole pixels, within what an int holds.
int down(double v) { return static_cast<int>(std::clamp(std::floor(v), -1e9, 1e9)); }
int up(double v) { return static_cast<int>(std::clamp(std::ceil(v), -1e9, 1e9)); }

PixelBox join(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The damage being gathered: boxes kept apart, at most kMaxBoxes of them.
class Gather {
 public:
  Gather(int width, int height) : screen_{0, 0, width, height} {}

  void add(PixelBox b) {
    b = {std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, screen_.right), std::min(b.bottom, screen_.bottom)};
    if (b.empty()) return;
    absorb(b);
    while (boxes_.size() > DrawList::kMaxBoxes) {
      // The two whose joining adds the fewest pixels become one.
      std::size_t bi = 0, bj = 1;
      std::int64_t best = std::numeric_limits<std::int64_t>::max();
      for (std::size_t i = 0; i < boxes_.size(); ++i)
        for (std::size_t j = i + 1; j < boxes_.size(); ++j) {
          std::int64_t grown = join(boxes_[i], boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
          if (grown < best) best = grown, bi = i, bj = j;
        }
      PixelBox merged = join(boxes_[bi], boxes_[bj]);
      boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bj));
      boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bi));
      absorb(merged);
    }
  }

  Damage result() {
    Damage d;
    d.boxes = std::move(boxes_);
    if (static_cast<double>(d.area()) > DrawList::kFullShare * static_cast<double>(screen_.area())) {
      d.full = true;
      d.boxes.clear();
    }
    return d;
  }

 private:
  // Joins `b` with every box it overlaps, again and again, so that the boxes
  // stay apart and no pixel is painted twice.
  void absorb(PixelBox b) {
    for (std::size_t i = 0; i < boxes_.size();) {
      if (boxes_[i].meets(b)) {
        b = join(b, boxes_[i]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
      } else {
        ++i;
      }
    }
    boxes_.push_back(b);
  }

  PixelBox screen_;
  std::vector<PixelBox> boxes_;
};

}  // namespace

PixelBox Paint::bounds() const {
  const int m = DrawList::kMargin;
  double x0 = x, y0 = y, x1 = x + w, y1 = y + h;
  if (angle != 0) {
    // Turned about (x + ox, y + oy) as the canvas turns it; a flip mirrors
    // the picture within the same box, which leaves its bounds as they are.
    const double a = -angle * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    const double px = x + ox, py = y + oy;
    const double cx[2] = {-ox, w - ox}, cy[2] = {-oy, h - oy};
    x0 = y0 = std::numeric_limits<double>::infinity();
    x1 = y1 = -std::numeric_limits<double>::infinity();
    for (double lx : cx)
      for (double ly : cy) {
        const double tx = px + lx * c - ly * s, ty = py + lx * s + ly * c;
        x0 = std::min(x0, tx), x1 = std::max(x1, tx);
        y0 = std::min(y0, ty), y1 = std::max(y1, ty);
      }
  }
  // A paint whose numbers are not numbers could land anywhere.
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
    return {-1000000000, -1000000000, 1000000000, 1000000000};
  return {down(x0) - m, down(y0) - m, up(x1) + m, up(y1) + m};
}

std::uint64_t digest(std::uint64_t h, const Paint& p) {
  h = digest_step(h, static_cast<std::uint64_t>(p.kind) | static_cast<std::uint64_t>(p.flip_x) << 8 |
                 static_cast<std::uint64_t>(p.flip_y) << 9);
  h = digest_step(h, static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.id)));
  h = digest_step(h, p.content);
  for (double v : {p.x, p.y, p.w, p.h, p.ox, p.oy, p.angle, p.alpha}) h = digest_step(h, digest_bits(v));
  return digest_step(h, digest_bits(p.color));
}

bool Damage::touches(const PixelBox& b) const {
  if (full) return true;
  for (const PixelBox& d : boxes)
    if (d.meets(b)) return true;
  return false;
}

std::int64_t Damage::area() const {
  std::int64_t a = 0;
  for (const PixelBox& b : boxes) a += b.area();
  return a;
}

Damage DrawList::since(const DrawList& before, int width, int height) const {
  const std::vector<Paint>&was = before.paints_, &now = paints_;
  const std::size_t shorter = std::min(was.size(), now.size());
  std::size_t start = 0;
  while (start < shorter && was[start] == now[start]) ++start;
  std::size_t end = 0;
  while (end < shorter - start && was[was.size() - 1 - end] == now[now.size() - 1 - end]) ++end;
  Gather g(width, height);
  const std::size_t was_left = was.size() - start - end, now_left = now.size() - start - end;
  if (was_left == now_left) {
    for (std::size_t i = start; i < start + now_left; ++i)
      if (!(was[i] == now[i])) {
        g.add(was[i].bounds());
        g.add(now[i].bounds());
      }
  } else {
    for (std::size_t i = start; i < was.size() - end; ++i) g.add(was[i].bounds());
    for (std::size_t i = start; i < now.size() - end; ++i) g.add(now[i].bounds());
  }
  return g.result();
}

}  // namespace cw
