// The Training Room screen.
#include "core/game.h"
#include "ui/registry.h"
#include "ui/widgets.h"

namespace cw {

namespace {
Registrar screen_registrar([](Registry& r) {
  ScreenKind s;
  s.title = "Training Room";
  s.entry_sound = "snd_room_training_room";
  r.screen(training_room, s);
});
}  // namespace

}  // namespace cw
