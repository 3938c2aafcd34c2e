// The Control Room screen.
#include "core/game.h"
#include "ui/registry.h"
#include "ui/widgets.h"

namespace cw {

namespace {
Registrar screen_registrar([](Registry& r) {
  ScreenKind s;
  s.title = "Control Room";
  s.entry_sound = "snd_room_control_room";
  r.screen(control_room, s);
});
}  // namespace

}  // namespace cw
