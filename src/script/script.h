// The headless scripted mode: a file of commands, one per line, that plays
// the game tap by tap and dumps what the player would see. Blank lines and
// lines beginning with "//" are skipped. A command that cannot be carried
// out stops the run with a message naming its line.
#pragma once

#include <string>
#include <vector>

#include "engine/recording_canvas.h"
#include "engine/runtime.h"

namespace cw {

// A live button, pop-up button or visible list row, as `buttons` lists it.
struct ButtonInfo {
  std::string type;
  double function = 0;
  std::string text;
  double left = 0, top = 0, width = 0, height = 0;
  // Where a tap lands on it, when that is not the centre of its box.
  bool has_tap_point = false;
  double tap_x = 0, tap_y = 0;
  // The function's name scripts may use in its place (`lab.modify`), or "".
  std::string name{};
};

// What the script needs of the running game.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // Runs one frame; `draw` false skips its drawing (the frames of a wait
  // before its last two, which nobody looks at).
  virtual void run_frame(const TouchFrame& touch, bool draw = true) = 0;
  virtual bool screenshot(const std::string& path) = 0;
  virtual std::vector<ButtonInfo> buttons() = 0;
  virtual const std::vector<TextRecord>& texts() = 0;
  virtual std::string save_text() = 0;
  virtual bool text_input_open() = 0;
  virtual void text_input_confirm(const std::string& text) = 0;
  virtual void text_input_cancel() = 0;
  virtual bool message_open() = 0;
  virtual void message_dismiss() = 0;
  virtual void background(double seconds) = 0;
};

struct ScriptCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

struct ScriptOutcome {
  bool ok = true;
  bool quit = false;  // the script asked to end early
  std::string message;
};

// Splits a script into commands; quoted arguments keep their spaces and
// take backslash escapes for quote and backslash.
bool parse_script(const std::string& text, std::vector<ScriptCommand>& out, std::string& error);
ScriptOutcome run_script(const std::vector<ScriptCommand>& commands, ScriptHost& host, const std::string& file);

std::string color_name(const Color& c);

}  // namespace cw
