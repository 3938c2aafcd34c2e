/*
 * Carries a room's upgrade from button to purchase, and sets the level of the music. The window
 * built here only shows the offer and its buttons; their taps are "room" functions, so they go to
 * the current screen's own handler. The purchase works on the room's level by reference and on the
 * Game, whose upgradeindex then switches the drawing to the overlay.
 */
#include "ui/room_kit.h"

#include "ui/layout.h"
#include "ui/widgets.h"

namespace cw {

namespace {
constexpr int kUpgradeSlot = 9;
constexpr Point kUpgradeButton{326, 112};
constexpr double kOfferY = 210, kOfferCostY = 320;
constexpr Point kUpgradeConfirm{180, 420};
}  // namespace

void draw_amount(World& w, const char* icon, double x, double y, double amount, Color color) {
  const std::string text = shown_number(amount);
  const double text_w = w.canvas().text_width(text, 1);
  // 24 pixels for the sign, 6 of gap, then the text: with a text 40 wide and x = 180, left is 145,
  // the text starts at 175 and the pair ends at 215.
  const double left = x - (24 + 6 + text_w) / 2;
  w.canvas().picture(picture_id(w, icon), left + 12, y, PictureDraw{});
  draw_text(w, left + 30, y, text, HAlign::Left, VAlign::Middle, color);
}

void place_upgrade_button(World& w, double level) {
  // Part of the room: windows cover it. It does nothing while the guide
  // leads, so it shows only once the guide is done (the guide ends in the
  // control room, which has none, so every room is entered again after).
  place_screen_button(w, kUpgradeSlot, kRoomUpgradeButton, "button_upgrade_small", kUpgradeButton.x, kUpgradeButton.y,
                      level < 3 && game(w).tutorialcompleted == 1, kLayerFigures);
}

WindowKind upgrade_window(const std::string& room_name, double Game::*level) {
  WindowKind k;
  k.spawn = upgrade_window_spawn;
  // The member pointer is read anew each frame, so the cost follows the room's present level.
  k.draw = [room_name, level](World& w) { draw_upgrade_offer(w, room_name, game(w).*level); };
  return k;
}

void upgrade_window_spawn(World& w, MenuWindow& menu) {
  menu.add(make_button(w, "room", kRoomClose, "close_button", kCloseButton.x, kCloseButton.y));
  menu.add(make_button(w, "room", kRoomUpgrade, "button_wide_green", kUpgradeConfirm.x, kUpgradeConfirm.y, "Upgrade",
                       0.7));
}

void draw_upgrade_offer(World& w, const std::string& room_name, double level) {
  Game& g = game(w);
  draw_text(w, 180, kOfferY, "Upgrade Room?##" + room_name, HAlign::Center, VAlign::Middle, kWhite, 1.1);
  const double cost = room_upgrade_cost(g, level);
  // Crystals exactly equal to the cost are enough and stay white.
  draw_amount(w, "icon_crystals", 180, kOfferCostY, cost, g.heroiccrystals < cost ? kRed : kWhite);
}

bool upgrade_room(World& w, double& level, void (*respawn)(World&)) {
  Game& g = game(w);
  g.sound(snd::proceed);
  // A refused purchase returns before anything closes, so the window stays open.
  if (!buy_room_upgrade(g, level)) return false;
  g.sound("snd_select_upgrade");
  // Any value but -1 makes draw_game show the overlay instead of the screen or window.
  g.upgradeindex = 0;
  g.arm(kTimerUpgrade, 1);
  close_windows(w);
  respawn(w);
  return true;
}

void set_music_volume(World& w, double volume) {
  Game& g = game(w);
  if (g.musictoggle != 1) return;
  Audio& a = *w.platform().audio;
  a.set_volume(g.bgm, volume);
  a.set_volume(g.ambience, volume);
}

void fade_music(World& w, double volume, double seconds) {
  Game& g = game(w);
  if (g.musictoggle != 1) return;
  Audio& a = *w.platform().audio;
  a.fade_volume(g.bgm, volume, seconds);
  a.fade_volume(g.ambience, volume, seconds);
}

}  // namespace cw
