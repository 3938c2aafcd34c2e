// The platform's back key: Escape on the desktop, the back button on Android.
#include "ui/room_kit.h"
#include "ui/session.h"
#include "ui/widgets.h"

namespace cw {

namespace {

bool is_close_button(const Button& b) {
  return (b.buttontype == "ui" && static_cast<int>(b.buttonfunction) == kUiClose) ||
         (b.buttontype == "room" && static_cast<int>(b.buttonfunction) == kRoomClose);
}

}  // namespace

bool back_pressed(World& w) {
  // A pop-up has no close button: a tap beside it closes it, and so does the
  // key. The window under it stays open.
  if (popup_open(w)) {
    w.destroy_all<MiniWindow>();
    return true;
  }
  MenuWindow* menu = open_menu(w);
  if (!menu) return false;
  // The window's close button is tapped, with all its rules: the blocked
  // taps, the return to a parent window, the sound. A window without one
  // (the training run) stays.
  for (ObjectId id : menu->windowbutton) {
    Button* b = w.get_as<Button>(id);
    if (b && b->visible && is_close_button(*b)) {
      b->released(w, b->x, b->y);
      return true;
    }
  }
  return false;
}

}  // namespace cw
