// The script runner playing a whole game: any script is run or stopped
// with a message naming its line. The input is an optional save file for
// the game to start from, then the script after a line "%%script" (or the
// script alone). Every file a script writes goes to one scratch file, and a
// run is cut off after two minutes of game frames.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/save_format.h"
#include "fuzz_game.h"
#include "script/script.h"
#include "ui/session.h"

namespace {

constexpr std::int64_t kFrameBudget = 120 * cw::kFps;

struct OutOfFrames {};

class Host : public cw::ScriptHost {
 public:
  explicit Host(cw::fuzz::Session& s) : s_(s) {}
  void run_frame(const cw::TouchFrame& touch, bool draw) override {
    if (s_.frames() >= kFrameBudget) throw OutOfFrames{};
    s_.frame(touch, draw);
  }
  bool screenshot(const std::string&) override { return true; }
  std::vector<cw::ButtonInfo> buttons() override { return cw::list_buttons(s_.world()); }
  const std::vector<cw::TextRecord>& texts() override { return s_.canvas().texts(); }
  std::string save_text() override { return cw::save_text(s_.world()); }
  bool text_input_open() override { return s_.text_input().is_open(); }
  void text_input_confirm(const std::string& text) override { s_.text_input().confirm_with(text); }
  void text_input_cancel() override { s_.text_input().cancel(); }
  bool message_open() override { return s_.message_box().is_open(); }
  void message_dismiss() override { s_.message_box().dismiss(); }
  void background(double seconds) override { s_.background(seconds); }

 private:
  cw::fuzz::Session& s_;
};

const std::string& scratch_file() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("capeworks-fuzz-script-" + std::to_string(::getpid()))).string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> parts = cw::fuzz::split_at(cw::fuzz::input_text(data, size), "%%script");
  const std::string& script = parts.back();
  std::vector<cw::ScriptCommand> commands;
  std::string error;
  if (!cw::parse_script(script, commands, error)) {
    if (error.rfind("line ", 0) != 0) std::abort();  // a refusal names its line
    return 0;
  }
  // Whatever a script writes lands in the scratch file, never elsewhere.
  for (cw::ScriptCommand& c : commands)
    if ((c.name == "screenshot" || c.name == "buttons" || c.name == "texts" || c.name == "save") && !c.args.empty())
      c.args[0] = scratch_file();
  cw::fuzz::Session s;
  if (parts.size() > 1) s.storage.files[cw::kSaveFile] = parts[0];
  s.start();
  Host host(s);
  try {
    cw::ScriptOutcome outcome = cw::run_script(commands, host, "fuzz.cwscript");
    if (!outcome.ok && outcome.message.rfind("fuzz.cwscript:", 0) != 0) std::abort();
    if (std::getenv("CAPEWORKS_FUZZ_VERBOSE"))
      std::fprintf(stderr, "  %s after %lld frames\n", outcome.ok ? "ran" : outcome.message.c_str(),
                   static_cast<long long>(s.frames()));
  } catch (const OutOfFrames&) {
    if (std::getenv("CAPEWORKS_FUZZ_VERBOSE")) std::fprintf(stderr, "  cut off after %lld frames\n", static_cast<long long>(s.frames()));
  }
  cw::game_end(s.world());
  return 0;
}
