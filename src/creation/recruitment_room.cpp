// The Recruitment Room screen.
#include "core/game.h"
#include "ui/registry.h"
#include "ui/widgets.h"

namespace cw {

namespace {
Registrar screen_registrar([](Registry& r) {
  ScreenKind s;
  s.title = "Recruitment Room";
  s.entry_sound = "snd_room_recruitment_room";
  r.screen(recruitment_room, s);
});
}  // namespace

}  // namespace cw
