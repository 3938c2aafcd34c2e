/*
 * Turns a frame's calls into a list of DrawOp with one text store, and decides by digest whether
 * that list has to be drawn. The drawing methods fill ops_, text_ and existence_; finish_frame()
 * swaps the list into held_ and weighs it against the marks of the last frame played; play() sends
 * it to the inner canvas and makes its marks the shown ones. The order is drawing calls,
 * finish_frame(), then play() once if that returned true. In both modes texts also gather in
 * current_ or, while a surface is the target, in pending_ until that surface is drawn.
 */
#include "engine/recording_canvas.h"

#include <cstring>

#include "engine/digest.h"

namespace cw {

namespace {

constexpr std::uint64_t kScreenSeed = 0x6361706577726b73ull;

}  // namespace

bool RecordingCanvas::finish_frame() {
  last_ = std::move(current_);
  current_.clear();
  if (!holding()) return true;
  held_.swap(ops_);
  ops_.clear();
  held_text_.swap(text_);
  text_.clear();
  // A surface made or freed in this frame counts as lasting work, so finish_frame() asks for the
  // frame to be played, and the inner canvas can answer for it from then on.
  existence_.clear();
  // weigh() changes the marks it is given, so it gets a copy; shown_surfaces_ must stay as the
  // last played frame left it in case this one is skipped.
  held_surfaces_ = shown_surfaces_;
  held_digest_ = weigh(held_surfaces_);
  return forced_ || !skipping_ || held_digest_.lasting_surface_work || held_digest_.screen != shown_screen_;
}

FrameDigest RecordingCanvas::digest() const {
  std::vector<SurfaceMark> surfaces = shown_surfaces_;
  return weigh(surfaces);
}

// Walks the list as the inner canvas would draw it, keeping a digest of the
// screen and of every surface's content. Copying a surface to the screen
// adds what the surface holds at that moment, so two frames digest alike
// exactly when they put the same things on screen.
FrameDigest RecordingCanvas::weigh(std::vector<SurfaceMark>& surfaces) const {
  // Marks from this index on are new in this frame. Those below it keep the index they have in
  // shown_surfaces_, since marks are appended and not removed; the comparison at the end relies on
  // `surfaces` starting as a copy of shown_surfaces_.
  const size_t before = surfaces.size();
  FrameDigest d;
  d.screen = kScreenSeed;
  size_t target = SIZE_MAX;  // the screen
  // Gives an index and not a reference, because adding a mark for an unknown id may move the whole
  // vector.
  auto mark = [&](SurfaceId id) -> size_t {
    for (size_t i = 0; i < surfaces.size(); ++i)
      if (surfaces[i].id == id) return i;
    surfaces.push_back(SurfaceMark{id, false, 0, 0, 0});
    return surfaces.size() - 1;
  };
  auto sink = [&]() -> std::uint64_t& { return target == SIZE_MAX ? d.screen : surfaces[target].content; };
  for (const DrawOp& op : held_) {
    const auto kind = static_cast<std::uint64_t>(op.kind);
    switch (op.kind) {
      case DrawOp::Kind::Picture: {
        std::uint64_t& h = sink();
        h = digest_step(h, kind);
        h = digest_step(h, static_cast<std::uint64_t>(op.id));
        h = digest_step(h, digest_bits(op.x));
        h = digest_step(h, digest_bits(op.y));
        h = digest_step(h, static_cast<std::uint64_t>(op.how.frame));
        h = digest_step(h, digest_bits(op.how.xscale));
        h = digest_step(h, digest_bits(op.how.yscale));
        h = digest_step(h, digest_bits(op.how.angle));
        h = digest_step(h, digest_bits(op.how.alpha));
        break;
      }
      case DrawOp::Kind::Rect: {
        std::uint64_t& h = sink();
        h = digest_step(h, kind);
        h = digest_step(h, digest_bits(op.x));
        h = digest_step(h, digest_bits(op.y));
        h = digest_step(h, digest_bits(op.x2));
        h = digest_step(h, digest_bits(op.y2));
        h = digest_step(h, digest_bits(op.style.color));
        h = digest_step(h, digest_bits(op.alpha));
        break;
      }
      case DrawOp::Kind::Text: {
        std::uint64_t& h = sink();
        h = digest_step(h, kind);
        h = digest_step(h, digest_bits(op.x));
        h = digest_step(h, digest_bits(op.y));
        h = digest_step(h, static_cast<std::uint64_t>(op.style.halign) | static_cast<std::uint64_t>(op.style.valign) << 8 |
                       digest_bits(op.style.color) << 16);
        h = digest_step(h, digest_bits(op.style.xscale));
        h = digest_step(h, digest_bits(op.style.yscale));
        h = digest_step(h, digest_bits(op.style.wrap));
        // The length is part of the digest because the last bytes are padded with zeros: without
        // it, "a" and "a" followed by a zero byte would digest alike.
        h = digest_step(h, op.text_size);
        const char* p = held_text_.data() + op.text_at;
        size_t n = op.text_size;
        // Eight bytes a step, copied with memcpy since text_at may be any offset, aligned or not.
        // A text of 11 bytes takes one full word and a last one holding 3 bytes.
        for (; n >= 8; n -= 8, p += 8) {
          std::uint64_t w;
          std::memcpy(&w, p, 8);
          h = digest_step(h, w);
        }
        if (n > 0) {
          std::uint64_t w = 0;
          std::memcpy(&w, p, n);
          h = digest_step(h, w);
        }
        break;
      }
      case DrawOp::Kind::Create: {
        SurfaceMark& m = surfaces[mark(op.id)];
        m.exists = true;
        m.width = static_cast<int>(op.x2);
        m.height = static_cast<int>(op.y2);
        m.content = digest_step(digest_step(digest_step(kScreenSeed, kind), static_cast<std::uint64_t>(m.width)), static_cast<std::uint64_t>(m.height));
        d.lasting_surface_work = true;
        break;
      }
      case DrawOp::Kind::Free: {
        size_t i = mark(op.id);
        if (target == i) target = SIZE_MAX;
        surfaces[i] = SurfaceMark{op.id, false, 0, 0, 0};
        d.lasting_surface_work = true;
        break;
      }
      case DrawOp::Kind::Target: {
        size_t i = mark(op.id);
        // Drawing into a missing surface lands who knows where: show it.
        if (surfaces[i].exists) target = i;
        else d.lasting_surface_work = true;
        break;
      }
      case DrawOp::Kind::Screen: target = SIZE_MAX; break;
      case DrawOp::Kind::Clear: {
        SurfaceMark& m = surfaces[mark(op.id)];
        if (!m.exists) break;
        // Starts afresh from the seed, so a surface cleared and redrawn the same way in each frame
        // ends on the same content and the frame can be skipped. Without a clear, drawing adds to
        // the old content and the surface counts as changed.
        std::uint64_t h = digest_step(digest_step(kScreenSeed, kind), static_cast<std::uint64_t>(m.width));
        h = digest_step(h, static_cast<std::uint64_t>(m.height));
        h = digest_step(h, digest_bits(op.style.color));
        m.content = digest_step(h, digest_bits(op.alpha));
        break;
      }
      case DrawOp::Kind::Draw: {
        // Copied, not referenced: sink() may return this very surface's content, which the steps
        // below change before m.content is read.
        const SurfaceMark m = surfaces[mark(op.id)];
        std::uint64_t& h = sink();
        h = digest_step(h, kind);
        h = digest_step(h, static_cast<std::uint64_t>(op.id));
        h = digest_step(h, digest_bits(op.x));
        h = digest_step(h, digest_bits(op.y));
        h = digest_step(h, m.exists ? m.content : 0);
        break;
      }
    }
  }
  // A surface left holding something other than after the last frame shown
  // must be played even when the screen looks the same: a later frame may
  // show it.
  for (size_t i = 0; i < before; ++i) {
    const SurfaceMark &now = surfaces[i], &was = shown_surfaces_[i];
    if (now.exists != was.exists || now.width != was.width || now.height != was.height || now.content != was.content)
      d.lasting_surface_work = true;
  }
  for (size_t i = before; i < surfaces.size(); ++i)
    if (surfaces[i].exists) d.lasting_surface_work = true;
  return d;
}

void RecordingCanvas::play() {
  if (!holding()) return;
  for (const DrawOp& op : held_) {
    switch (op.kind) {
      case DrawOp::Kind::Picture: inner_.picture(op.id, op.x, op.y, op.how); break;
      case DrawOp::Kind::Rect: inner_.rect(op.x, op.y, op.x2, op.y2, op.style.color, op.alpha); break;
      case DrawOp::Kind::Text:
        inner_.text(op.x, op.y, std::string_view(held_text_).substr(op.text_at, op.text_size), op.style);
        break;
      case DrawOp::Kind::Create: inner_.surface_create(op.id, static_cast<int>(op.x2), static_cast<int>(op.y2)); break;
      case DrawOp::Kind::Free: inner_.surface_free(op.id); break;
      case DrawOp::Kind::Target: inner_.surface_target(op.id); break;
      case DrawOp::Kind::Screen: inner_.screen_target(); break;
      case DrawOp::Kind::Clear: inner_.surface_clear(op.id, op.style.color, op.alpha); break;
      case DrawOp::Kind::Draw: inner_.surface_draw(op.id, op.x, op.y); break;
    }
  }
  shown_screen_ = held_digest_.screen;
  // The marks weigh() worked out for this frame become the base of the next comparison. The swap
  // leaves the older ones in held_surfaces_, which the next finish_frame() overwrites.
  shown_surfaces_.swap(held_surfaces_);
  // Cleared here and not in finish_frame(), so a redraw that was asked for still stands if the
  // frame was not played.
  forced_ = false;
}

void RecordingCanvas::picture(PictureId id, double x, double y, const PictureDraw& how) {
  if (!holding()) return inner_.picture(id, x, y, how);
  if (how.alpha <= 0) return;  // leaves no mark
  DrawOp op;
  op.kind = DrawOp::Kind::Picture;
  op.id = id;
  op.x = x;
  op.y = y;
  op.how = how;
  keep(op);
}

void RecordingCanvas::rect(double x1, double y1, double x2, double y2, Color c, double a) {
  if (!holding()) return inner_.rect(x1, y1, x2, y2, c, a);
  // Invisible rects stay out of the list, so one that moves while fully transparent does not cause
  // a redraw.
  if (a <= 0 || c.a == 0) return;
  DrawOp op;
  op.kind = DrawOp::Kind::Rect;
  op.x = x1;
  op.y = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.style.color = c;
  op.alpha = a;
  keep(op);
}

void RecordingCanvas::text(double x, double y, std::string_view t, const TextStyle& style) {
  if (!holding()) {
    inner_.text(x, y, t, style);
  } else if (!t.empty() && style.color.a != 0) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x = x;
    op.y = y;
    op.style = style;
    // An offset and not a pointer, since text_ may move in memory as it grows. After "AB", the
    // text "CDE" gets text_at 2 and text_size 3.
    op.text_at = static_cast<std::uint32_t>(text_.size());
    op.text_size = static_cast<std::uint32_t>(t.size());
    text_.append(t);
    keep(op);
  }
  // Recorded in both modes, even for an empty or transparent text that the draw list leaves out.
  // The position is relative to the current target.
  TextRecord r{x, y, style.color, std::string(t)};
  if (target_ < 0) current_.push_back(std::move(r));
  else pending_[target_].push_back(std::move(r));
}

bool RecordingCanvas::surface_exists(SurfaceId id) {
  // A surface made or freed earlier in this frame is as the frame left it,
  // though the inner canvas hears of it only when the frame is played.
  for (auto it = existence_.rbegin(); it != existence_.rend(); ++it)
    if (it->id == id) return it->exists;
  return inner_.surface_exists(id);
}

void RecordingCanvas::surface_create(SurfaceId id, int w, int h) {
  if (holding()) {
    DrawOp op;
    op.kind = DrawOp::Kind::Create;
    op.id = id;
    op.x2 = w;
    op.y2 = h;
    keep(op);
    existence_.push_back({id, true});
  } else {
    inner_.surface_create(id, w, h);
  }
  pending_[id].clear();
}

void RecordingCanvas::surface_free(SurfaceId id) {
  if (holding()) {
    DrawOp op;
    op.kind = DrawOp::Kind::Free;
    op.id = id;
    keep(op);
    existence_.push_back({id, false});
  } else {
    inner_.surface_free(id);
  }
  pending_.erase(id);
}

void RecordingCanvas::surface_target(SurfaceId id) {
  if (holding()) {
    DrawOp op;
    op.kind = DrawOp::Kind::Target;
    op.id = id;
    keep(op);
  } else {
    inner_.surface_target(id);
  }
  target_ = id;
}

void RecordingCanvas::screen_target() {
  if (holding()) {
    DrawOp op;
    op.kind = DrawOp::Kind::Screen;
    keep(op);
  } else {
    inner_.screen_target();
  }
  // finish_frame() does not reset target_, while weigh() starts every list on the screen, so a
  // frame that drew to a surface has to come back here before it ends for the two to agree.
  target_ = -1;
}

void RecordingCanvas::surface_clear(SurfaceId id, Color c, double a) {
  if (holding()) {
    DrawOp op;
    op.kind = DrawOp::Kind::Clear;
    op.id = id;
    op.style.color = c;
    op.alpha = a;
    keep(op);
  } else {
    inner_.surface_clear(id, c, a);
  }
  // The texts go with the pixels they stood for; otherwise the next surface_draw() would still
  // report them.
  pending_[id].clear();
}

void RecordingCanvas::surface_draw(SurfaceId id, double x, double y) {
  if (holding()) {
    DrawOp op;
    op.kind = DrawOp::Kind::Draw;
    op.id = id;
    op.x = x;
    op.y = y;
    keep(op);
  } else {
    inner_.surface_draw(id, x, y);
  }
  // The texts are copied and stay with the surface, so it can be drawn again in this frame or a
  // later one. A text at (10, 5) on a surface drawn at (100, 200) is recorded at (110, 205);
  // through nested surfaces the offsets add up.
  for (const TextRecord& r : pending_[id]) {
    TextRecord moved = r;
    moved.x += x;
    moved.y += y;
    if (target_ < 0) current_.push_back(std::move(moved));
    else pending_[target_].push_back(std::move(moved));
  }
}

}  // namespace cw
