// A game on the fake platform whose frames go through the SDL canvas into
// a surface the test can read, with a canvas in between that remembers
// what each frame drew: every text with its style and every picture, in
// canvas coordinates, also those drawn through an off-screen surface.
// Measuring only (no pixels wanted), it draws nothing and keeps the
// surfaces' existence itself, which is quick; texts are measured in the
// game's own font either way.
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/sdl_canvas.h"
#include "core/game.h"
#include "support/fake_platform.h"
#include "ui/figures.h"

namespace cw::test {

struct DrawnText {
  double x = 0, y = 0;
  std::string text;
  TextStyle style;
  SurfaceId surface = -1;  // drawn into this surface, -1 for the screen
  Box clip{0, 0, kCanvasWidth, kCanvasHeight};  // the part of the canvas it can show in
  int order = 0;  // when it was drawn in the frame
};

struct DrawnPicture {
  PictureId id = kNoPicture;
  double x = 0, y = 0;
  PictureDraw how;
  SurfaceId surface = -1;
  int order = 0;
};

class LayoutCanvas : public Canvas {
 public:
  LayoutCanvas(SdlCanvas& inner, bool pixels) : inner_(inner), pixels_(pixels) {}

  void begin_frame();
  const std::vector<DrawnText>& texts() const { return texts_; }
  const std::vector<DrawnPicture>& pictures() const { return pictures_; }

  void picture(PictureId id, double x, double y, const PictureDraw& how) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double a) override;
  void text(double x, double y, std::string_view t, const TextStyle& style) override;
  double text_height(std::string_view t, double wrap, double scale) override { return inner_.text_height(t, wrap, scale); }
  double text_width(std::string_view t, double scale) override { return inner_.text_width(t, scale); }
  bool surface_exists(SurfaceId id) override;
  void surface_create(SurfaceId id, int w, int h) override;
  void surface_free(SurfaceId id) override;
  void surface_target(SurfaceId id) override;
  void screen_target() override;
  void surface_clear(SurfaceId id, Color c, double a) override;
  void surface_draw(SurfaceId id, double x, double y) override;

 private:
  SdlCanvas& inner_;
  bool pixels_;
  SurfaceId target_ = -1;
  int order_ = 0;
  std::map<SurfaceId, bool> made_;
  std::map<SurfaceId, std::pair<int, int>> sizes_;
  std::map<SurfaceId, std::vector<DrawnText>> pending_texts_;
  std::map<SurfaceId, std::vector<DrawnPicture>> pending_pictures_;
  std::vector<DrawnText> texts_;
  std::vector<DrawnPicture> pictures_;
};

// The box a text covers as the SDL canvas sets it: lines wrapped as it
// wraps them, each as wide as the font makes it.
Box text_box(Canvas& c, const DrawnText& t);
// The box a picture covers where it is drawn.
Box picture_box(const World& w, PictureId id, double x, double y, double xscale = 1, double yscale = 1);
Box object_box(const World& w, const Object& o);

class Shown {
 public:
  // The game is entered on `screen` after `before` has set its state.
  Shown(int screen, const std::function<void(Game&)>& before, bool pixels = false,
        PlatformKind kind = PlatformKind::Other);
  ~Shown();

  World& world() { return *world_; }
  LayoutCanvas& canvas() { return *canvas_; }
  SdlCanvas& sdl() { return *sdl_; }
  SDL_Surface* surface() { return surface_; }
  void frames(int n, TouchFrame touch = {});
  // A tap in the middle of the first live button of that type and function.
  bool tap_button(const std::string& type, double fn);
  void tap(double x, double y);
  // The alpha of a canvas pixel of the last frame drawn with pixels.
  Uint32 pixel(int x, int y) const;

  FakePlatform fake;
  Game* g = nullptr;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> sdl_;
  std::unique_ptr<LayoutCanvas> canvas_;
  std::unique_ptr<World> world_;
};

// SDL with the dummy video driver and the font library, for a test suite.
void start_sdl();
void stop_sdl();

}  // namespace cw::test
