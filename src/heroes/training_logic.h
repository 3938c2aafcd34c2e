// The training room's rules, on the Game's fields and without the
// interface: choosing a training, starting it for a hero, its sequence of
// steps on timer 3 and the gain it brings. The room's screen turns what
// they return into windows, the animation and the music's hush.
#pragma once

#include "core/game.h"

namespace cw {

// The sequence's steps of a third of a second, and the step after which
// the window shows the gain.
inline constexpr int kTrainingSteps = 18;
inline constexpr int kTrainingGainStep = 9;
inline constexpr int kTrainingStepFrames = kFps / 3;

// The chosen trainer's tier (0 to 2), the chosen training's column (0 to 3:
// fans, max energy, max health, power), and the tier's price.
size_t training_tier(const Game& g);
size_t training_column(const Game& g);
double training_cost(const Game& g);
// The hero the training is for: roster row `buttonnumber`, if a hero.
HeroRecord* training_hero(Game& g);

// A training of the chosen trainer is chosen when the Hero Bucks cover its
// price; false, with nothing changed, otherwise.
bool choose_training(Game& g, int column);

enum class TrainingStart { Started, NoHero, Busy, TooPoor };
// "Train": the chosen training of hero `buttonnumber` starts when no other
// runs and the Hero Bucks cover it. The hero comes home for good (its
// assignment too), the fee and the gain land at once, so that a game closed
// or saved during the animation holds the training done, and timer 3 runs
// the sequence.
TrainingStart start_training(Game& g);

enum class TrainingStep { Idle, Running, Finished };
// One step of the sequence (timer 3): the animation's frame, the end at
// step 18.
TrainingStep training_step(Game& g);

// The gain of the training just started, drawn by tier and applied to the
// chosen value of hero `buttonnumber`, capped by the hero's class.
void training_calculate(Game& g);

}  // namespace cw
