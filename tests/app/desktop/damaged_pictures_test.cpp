// A picture file that is missing or empty when it is drawn (removed after
// the start) draws nothing, or its emoji alone, and never brings the game
// down.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/desktop/sdl_canvas.h"
#include "base/content.h"
#include "engine/pictures.h"

namespace cw {
namespace {

TEST(DamagedPictures, AMissingOrEmptyFileDrawsNothingAndDoesNotCrash) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("capeworks_damaged_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "empty.svg");
  std::ofstream(dir / "test.pics") << "[a] 8 8\n0 empty.svg\n1 missing.svg\n2 empty.svg X 4 4 8\n";
  Pictures pictures;
  pictures.load_folder(dir.string());
  EXPECT_THROW(pictures.check_files(), ContentError);  // the start refuses such a folder

  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_Init(0), 0);
  TTF_Init();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    SdlCanvas canvas(renderer, pictures);
    canvas.begin_frame();
    for (int frame = 0; frame < 3; ++frame) {
      PictureDraw how;
      how.frame = frame;
      canvas.picture(pictures.id("a"), 8, 8, how);
      SDL_Surface* s = canvas.rasterise(pictures.id("a"), frame, 8, 8);
      ASSERT_NE(s, nullptr) << frame;
      SDL_FreeSurface(s);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  TTF_Quit();
  SDL_Quit();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace cw
