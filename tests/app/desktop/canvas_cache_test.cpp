// The canvas's texture caches age with every frame, shown or not: a text
// that left the screen is let go even when the screen is seldom shown (a
// still screen, the scripted mode's waits), while what is on screen stays
// however long it is held. Aged by shown frames alone, every away report
// ever drawn stayed in memory.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/desktop/sdl_canvas.h"
#include "engine/pictures.h"

namespace cw {
namespace {

class CanvasCache : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(0), 0);
    TTF_Init();
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr);
    canvas_ = std::make_unique<SdlCanvas>(renderer_, pictures_);
  }
  void TearDown() override {
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    TTF_Quit();
    SDL_Quit();
  }
  // One shown frame drawing `text`.
  void show(const char* text) {
    canvas_->begin_frame();
    canvas_->text(180, 320, text, TextStyle{});
  }
  void skip(int frames) {
    for (int i = 0; i < frames; ++i) canvas_->skip_frame();
  }

  Pictures pictures_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlCanvas> canvas_;
};

TEST_F(CanvasCache, ATextOnScreenStaysHoweverLongTheFrameIsHeld) {
  show("Away for 10 min");
  const auto rasters = canvas_->text_rasterisations();
  skip(5000);
  show("Away for 10 min");
  EXPECT_EQ(canvas_->text_rasterisations(), rasters);
}

TEST_F(CanvasCache, ATextGoneFromTheScreenIsLetGoWhileFramesAreSkipped) {
  show("Away for 10 min");
  show("Away for 20 min");  // the report that replaced it, then a still screen
  const auto rasters = canvas_->text_rasterisations();
  skip(1300);
  show("Away for 20 min");  // still cached: it stayed on screen
  EXPECT_EQ(canvas_->text_rasterisations(), rasters);
  show("Away for 10 min");  // let go, so drawn afresh
  EXPECT_EQ(canvas_->text_rasterisations(), rasters + 1);
}

}  // namespace
}  // namespace cw
