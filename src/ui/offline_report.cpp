// The away report: what the agency earned while the player was away.
#include <cmath>

#include "base/journal.h"
#include "core/game.h"
#include "core/subsystems.h"
#include "ui/figures.h"
#include "ui/layout.h"
#include "ui/registry.h"
#include "ui/scroller.h"
#include "ui/widgets.h"
#include "ui/window_keys.h"

namespace cw {

std::string offline_report_text(const Game& g) {
  return "While you were away##-Herobucks earned-#" + shown_number(std::floor(g.offlineherobucks)) +
         "##-Heroic Crystals earned-#" + shown_number(std::floor(g.offlineheroiccrystals)) + "##-Materials found-#" +
         (g.offlinematerials.empty() ? std::string("None") : g.offlinematerials);
}

namespace {

void offline_report_spawn(World& w, MenuWindow& m) {
  m.add(make_button(w, "ui", kUiClose, "close_button", kCloseButton.x, kCloseButton.y));
  // The text's height is measured one frame after the window opens.
  // An absence under a second (a start straight after the last save) has
  // no line of its own.
  const double away = game(w).offlineseconds;
  make_scroller(w)->measure_next_frame((away >= 1 ? away_text(away) + "##" : std::string()) +
                                       offline_report_text(game(w)));
}

Registrar registrar([](Registry& r) {
  WindowKind k;
  k.spawn = offline_report_spawn;
  r.window(win::offlinereport, k);
});

// The Game's step opens the report when it is due and no window is open.
const SubsystemRegistrar report_registrar([](Subsystems& s) {
  s.away_report = [](World& w) {
    if (!w.first<MenuWindow>()) open_window(w, win::offlinereport);
  };
});

}  // namespace
}  // namespace cw
