// A picture with no transparent pixel is copied without blending when shown
// at full opacity; faded, or with any transparent pixel, it is blended as
// before, also when the same picture is drawn both ways in one frame.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/desktop/sdl_canvas.h"
#include "engine/pictures.h"

namespace cw {
namespace {

Uint32 pixel_at(SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFFu;
}

TEST(OpaquePictures, FullOpacityCopiesAndAnythingElseBlends) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("capeworks_opaque_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto svg = [&](const char* name, const char* body) {
    std::ofstream(dir / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" "
                                 "viewBox=\"0 0 8 8\">"
                              << body << "</svg>";
  };
  svg("red.svg", "<rect x=\"0\" y=\"0\" width=\"8\" height=\"8\" fill=\"#ff0000\"/>");
  // Blue on its left half, nothing on its right half.
  svg("half.svg", "<rect x=\"0\" y=\"0\" width=\"4\" height=\"8\" fill=\"#0000ff\"/>");
  std::ofstream(dir / "test.pics") << "[red] 8 8 0 0\n0 red.svg\n[half] 8 8 0 0\n0 half.svg\n";
  Pictures pictures;
  pictures.load_folder(dir.string());

  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(0), 0);
  TTF_Init();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 32, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    SdlCanvas canvas(renderer, pictures);
    canvas.begin_frame();  // black
    PictureDraw full, faded;
    faded.alpha = 0.5;
    // 0-8: red at full opacity; 8-16: red faded over black; 16-24: red,
    // then the half-blue picture over it at full opacity; 24-32: black, the
    // half-blue picture over it faded.
    canvas.picture(pictures.id("red"), 0, 0, full);
    canvas.picture(pictures.id("red"), 8, 0, faded);
    canvas.picture(pictures.id("red"), 16, 0, full);
    canvas.picture(pictures.id("half"), 16, 0, full);
    canvas.picture(pictures.id("half"), 24, 0, faded);
    SDL_RenderPresent(renderer);

    struct Case {
      int x;
      Uint32 rgb;
      const char* what;
    };
    const Case cases[] = {
        {4, 0xFF0000, "opaque at full opacity"},
        {18, 0x0000FF, "the half picture's ink"},
        {22, 0xFF0000, "what shows through the half picture's bare side"},
        {30, 0x000000, "black under the bare side, faded"},
    };
    for (const Case& c : cases) EXPECT_EQ(pixel_at(target, c.x, 4), c.rgb) << c.what;
    // Faded, the opaque picture mixes with the black under it.
    const Uint32 mixed = pixel_at(target, 12, 4);
    EXPECT_GT(mixed >> 16, 0x60u);
    EXPECT_LT(mixed >> 16, 0xA0u);
    const Uint32 faded_ink = pixel_at(target, 26, 4);
    EXPECT_GT(faded_ink & 0xFF, 0x60u);
    EXPECT_LT(faded_ink & 0xFF, 0xA0u);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  TTF_Quit();
  SDL_Quit();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace cw
