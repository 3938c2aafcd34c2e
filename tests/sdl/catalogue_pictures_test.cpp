// The catalogue pictures: one frame per catalogue row, every frame draws
// something, and no two heroes look the same.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/content.h"
#include "platform/pictures.h"
#include "platform/sdl/sdl_canvas.h"

namespace cw {
namespace {

// What one picture sheet must hold. The name is used both to look the picture up and as the suffix
// of the test's name.
struct Sheet {
  const char* name;
  int frames;
  int width, height;
};

// The counts are written out here, so a frame added to or taken from a sheet needs its number
// changed too.
const Sheet kSheets[] = {
    {"hero_portraits", 124, 96, 96},
    {"material_icons", 134, 64, 64},
    {"recruit_portraits", 10, 96, 96},
    {"shop_items", 26, 80, 80},
};

// The pictures are loaded once and shared by all the sheets' tests, which only read them.
class CataloguePictures : public ::testing::TestWithParam<Sheet> {
 protected:
  static void SetUpTestSuite() {
    // The dummy driver needs no display. The hint has to be set before SDL picks a video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(0);
    TTF_Init();
    pictures_ = new Pictures;
    pictures_->load_folder(content_dir() + "/pictures");
  }
  static void TearDownTestSuite() {
    delete pictures_;
    pictures_ = nullptr;
    TTF_Quit();
    SDL_Quit();
  }
  static Pictures* pictures_;
};

Pictures* CataloguePictures::pictures_ = nullptr;

// The share of pixels, from 0 to 1, whose alpha is above 32 of 255, so that faint edges don't
// count as drawn. A failed conversion gives 0, which the caller's check then reports as blank.
double opaque_share(SDL_Surface* s) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return 0;
  int opaque = 0;
  for (int y = 0; y < argb->h; ++y) {
    // The pitch is in bytes and may include padding, so the row is found in bytes before the cast
    // to pixels.
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if ((row[x] >> 24) > 32) ++opaque;
  }
  double share = static_cast<double>(opaque) / (argb->w * argb->h);
  SDL_FreeSurface(argb);
  return share;
}

TEST_P(CataloguePictures, HasOneFramePerRowAtItsSize) {
  const Sheet& sheet = GetParam();
  PictureId id = pictures_->id(sheet.name);
  ASSERT_NE(id, kNoPicture) << sheet.name;
  const PictureInfo& info = pictures_->info(id);
  EXPECT_EQ(static_cast<int>(info.frames.size()), sheet.frames);
  EXPECT_EQ(info.width, sheet.width);
  EXPECT_EQ(info.height, sheet.height);
}

TEST_P(CataloguePictures, EveryFrameDrawsAtFullAndHalfSize) {
  const Sheet& sheet = GetParam();
  PictureId id = pictures_->id(sheet.name);
  ASSERT_NE(id, kNoPicture);
  // The target can be tiny because the test looks at the surfaces rasterise returns, never at what
  // the renderer holds.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    // The inner block ends the canvas's life before the renderer it was given is destroyed.
    SdlCanvas canvas(renderer, *pictures_);
    for (int frame = 0; frame < static_cast<int>(pictures_->info(id).frames.size()); ++frame) {
      // A divisor, not a factor: a 96 pixel portrait is drawn at 96 and then at 48.
      for (int half : {1, 2}) {
        SDL_Surface* s = canvas.rasterise(id, frame, sheet.width / half, sheet.height / half);
        ASSERT_NE(s, nullptr) << sheet.name << " frame " << frame;
        EXPECT_GT(opaque_share(s), 0.3) << sheet.name << " frame " << frame << " is nearly blank";
        SDL_FreeSurface(s);
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// The sheet's name ends each test's name, in place of a bare index. GoogleTest allows only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Catalogues, CataloguePictures, ::testing::ValuesIn(kSheets),
                         [](const ::testing::TestParamInfo<Sheet>& p) { return std::string(p.param.name); });

TEST(CataloguePicturesHeroes, NoTwoHeroesLookAlike) {
  Pictures pictures;
  pictures.load_folder(content_dir() + "/pictures");
  PictureId id = pictures.id("hero_portraits");
  ASSERT_NE(id, kNoPicture);
  std::set<std::string> seen;
  const auto& frames = pictures.info(id).frames;
  for (size_t i = 0; i < frames.size(); ++i) {
    std::ifstream in(pictures.folder() + "/" + frames[i].svg, std::ios::binary);
    ASSERT_TRUE(in) << frames[i].svg;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A frame is its SVG bytes together with its emoji, so two heroes may share a drawing if their
    // emoji differ. Identical drawings under two file names still count as a repeat, because
    // contents are compared.
    std::string key = bytes.str() + "\n" + frames[i].emoji;
    EXPECT_TRUE(seen.insert(key).second) << "hero frame " << i << " repeats an earlier one";
  }
}

}  // namespace
}  // namespace cw
