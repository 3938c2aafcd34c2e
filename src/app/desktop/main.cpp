// Capeworks: an idle hero-agency game for a 360 x 640 portrait canvas.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/desktop/app.h"
#include "base/options.h"

namespace {

// On Linux the window needs an X or Wayland display; without one SDL would
// fall back to a driver that shows nothing. A driver chosen by hand
// (SDL_VIDEODRIVER) is taken at its word.
bool display_missing() {
#if defined(__linux__) && !defined(__ANDROID__)
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER");
#else
  return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  cw::ParseResult parsed = cw::parse_options(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "capeworks: %s\n\n%s", parsed.error.c_str(), cw::usage().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(cw::usage().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("capeworks %s\n", CAPEWORKS_VERSION);
    return 0;
  }
  if (!parsed.options.headless && parsed.options.contact_sheet.empty() && display_missing()) {
    std::fputs("capeworks: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); "
               "--headless plays without one\n", stderr);
    return 1;
  }
  if (!cw::locate_game_files(parsed.options)) return 1;
  if (!parsed.options.contact_sheet.empty()) return cw::write_contact_sheets(parsed.options.contact_sheet);
  return cw::run_app(parsed.options);
}
