// A first, simple synthesiser: each recipe line "sound NAME SECONDS HZ"
// gives a decaying tone. The real instrument set replaces this.
#include "platform/synth.h"

#include <cmath>
#include <filesystem>

#include "platform/content.h"

namespace cw {

// The values load_folder reads from one recipe line. hz is the pitch; seconds sets both how long
// the tone lasts and how fast it fades.
struct SoundBank::Recipe {
  double seconds = 0.2;
  double hz = 440;
};

// Passing ec makes a folder that cannot be opened give no entries instead of an exception, so the
// bank simply stays as it was. A NAME met again replaces its earlier recipe.
void SoundBank::load_folder(const std::string& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".sound") continue;
    for (const auto& line : read_content_lines(entry.path().string())) {
      if (line.fields.size() != 4 || line.fields[0] != "sound")
        throw ContentError(entry.path().string(), line.number, "expected: sound NAME SECONDS HZ");
      auto r = std::make_shared<Recipe>();
      r->seconds = std::stod(line.fields[2]);
      r->hz = std::stod(line.fields[3]);
      recipes_[line.fields[1]] = r;
    }
  }
}

bool SoundBank::has(const std::string& name) const { return recipes_.count(name) != 0; }

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> out;
  for (const auto& [n, r] : recipes_) out.push_back(n);
  return out;
}

double SoundBank::duration(const std::string& name) const {
  auto it = recipes_.find(name);
  return it == recipes_.end() ? 0 : it->second->seconds;
}

// Gives interleaved stereo, two equal samples per moment: 0.5 seconds at a rate of 44100 makes
// 22050 pairs, so 44100 values. An unknown name gives an empty vector.
std::vector<std::int16_t> SoundBank::render(const std::string& name, int rate) const {
  std::vector<std::int16_t> out;
  auto it = recipes_.find(name);
  if (it == recipes_.end()) return out;
  const Recipe& r = *it->second;
  size_t n = static_cast<size_t>(r.seconds * rate);
  out.resize(n * 2);
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / rate;
    // Time is scaled by the length, so any tone fades to exp(-4), about 0.018 of its start. The
    // peak of 9000 stays well inside 16 bits.
    double env = std::exp(-4.0 * t / r.seconds);
    auto v = static_cast<std::int16_t>(std::sin(2 * M_PI * r.hz * t) * env * 9000);
    out[2 * i] = out[2 * i + 1] = v;
  }
  return out;
}

}  // namespace cw
