// The pieces the rooms share: an amount with its currency sign, the upgrade
// button, the upgrade window and the upgrade itself (the recruitment room,
// the metagen lab and the training room), and the music's hush.
#pragma once

#include <string>

#include "core/game.h"
#include "ui/registry.h"

namespace cw {

class MenuWindow;

// Draws a currency sign followed by an amount, the pair centred on x.
void draw_amount(World& w, const char* icon, double x, double y, double amount, Color color);

// The "room" function every screen gives the close button of its windows
// (the back key taps it too), and those every upgradable room gives its
// upgrade button and the upgrade window's "Upgrade".
inline constexpr int kRoomClose = 8;
inline constexpr int kRoomUpgradeButton = 9;
inline constexpr int kRoomUpgrade = 13;

// The upgrade button in the top right corner (screen slot 9) while the
// room is below level 3; none at level 3.
void place_upgrade_button(World& w, double level);

// The upgrade window of a room: close and a wide green "Upgrade", and the
// offer "Upgrade Room?##" with the room's name, a Heroic Crystals sign and
// the cost, red when the crystals held fall short.
WindowKind upgrade_window(const std::string& room_name, double Game::*level);
void upgrade_window_spawn(World& w, MenuWindow& menu);
void draw_upgrade_offer(World& w, const std::string& room_name, double level);

// The "Upgrade" button of a room's upgrade window: its sound on every tap,
// then, when the crystals cover the next level's cost, the upgrade sound,
// the overlay, the cost, the level, the window closed and the screen's
// buttons laid out again by `respawn`. True when the room went up a level.
bool upgrade_room(World& w, double& level, void (*respawn)(World&));

// The music and the ambience at `volume` at once, while the music is on.
void set_music_volume(World& w, double volume);
// The music and the ambience fading to `volume` over `seconds`, while the
// music is on.
void fade_music(World& w, double volume, double seconds);

}  // namespace cw
