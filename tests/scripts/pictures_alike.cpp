// pictures_alike A.png B.png: whether two screenshots show the same picture
// as SDL's software renderer and OpenGL draw it. Both put every copy and
// fill on the same pixels; only their blending rounds differently, by a
// few levels of a channel where pictures are partly transparent. Exit 0
// when no channel of any pixel differs by more than that, else 1 with the
// box of the pixels that do.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRounding = 8;  // levels of a channel the two blends may part by

SDL_Surface* load(const char* path) {
  SDL_Surface* raw = IMG_Load(path);
  if (!raw) {
    std::fprintf(stderr, "pictures_alike: cannot read %s: %s\n", path, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pictures_alike A.png B.png\n");
    return 2;
  }
  SDL_Surface* a = load(argv[1]);
  SDL_Surface* b = load(argv[2]);
  if (!a || !b) return 2;
  if (a->w != b->w || a->h != b->h) {
    std::printf("%s is %dx%d, %s %dx%d\n", argv[1], a->w, a->h, argv[2], b->w, b->h);
    return 1;
  }
  int count = 0, worst = 0, left = a->w, top = a->h, right = -1, bottom = -1;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      const Uint8* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
      const Uint8* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
      int d = 0;
      for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(pa[k] - pb[k]));
      if (d <= kRounding) continue;
      ++count;
      worst = std::max(worst, d);
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  if (count == 0) return 0;
  std::printf("%s and %s: %d pixels differ by up to %d levels, within (%d,%d)-(%d,%d)\n", argv[1], argv[2], count,
              worst, left, top, right, bottom);
  return 1;
}
