// The Canvas on the browser's 2D canvas. Pictures are the SVG files drawn
// by the browser at the size they are drawn on screen and kept as
// off-screen canvases; text is set by the browser in the game's web font
// (emoji from the browser's own colour font) and kept the same way, so a
// frame that shows what the last one showed rasterises nothing.
//
// The browser's canvas keeps its pixels between frames, so a frame paints
// again only what changed: its paints on the screen are recorded (DrawList),
// compared with the last frame's, and only the boxes where they differ are
// cleared and painted again, clipped to those boxes, with the paints that
// reach into them. Surface work is played in order as it came.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"
#include "engine/draw_list.h"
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
  // A frame: begin_frame(), the game's drawing, end_frame() paints it.
  void begin_frame();
  void end_frame();
  // A frame that left the screen as it was (held back, or not drawn): it
  // ages the caches as a shown frame does; what is on screen stays.
  void skip_frame();
  // Rasterisations so far, and pictures asked for before their SVG was
  // ready (the browser decodes them in the background).
  std::uint64_t rasterisations() const { return rasters_; }
  bool pictures_pending() const;
  // The next frame paints the whole screen (the canvas was lost and given
  // back, the page came back, the text field came or went).
  void redraw_all() { whole_ = true; }
  // A picture that was still being decoded when a frame asked for it is
  // ready now: a frame must be drawn to show it.
  bool picture_arrived() const { return missing_ && !pictures_pending(); }
  // The tests' check: the next frame is painted as it changed, then again
  // whole, and the page compares the two (CW.check).
  void check_next_frame() { check_ = true; }

  // Frames painted whole, in part, and not at all (nothing changed), and
  // the paints and pixels they cost.
  struct Counts {
    std::uint64_t whole = 0, part = 0, none = 0, paints = 0, pixels = 0;
  };
  const Counts& counts() const { return counts_; }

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
    std::uint64_t made = 0;     // which making of it
    std::uint64_t content = 0;  // a digest of what it holds
  };
  // One step of the frame, played at its end: a paint on the screen (the
  // paint's index in frame_), a paint into a surface, or surface work.
  struct Step {
    enum class Kind : std::uint8_t { Screen, Into, Target, ToScreen, Create, Free, Clear };
    Kind kind = Kind::Screen;
    int id = 0;  // the surface; a screen paint's index
    Paint paint;
    int width = 0, height = 0;  // a made surface's, output pixels
    Color color;
    double alpha = 0;
  };
  void add(const Paint& p);
  void paint(const Paint& p);
  void paint_screen(const Damage& damage);
  std::uint64_t serial(int raster) const;
  double cx(double x) const { return x * scale_ + off_x_; }
  double cy(double y) const { return y * scale_ + off_y_; }

  const Pictures& pictures_;
  int width_ = kWidth, height_ = kHeight;
  double scale_ = 1, screen_off_x_ = 0, screen_off_y_ = 0, off_x_ = 0, off_y_ = 0;
  RasterCache<int> cache_;
  std::map<SurfaceId, Surface> surfaces_;
  std::uint64_t rasters_ = 0;
  std::uint64_t made_ = 0;             // rasters and surfaces made, for their serials
  std::vector<std::uint64_t> serials_;  // a raster's serial, by its number
  SurfaceId target_ = -1;
  std::vector<Step> steps_;
  DrawList frame_, shown_;  // this frame's paints on the screen, and the last frame's
  bool whole_ = true, missing_ = false, check_ = false;
  Counts counts_;
  std::vector<int> boxes_;  // the damage as the page takes it
  static constexpr int kWidth = 360, kHeight = 640;
};

}  // namespace cw
