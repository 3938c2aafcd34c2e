/*
 * Plays named sounds through SDL_mixer and maps handles to mixer channels. open_sdl_audio() starts
 * SDL's audio subsystem and then the device; play() renders a sound when its name is first asked
 * for and notes which handle holds the channel. Channels are reused, so channel_owner_ and voices_
 * together decide whether a handle still means the sound it started. Fades only move when update()
 * runs.
 */
#include "app/desktop/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace cw {

namespace {

// Sends the process's standard error to /dev/null while it lives.
class QuietStderr {
 public:
  explicit QuietStderr(bool quiet) {
#if defined(__unix__) || defined(__APPLE__)
    if (!quiet) return;
    // Text buffered so far belongs on the real standard error, so it goes out before the switch.
    std::fflush(stderr);
    saved_ = ::dup(2);
    int null = ::open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
    if (null >= 0) ::close(null);
#endif
  }
  ~QuietStderr() {
#if defined(__unix__) || defined(__APPLE__)
    if (saved_ < 0) return;
    // What was buffered while quiet must go to /dev/null, before the saved descriptor comes back.
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
#endif
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// Trailing breaks are cut and inner ones become spaces: "a\nb\n" gives "a b".
std::string one_line(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s.empty() ? "no reason given" : s;
}

}  // namespace

std::unique_ptr<SdlAudio> open_sdl_audio(const SoundBank& bank, bool verbose, std::string& reason) {
  QuietStderr quiet(!verbose);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = one_line(SDL_GetError());
    return nullptr;
  }
  auto audio = std::make_unique<SdlAudio>(bank);
  if (!audio->ok()) {
    // The error text is read first, since the SDL calls below may replace it.
    reason = one_line(Mix_GetError());
    audio.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return audio;
}

SdlAudio::SdlAudio(const SoundBank& bank) : bank_(bank) {
  if (Mix_OpenAudio(rate_, AUDIO_S16SYS, 2, 1024) == 0) {
    ok_ = true;
    int frequency = rate_, channels = 2;
    Uint16 format = 0;
    // The device may run at another rate than asked. play() renders at the rate found here,
    // because raw samples are not converted when loaded.
    Mix_QuerySpec(&frequency, &format, &channels);
    rate_ = frequency;
    Mix_AllocateChannels(32);
    channel_owner_.assign(32, kNoSound);
  }
}

SdlAudio::~SdlAudio() {
  if (!ok_) return;
  // Channels stop before the chunks they read from are freed.
  Mix_HaltChannel(-1);
  for (auto& [n, s] : sounds_)
    if (s->chunk) Mix_FreeChunk(s->chunk);
  Mix_CloseAudio();
}

SoundHandle SdlAudio::play(std::string_view name) {
  // A handle is given out even when nothing plays; voice() then finds no entry for it.
  SoundHandle h = next_++;
  if (!ok_) return h;
  auto& sound = sounds_[std::string(name)];
  if (!sound) {
    // The chunk points into `samples`, so that vector must stay unchanged as long as the chunk
    // lives. An empty render is kept too and not tried again.
    sound = std::make_unique<Sound>();
    sound->samples = bank_.render(std::string(name), rate_);
    if (!sound->samples.empty())
      sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                                       static_cast<Uint32>(sound->samples.size() * sizeof(std::int16_t)));
  }
  if (!sound->chunk) return h;
  int channel = Mix_PlayChannel(-1, sound->chunk, 0);
  if (channel < 0) return h;
  Mix_Volume(channel, MIX_MAX_VOLUME);
  if (static_cast<size_t>(channel) >= channel_owner_.size()) channel_owner_.resize(static_cast<size_t>(channel) + 1, kNoSound);
  // Taking over the channel also retires the handle that held it before.
  channel_owner_[static_cast<size_t>(channel)] = h;
  voices_[h] = Voice{channel, sound->chunk, 1, 1, 0};
  return h;
}

SdlAudio::Voice* SdlAudio::voice(SoundHandle h) {
  auto it = voices_.find(h);
  if (it == voices_.end()) return nullptr;
  Voice& v = it->second;
  // The channel may have finished and been given to another sound.
  if (channel_owner_[static_cast<size_t>(v.channel)] != h || !Mix_Playing(v.channel) ||
      Mix_GetChunk(v.channel) != v.chunk) {
    voices_.erase(it);
    return nullptr;
  }
  return &v;
}

bool SdlAudio::playing(SoundHandle handle) { return voice(handle) != nullptr; }

void SdlAudio::set_volume(SoundHandle handle, double volume) {
  if (Voice* v = voice(handle)) {
    v->volume = v->target = std::clamp(volume, 0.0, 1.0);
    // Cancels a fade still under way.
    v->rate = 0;
    Mix_Volume(v->channel, static_cast<int>(v->volume * MIX_MAX_VOLUME));
  }
}

void SdlAudio::fade_volume(SoundHandle handle, double volume, double seconds) {
  if (Voice* v = voice(handle)) {
    v->target = std::clamp(volume, 0.0, 1.0);
    // Volume per second: from 1 to 0.25 in 3 seconds is 0.25. Without a duration the rate is so
    // high that the next update gets there.
    v->rate = seconds > 0 ? std::fabs(v->target - v->volume) / seconds : 1e9;
  }
}

void SdlAudio::update(double dt) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!Mix_Playing(v.channel) || channel_owner_[static_cast<size_t>(v.channel)] != it->first) {
      it = voices_.erase(it);
      continue;
    }
    if (v.rate > 0 && v.volume != v.target) {
      double step = v.rate * dt;
      v.volume = v.volume < v.target ? std::min(v.target, v.volume + step) : std::max(v.target, v.volume - step);
      Mix_Volume(v.channel, static_cast<int>(v.volume * MIX_MAX_VOLUME));
    }
    ++it;
  }
}

}  // namespace cw
