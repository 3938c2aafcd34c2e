// The Control Room's screen: the city map, the zones' menus and the zone
// roster, where heroes are sent out to the zones and called back. The rules
// are in heroes/deployment.h.
#pragma once

#include <string>

#include "core/game.h"
#include "heroes/deployment.h"

namespace cw {

// The handler numbers of the Control Room's "room" buttons.
enum ControlFunction : int {
  kControlClose = 8,
  kControlMap = 9,
  kControlZoneFirst = 10,  // Zone A; Zone F is 15
  kControlZoneLast = 15,
  kControlDeployHero = 16,
  kControlDeploy = 17,
  kControlReturn = 18,
};

void control_buttons_spawn(World& w);
void control_button_function(World& w, int function);

}  // namespace cw
