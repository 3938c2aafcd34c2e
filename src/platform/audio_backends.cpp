/*
 * Two ways to play a sound: one keeps only a calculated end time and a volume for each sound, the
 * other hands calls to an inner backend and journals them. The handle that play returns is the key
 * for the later calls. A handle the simulation doesn't know counts as silent and finished.
 */
#include "platform/audio_backends.h"

namespace cw {

SoundHandle SimulatedAudio::play(std::string_view sound) {
  std::string name(sound);
  SoundHandle h = next_++;
  // The end time is fixed at the start: begun at 10 with duration 2, the sound stops counting as
  // playing at 12.
  playing_[h] = {now_() + bank_.duration(name), 1};
  // Forget sounds long finished so the map stays small.
  if (playing_.size() > 256) {
    double t = now_();
    // erase hands back the next iterator, so the loop steps forward only when nothing was removed.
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
  names_[h] = std::string(sound);
  journal_.log("sound", "play", std::string(sound));
  return h;
}

// The journal's service name comes from the start of the sound's name, as rfind from position 0
// matches a prefix only.
std::string JournaledAudio::track(SoundHandle handle) const {
  auto it = names_.find(handle);
  if (it == names_.end()) return "sound";
  if (it->second.rfind("bgm", 0) == 0) return "music";
  if (it->second.rfind("amb", 0) == 0) return "ambience";
  return "sound";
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
