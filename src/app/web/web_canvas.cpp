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
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  double scale = std::min(width_ / 360.0, height_ / 640.0);
  if (scale != scale_) {
    // Surfaces are made at the output resolution; the game makes them again.
    for (auto& [id, s] : surfaces_) cwjs_surface_free(id);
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
  cwjs_frame_begin(width_, height_, screen_off_x_, screen_off_y_, 360 * scale_, 640 * scale_);
}

void WebCanvas::skip_frame() { cache_.frame_passed(false); }

bool WebCanvas::pictures_pending() const { return cwjs_pictures_pending() != 0; }

void WebCanvas::picture(PictureId id, double x, double y, const PictureDraw& how) {
  if (!pictures_.valid(id) || how.alpha <= 0) return;
  const PictureInfo& info = pictures_.info(id);
  int frames = static_cast<int>(info.frames.size());
  if (frames == 0) return;
  int frame = ((how.frame % frames) + frames) % frames;
  double ax = std::fabs(how.xscale), ay = std::fabs(how.yscale);
  int pw = std::max(1, static_cast<int>(std::lround(info.width * ax * scale_)));
  int ph = std::max(1, static_cast<int>(std::lround(info.height * ay * scale_)));
  if (pw > 4096 || ph > 4096) return;
  const std::uint64_t key = RasterCache<int>::picture_key(id, frame, pw, ph);
  auto* kept = cache_.find_picture(key);
  if (!kept) {
    const PictureFrame& f = info.frames[static_cast<size_t>(frame)];
    double kx = pw / info.width, ky = ph / info.height;
    int raster = cwjs_picture_raster(f.svg.c_str(), pw, ph, f.emoji.c_str(), f.emoji_x * kx, f.emoji_y * ky,
                                     f.emoji_size * ky);
    // Not decoded yet: nothing this frame, the picture comes when ready.
    if (raster < 0) return;
    ++rasters_;
    kept = &cache_.add_picture(key, {raster, pw, ph});
  }
  double ox = (how.xscale < 0 ? info.width - info.origin_x : info.origin_x) * ax;
  double oy = (how.yscale < 0 ? info.height - info.origin_y : info.origin_y) * ay;
  cwjs_draw_raster(kept->raster, cx(x - ox), cy(y - oy), info.width * ax * scale_, info.height * ay * scale_,
                   ox * scale_, oy * scale_, how.angle, how.xscale < 0, how.yscale < 0,
                   std::clamp(how.alpha, 0.0, 1.0));
}

void WebCanvas::rect(double x1, double y1, double x2, double y2, Color color, double alpha) {
  cwjs_rect(cx(std::min(x1, x2)), cy(std::min(y1, y2)), std::fabs(x2 - x1) * scale_, std::fabs(y2 - y1) * scale_,
            color.r, color.g, color.b, std::clamp(alpha, 0.0, 1.0) * color.a / 255.0);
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
    const int pad = text_outlined(style.color) ? text_outline_px(pixel_size) : 0;
    int raster = cwjs_text_raster(s.c_str(), pixel_size, wrap_px, static_cast<int>(style.halign), style.color.r,
                                  style.color.g, style.color.b, pad, &w, &h);
    ++rasters_;
    kept = &cache_.add_text(std::move(key), {raster, w, h, pad});
  }
  const TextBox box = place_text(cx(x), cy(y), kept->width, kept->height, kept->pad, style);
  cwjs_draw_raster(kept->raster, box.left, box.top, box.width, box.height, 0, 0, 0, 0, 0, style.color.a / 255.0);
}

double WebCanvas::text_height(std::string_view text, double wrap, double scale) {
  int pixel_size = std::max(4, static_cast<int>(std::lround(kFontSize * scale)));
  std::string s(text);
  return cwjs_text_lines(s.c_str(), pixel_size, wrap) * std::round(cwjs_line_height(pixel_size));
}

double WebCanvas::text_width(std::string_view text, double scale) {
  int pixel_size = std::max(4, static_cast<int>(std::lround(kFontSize * scale)));
  std::string s(text);
  return std::round(cwjs_text_width(s.c_str(), pixel_size));
}

bool WebCanvas::surface_exists(SurfaceId id) { return surfaces_.count(id) != 0; }

void WebCanvas::surface_create(SurfaceId id, int width, int height) {
  surface_free(id);
  cwjs_surface_create(id, std::max(1, static_cast<int>(std::lround(width * scale_))),
                      std::max(1, static_cast<int>(std::lround(height * scale_))));
  surfaces_[id] = Surface{width, height};
}

void WebCanvas::surface_free(SurfaceId id) {
  if (surfaces_.erase(id)) cwjs_surface_free(id);
}

void WebCanvas::surface_target(SurfaceId id) {
  if (!surfaces_.count(id)) return;
  cwjs_target(id);
  off_x_ = off_y_ = 0;
}

void WebCanvas::screen_target() {
  cwjs_target(-1);
  off_x_ = screen_off_x_;
  off_y_ = screen_off_y_;
}

void WebCanvas::surface_clear(SurfaceId id, Color color, double alpha) {
  if (surfaces_.count(id)) cwjs_surface_clear(id, color.r, color.g, color.b, std::clamp(alpha, 0.0, 1.0));
}

void WebCanvas::surface_draw(SurfaceId id, double x, double y) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  cwjs_surface_draw(id, cx(x), cy(y), it->second.width * scale_, it->second.height * scale_);
}

}  // namespace cw
