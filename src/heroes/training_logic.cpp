/*
 * Charges for a training, applies its gain and then times its animation. The game's trainingtimer
 * ties the steps together: -1 means idle, and start_training sets it to 0 and arms the timer that
 * training_step arms again until the last step. Hero, tier and column are read afresh from the
 * game's selection fields by each helper.
 */
#include "heroes/training_logic.h"

#include <algorithm>

namespace cw {

size_t training_tier(const Game& g) { return idx(std::clamp(g.trainingselect, 0.0, 2.0)); }
size_t training_column(const Game& g) { return idx(std::clamp(g.classselect, 0.0, 3.0)); }
double training_cost(const Game& g) { return g.trainingcost[training_tier(g)]; }

HeroRecord* training_hero(Game& g) {
  if (g.buttonnumber < 0 || g.buttonnumber >= static_cast<double>(g.hero.size())) return nullptr;
  HeroRecord& h = g.hero[idx(g.buttonnumber)];
  return h.empty() ? nullptr : &h;
}

// Only checks the price; start_training checks again and takes the payment.
bool choose_training(Game& g, int column) {
  if (g.herobucks < training_cost(g)) return false;
  g.classselect = column;
  return true;
}

TrainingStart start_training(Game& g) {
  HeroRecord* h = training_hero(g);
  if (!h) return TrainingStart::NoHero;
  if (g.trainingtimer != -1) return TrainingStart::Busy;
  if (g.herobucks < training_cost(g)) return TrainingStart::TooPoor;
  // Every refusal comes before this payment, so a refused start costs nothing.
  g.use_hero_bucks(training_cost(g));
  g.trainingtimer = 0;
  // Training ends any deployment; the hero does not go back out by itself.
  const int zone = zone_index(h->status);
  if (zone >= 0) g.zoneheronumber[idx(zone)] -= 1;
  g.trainingimage = 0;
  h->deedcountdown = 0;
  h->status = kIdle;
  h->assignment = kIdle;
  // The gain is given at the start; finishing adds nothing more.
  training_calculate(g);
  g.arm(kTimerTraining, kTrainingStepFrames);
  return TrainingStart::Started;
}

TrainingStep training_step(Game& g) {
  if (g.trainingtimer == -1) return TrainingStep::Idle;
  g.trainingtimer += 1;
  if (g.trainingtimer >= kTrainingSteps) {
    g.trainingtimer = -1;
    return TrainingStep::Finished;
  }
  // Frames run from 0 to spriteindex inclusive, so 3 gives 0, 1, 2, 3, 0.
  if (g.trainingimage >= g.spriteindex) g.trainingimage = 0;
  else g.trainingimage += 1;
  g.arm(kTimerTraining, kTrainingStepFrames);
  return TrainingStep::Running;
}

void training_calculate(Game& g) {
  HeroRecord* h = training_hero(g);
  if (!h) return;
  static constexpr double kGain[3][2] = {{1, 5}, {5, 10}, {10, 20}};
  const size_t tier = training_tier(g);
  const double n = g.world().random().rounded(kGain[tier][0], kGain[tier][1]);
  // Keeps the draw before capping: 95 plus 10 under a limit of 100 stores 100, yet statsadd stays
  // 10.
  g.statsadd = n;
  const int k = class_index(h->heroclass);
  // An unknown class letter gives a negative index and takes the first cap.
  const double limit = g.statslimit[idx(std::max(0, k))];
  switch (training_column(g)) {
    case 0:
      h->fans = std::min(h->fans + n, g.fanlimit);
      g.rank_update();
      break;
    case 1: h->maxenergy = std::min(h->maxenergy + n, limit); break;
    case 2: h->maxhealth = std::min(h->maxhealth + n, limit); break;
    default: h->power = std::min(h->power + n, limit); break;
  }
}

}  // namespace cw
