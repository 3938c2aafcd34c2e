// The Training Room's screen: up to three trainers (one per training tier,
// as many as the room's level), each offering four trainings that turn Hero
// Bucks into fans, max energy, max health or power. A training takes its
// hero off duty, takes the fee and brings the gain at once, then plays a
// six-second animation that shows the gain halfway. The rules are in
// heroes/training_logic.h.
#pragma once

#include <string>

#include "engine/runtime.h"
#include "heroes/training_logic.h"
#include "ui/layout.h"

namespace cw {

class Game;
class MenuWindow;

// The room's "room" functions.
enum TrainingFunction : int {
  kTrainingClose = 8,
  kTrainingUpgradeButton = 9,
  kTrainer = 10,  // 10, 11, 12: tiers 0, 1, 2
  kTrainingUpgrade = 13,
  kTrainingChoice = 14,  // 14 to 17: fans, max energy, max health, power
  kTrain = 18,
  kTrainingReturn = 19,
};

// Where a trainer stands at a room level (1 to 3), tier 0 to 2.
Point trainer_place(int level, int tier);

// Creates the upgrade button and the trainers of the room's level, or moves
// those that exist to their places (and removes the upgrade button at
// level 3).
void training_buttons_spawn(World& w);
// The room buttons' handler (functions 8 to 19).
void training_button_function(World& w, int fn);

// The windows' buttons.
void class_menu_spawn(World& w, MenuWindow& menu);
void training_roster_spawn(World& w, MenuWindow& menu);

// One step of the training sequence (timer 3 of the Game), and at its end
// the music back and the roster again (or the trainer's menu when the Hero
// Bucks no longer cover the same training).
void training_sequence_tick(World& w);

// The result line shown from step 10 on: "Power +4" and the like.
std::string training_result_text(const Game& g);

}  // namespace cw
