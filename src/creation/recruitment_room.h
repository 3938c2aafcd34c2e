// The Recruitment Room's screen: recruiters who search for applicants, the
// search pop-up, the hire window and the room's upgrade window. The rules
// are in creation/recruitment_logic.h.
#pragma once

#include <string>

#include "creation/recruitment_logic.h"
#include "engine/runtime.h"
#include "ui/layout.h"

namespace cw {

class Game;
class MenuWindow;

// The room's "room" functions.
enum RecruitmentFunction : int {
  kRecruitmentClose = 8,
  kRecruitmentUpgradeButton = 9,
  kRecruiter = 10,  // 10, 11, 12: tiers 0, 1, 2
  kRecruitmentUpgrade = 13,
  kRecruitPrevious = 14,
  kRecruitNext = 15,
  kRecruit = 16,
  kRecruitReroll = 17,
  kRecruitSearch = 18,
  kRecruitReturn = 19,
};

// Where the room's controls stand at a room level (1 to 3).
Point recruiter_place(int level, int tier);

// Creates the room's buttons, walkers and door, or moves the buttons to the
// places of the current level (and removes the upgrade button at level 3).
void recruitment_buttons_spawn(World& w);
// The room buttons' handler (functions 8 to 19).
void recruitment_button_function(World& w, int fn);
// The hire window's buttons: close, the arrows, "Recruit" and "Reroll".
void recruited_menu_spawn(World& w, MenuWindow& menu);

}  // namespace cw
