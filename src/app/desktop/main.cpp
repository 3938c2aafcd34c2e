// Capeworks: an idle hero-agency game for a 360 x 640 portrait canvas.
#include <cstdio>
#include <string>
#include <vector>

#include "base/options.h"
#include "app/desktop/app.h"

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
  if (!cw::locate_game_files(parsed.options)) return 1;
  if (!parsed.options.contact_sheet.empty()) return cw::write_contact_sheets(parsed.options.contact_sheet);
  return cw::run_app(parsed.options);
}
