// A frame's paints on the screen, in output pixels, and what changed between
// two frames. A front end whose screen keeps its pixels from one frame to the
// next (the browser's canvas) records each frame's paints, compares them with
// the frame before and paints again only the boxes where they differ, clipped
// to those boxes, in the same order: the pixels come out as a whole redraw
// would leave them, at the cost of the few boxes that moved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/canvas.h"

namespace cw {

// Whole output pixels, [left, right) x [top, bottom).
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  std::int64_t area() const { return empty() ? 0 : std::int64_t{right - left} * (bottom - top); }
  // Whether the two share a pixel.
  bool meets(const PixelBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// One paint on the screen: a raster (a picture or a text, kept by the front
// end), a filled rectangle, or an off-screen surface copied onto it.
struct Paint {
  enum class Kind : std::uint8_t { Raster, Rect, Surface };
  Kind kind = Kind::Raster;
  int id = 0;                 // the raster or the surface
  std::uint64_t content = 0;  // what it holds: new whenever it is made again or drawn into
  double x = 0, y = 0, w = 0, h = 0;  // the box it fills, before turning
  double ox = 0, oy = 0;              // the point it turns about, from the box's corner
  double angle = 0;                   // degrees, counter-clockwise as on screen
  bool flip_x = false, flip_y = false;
  double alpha = 1;
  Color color;  // a rectangle's
  friend bool operator==(const Paint&, const Paint&) = default;

  // Every output pixel it may change, with the smoothing at its edges.
  PixelBox bounds() const;
};

// A digest of a paint, for what a surface holds after it.
std::uint64_t digest(std::uint64_t seed, const Paint& p);

// What to paint again: everything, some boxes, or nothing.
struct Damage {
  bool full = false;
  std::vector<PixelBox> boxes;  // apart from each other, when not full
  bool none() const { return !full && boxes.empty(); }
  bool touches(const PixelBox& b) const;
  std::int64_t area() const;
};

class DrawList {
 public:
  // Boxes are grown by this many pixels for the smoothing of edges.
  static constexpr int kMargin = 2;
  // At most this many boxes: more are merged, the pair that grows least first.
  static constexpr std::size_t kMaxBoxes = 8;
  // Damage over this share of the screen is a whole redraw.
  static constexpr double kFullShare = 0.5;

  void clear() { paints_.clear(); }
  void add(const Paint& p) { paints_.push_back(p); }
  const std::vector<Paint>& paints() const { return paints_; }
  std::size_t size() const { return paints_.size(); }
  void swap(DrawList& other) { paints_.swap(other.paints_); }

  // What changed on a screen of `width` x `height` from `before` to this
  // list: the boxes of every paint that differs, the old one and the new
  // one. The lists are matched by their common start and end; in between,
  // paint by paint when as many remain on both sides, else all of them.
  Damage since(const DrawList& before, int width, int height) const;

 private:
  std::vector<Paint> paints_;
};

}  // namespace cw
