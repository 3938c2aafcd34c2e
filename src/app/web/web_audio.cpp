/*
 * Keeps a voice for every sound asked for, timed by the clock passed in, whether or not the
 * browser can play it yet. play() records the voice and hear() hands it to the browser, loading
 * its samples first. started(), arrived() and stopped() follow the browser's state and use the
 * heard flag to choose which voices still need handing over.
 */
#include "app/web/web_audio.h"

#include <algorithm>

#include "app/web/web_js.h"

namespace cw {

SoundHandle WebAudio::play(std::string_view sound) {
  SoundHandle h = next_++;
  std::string name(sound);
  double now = now_();
  Voice& v = voices_[h];
  v.sound = name;
  v.start = now;
  v.ends = now + bank_.duration(name);
  if (cwjs_audio_running()) hear(h, v);
  // Only finished voices are dropped, so more than 128 can remain while they are still running.
  if (voices_.size() > 128) forget_finished();
  return h;
}

void WebAudio::hear(SoundHandle handle, Voice& v) {
  if (!bank_.has(v.sound)) return;
  if (!loaded_.count(v.sound)) {
    if (bank_.duration(v.sound) > kMadeAside) {
      // The insert succeeds once per pending sound, so ten voices waiting on one sound ask the
      // worker once.
      if (asked_.insert(v.sound).second) cwjs_audio_make(v.sound.c_str());
      return;
    }
    std::vector<std::int16_t> samples = bank_.render(v.sound, cwjs_audio_rate());
    // Samples come in pairs, one per channel, so half their number is the frame count.
    cwjs_audio_load(v.sound.c_str(), samples.data(), static_cast<int>(samples.size() / 2));
    loaded_.insert(v.sound);
  }
  // The offset keeps a late start in time: a voice begun at 10.0 and heard at 12.5 starts 2.5
  // seconds in.
  cwjs_audio_play(static_cast<int>(handle), v.sound.c_str(), std::max(0.0, now_() - v.start), v.volume);
  v.heard = true;
}

void WebAudio::started() {
  double now = now_();
  for (auto& [h, v] : voices_)
    if (!v.heard && now < v.ends) hear(h, v);
}

void WebAudio::arrived(const std::string& sound) {
  asked_.erase(sound);
  // Must come before hear(), which would otherwise ask the worker for the sound again.
  loaded_.insert(sound);
  if (!cwjs_audio_running()) return;
  double now = now_();
  for (auto& [h, v] : voices_)
    if (v.sound == sound && !v.heard && now < v.ends) hear(h, v);
}

void WebAudio::stopped() {
  // The voices stay, so started() can resume those still within their length.
  for (auto& [h, v] : voices_) v.heard = false;
}

void WebAudio::forget_finished() {
  double now = now_();
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second.ends < now) {
      if (it->second.heard) cwjs_audio_stop(static_cast<int>(it->first));
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

bool WebAudio::playing(SoundHandle handle) {
  auto it = voices_.find(handle);
  return it != voices_.end() && now_() < it->second.ends;
}

void WebAudio::set_volume(SoundHandle handle, double volume) {
  auto it = voices_.find(handle);
  if (it == voices_.end()) return;
  // Stored even when unheard, because hear() passes it on when the voice starts.
  it->second.volume = std::clamp(volume, 0.0, 1.0);
  if (it->second.heard) cwjs_audio_volume(static_cast<int>(handle), it->second.volume, 0);
}

void WebAudio::fade_volume(SoundHandle handle, double volume, double seconds) {
  auto it = voices_.find(handle);
  if (it == voices_.end()) return;
  it->second.volume = std::clamp(volume, 0.0, 1.0);
  if (it->second.heard) cwjs_audio_volume(static_cast<int>(handle), it->second.volume, std::max(0.0, seconds));
}

}  // namespace cw
