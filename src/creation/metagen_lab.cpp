// The Metagen Lab screen.
#include "core/game.h"
#include "ui/registry.h"
#include "ui/widgets.h"

namespace cw {

namespace {
Registrar screen_registrar([](Registry& r) {
  ScreenKind s;
  s.title = "Metagen Lab";
  s.entry_sound = "snd_room_metagen_lab";
  r.screen(metagen_lab, s);
});
}  // namespace

}  // namespace cw
