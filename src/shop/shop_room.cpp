// The Shop Shady screen.
#include "core/game.h"
#include "ui/registry.h"
#include "ui/widgets.h"

namespace cw {

namespace {
Registrar screen_registrar([](Registry& r) {
  ScreenKind s;
  s.title = "Shop Shady";
  s.entry_sound = "snd_room_shop";
  r.screen(shop_room, s);
});
}  // namespace

}  // namespace cw
