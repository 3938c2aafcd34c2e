/*
 * Answers sound calls without a device, or logs them on their way to another Audio. The simulated
 * side keeps an end time and a volume for each handle and compares the end with the injected
 * clock, so unknown handles count as stopped and have volume 0. The journaling side calls the
 * inner audio first and then logs, using the track kind it stored when the sound was played.
 */
#include "audio/audio_backends.h"

namespace cw {

SoundHandle SimulatedAudio::play(std::string_view sound) {
  std::string name(sound);
  SoundHandle h = next_++;
  // A name the bank lacks has duration 0, so its sound ends the moment it starts.
  playing_[h] = {now_() + bank_.duration(name), 1};
  // Forget sounds long finished so the map stays small.
  if (playing_.size() > 256) {
    double t = now_();
    for (auto it = playing_.begin(); it != playing_.end();) it = it->second.ends < t ? playing_.erase(it) : ++it;
  }
  return h;
}

bool SimulatedAudio::playing(SoundHandle handle) {
  auto it = playing_.find(handle);
  return it != playing_.end() && now_() < it->second.ends;
}

void SimulatedAudio::set_volume(SoundHandle handle, double volume) {
  auto it = playing_.find(handle);
  if (it != playing_.end()) it->second.volume = volume;
}

void SimulatedAudio::fade_volume(SoundHandle handle, double volume, double) { set_volume(handle, volume); }

double SimulatedAudio::volume(SoundHandle handle) {
  auto it = playing_.find(handle);
  return it == playing_.end() ? 0 : it->second.volume;
}

SoundHandle JournaledAudio::play(std::string_view sound) {
  SoundHandle h = inner_.play(sound);
  journal_.log("sound", "play", std::string(sound));
  // The first three letters decide: a name starting with "bgm" logs as music, one with "amb" as
  // ambience. Others are not remembered, and track() calls them "sound".
  const char* kind = sound.substr(0, 3) == "bgm" ? "music" : sound.substr(0, 3) == "amb" ? "ambience" : nullptr;
  if (kind) {
    // A new track: forget those that have stopped.
    for (auto it = tracks_.begin(); it != tracks_.end();) it = inner_.playing(it->first) ? std::next(it) : tracks_.erase(it);
    tracks_[h] = kind;
  }
  return h;
}

const char* JournaledAudio::track(SoundHandle handle) const {
  auto it = tracks_.find(handle);
  return it == tracks_.end() ? "sound" : it->second;
}

void JournaledAudio::set_volume(SoundHandle handle, double volume) {
  inner_.set_volume(handle, volume);
  journal_.log(track(handle), "volume", number_text(volume));
}

void JournaledAudio::fade_volume(SoundHandle handle, double volume, double seconds) {
  inner_.fade_volume(handle, volume, seconds);
  journal_.log(track(handle), "fade", number_text(volume) + " " + number_text(seconds));
}

}  // namespace cw
