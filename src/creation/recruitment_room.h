// The Recruitment Room: recruiters who search for applicants, the hire
// window, and the room upgrade window whose buttons every upgradable room
// shares.
#pragma once

#include <string>

#include "platform/runtime.h"
#include "ui/layout.h"

namespace cw {

class Game;
class MenuWindow;

// The state of one recruiter's search, read from its timer pair and its
// found names.
enum class TierState { Idle, Searching, Ready };
TierState tier_state(const Game& g, int tier);

// Where the room's controls stand at a room level (1 to 3).
Point recruiter_place(int level, int tier);

// Creates the room's buttons, walkers and door, or moves the buttons to the
// places of the current level (and removes the upgrade button at level 3).
void recruitment_buttons_spawn(World& w);
// The room buttons' handler (functions 8 to 19).
void recruitment_button_function(World& w, int fn);
// The hire window's buttons: close, the arrows, "Recruit" and "Reroll".
void recruited_menu_spawn(World& w, MenuWindow& menu);

// The upgrade window's buttons, shared by the rooms that can be upgraded:
// close (room function 8) and a wide green "Upgrade" (room function 13).
void recruitment_upgrade_spawn(World& w, MenuWindow& menu);
// The upgrade window's text for a room at a level: "Upgrade Room?##" and
// the room's name, a Heroic Crystals sign and the cost, red when the
// crystals held fall short.
void draw_upgrade_offer(World& w, const std::string& room_name, double level);

}  // namespace cw
