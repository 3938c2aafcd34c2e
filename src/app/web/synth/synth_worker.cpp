// The sound maker of the browser build, run in a Web Worker so that the
// long sounds (the music track, the ambience loops) are made while the
// game goes on drawing frames. The page hands it the recipes of
// content/sounds once, then asks for sounds by name at a sample rate.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "audio/synth.h"

namespace {
cw::SoundBank g_bank;
std::vector<std::int16_t> g_samples;
std::string g_error;
}  // namespace

extern "C" {

// Reads the recipes of one .sound file; "" or what is wrong with it.
EMSCRIPTEN_KEEPALIVE const char* cw_synth_load(const char* path, const char* text) {
  g_error.clear();
  try {
    g_bank.load_text(path, text);
  } catch (const std::exception& e) {
    g_error = e.what();
  }
  return g_error.c_str();
}

// The sound as interleaved stereo 16-bit samples (frames in *frames), or
// null for a name with no recipe. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::int16_t* cw_synth_render(const char* name, int rate, int* frames) {
  *frames = 0;
  if (!g_bank.has(name)) return nullptr;
  g_samples = g_bank.render(name, rate);
  *frames = static_cast<int>(g_samples.size() / 2);
  return g_samples.data();
}
}
