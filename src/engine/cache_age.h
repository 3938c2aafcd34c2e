// The age of a canvas's raster caches (texts and pictures drawn once and
// kept), counted in frames shown or not: an entry the screen has not used
// for kFrames frames is let go, never one the frame on screen uses. Counted
// in shown frames alone, a screen seldom shown (a still window, the
// scripted mode's waits) would keep every text it ever drew, each away
// report's a megabyte apiece.
#pragma once

#include <cstdint>

namespace cw {

class CacheAge {
 public:
  static constexpr std::int64_t kFrames = 600;

  // A frame passes, shown or held back; true when the caches are due a sweep.
  bool pass(bool shown) {
    ++frame_;
    if (shown) shown_ = frame_;
    return frame_ % kFrames == 0;
  }
  // The frame an entry used now is marked with.
  std::int64_t now() const { return frame_; }

  // Lets go of every entry of `cache` (a map of values with a `used` frame)
  // that has aged out, freeing each with `release`.
  template <class Map, class Release>
  void sweep(Map& cache, Release release) const {
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->second.used != shown_ && frame_ - it->second.used > kFrames) {
        release(it->second);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  }

 private:
  std::int64_t frame_ = 0;
  std::int64_t shown_ = 0;  // the frame on screen
};

}  // namespace cw
