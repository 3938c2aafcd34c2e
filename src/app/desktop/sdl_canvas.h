// The Canvas on an SDL renderer: a window's or the headless software one.
// Pictures are rasterised from their SVG files at the size they are drawn
// (and kept); text is set in the game font with fallbacks for missing
// characters and colour emoji, and cached so that a frame that shows what
// the previous one showed rasterises no text.
//
// Drawing in part (set_partial): where the output keeps its pixels from one
// frame to the next (SDL's software renderer into the window's framebuffer,
// or the headless surface), a frame's paints on the screen are kept
// (DrawList) instead of drawn at once, compared at end_frame() with those of
// the frame on screen, and only the boxes where they differ are cleared and
// painted again, each paint clipped to the boxes it reaches, in the order
// drawn. The pixels come out as a whole redraw would leave them, and only
// those boxes need presenting. Surface work is played in its place, always.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/fonts.h"
#include "engine/canvas.h"
#include "engine/draw_list.h"
#include "engine/pictures.h"
#include "engine/raster_cache.h"

namespace cw {

class SdlCanvas : public Canvas {
 public:
  SdlCanvas(SDL_Renderer* renderer, const Pictures& pictures, const FontFiles& fonts = system_fonts());
  ~SdlCanvas() override;

  // Output pixels per canvas pixel and the letterbox offset in output pixels.
  void set_view(double scale, double offset_x, double offset_y);
  double scale() const { return scale_; }
  // Begins a frame: clears the output, letterbox included (drawing in part:
  // keeps it, and starts keeping the frame's paints instead).
  void begin_frame();
  // Ends a frame begun by begin_frame() and says what of the output it
  // changed, to present: everything, some boxes or nothing. Drawing in part,
  // this is where it is drawn; else it was drawn already (everything).
  Damage end_frame();
  // Drawing in part, or every frame whole (the default).
  void set_partial(bool on);
  bool partial() const { return partial_; }
  // The next frame is drawn whole: what is on the output may not be what
  // this canvas left there (a window uncovered, resized or shown again).
  void redraw_all() { whole_ = true; }
  // Frames ended whole, in part and with nothing to draw, and the output
  // pixels they painted.
  struct Counts {
    std::uint64_t whole = 0, part = 0, none = 0, pixels = 0;
  };
  const Counts& counts() const { return counts_; }
  // A frame that left the screen as it was (held back because it looked
  // the same, or not drawn at all): it ages the caches as a shown frame
  // does, so that a screen seldom shown still lets go of the texts and
  // pictures it no longer shows. What is on screen stays.
  void skip_frame();
  // The renderer lost its targets (or all textures): drop what is lost.
  void targets_lost();
  void device_lost();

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

  // Text and picture rasterisations so far (the benchmark reads them).
  std::uint64_t text_rasterisations() const { return text_rasters_; }
  std::uint64_t picture_rasterisations() const { return picture_rasters_; }
  // Rasterises one frame of a picture at a pixel size (contact sheets, tests).
  SDL_Surface* rasterise(PictureId id, int frame, int width, int height);

  // The base size of the game font (Comic Neue Bold) in canvas pixels at
  // scale 1.
  static constexpr double kFontSize = kGameFontSize;

 private:
  struct Surface {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // canvas pixels
    std::uint64_t made = 0;     // which making of it
    std::uint64_t content = 0;  // a digest of what it holds (drawing in part)
  };
  // One call of a frame drawn in part, played at its end: a copy or a fill
  // (on the screen: its paint's index in frame_), or surface work.
  struct Step {
    enum class Kind : std::uint8_t { Copy, CopyEx, Fill, Target, Clear, Destroy };
    Kind kind = Kind::Copy;
    int paint = -1;                  // its paint on the screen, or -1 (into a surface)
    SDL_Texture* texture = nullptr;  // copied, made the target (null: the screen), cleared or let go
    SDL_FRect dst{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    Uint8 alpha = 255;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};  // a fill's or a clear's
    bool once = false;  // a texture made for this copy alone, let go after it
  };
  struct Fonts;

  // ink_only: the glyphs' shapes for an outline (emoji leave a gap).
  SDL_Surface* render_line(const std::string& line, int pixel_size, Color color, bool ink_only);
  SDL_Surface* render_text(std::string_view text, double wrap_px, int pixel_size, Color color, HAlign align,
                           bool ink_only = false);
  std::vector<std::string> wrap_lines(std::string_view text, double wrap_px, int pixel_size);
  int measure(const std::string& line, int pixel_size);
  SDL_Surface* emoji_surface(const std::string& emoji, int pixel_size);
  const std::string& svg_bytes(const std::string& file);
  double cx(double x) const { return x * scale_ + off_x_; }
  double cy(double y) const { return y * scale_ + off_y_; }
  bool keeping() const { return partial_ && framing_; }
  // A copy or a fill: drawn at once, or kept with its paint.
  void put(Step step, const Paint& paint);
  void play(const Step& step);
  void target(SDL_Texture* texture);
  void clear_surface(SDL_Texture* texture, SDL_Color color);
  void destroy(SDL_Texture* texture);
  std::uint64_t serial(SDL_Texture* texture) const;
  SDL_Texture* made(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  const Pictures& pictures_;
  std::unique_ptr<Fonts> fonts_;
  double scale_ = 1, screen_off_x_ = 0, screen_off_y_ = 0, off_x_ = 0, off_y_ = 0;
  RasterCache<SDL_Texture*> cache_;
  std::unordered_map<std::string, std::string> svg_files_;
  std::map<SurfaceId, Surface> surfaces_;
  // The pixels of pictures drawn turned (the few that spin), by their
  // raster's key: turned here each frame they are drawn.
  std::unordered_map<std::uint64_t, SDL_Surface*> turned_sources_;
  std::uint64_t text_rasters_ = 0, picture_rasters_ = 0;

  // Drawing in part: the frame's steps and paints on the screen, the paints
  // of the frame on screen and the output's size then, which surface is
  // drawn into, and each texture's serial (new with every texture made).
  bool partial_ = false, framing_ = false, whole_ = true;
  std::vector<Step> steps_;
  DrawList frame_, shown_;
  int shown_width_ = 0, shown_height_ = 0;
  SurfaceId target_ = -1;
  std::unordered_map<const SDL_Texture*, std::uint64_t> serials_;
  std::uint64_t made_ = 0;
  Counts counts_;
};

}  // namespace cw
