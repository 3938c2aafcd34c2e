/*
 * Records a frame's drawing as ordered steps and plays them in end_frame(), repainting the screen
 * only where its paints differ from the last frame's. The drawing calls turn game coordinates into
 * output pixels and pass a Paint to add(), which files it under the screen or the current surface.
 * Rasters are made or found in the cache during the call itself, while surface work waits for its
 * step. Serials and digests stand for the contents of rasters and surfaces, so a change of content
 * shows even when position and number stay the same.
 */
#include "app/web/web_canvas.h"

#include <algorithm>
#include <cmath>

#include "app/web/web_js.h"

namespace cw {

WebCanvas::WebCanvas(const Pictures& pictures) : pictures_(pictures), cache_(cwjs_free_raster) {}

WebCanvas::~WebCanvas() {
  for (auto& [id, s] : surfaces_) cwjs_surface_free(id);
}

void WebCanvas::set_output(int width, int height) {
  if (std::max(1, width) != width_ || std::max(1, height) != height_) whole_ = true;
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // The smaller ratio fits both ways: 800 x 1280 gives min(2.22, 2) = 2, so the game takes 720 x
  // 1280 with 40 pixels left over on each side.
  double scale = std::min(width_ / 360.0, height_ / 640.0);
  if (scale != scale_) {
    // Surfaces are made at the output resolution; the game makes them again.
    for (auto& [id, s] : surfaces_) cwjs_surface_free(id);
    // Once forgotten here, surface_exists() answers false, which is how the game can tell that it
    // has to make them again.
    surfaces_.clear();
  }
  scale_ = scale;
  screen_off_x_ = off_x_ = (width_ - 360 * scale_) / 2;
  screen_off_y_ = off_y_ = (height_ - 640 * scale_) / 2;
}

void WebCanvas::begin_frame() {
  cache_.frame_passed(true);
  off_x_ = screen_off_x_;
  off_y_ = screen_off_y_;
  target_ = -1;
  steps_.clear();
  frame_.clear();
  missing_ = false;
}

namespace {
// The canvas that painted the screen last: another (the notice's) leaves
// nothing this one could keep.
const WebCanvas* g_painted_last = nullptr;
}  // namespace

void WebCanvas::end_frame() {
  Damage damage;
  // A comparison with shown_ holds only if this canvas's last frame is still what the screen
  // shows.
  if (whole_ || g_painted_last != this) damage.full = true;
  else damage = frame_.since(shown_, width_, height_);
  whole_ = false;
  g_painted_last = this;
  // The check stays armed through whole and unchanged frames, since only a frame painted in part
  // has something to compare.
  const bool check = check_ && !damage.full && !damage.none();
  if (check) check_ = false;
  if (damage.none()) ++counts_.none;
  else if (damage.full) ++counts_.whole;
  else ++counts_.part;
  // Widened to 64 bits before multiplying, so that a large output cannot overflow an int.
  counts_.pixels += static_cast<std::uint64_t>(damage.full ? std::int64_t{width_} * height_ : damage.area());
  // Has to come before the steps, because it clears and clips the areas they paint into.
  paint_screen(damage);
  // Surface work is played in its place between the screen's paints, and
  // always: later frames may show what it leaves.
  for (const Step& s : steps_) {
    switch (s.kind) {
      case Step::Kind::Screen:
        if (damage.full || (!damage.none() && damage.touches(frame_.paints()[static_cast<size_t>(s.id)].bounds()))) {
          paint(frame_.paints()[static_cast<size_t>(s.id)]);
          ++counts_.paints;
        }
        break;
      case Step::Kind::Into: paint(s.paint); break;
      case Step::Kind::Target: cwjs_target(s.id); break;
      case Step::Kind::ToScreen: cwjs_target(-1); break;
      case Step::Kind::Create: cwjs_surface_create(s.id, s.width, s.height); break;
      case Step::Kind::Free: cwjs_surface_free(s.id); break;
      case Step::Kind::Clear: cwjs_surface_clear(s.id, s.color.r, s.color.g, s.color.b, s.alpha); break;
    }
  }
  // The last step may have left a surface as the target, and what follows must reach the screen.
  cwjs_target(-1);
  if (check) {
    // The same frame again, whole, over what was painted in part; the
    // surfaces hold what they held when the screen took them.
    cwjs_check(0);
    paint_screen(Damage{true, {}});
    for (const Paint& p : frame_.paints()) paint(p);
    cwjs_check(1);
  }
  // shown_ now holds what is on screen; the older list left in frame_ is cleared by begin_frame().
  shown_.swap(frame_);
}

void WebCanvas::paint_screen(const Damage& damage) {
  if (damage.none()) return;
  boxes_.clear();
  // Edges become sizes: a box with left 10, top 20, right 50, bottom 80 is passed as 10, 20, 40,
  // 60.
  for (const PixelBox& b : damage.boxes) boxes_.insert(boxes_.end(), {b.left, b.top, b.right - b.left, b.bottom - b.top});
  cwjs_frame_begin(width_, height_, screen_off_x_, screen_off_y_, 360 * scale_, 640 * scale_, boxes_.data(),
                   damage.full ? -1 : static_cast<int>(damage.boxes.size()));
}

void WebCanvas::paint(const Paint& p) {
  switch (p.kind) {
    case Paint::Kind::Raster:
      cwjs_draw_raster(p.id, p.x, p.y, p.w, p.h, p.ox, p.oy, p.angle, p.flip_x, p.flip_y, p.alpha);
      break;
    case Paint::Kind::Rect: cwjs_rect(p.x, p.y, p.w, p.h, p.color.r, p.color.g, p.color.b, p.alpha); break;
    case Paint::Kind::Surface: cwjs_surface_draw(p.id, p.x, p.y, p.w, p.h); break;
  }
}

// A paint goes on the screen's list, or into the surface drawn into, whose
// digest it changes.
void WebCanvas::add(const Paint& p) {
  Step s;
  if (target_ < 0) {
    s.kind = Step::Kind::Screen;
    // The index is taken before the paint is added, so it is the place the paint is about to get
    // in frame_.
    s.id = static_cast<int>(frame_.size());
    frame_.add(p);
  } else {
    s.kind = Step::Kind::Into;
    s.paint = p;
    Surface& surface = surfaces_[target_];
    // Each paint is folded into the digest so far, so a later surface_draw() of this surface
    // carries a different content and its area of the screen is repainted.
    surface.content = digest(surface.content, p);
  }
  steps_.push_back(s);
}

std::uint64_t WebCanvas::serial(int raster) const {
  // Raster numbers index this table; a number outside it has serial 0, which no made raster gets
  // because made_ is raised before use.
  return raster >= 0 && static_cast<size_t>(raster) < serials_.size() ? serials_[static_cast<size_t>(raster)] : 0;
}

void WebCanvas::skip_frame() { cache_.frame_passed(false); }

bool WebCanvas::pictures_pending() const { return cwjs_pictures_pending() != 0; }

void WebCanvas::picture(PictureId id, double x, double y, const PictureDraw& how) {
  if (!pictures_.valid(id) || how.alpha <= 0) return;
  const PictureInfo& info = pictures_.info(id);
  int frames = static_cast<int>(info.frames.size());
  if (frames == 0) return;
  // Wraps in both directions: with 4 frames, frame 5 gives 1 and frame -1 gives 3, where a single
  // % would leave -1.
  int frame = ((how.frame % frames) + frames) % frames;
  double ax = std::fabs(how.xscale), ay = std::fabs(how.yscale);
  int pw = std::max(1, static_cast<int>(std::lround(info.width * ax * scale_)));
  int ph = std::max(1, static_cast<int>(std::lround(info.height * ay * scale_)));
  if (pw > 4096 || ph > 4096) return;
  // The key uses the rounded pixel size, so tiny changes of scale share one raster; the paint
  // below keeps the exact size.
  const std::uint64_t key = RasterCache<int>::picture_key(id, frame, pw, ph);
  auto* kept = cache_.find_picture(key);
  if (!kept) {
    const PictureFrame& f = info.frames[static_cast<size_t>(frame)];
    double kx = pw / info.width, ky = ph / info.height;
    int raster = cwjs_picture_raster(f.svg.c_str(), pw, ph, f.emoji.c_str(), f.emoji_x * kx, f.emoji_y * ky,
                                     f.emoji_size * ky);
    // Not decoded yet: nothing this frame, the picture comes when ready.
    if (raster < 0) {
      // Lets picture_arrived() ask for another frame once nothing is pending, as this one goes out
      // without the picture.
      missing_ = true;
      return;
    }
    ++rasters_;
    if (serials_.size() <= static_cast<size_t>(raster)) serials_.resize(static_cast<size_t>(raster) + 1);
    // If the browser hands out a freed number again, the new serial still tells the new raster
    // from the old one.
    serials_[static_cast<size_t>(raster)] = ++made_;
    kept = &cache_.add_picture(key, {raster, pw, ph});
  }
  // A flipped picture has its origin mirrored: width 100, origin 30 and xscale -2 put it (100 -
  // 30) * 2 = 140 from the left edge.
  double ox = (how.xscale < 0 ? info.width - info.origin_x : info.origin_x) * ax;
  double oy = (how.yscale < 0 ? info.height - info.origin_y : info.origin_y) * ay;
  Paint p;
  p.id = kept->raster;
  p.content = serial(kept->raster);
  p.x = cx(x - ox);
  p.y = cy(y - oy);
  p.w = info.width * ax * scale_;
  p.h = info.height * ay * scale_;
  p.ox = ox * scale_;
  p.oy = oy * scale_;
  p.angle = how.angle;
  p.flip_x = how.xscale < 0;
  p.flip_y = how.yscale < 0;
  p.alpha = std::clamp(how.alpha, 0.0, 1.0);
  add(p);
}

void WebCanvas::rect(double x1, double y1, double x2, double y2, Color color, double alpha) {
  Paint p;
  p.kind = Paint::Kind::Rect;
  // The corners may come in either order; the smaller of each pair is the top left.
  p.x = cx(std::min(x1, x2));
  p.y = cy(std::min(y1, y2));
  p.w = std::fabs(x2 - x1) * scale_;
  p.h = std::fabs(y2 - y1) * scale_;
  p.color = Color{color.r, color.g, color.b, 255};
  // Both alphas are folded into one, so 0.5 with a colour alpha of 51 gives 0.1, and the colour
  // itself is stored opaque.
  p.alpha = std::clamp(alpha, 0.0, 1.0) * color.a / 255.0;
  if (p.alpha <= 0) return;
  add(p);
}

void WebCanvas::text(double x, double y, std::string_view text, const TextStyle& style) {
  if (text.empty() || style.color.a == 0) return;
  const double ys = std::fabs(style.yscale);
  int pixel_size = std::max(4, static_cast<int>(std::lround(kFontSize * ys * scale_)));
  std::string key = RasterCache<int>::text_key(text, pixel_size, style, scale_);
  auto* kept = cache_.find_text(key);
  if (!kept) {
    // The wrap width is judged in output pixels at this pixel size, which
    // keeps the breaks the same at every scale.
    double wrap_px = style.wrap > 0 ? style.wrap * scale_ : -1;
    std::string s(text);
    int w = 0, h = 0;
    // The outline widens the raster on every side; the pad is kept with it so that place_text()
    // can allow for it on later cache hits too.
    const int pad = text_outlined(style.color) ? text_outline_px(pixel_size) : 0;
    int raster = cwjs_text_raster(s.c_str(), pixel_size, wrap_px, static_cast<int>(style.halign), style.color.r,
                                  style.color.g, style.color.b, pad, &w, &h);
    ++rasters_;
    if (serials_.size() <= static_cast<size_t>(raster)) serials_.resize(static_cast<size_t>(raster) + 1);
    serials_[static_cast<size_t>(raster)] = ++made_;
    kept = &cache_.add_text(std::move(key), {raster, w, h, pad});
  }
  const TextBox box = place_text(cx(x), cy(y), kept->width, kept->height, kept->pad, style);
  Paint p;
  p.id = kept->raster;
  p.content = serial(kept->raster);
  p.x = box.left;
  p.y = box.top;
  p.w = box.width;
  p.h = box.height;
  // The raster was made from red, green and blue alone, so the colour's alpha is applied here.
  p.alpha = style.color.a / 255.0;
  add(p);
}

double WebCanvas::text_height(std::string_view text, double wrap, double scale) {
  // Measured without the output scale, so the game's layout does not shift with the window size.
  int pixel_size = std::max(4, static_cast<int>(std::lround(kFontSize * scale)));
  std::string s(text);
  // The line height is rounded before multiplying: 3 lines of 19.6 make 60, not 59.
  return cwjs_text_lines(s.c_str(), pixel_size, wrap) * std::round(cwjs_line_height(pixel_size));
}

double WebCanvas::text_width(std::string_view text, double scale) {
  int pixel_size = std::max(4, static_cast<int>(std::lround(kFontSize * scale)));
  std::string s(text);
  return std::round(cwjs_text_width(s.c_str(), pixel_size));
}

bool WebCanvas::surface_exists(SurfaceId id) { return surfaces_.count(id) != 0; }

void WebCanvas::surface_create(SurfaceId id, int width, int height) {
  // An earlier surface with this id goes first, so its Free step is played before the new Create.
  // If it was the target, drawing returns to the screen.
  surface_free(id);
  Step s;
  s.kind = Step::Kind::Create;
  s.id = id;
  // The browser's surface is sized in output pixels, while the Surface entry keeps canvas pixels
  // for surface_draw() to scale.
  s.width = std::max(1, static_cast<int>(std::lround(width * scale_)));
  s.height = std::max(1, static_cast<int>(std::lround(height * scale_)));
  steps_.push_back(s);
  ++made_;
  // Starting the content from a fresh serial keeps a remade surface from passing for the old one
  // with the same id.
  surfaces_[id] = Surface{width, height, made_, made_};
}

void WebCanvas::surface_free(SurfaceId id) {
  if (!surfaces_.erase(id)) return;
  Step s;
  s.kind = Step::Kind::Free;
  s.id = id;
  steps_.push_back(s);
  // Without this, add() would look up the erased id and create an empty entry for it.
  if (target_ == id) screen_target();
}

void WebCanvas::surface_target(SurfaceId id) {
  if (!surfaces_.count(id)) return;
  Step s;
  s.kind = Step::Kind::Target;
  s.id = id;
  steps_.push_back(s);
  target_ = id;
  // A surface has its own top left corner, so the letterbox margins apply only on the screen;
  // screen_target() puts them back.
  off_x_ = off_y_ = 0;
}

void WebCanvas::screen_target() {
  Step s;
  s.kind = Step::Kind::ToScreen;
  steps_.push_back(s);
  target_ = -1;
  off_x_ = screen_off_x_;
  off_y_ = screen_off_y_;
}

void WebCanvas::surface_clear(SurfaceId id, Color color, double alpha) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  Step s;
  s.kind = Step::Kind::Clear;
  s.id = id;
  s.color = color;
  s.alpha = std::clamp(alpha, 0.0, 1.0);
  steps_.push_back(s);
  // Cleared, it holds the same whatever it held before.
  Paint cleared;
  cleared.kind = Paint::Kind::Rect;
  cleared.color = Color{color.r, color.g, color.b, 255};
  cleared.alpha = s.alpha;
  // Built on the making's serial rather than the old content, so a surface cleared and redrawn
  // alike every frame ends with the same digest and causes no repaint.
  it->second.content = digest(it->second.made, cleared);
}

void WebCanvas::surface_draw(SurfaceId id, double x, double y) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  Paint p;
  p.kind = Paint::Kind::Surface;
  p.id = id;
  // The digest is taken as it stands now, so paints added to the surface afterwards affect only
  // later draws of it.
  p.content = it->second.content;
  p.x = cx(x);
  p.y = cy(y);
  p.w = it->second.width * scale_;
  p.h = it->second.height * scale_;
  add(p);
}

}  // namespace cw
