// The command line. The game itself reads no options; these serve the
// desktop and testing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/services.h"

namespace cw {

// How the desktop draws: chosen by what the machine offers (auto), or
// forced to SDL's software renderer or to an accelerated one.
enum class RendererChoice { Auto, Software, Accelerated };

struct Options {
  bool help = false;
  bool version = false;
  std::string data_dir;           // "" for the per-user data folder
  std::optional<std::uint64_t> seed;
  PlatformKind platform = PlatformKind::Other;
  bool offline = false;
  double scale = 0;               // 0: the largest that fits the display
  bool headless = false;
  bool real_time = false;         // headless frames at the real pace
  std::string script;
  std::optional<double> now;      // days since 1970, from --now
  std::string journal;
  std::string contact_sheet;      // folder for the catalogue contact sheets
  std::string content_dir;        // "" to look beside the program
  bool verbose = false;           // let the audio drivers speak
  bool stats = false;             // print the frame loop's figures at game end
  bool frame_skip = true;         // false: present every drawn frame, changed or not
  RendererChoice renderer = RendererChoice::Auto;
};

struct ParseResult {
  Options options;
  std::string error;  // "" when the line was understood
};

// Understands the command line; also checks that the journal file can be
// written and the contact-sheet folder made, as those are told as wrong
// options too.
ParseResult parse_options(const std::vector<std::string>& args);
std::string usage();

}  // namespace cw
