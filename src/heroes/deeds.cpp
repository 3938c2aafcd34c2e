// Hero deeds: once a minute a working hero does nothing, meets a monster or
// does a good deed. Deeds bring Hero Bucks, fans, now and then a material or
// a Heroic Crystal, and tire the hero; a tired or beaten hero goes home.
// Zone A has the strongest monsters and the best finds, Zone F the weakest.
#include "heroes/deeds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/game.h"

namespace cw {

namespace {

constexpr double kBankLimit = 1000000;
constexpr double kCrystalLimit = 9999;

// Rounding half away from zero, as std::round does, without the library
// call: at or above 0 the whole part by truncation and the exact fraction
// x - t decide; anything else (never reached by a deed) goes to std::round.
inline double round_half_away(double x) {
  if (!(x >= 0 && x < 4503599627370496.0)) return std::round(x);
  const double t = static_cast<double>(static_cast<long long>(x));
  // Adding 0 or 1 without a branch: the fraction is a coin toss the
  // processor cannot foresee (t + 0 is t).
  return t + static_cast<double>(x - t >= 0.5);
}

// A deed's draws: read from the numbers the generator shows ahead and
// taken all at once as the deed ends, the same numbers in the same order as
// a Random::real each, without the generator's bookkeeping per draw. A
// deed draws at most 15 numbers.
class DeedDraws {
 public:
  explicit DeedDraws(Random& random) : random_(random), next_(random.ahead(Random::kAhead)) {}
  ~DeedDraws() { random_.take(drawn_); }
  DeedDraws(const DeedDraws&) = delete;
  DeedDraws& operator=(const DeedDraws&) = delete;

  double real(double lo, double hi) {
    if (hi <= lo) return lo;  // as Random::real: nothing drawn
    return lo + (hi - lo) * Random::unit_of(next_[drawn_++]);
  }

 private:
  Random& random_;
  const std::uint64_t* next_;
  std::size_t drawn_ = 0;
};

// The rounded draw of Random::rounded. Every rounded draw of a deed lies
// between 0 and 1000, where the whole part by truncation is exact: no test
// of the range as in round_half_away.
inline double rounded(DeedDraws& random, double lo, double hi) {
  const double x = random.real(lo, hi);
  const double t = static_cast<double>(static_cast<long long>(x));
  return t + static_cast<double>(x - t >= 0.5);
}

// A rounded draw between 0 and 100 below 20: the unrounded draw below 19.5.
inline bool stat_roll_hits(DeedDraws& random) { return random.real(0, 100) < 19.5; }

// Zone A's monsters are all of power 1000, the others' drawn in a band;
// anything not a zone (no hero should work there) counts as Zone A. A
// table rather than a switch: the zone changes from deed to deed, and a
// jump by it is one more guess for the processor.
double monster_power(DeedDraws& random, int zone) {
  static constexpr double kLow[6] = {1000, 800, 600, 400, 200, 1};
  static constexpr double kHigh[6] = {1000, 1000, 800, 600, 400, 200};
  if (zone < 1 || zone > 5) return 1000;
  return rounded(random, kLow[zone], kHigh[zone]);
}

// The material row a find in the zone gives, or -1.
int found_material_row(DeedDraws& random, int zone) {
  if (zone >= 0 && zone <= 3) {
    int k = static_cast<int>(rounded(random, 0, 29));
    // Zones A-D: a secondary material, or the zone's band of primaries.
    static constexpr int kBandOffset[4] = {100, 80, 60, 40};
    return k <= 9 ? k : k + kBandOffset[zone];
  }
  if (zone == 4) return static_cast<int>(rounded(random, 30, 49));
  if (zone == 5) return static_cast<int>(rounded(random, 10, 29));
  return -1;
}

// The hero leaves its zone for home; its assignment stays, so it goes back
// by itself once rested.
void go_home(Game& g, HeroRecord& h, int zone, DeedOutcome& out) {
  if (zone >= 0) g.zoneheronumber[static_cast<size_t>(zone)] -= 1;
  h.status = kIdle;
  out.went_home = true;
}

}  // namespace

void list_away_material(std::string& list, const std::string& name) {
  // Whole entries are compared: "Potato" is not listed by "Sliced Potato".
  // A name without '#' is an entry exactly where it stands between two
  // entry bounds (the list's ends or '#'), so its occurrences are searched
  // at once; an empty name or one with '#' is held against every entry.
  if (!name.empty() && name.find('#') == std::string::npos) {
    const size_t n = name.size();
    for (size_t at = list.find(name); at != std::string::npos; at = list.find(name, at + 1)) {
      if ((at == 0 || list[at - 1] == '#') && (at + n == list.size() || list[at + n] == '#')) return;
    }
    list += name;
    list += '#';
    return;
  }
  for (size_t start = 0; start < list.size();) {
    size_t end = list.find('#', start);
    if (end == std::string::npos) end = list.size();
    if (list.compare(start, end - start, name) == 0) return;
    start = end + 1;
  }
  list += name;
  list += '#';
}

double stat_cap(const Game& g, const std::string& heroclass) {
  // "D", "C", "B", "A", "S": one letter, nothing else.
  if (heroclass.size() == 1) {
    switch (heroclass[0]) {
      case 'C': return g.statslimit[1];
      case 'B': return g.statslimit[2];
      case 'A': return g.statslimit[3];
      case 'S': return g.statslimit[4];
      default: break;
    }
  }
  return g.statslimit[0];
}

bool perform_deed(Game& g, size_t row, const std::string& zone_name, bool offline, bool defer_rank) {
  return perform_deed(g, row, deed_zone(zone_name), offline, defer_rank).rank_due;
}

// Flattened: the draws, the rounding and the deed's parts all inline into
// the one function the replay calls thousands of times.
#if defined(__GNUC__)
__attribute__((flatten))
#endif
DeedOutcome perform_deed(Game& g, size_t row, int zone, bool offline, bool defer_rank, std::vector<char>* listed) {
  DeedOutcome out;
  if (row >= g.hero.size()) return out;
  DeedDraws random(g.world().random());
  bool material_hit = false;

  auto rank = [&] {
    out.rank_due = true;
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
    if (stat_roll_hits(random)) stat = std::clamp(stat + rounded(random, lo, hi), 0.0, cap);
  };
  // Tiredness, then the pay.
  auto tire_and_pay = [&](HeroRecord& h) {
    h.energy -= rounded(random, 1, 5);
    if (h.energy <= 0) {
      h.energy = 0;
      go_home(g, h, zone, out);
    }
    double earned = round_half_away(random.real(5, 10) * g.heroearning);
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
  if (kind < 10) return out;  // nothing happens; the hero is not even tired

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
      h.fans = std::clamp(h.fans + rounded(random, 5, 10), 0.0, g.fanlimit);
      rank();
      HeroRecord& w = g.hero[row];
      stat_roll(w.maxhealth, 1, 3, cap);
      stat_roll(w.maxenergy, 1, 3, cap);
      stat_roll(w.power, 5, 10, cap);
      tire_and_pay(w);
    } else {
      // Lost: damage up to a tenth of the monster's power, no pay, no energy.
      HeroRecord& h = g.hero[row];
      // A tenth of the monster's power (1 to 1000), rounded down by truncation.
      const double limit = static_cast<double>(static_cast<long long>(monster / 10));
      h.health -= rounded(random, std::min(1.0, limit), std::max(1.0, limit));
      if (h.health <= 0) {
        h.health = 0;
        go_home(g, h, zone, out);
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
      if (offline) {
        const size_t r = static_cast<size_t>(m);
        if (listed && listed->size() <= r) listed->resize(g.materialgrid.size(), 0);
        if (!listed || !(*listed)[r]) {
          list_away_material(g.offlinematerials, mat.name);
          if (listed) (*listed)[r] = 1;  // its name is in the list from now on
        }
      }
    }
  }
  return out;
}

void Game::hero_deed_calculate(size_t row, const std::string& status) {
  perform_deed(*this, row, std::string(status), false, false);
}

void Game::offline_hero_deed_calculate(size_t row, const std::string& status) {
  perform_deed(*this, row, std::string(status), true, false);
}

namespace {
const SubsystemRegistrar registrar([](Subsystems& s) { s.deed = perform_deed; });
}  // namespace

}  // namespace cw
