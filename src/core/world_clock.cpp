// The world clock: the Game's timers. Timer 2 is the world tick (heroes,
// boosts, zone feed, video cooldown), timer 4 the autosave, 5 the upgrade
// overlay and 7 the resume after a pause; the subsystems run the others
// (timer 0 the recruitment searches, 1 the lab's countdown, 3 the training,
// 6 the shop's confirmation, 8 the share's sign-in polling).
#include "core/world_clock.h"

#include <algorithm>

#include "core/subsystems.h"

namespace cw {

bool home_second(Game& g, HeroRecord& h) {
  const double health_limit = h.maxhealth * g.herohealth;
  const double energy_limit = h.maxenergy * g.heroenergy;
  // The very products the rest clamps to, so a rested hero passes exactly.
  if (h.health == health_limit && h.energy == energy_limit && h.assignment != kIdle) {
    h.status = h.assignment;
    h.deedcountdown = 60;
    const int zone = zone_index(h.assignment);
    if (zone >= 0) g.zoneheronumber[static_cast<size_t>(zone)] += 1;
    return true;
  }
  h.health = std::clamp(h.health + 10, 0.0, std::max(0.0, health_limit));
  h.energy = std::clamp(h.energy + 10, 0.0, std::max(0.0, energy_limit));
  return false;
}

double boost_second(Boost& boost) {
  if (boost[0] != 1) return 0;
  if (boost[1] > 0) {
    boost[1] -= 1;
    return 0;
  }
  boost[0] = 0;
  boost[1] = 0;
  return -1;
}

void Game::hero_tick(bool offline) {
  auto* deed = subsystems().deed;
  for (size_t i = 0; i < hero.size(); ++i) {
    HeroRecord& h = hero[i];
    if (h.empty()) continue;
    if (h.status != kIdle) {
      h.deedcountdown -= 1;
      if (h.deedcountdown <= 0) {
        // The zone the deed began in: the deed may send the hero home.
        if (deed) deed(*this, i, deed_zone(h.status), offline, false, nullptr);
        hero[i].deedcountdown = 60;
      }
    } else {
      home_second(*this, h);
    }
  }
}

void Game::boost_countdown() {
  heroenergy += boost_second(energycube);
  heroearning += boost_second(atomicsphere);
  herohealth += boost_second(healthprism);
  heropower += boost_second(assaultpyramid);
}

void Game::timer(World& w, int index) {
  switch (index) {
    case kTimerWorld:
      if (!splash_showing()) {
        hero_tick(false);
        boost_countdown();
        if (auto* feed = subsystems().zone_feed) feed(*this);
        rewardadtimer = std::clamp(rewardadtimer - 1, 0.0, 1800.0);
      }
      arm(kTimerWorld, kFps);
      break;
    case kTimerAutosave:
      if (gamepaused == 0 && tutorialcompleted == 1) save_game();
      arm(kTimerAutosave, kFps);
      break;
    case kTimerUpgrade: upgrade_overlay_tick(); break;
    case kTimerResume: resume(); break;
    default:
      // The recruitment searches, the lab's countdown, the training, the
      // shop's confirmation and the share belong to their subsystems.
      if (index >= 0 && index < Object::kTimers)
        if (auto* run = subsystems().timers[static_cast<size_t>(index)]) run(w);
      break;
  }
}

}  // namespace cw
