// The world clock: the Game's timers. Timer 0 counts recruitment searches,
// timer 1 the lab's countdown, timer 2 is the world tick (heroes, boosts,
// zone feed, video cooldown), timer 4 the autosave.
#include "core/world_clock.h"

#include <algorithm>

#include "creation/metagen_lab.h"
#include "heroes/training_room.h"
#include "ui/tutorial.h"

namespace cw {

bool home_second(Game& g, HeroRecord& h) {
  const double health_limit = h.maxhealth * g.herohealth;
  const double energy_limit = h.maxenergy * g.heroenergy;
  // The very products the rest clamps to, so a rested hero passes exactly.
  if (h.health == health_limit && h.energy == energy_limit && h.assignment != "Idle") {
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
  for (size_t i = 0; i < hero.size(); ++i) {
    HeroRecord& h = hero[i];
    if (h.empty()) continue;
    if (h.status != "Idle") {
      h.deedcountdown -= 1;
      if (h.deedcountdown <= 0) {
        const std::string zone = h.status;  // the deed may send the hero home
        if (offline)
          offline_hero_deed_calculate(i, zone);
        else
          hero_deed_calculate(i, zone);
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
    case kTimerRecruitment:
      for (int tier = 0; tier < 3; ++tier) {
        const size_t t = static_cast<size_t>(tier);
        const auto& found = recruitfound[t];
        if (recruitmenttimer[t][0] != 1 || !found[0].empty() || !found[1].empty() || !found[2].empty()) continue;
        if (recruitmenttimer[t][1] > 0) {
          recruitmenttimer[t][1] -= 1;
        } else if (recruitmenttimer[t][1] == 0) {
          recruit_calculate(tier);
          // The tutorial waits for the first search: its next text shows.
          if (tutorialcompleted == 0)
            if (Tutorial* guide = w.first<Tutorial>()) guide->tutorialpause = 0;
        }
      }
      arm(kTimerRecruitment, kFps);
      break;
    case kTimerModification:
      if (heromodification.active == 1) {
        if (heromodification.seconds > 0) {
          heromodification.seconds -= 1;
        } else if (heromodification.seconds == 0 && heromodification.computed == 0) {
          heromodification.computed = 1;
          // The outcome, with its sound, the music's return and discoveries.
          modification_outcome(w);
        }
      }
      arm(kTimerModification, kFps);
      break;
    case kTimerWorld:
      if (!splash_showing()) {
        hero_tick(false);
        boost_countdown();
        zone_feed_step();
        rewardadtimer = std::clamp(rewardadtimer - 1, 0.0, 1800.0);
      }
      arm(kTimerWorld, kFps);
      break;
    case kTimerAutosave:
      if (gamepaused == 0 && tutorialcompleted == 1) save_game();
      arm(kTimerAutosave, kFps);
      break;
    case kTimerTraining: training_sequence_tick(w); break;
    case kTimerUpgrade: upgrade_overlay_tick(); break;
    case kTimerShopConfirm: open_shop_confirm(); break;
    case kTimerResume: resume(); break;
    case kTimerShare: share_poll(); break;
    default: break;
  }
}

}  // namespace cw
