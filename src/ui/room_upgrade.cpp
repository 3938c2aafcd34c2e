/*
 * Sells a room its next level for Heroic Crystals, checking level and funds before it changes
 * anything but the sound.
 */
#include "ui/room_upgrade.h"

#include "core/game.h"
#include "ui/widgets.h"

namespace cw {

bool upgrade_room(World& w, double& level, void (*respawn)(World&)) {
  Game& g = game(w);
  g.sound(snd::proceed);
  if (level < 1 || level >= 3) return false;
  // Level 1 pays upgradecost[0] and level 2 pays upgradecost[1]; the range check above keeps the
  // index within these two.
  const double cost = g.upgradecost[static_cast<size_t>(level) - 1];
  if (g.heroiccrystals < cost) return false;
  g.sound("snd_select_upgrade");
  g.upgradeindex = 0;
  g.arm(kTimerUpgrade, 1);
  g.heroiccrystals -= cost;
  level += 1;
  close_windows(w);
  respawn(w);
  return true;
}

}  // namespace cw
