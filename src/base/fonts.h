// The desktop's fonts: the game font, the fallback for characters it lacks,
// and, when the system has it, a colour emoji font for an emoji a player
// types into a name (without it such a character is drawn by the fallback,
// or left out). They are found by file name in the font folders of the freedesktop layout (the
// folders fontconfig reads on Debian), so any system that keeps the same
// files works; a missing font is named at start with the package that has it.
#pragma once

#include <string>
#include <vector>

namespace cw {

struct FontFiles {
  std::string game;      // Comic Neue Bold, "" when not found
  std::string fallback;  // DejaVu Sans Bold
  std::string emoji;     // Noto Color Emoji, optional
};

// $XDG_DATA_HOME/fonts (default ~/.local/share/fonts), ~/.fonts and
// DIR/fonts for each DIR of $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
// Unset or empty values take their defaults; empty home skips the home folders.
std::vector<std::string> font_folders(const char* xdg_data_home, const char* xdg_data_dirs, const char* home);

// Looks for each font in the folders and their subfolders; the first folder
// that has one wins.
FontFiles find_fonts(const std::vector<std::string>& folders);

// "" when the game can draw its texts, else a message naming the missing
// fonts, their Debian packages and the folders searched: text needs the
// game font or its fallback. The emoji font is never required.
std::string missing_fonts(const FontFiles& fonts, const std::vector<std::string>& folders);

// The fonts of this system, looked up once from the environment.
const FontFiles& system_fonts();
const std::vector<std::string>& system_font_folders();

}  // namespace cw
