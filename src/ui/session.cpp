// Screens: what each builds when it is entered, and the views of the game
// that the platform's frame loop and the scripted mode ask for.
#include "ui/session.h"

#include "core/game.h"
#include "core/startup.h"
#include "ui/ambience.h"
#include "ui/background.h"
#include "ui/registry.h"
#include "ui/scroller.h"
#include "ui/widgets.h"

namespace cw {

// The splash screen returns early, so it gets only its own two objects: no background, ambience or
// registered content. Other screens get the shared objects first and then whatever their
// ScreenKind spawns; a screen without a registered kind simply has no more to add.
void enter_screen(World& w, int screen) {
  if (screen == splash_screen) {
    w.spawn<SplashScreen>();
    w.spawn<FallingCoins>();
    return;
  }
  if (screen == control_room) general_ui_buttons_spawn(w);
  if (!w.first<Background>()) w.spawn<Background>();
  ensure_ambience(w);
  if (const ScreenKind* s = registry().find_screen(screen))
    if (s->spawn) s->spawn(w);
}

void game_end(World& w) {
  if (!w.controller()) return;
  Game& g = game(w);
  if (g.tutorialcompleted == 1) g.save_game();
}

void app_paused(World& w) {
  if (!w.controller()) return;
  Game& g = game(w);
  if (g.tutorialcompleted == 1 && g.gamepaused == 0) g.save_game();
}

namespace {
ButtonInfo info_of(World& w, const Object& o, const std::string& type, double fn, const std::string& text) {
  ButtonInfo b;
  b.type = type;
  b.function = fn;
  b.text = text;
  b.name = registry().button_name(type, w.screen(), fn);
  if (o.picture != kNoPicture) {
    const PictureInfo& p = w.pictures().info(o.picture);
    b.left = o.x - p.origin_x * std::abs(o.xscale);
    b.top = o.y - p.origin_y * std::abs(o.yscale);
    b.width = p.width * std::abs(o.xscale);
    b.height = p.height * std::abs(o.yscale);
  } else {
    b.left = o.x;
    b.top = o.y;
  }
  b.has_tap_point = o.tap_point(w, b.tap_x, b.tap_y);
  return b;
}

// Whether a player can reach the button now: an open window hides the
// room's buttons beneath it, and an open pop-up takes every tap but those
// on the top and bottom bars (a tap beside it only closes it).
bool reachable(World& w, const Button& b) {
  if (!b.visible) return false;
  const bool bar = b.buttontype == "ui" && b.buttonfunction >= static_cast<int>(kUiHeroRoster) &&
                   b.buttonfunction <= static_cast<int>(kUiGoShop);
  if (popup_open(w)) return bar || b.layer <= kLayerPopupButtons;
  if (open_menu(w)) return b.layer < kLayerWindow;
  return true;
}
}  // namespace

std::vector<ButtonInfo> list_buttons(World& w) {
  std::vector<ButtonInfo> out;
  w.each<Button>([&](Button& b) {
    if (reachable(w, b)) out.push_back(info_of(w, b, b.buttontype, b.buttonfunction, b.buttontext));
  });
  w.each<ScrollRow>([&](ScrollRow& r) {
    if (!r.visible_in_band(w) || popup_open(w)) return;
    ButtonInfo i = info_of(w, r, r.buttontype, r.buttonfunction, r.buttontext);
    // Only the part of a row inside the tap band can be tapped.
    double bottom = std::min(i.top + i.height, kRowTapBottom);
    i.top = std::max(i.top, kRowTapTop);
    i.height = bottom - i.top;
    if (i.height > 0) out.push_back(i);
  });
  return out;
}

std::string save_text(World& w) { return game(w).save_text(); }

}  // namespace cw
