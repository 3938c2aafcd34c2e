/*
 * Forwards drawing calls and notes each text under the current target, where -1 stands for the
 * screen. Texts on a surface wait in its own list until the surface is drawn.
 */
#include "platform/recording_canvas.h"

namespace cw {

void RecordingCanvas::finish_frame() {
  // A moved-from vector has no promised content, hence the clear before the next frame.
  last_ = std::move(current_);
  current_.clear();
}

void RecordingCanvas::text(double x, double y, std::string_view t, const TextStyle& style) {
  inner_.text(x, y, t, style);
  TextRecord r{x, y, style.color, std::string(t)};
  if (target_ < 0) current_.push_back(std::move(r));
  else pending_[target_].push_back(std::move(r));
}

void RecordingCanvas::surface_create(SurfaceId id, int w, int h) {
  inner_.surface_create(id, w, h);
  sizes_[id] = {w, h};
  pending_[id].clear();
}

void RecordingCanvas::surface_free(SurfaceId id) {
  inner_.surface_free(id);
  pending_.erase(id);
}

void RecordingCanvas::surface_target(SurfaceId id) {
  inner_.surface_target(id);
  target_ = id;
}

void RecordingCanvas::screen_target() {
  inner_.screen_target();
  target_ = -1;
}

void RecordingCanvas::surface_clear(SurfaceId id, Color c, double a) {
  inner_.surface_clear(id, c, a);
  pending_[id].clear();
}

void RecordingCanvas::surface_draw(SurfaceId id, double x, double y) {
  inner_.surface_draw(id, x, y);
  for (const TextRecord& r : pending_[id]) {
    // Works on a copy, so the surface can be drawn again. A text at (5, 7) on a surface drawn at
    // (100, 20) is noted at (105, 27), and nested surfaces add up their shifts.
    TextRecord moved = r;
    moved.x += x;
    moved.y += y;
    if (target_ < 0) current_.push_back(std::move(moved));
    else pending_[target_].push_back(std::move(moved));
  }
}

}  // namespace cw
