// The Canvas on the browser's 2D canvas. Pictures are the SVG files drawn
// by the browser at the size they are drawn on screen and kept as
// off-screen canvases; text is set by the browser in the game's web font
// (emoji from the browser's own colour font) and kept the same way, so a
// frame that shows what the last one showed rasterises nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/canvas.h"
#include "engine/pictures.h"
#include "engine/raster_cache.h"

namespace cw {

class WebCanvas : public Canvas {
 public:
  explicit WebCanvas(const Pictures& pictures);
  ~WebCanvas() override;

  // The drawing buffer's size in device pixels; the game's 360 x 640 is
  // letterboxed into it at the largest scale that fits.
  void set_output(int width, int height);
  double scale() const { return scale_; }
  double offset_x() const { return screen_off_x_; }
  double offset_y() const { return screen_off_y_; }
  void begin_frame();
  // A frame that left the screen as it was (held back, or not drawn): it
  // ages the caches as a shown frame does; what is on screen stays.
  void skip_frame();
  // Rasterisations so far, and pictures asked for before their SVG was
  // ready (the browser decodes them in the background).
  std::uint64_t rasterisations() const { return rasters_; }
  bool pictures_pending() const;

  void picture(PictureId id, double x, double y, const PictureDraw& how) override;
  void rect(double x1, double y1, double x2, double y2, Color color, double alpha) override;
  void text(double x, double y, std::string_view text, const TextStyle& style) override;
  double text_height(std::string_view text, double wrap, double scale) override;
  double text_width(std::string_view text, double scale) override;
  bool surface_exists(SurfaceId id) override;
  void surface_create(SurfaceId id, int width, int height) override;
  void surface_free(SurfaceId id) override;
  void surface_target(SurfaceId id) override;
  void screen_target() override;
  void surface_clear(SurfaceId id, Color color, double alpha) override;
  void surface_draw(SurfaceId id, double x, double y) override;

  // The base size of the game font in canvas pixels at scale 1, the same
  // as every canvas's.
  static constexpr double kFontSize = kGameFontSize;

 private:
  struct Surface {
    int width = 0, height = 0;  // canvas pixels
  };
  double cx(double x) const { return x * scale_ + off_x_; }
  double cy(double y) const { return y * scale_ + off_y_; }

  const Pictures& pictures_;
  int width_ = kWidth, height_ = kHeight;
  double scale_ = 1, screen_off_x_ = 0, screen_off_y_ = 0, off_x_ = 0, off_y_ = 0;
  RasterCache<int> cache_;
  std::map<SurfaceId, Surface> surfaces_;
  std::uint64_t rasters_ = 0;
  static constexpr int kWidth = 360, kHeight = 640;
};

}  // namespace cw
