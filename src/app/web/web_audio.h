// Sound through Web Audio. Each sound is synthesised once from its recipe
// at the browser's sample rate and kept as an audio buffer: the short ones
// at once, the long ones (the music, the ambience) by the sound maker in a
// worker, so that no frame waits for them; they start once made, where
// they would be by then. The browser
// lets sound start only after the player's first touch: until then a
// sound "plays" silently for its length, and the music and ambience that
// are still within their length when sound is allowed start where they
// would be by then.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "audio/audio.h"
#include "audio/synth.h"

namespace cw {

class WebAudio : public Audio {
 public:
  WebAudio(const SoundBank& bank, std::function<double()> seconds_now)
      : bank_(bank), now_(std::move(seconds_now)) {}
  SoundHandle play(std::string_view sound) override;
  bool playing(SoundHandle handle) override;
  void set_volume(SoundHandle handle, double volume) override;
  void fade_volume(SoundHandle handle, double volume, double seconds) override;
  // The browser allows sound now (the first touch, or the page shown again).
  void started();
  // The browser stopped every sound (the page went to the background).
  void stopped();
  // The worker has made the sound: the voices still within it start.
  void arrived(const std::string& sound);
  // Sounds longer than this (seconds) are made in the worker.
  static constexpr double kMadeAside = 1.0;

 private:
  struct Voice {
    std::string sound;
    double start = 0, ends = 0, volume = 1;
    bool heard = false;  // handed to the browser
  };
  void hear(SoundHandle handle, Voice& v);
  void forget_finished();
  const SoundBank& bank_;
  std::function<double()> now_;
  std::map<SoundHandle, Voice> voices_;
  std::set<std::string> loaded_;
  std::set<std::string> asked_;  // of the worker, not yet made
  SoundHandle next_ = 1;
};

}  // namespace cw
