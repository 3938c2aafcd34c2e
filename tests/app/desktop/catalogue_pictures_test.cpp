// The catalogue pictures: one frame per catalogue row, every frame draws
// something and is drawn art (no emoji stands in for it), no two heroes look
// alike at the size of a list row, and every recruit has a walk.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/desktop/sdl_canvas.h"
#include "base/content.h"
#include "engine/pictures.h"

namespace cw {
namespace {

struct Sheet {
  const char* name;
  int frames;
  int width, height;
};

const Sheet kSheets[] = {
    {"hero_portraits", 124, 96, 96},
    {"material_icons", 134, 64, 64},
    {"recruit_portraits", 10, 96, 96},
    {"shop_items", 26, 80, 80},
};

// Every picture of the game, loaded once for the suite.
class LoadedPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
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

Pictures* LoadedPictures::pictures_ = nullptr;

class CataloguePictures : public LoadedPictures, public ::testing::WithParamInterface<Sheet> {};
class CataloguePicturesDrawn : public LoadedPictures {};

double opaque_share(SDL_Surface* s) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return 0;
  int opaque = 0;
  for (int y = 0; y < argb->h; ++y) {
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
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  {
    SdlCanvas canvas(renderer, *pictures_);
    for (int frame = 0; frame < static_cast<int>(pictures_->info(id).frames.size()); ++frame) {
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

TEST_P(CataloguePictures, EveryFrameIsDrawnArtNotAnEmoji) {
  const Sheet& sheet = GetParam();
  PictureId id = pictures_->id(sheet.name);
  ASSERT_NE(id, kNoPicture);
  const auto& frames = pictures_->info(id).frames;
  for (size_t i = 0; i < frames.size(); ++i) {
    EXPECT_FALSE(frames[i].svg.empty()) << sheet.name << " frame " << i;
    EXPECT_EQ(frames[i].emoji, "") << sheet.name << " frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CataloguePictures, ::testing::ValuesIn(kSheets),
                         [](const ::testing::TestParamInfo<Sheet>& p) { return std::string(p.param.name); });

// The frame as ARGB pixels at a size.
std::vector<Uint32> pixels(SdlCanvas& canvas, PictureId id, int frame, int size) {
  SDL_Surface* s = canvas.rasterise(id, frame, size, size);
  std::vector<Uint32> out(static_cast<size_t>(size * size));
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    std::copy(row, row + size, out.begin() + static_cast<std::ptrdiff_t>(y) * size);
  }
  SDL_FreeSurface(s);
  return out;
}

// The share of pixels whose colour or opacity differs clearly between two
// rasterisations of the same size.
double differing_share(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  size_t differ = 0;
  for (size_t k = 0; k < a.size(); ++k) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
      most = std::max(most, std::abs(static_cast<int>((a[k] >> shift) & 255) - static_cast<int>((b[k] >> shift) & 255)));
    if (most > 64) ++differ;
  }
  return static_cast<double>(differ) / static_cast<double>(a.size());
}

// A hero list row shows the portrait at 48 pixels; at that size every hero
// must differ from every other in a good part of the picture (the rim of a
// tier and the corners outside the badge are the same for all, about half).
TEST_F(CataloguePicturesDrawn, NoTwoHeroesLookAlikeAtListRowSize) {
  PictureId id = pictures_->id("hero_portraits");
  ASSERT_NE(id, kNoPicture);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    SdlCanvas canvas(renderer, *pictures_);
    const int n = static_cast<int>(pictures_->info(id).frames.size());
    std::vector<std::vector<Uint32>> heroes;
    for (int i = 0; i < n; ++i) heroes.push_back(pixels(canvas, id, i, 48));
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j)
        EXPECT_GT(differing_share(heroes[static_cast<size_t>(i)], heroes[static_cast<size_t>(j)]), 0.12)
            << "heroes " << i << " and " << j << " look alike at 48 pixels";
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// The recruits that wander the recruitment room: one figure per recruit
// portrait, whose frames are a walk (each frame a different pose).
TEST_F(CataloguePicturesDrawn, EveryRecruitHasAWalkCycle) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    SdlCanvas canvas(renderer, *pictures_);
    const int recruits = static_cast<int>(pictures_->info(pictures_->id("recruit_portraits")).frames.size());
    for (int r = 0; r < recruits; ++r) {
      PictureId id = pictures_->id("recruit_walker_" + std::to_string(r));
      ASSERT_NE(id, kNoPicture) << "recruit " << r;
      const int frames = static_cast<int>(pictures_->info(id).frames.size());
      EXPECT_GE(frames, 3) << "recruit " << r;
      for (int k = 0; k < frames; ++k) {
        auto now = pixels(canvas, id, k, 64), next = pixels(canvas, id, (k + 1) % frames, 64);
        EXPECT_GT(differing_share(now, next), 0.005) << "recruit " << r << " frames " << k << " and next";
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace cw
