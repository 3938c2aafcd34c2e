// The Training Room: up to three trainers (one per training tier, as many
// as the room's level), each offering four trainings that turn Hero Bucks
// into fans, max energy, max health or power. A training takes its hero
// off duty and plays a six-second animation; the gain lands halfway.
#pragma once

#include <string>

#include "platform/runtime.h"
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

// The sequence's steps of a third of a second, and the step that applies
// the gain.
inline constexpr int kTrainingSteps = 18;
inline constexpr int kTrainingGainStep = 9;
inline constexpr int kTrainingStepFrames = kFps / 3;
// The music and the ambience while a training runs.
inline constexpr double kTrainingMusicVolume = 0.3;

// Where a trainer stands at a room level (1 to 3), tier 0 to 2.
Point trainer_place(int level, int tier);

// Creates the upgrade button and the trainers of the room's level, or moves
// those that exist to their places (and removes the upgrade button at
// level 3).
void training_buttons_spawn(World& w);
// The room buttons' handler (functions 8 to 19).
void training_button_function(World& w, int fn);

// The windows' buttons.
void training_upgrade_spawn(World& w, MenuWindow& menu);
void class_menu_spawn(World& w, MenuWindow& menu);
void training_roster_spawn(World& w, MenuWindow& menu);

// "Train": the chosen training of hero `buttonnumber` starts, when the Hero
// Bucks allow it. True when it started.
bool start_training(World& w);
// The gain of the running training, drawn by tier and applied to the
// chosen value of hero `buttonnumber`, capped by the hero's class.
void training_calculate(World& w);
// One step of the training sequence (timer 3 of the Game).
void training_sequence_tick(World& w);

// The result line shown from step 10 on: "Power +4" and the like.
std::string training_result_text(const Game& g);

}  // namespace cw
