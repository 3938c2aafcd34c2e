// Audio without a device, and the journal's view of any audio.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "audio/audio.h"
#include "audio/synth.h"
#include "base/journal.h"

namespace cw {

// Headless audio: nothing is heard, but a sound "plays" for its length on
// the virtual clock, so the game's music loop behaves as it would.
class SimulatedAudio : public Audio {
 public:
  SimulatedAudio(const SoundBank& bank, std::function<double()> seconds_now)
      : bank_(bank), now_(std::move(seconds_now)) {}
  SoundHandle play(std::string_view sound) override;
  bool playing(SoundHandle handle) override;
  void set_volume(SoundHandle handle, double volume) override;
  void fade_volume(SoundHandle handle, double volume, double seconds) override;
  double volume(SoundHandle handle);

 private:
  struct Playing {
    double ends = 0;
    double volume = 1;
  };
  const SoundBank& bank_;
  std::function<double()> now_;
  std::map<SoundHandle, Playing> playing_;
  SoundHandle next_ = 1;
};

// Passes every call on and writes it to the journal: "sound play NAME",
// and for the two background tracks "music volume V", "ambience volume V".
// Used only when a journal is asked for.
class JournaledAudio : public Audio {
 public:
  JournaledAudio(Audio& inner, Journal& journal) : inner_(inner), journal_(journal) {}
  SoundHandle play(std::string_view sound) override;
  bool playing(SoundHandle handle) override { return inner_.playing(handle); }
  void set_volume(SoundHandle handle, double volume) override;
  void fade_volume(SoundHandle handle, double volume, double seconds) override;
  // Background tracks remembered: only those still playing, so a long run
  // keeps a handful, not every sound it ever played.
  size_t tracks_remembered() const { return tracks_.size(); }

 private:
  const char* track(SoundHandle handle) const;
  Audio& inner_;
  Journal& journal_;
  std::map<SoundHandle, const char*> tracks_;  // "music" or "ambience"
};

}  // namespace cw
