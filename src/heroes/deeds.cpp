// Hero deeds: once a minute a working hero does nothing, meets a monster or
// does a good deed. Deeds bring Hero Bucks, fans, now and then a material or
// a Heroic Crystal, and tire the hero; a tired or beaten hero goes home.
// Zone A has the strongest monsters and the best finds, Zone F the weakest.
#include "heroes/deeds.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace cw {

namespace {

constexpr double kBankLimit = 1000000;
constexpr double kCrystalLimit = 9999;

double monster_power(Random& random, int zone) {
  switch (zone) {
    case 0: return 1000;
    case 1: return random.rounded(800, 1000);
    case 2: return random.rounded(600, 800);
    case 3: return random.rounded(400, 600);
    case 4: return random.rounded(200, 400);
    case 5: return random.rounded(1, 200);
    default: return 1000;  // not a zone: no hero should work there
  }
}

// Zone of a status, as zone_index gives it, without six text compares:
// deeds are the hot path of the replay of time away.
int zone_of(const std::string& s) {
  if (s.size() != 6 || s.compare(0, 5, "Zone ") != 0 || s[5] < 'A' || s[5] > 'F') return -1;
  return s[5] - 'A';
}

// The material row a find in the zone gives, or -1.
int found_material_row(Random& random, int zone) {
  if (zone >= 0 && zone <= 3) {
    int k = static_cast<int>(random.rounded(0, 29));
    // Zones A-D: a secondary material, or the zone's band of primaries.
    static constexpr int kBandOffset[4] = {100, 80, 60, 40};
    return k <= 9 ? k : k + kBandOffset[zone];
  }
  if (zone == 4) return static_cast<int>(random.rounded(30, 49));
  if (zone == 5) return static_cast<int>(random.rounded(10, 29));
  return -1;
}

// The hero leaves its zone for home; its assignment stays, so it goes back
// by itself once rested.
void go_home(Game& g, HeroRecord& h, int zone) {
  if (zone >= 0) g.zoneheronumber[static_cast<size_t>(zone)] -= 1;
  h.status = "Idle";
}

}  // namespace

double stat_cap(const Game& g, const std::string& heroclass) {
  static constexpr const char* kClasses[5] = {"D", "C", "B", "A", "S"};
  for (size_t i = 0; i < 5; ++i)
    if (heroclass == kClasses[i]) return g.statslimit[i];
  return g.statslimit[0];
}

bool perform_deed(Game& g, size_t row, const std::string& zone_name, bool offline, bool defer_rank) {
  if (row >= g.hero.size()) return false;
  Random& random = g.world().random();
  const int zone = zone_of(zone_name);
  bool rank_due = false;
  bool material_hit = false;

  auto rank = [&] {
    rank_due = true;
    if (!defer_rank) g.rank_update();
  };
  // Material and crystal chances come first in a rewarded deed.
  auto chances = [&] {
    material_hit = random.real(0, 100) < 5;
    if (random.real(0, 100) < 0.1) {
      g.heroiccrystals = std::clamp(g.heroiccrystals + 1, 0.0, kCrystalLimit);
      if (offline) g.offlineheroiccrystals += 1;
    }
  };
  auto stat_roll = [&](double& stat, double lo, double hi, double cap) {
    if (random.rounded(0, 100) < 20) stat = std::clamp(stat + random.rounded(lo, hi), 0.0, cap);
  };
  // Tiredness, then the pay.
  auto tire_and_pay = [&](HeroRecord& h) {
    h.energy -= random.rounded(1, 5);
    if (h.energy <= 0) {
      h.energy = 0;
      go_home(g, h, zone);
    }
    double earned = std::round(random.real(5, 10) * g.heroearning);
    if (offline) {
      // The bank is clamped by the next frame; the away total keeps all.
      earned = std::clamp(earned, 0.0, kBankLimit);
      g.herobucks += earned;
      g.offlineherobucks += earned;
    } else {
      g.herobucks = std::clamp(g.herobucks + earned, 0.0, kBankLimit);
    }
  };

  const double kind = random.real(0, 100);
  if (kind < 10) return false;  // nothing happens; the hero is not even tired

  if (kind < 50) {
    // A monster encounter.
    const double monster = monster_power(random, zone);
    const double attack = g.hero[row].power * g.heropower;
    const double win_chance = attack / (attack + monster) * 100;
    const double roll = random.real(0, 100);
    if (roll > 0 && roll <= win_chance) {
      chances();
      HeroRecord& h = g.hero[row];
      const double cap = stat_cap(g, h.heroclass);
      h.fans = std::clamp(h.fans + random.rounded(5, 10), 0.0, g.fanlimit);
      rank();
      HeroRecord& w = g.hero[row];
      stat_roll(w.maxhealth, 1, 3, cap);
      stat_roll(w.maxenergy, 1, 3, cap);
      stat_roll(w.power, 5, 10, cap);
      tire_and_pay(w);
    } else {
      // Lost: damage up to a tenth of the monster's power, no pay, no energy.
      HeroRecord& h = g.hero[row];
      const double limit = std::floor(monster / 10);
      h.health -= random.rounded(std::min(1.0, limit), std::max(1.0, limit));
      if (h.health <= 0) {
        h.health = 0;
        go_home(g, h, zone);
      }
    }
  } else {
    // A good deed: one fan, a chance at the limits, never power.
    chances();
    HeroRecord& h = g.hero[row];
    const double cap = stat_cap(g, h.heroclass);
    h.fans = std::clamp(h.fans + 1, 0.0, g.fanlimit);
    rank();
    HeroRecord& w = g.hero[row];
    stat_roll(w.maxhealth, 1, 3, cap);
    stat_roll(w.maxenergy, 1, 3, cap);
    tire_and_pay(w);
  }

  if (material_hit) {
    // Found in the zone the deed began in, even if the hero just went home.
    const int m = found_material_row(random, zone);
    if (m >= 0 && static_cast<size_t>(m) < g.materialgrid.size()) {
      Material& mat = g.materialgrid[static_cast<size_t>(m)];
      mat.amount = std::clamp(mat.amount + 1, 0.0, g.materiallimit);
      mat.found = 1;
      if (offline && g.offlinematerials.find(mat.name) == std::string::npos) g.offlinematerials += mat.name + "#";
    }
  }
  return rank_due;
}

void Game::hero_deed_calculate(size_t row, const std::string& status) {
  perform_deed(*this, row, std::string(status), false, false);
}

void Game::offline_hero_deed_calculate(size_t row, const std::string& status) {
  perform_deed(*this, row, std::string(status), true, false);
}

}  // namespace cw
