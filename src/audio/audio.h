// Sound as the game sees it: play a named sound once, ask whether it still
// plays, change its volume at once or over a few seconds. Sounds are
// synthesised by the platform from the recipes in content/sounds.
#pragma once

#include <cstdint>
#include <string_view>

namespace cw {

using SoundHandle = std::int64_t;
inline constexpr SoundHandle kNoSound = -1;

class Audio {
 public:
  virtual ~Audio() = default;
  virtual SoundHandle play(std::string_view sound) = 0;
  virtual bool playing(SoundHandle handle) = 0;
  virtual void set_volume(SoundHandle handle, double volume) = 0;
  virtual void fade_volume(SoundHandle handle, double volume, double seconds) = 0;
};

}  // namespace cw
