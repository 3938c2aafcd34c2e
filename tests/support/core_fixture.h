// A Game on the fake platform, on the control room, for the rules of the
// game core: fields are set by hand and routines called directly.
#pragma once

#include <string>

#include "core/game.h"
#include "support/fake_platform.h"

namespace cw::test {

struct CoreGame {
  explicit CoreGame(std::uint64_t seed = 12345) : world(fake.platform()) {
    fake.random.seed(seed);
    g = world.spawn<Game>();
    world.start(control_room);
  }
  // Appends a hero in the closing row: class D, 10/10/10, at home.
  HeroRecord& add(const std::string& name, const std::string& zone = "Idle") {
    g->tempheroname = name;
    g->tempdefaultheroname = "Roach";
    g->tempheroclass = "D";
    g->tempherohealth = g->tempheroenergy = g->tempheropower = 10;
    g->tempheropastjob = "Hobo";
    g->add_pending_hero();
    HeroRecord& h = g->hero[g->hero.size() - 2];
    deploy(h, zone);
    return h;
  }
  // Sends a hero to a zone the way the control room does.
  void deploy(HeroRecord& h, const std::string& zone) {
    h.status = h.assignment = zone;
    if (zone_index(zone) >= 0) {
      h.deedcountdown = 60;
      g->zoneheronumber[static_cast<size_t>(zone_index(zone))] += 1;
    }
  }

  FakePlatform fake;
  World world;
  Game* g = nullptr;
};

// The save of an agency of three heroes at work (Zones C, A and F) with
// `herobucks`, its tutorial done.
inline std::string agency_save(double herobucks) {
  CoreGame t;
  t.g->tutorialcompleted = 1;
  t.add("Ant", "Zone C");
  t.add("Bee", "Zone A");
  t.add("Cod", "Zone F");
  t.g->herobucks = herobucks;
  return t.g->save_text();
}

}  // namespace cw::test
