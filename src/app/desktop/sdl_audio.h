// Audio through SDL_mixer: each sound is synthesised once from its recipe
// and kept as a chunk; handles map to mixer channels.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "audio/synth.h"

namespace cw {

class SdlAudio;

// Opens the audio device of the window game. While SDL probes its drivers,
// the drivers themselves (ALSA, PulseAudio, JACK) print their complaints on
// the standard error; unless `verbose` those lines are dropped. Returns null
// and the reason when no device opens: the game then plays without sound.
std::unique_ptr<SdlAudio> open_sdl_audio(const SoundBank& bank, bool verbose, std::string& reason);

class SdlAudio : public Audio {
 public:
  explicit SdlAudio(const SoundBank& bank);
  ~SdlAudio() override;
  bool ok() const { return ok_; }
  SoundHandle play(std::string_view sound) override;
  bool playing(SoundHandle handle) override;
  void set_volume(SoundHandle handle, double volume) override;
  void fade_volume(SoundHandle handle, double volume, double seconds) override;
  // Advances volume fades; called once a frame.
  void update(double dt);

 private:
  struct Sound {
    std::vector<std::int16_t> samples;
    Mix_Chunk* chunk = nullptr;
  };
  struct Voice {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
    double volume = 1, target = 1, rate = 0;
  };
  Voice* voice(SoundHandle h);
  const SoundBank& bank_;
  bool ok_ = false;
  int rate_ = 44100;
  std::map<std::string, std::unique_ptr<Sound>> sounds_;
  std::map<SoundHandle, Voice> voices_;
  std::vector<SoundHandle> channel_owner_;
  SoundHandle next_ = 1;
};

}  // namespace cw
