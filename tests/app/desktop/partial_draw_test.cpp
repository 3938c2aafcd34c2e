// A canvas drawing in part leaves, after every frame, the same pixels as one
// drawing each frame whole: pictures moved, faded, flipped and turned, texts
// changed, and a surface cleared, drawn into and copied more than once in a
// frame, freed and made again. A frame like the one before paints nothing.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "app/desktop/sdl_canvas.h"
#include "engine/pictures.h"

namespace cw {
namespace {

constexpr int kSize = 120;
constexpr SurfaceId kBand = 7;

class PartialDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    dir_ = fs::temp_directory_path() / ("capeworks_partial_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    auto svg = [&](const char* name, const char* body) {
      std::ofstream(dir_ / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
                                    "viewBox=\"0 0 16 16\">"
                                 << body << "</svg>";
    };
    svg("wall.svg", "<rect width=\"16\" height=\"16\" fill=\"#3050a0\"/><rect width=\"8\" height=\"8\" fill=\"#f0c020\"/>");
    svg("star.svg", "<path d=\"M8 0 L10 6 L16 6 L11 10 L13 16 L8 12 L3 16 L5 10 L0 6 L6 6 Z\" fill=\"#ff3070\" "
                    "stroke=\"#000\" stroke-width=\"1\"/>");
    std::ofstream(dir_ / "test.pics") << "[wall] 16 16 0 0\n0 wall.svg\n[star] 16 16 8 8\n0 star.svg\n";
    pictures_.load_folder(dir_.string());
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(0), 0);
    TTF_Init();
    for (int i = 0; i < 2; ++i) {
      out_[i] = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer_[i] = SDL_CreateSoftwareRenderer(out_[i]);
      ASSERT_NE(renderer_[i], nullptr);
    }
    part_ = std::make_unique<SdlCanvas>(renderer_[0], pictures_);
    whole_ = std::make_unique<SdlCanvas>(renderer_[1], pictures_);
    part_->set_partial(true);
  }
  void TearDown() override {
    part_.reset();
    whole_.reset();
    for (int i = 0; i < 2; ++i) {
      SDL_DestroyRenderer(renderer_[i]);
      SDL_FreeSurface(out_[i]);
    }
    TTF_Quit();
    SDL_Quit();
    std::filesystem::remove_all(dir_);
  }

  // Draws one frame on both canvases; the pixels must match.
  Damage frame(const std::function<void(Canvas&)>& draw) {
    part_->begin_frame();
    draw(*part_);
    const Damage damage = part_->end_frame();
    whole_->begin_frame();
    draw(*whole_);
    whole_->end_frame();
    SDL_RenderFlush(renderer_[1]);
    EXPECT_EQ(std::memcmp(out_[0]->pixels, out_[1]->pixels, static_cast<size_t>(out_[0]->pitch) * kSize), 0)
        << "the frame drawn in part differs from the one drawn whole";
    return damage;
  }

  PictureId id(const char* name) const { return pictures_.id(name); }

  std::filesystem::path dir_;
  Pictures pictures_;
  SDL_Surface* out_[2] = {};
  SDL_Renderer* renderer_[2] = {};
  std::unique_ptr<SdlCanvas> part_, whole_;
};

// A scene with a few things that each frame may change: the star's place,
// fade, flip and turn, the texts, and what the band surface holds.
struct Scene {
  double star_x = 60, star_alpha = 1, star_angle = 0;
  bool flipped = false;
  const char* label = "Capes";
  int band_stars = 1;  // drawn into the band, each copied on its own
  double band_x = 10;   // where the band's first star is
  bool band = true;
};

void draw_scene(Canvas& c, const Scene& s, PictureId wall, PictureId star) {
  for (int y = 0; y < kSize; y += 16)
    for (int x = 0; x < kSize; x += 16) c.picture(wall, x, y, PictureDraw{});
  c.rect(0, 100, 120, 120, Color{20, 20, 20, 255}, 0.5);
  PictureDraw how;
  how.alpha = s.star_alpha;
  how.angle = s.star_angle;
  if (s.flipped) how.xscale = -1;
  c.picture(star, s.star_x, 30, how);
  c.text(10, 102, s.label, TextStyle{});
  if (!s.band) return;
  if (!c.surface_exists(kBand)) c.surface_create(kBand, 120, 20);
  // One surface cleared and drawn into for each copy, as the game's lists do.
  for (int i = 0; i < s.band_stars; ++i) {
    c.surface_clear(kBand, Color{0, 0, 0, 0}, 0);
    c.surface_target(kBand);
    c.picture(star, s.band_x + 20 * i, 10, PictureDraw{});
    c.screen_target();
    c.surface_draw(kBand, 0, 60 + 12 * i);
  }
}

TEST_F(PartialDraw, EveryFrameMatchesTheWholeRedraw) {
  const PictureId wall = id("wall"), star = id("star");
  auto with = [&](Scene s) { return [=](Canvas& c) { draw_scene(c, s, wall, star); }; };
  Scene s;
  EXPECT_TRUE(frame(with(s)).full) << "the first frame";
  EXPECT_TRUE(frame(with(s)).none()) << "the same frame again";

  struct Change {
    const char* what;
    std::function<void(Scene&)> change;
  };
  const Change changes[] = {
      {"the star moved", [](Scene& x) { x.star_x = 64; }},
      {"the star faded", [](Scene& x) { x.star_alpha = 0.5; }},
      {"the star flipped", [](Scene& x) { x.flipped = true; }},
      {"the star turned", [](Scene& x) { x.star_angle = 30; }},
      {"the star turned further", [](Scene& x) { x.star_angle = 75; }},
      {"the text changed", [](Scene& x) { x.label = "Capeworks"; }},
      {"the star in the band moved, the screen's calls the same", [](Scene& x) { x.band_x = 14; }},
      {"the band copied three times", [](Scene& x) { x.band_stars = 3; }},
      {"the band copied twice", [](Scene& x) { x.band_stars = 2; }},
      {"the band gone", [](Scene& x) { x.band = false; }},
      {"the band back", [](Scene& x) { x.band = true; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.change(s);
    const Damage d = frame(with(s));
    EXPECT_FALSE(d.none());
    EXPECT_TRUE(frame(with(s)).none()) << "unchanged after it";
  }
}

TEST_F(PartialDraw, ASmallChangePaintsOnlyItsBox) {
  const PictureId wall = id("wall"), star = id("star");
  Scene s;
  frame([&](Canvas& c) { draw_scene(c, s, wall, star); });
  s.star_x = 62;
  const Damage d = frame([&](Canvas& c) { draw_scene(c, s, wall, star); });
  ASSERT_FALSE(d.full);
  ASSERT_EQ(d.boxes.size(), 1u);
  // The star's old and new places and the smoothing around them.
  EXPECT_EQ(d.boxes[0], (PixelBox{52 - DrawList::kMargin, 22 - DrawList::kMargin, 70 + DrawList::kMargin,
                                  38 + DrawList::kMargin}));
}

TEST_F(PartialDraw, SurfaceMadeAgainAndRedrawAskedForPaintWhole) {
  const PictureId wall = id("wall"), star = id("star");
  Scene s;
  frame([&](Canvas& c) { draw_scene(c, s, wall, star); });
  // Made again with the same size, the band holds only what is drawn into
  // it now: here nothing, where it held a star.
  frame([&](Canvas& c) {
    draw_scene(c, s, wall, star);
    c.surface_free(kBand);
    c.surface_create(kBand, 120, 20);
    c.surface_draw(kBand, 0, 60);
  });
  part_->redraw_all();
  EXPECT_TRUE(frame([&](Canvas& c) { draw_scene(c, s, wall, star); }).full);
}

}  // namespace
}  // namespace cw
