/*
 * Holds the Game's basic set-up and small rules: zone and class lookups, payments, room upgrades
 * and sound. Drawing is handed to the routine in the shared Subsystems table, and nothing is drawn
 * while that slot is null.
 */
#include "core/game.h"

#include <algorithm>

#include "core/draw_layers.h"
#include "core/subsystems.h"

namespace cw {

const std::array<const char*, kZones> kZoneNames{"Zone A", "Zone B", "Zone C", "Zone D", "Zone E", "Zone F"};

int zone_index(const std::string& name) {
  for (int i = 0; i < kZones; ++i)
    if (name == kZoneNames[static_cast<size_t>(i)]) return i;
  return -1;
}

int deed_zone(const std::string& s) {
  // The length test comes first, so s[5] exists when it is read; "Zone C" gives 'C' - 'A' = 2.
  if (s.size() != 6 || s.compare(0, 5, "Zone ") != 0 || s[5] < 'A' || s[5] > 'F') return -1;
  return s[5] - 'A';
}

int class_index(const std::string& heroclass) {
  for (int i = 0; i < 5; ++i)
    if (heroclass == kClassLetters[static_cast<size_t>(i)]) return i;
  return -1;
}

Subsystems& subsystems() {
  static Subsystems s;
  return s;
}

Game::Game() {
  persistent = true;
  layer = kLayerGame;
  for (int i = 0; i < kZones; ++i) {
    zonethreat[static_cast<size_t>(i)] = ZoneThreatRow{kZoneNames[static_cast<size_t>(i)], "", 0, 0};
    zonedialogue[static_cast<size_t>(i)] = {""};
  }
}

Game::~Game() = default;

Game& game(World& w) { return *static_cast<Game*>(w.controller()); }

void Game::use_hero_bucks(double cost) {
  // A balance below the cost is left untouched, and the caller is not told.
  if (herobucks >= cost) herobucks -= cost;
}

double room_upgrade_cost(const Game& g, double level) {
  return g.upgradecost[idx(std::clamp(static_cast<int>(level), 1, 2) - 1)];
}

bool buy_room_upgrade(Game& g, double& level) {
  if (level < 1 || level >= 3) return false;
  // The level check keeps this index at 0 or 1: at level 1 with 250 crystals, 200 are paid,
  // leaving 50 and level 2.
  const double cost = g.upgradecost[idx(level) - 1];
  if (g.heroiccrystals < cost) return false;
  g.heroiccrystals -= cost;
  level += 1;
  return true;
}

SoundHandle Game::sound(const char* name) {
  if (soundtoggle != 1) return kNoSound;
  return world().platform().audio->play(name);
}

void Game::draw(World& w) {
  if (auto* d = subsystems().draw) d(w);
}

}  // namespace cw
