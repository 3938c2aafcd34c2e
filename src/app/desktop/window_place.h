// Where the desktop window was when the game last ended. The desktop keeps
// it in a small file of its own in the data folder, beside the save file
// but apart from it: the game's rules never read it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cw {

inline constexpr const char* kWindowPlaceFile = "window.txt";

struct WindowPlace {
  int x = 0, y = 0;           // the top left corner, in desktop coordinates
  int width = 0, height = 0;  // the size out of full screen
  bool fullscreen = false;
  bool operator==(const WindowPlace&) const = default;
};

struct DisplayArea {
  int x = 0, y = 0, width = 0, height = 0;
};

std::string window_place_text(const WindowPlace& place);
// Null for a file that is not whole: a missing key or a value that is not a
// whole number of a sensible size.
std::optional<WindowPlace> parse_window_place(const std::string& text);

// Where to open the window on these displays (their usable areas): the
// remembered place, made to fit the display that shows most of it and no
// smaller than the minimum. Null when too little of it would be on any
// display (one was unplugged): the window then opens at its default place.
std::optional<WindowPlace> fit_window_place(const WindowPlace& place, const std::vector<DisplayArea>& displays,
                                            int min_width, int min_height);

}  // namespace cw
