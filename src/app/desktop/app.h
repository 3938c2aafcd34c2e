// The desktop program around the game: the window or the headless canvas,
// the frame loop at 60 frames per second, input, and the scripted mode.
#pragma once

#include <string>

#include "base/options.h"

namespace cw {

// Finds the game's content (--content-dir, else beside the program) and
// its fonts; false, with a message naming what is missing, when the game
// cannot start.
bool locate_game_files(const Options& options);
// Runs the game as the options say; returns the process exit code.
int run_app(const Options& options);
// Whether OpenGL's name for its rasteriser (GL_RENDERER) is one that runs
// on the processor: then the software renderer presents cheaper.
bool draws_in_software(std::string gl_renderer);
// Writes the catalogue contact sheets into a folder; returns the exit code.
int write_contact_sheets(const std::string& folder);

}  // namespace cw
