#include "core/game.h"

#include "core/startup.h"

namespace cw {

const std::array<const char*, kZones> kZoneNames{"Zone A", "Zone B", "Zone C", "Zone D", "Zone E", "Zone F"};

int zone_index(const std::string& name) {
  for (int i = 0; i < kZones; ++i)
    if (name == kZoneNames[static_cast<size_t>(i)]) return i;
  return -1;
}

Game::Game() {
  persistent = true;
  layer = -2;
  for (int i = 0; i < kZones; ++i) {
    zonethreat[static_cast<size_t>(i)] = ZoneThreatRow{kZoneNames[static_cast<size_t>(i)], "", 0, 0};
    zonedialogue[static_cast<size_t>(i)] = {""};
  }
}

Game::~Game() = default;

Game& game(World& w) { return *static_cast<Game*>(w.controller()); }

void Game::use_hero_bucks(double cost) {
  if (herobucks >= cost) herobucks -= cost;
}

SoundHandle Game::sound(const char* name) {
  if (soundtoggle != 1) return kNoSound;
  return world().platform().audio->play(name);
}

}  // namespace cw
