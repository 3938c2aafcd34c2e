// Sound synthesis: every sound effect, the music track and the ambience
// loop are made by the game from small recipes in content/sounds, so no
// audio file ships with it. Pure computation, no audio device: the front
// ends play what this renders, the headless mode only asks durations.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cw {

class SoundBank {
 public:
  // Reads every *.sound file of the folder; a ContentError names file and
  // line of a malformed recipe.
  void load_folder(const std::string& folder);
  // Reads the recipes of one file's text; `path` names it in errors.
  void load_text(const std::string& path, const std::string& text);
  bool has(const std::string& name) const;
  std::vector<std::string> names() const;
  // Length in seconds of the rendered sound.
  double duration(const std::string& name) const;
  // Interleaved stereo, signed 16-bit, at the given sample rate.
  std::vector<std::int16_t> render(const std::string& name, int sample_rate) const;

  struct Recipe;  // defined in synth.cpp

 private:
  std::map<std::string, std::shared_ptr<Recipe>> recipes_;
};

}  // namespace cw
