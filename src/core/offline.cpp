// The replay of time away. Boosts and the video cooldown run down over the
// whole absence, then the heroes replay up to a cap that shrinks as the
// roster grows, with the multipliers as they stand at the end.
//
// Both parts give exactly what a loop of one step per second would give,
// without taking a step per second:
// - a boost or the cooldown only counts down and then stops, so its state
//   after n seconds has a closed form (a month away costs nothing);
// - a hero between deeds only counts down or rests, touching nothing but
//   its own row and the zone counts (which only add up), so only the deeds
//   need to happen in the order of the loop: second by second, and within
//   a second by roster row. They are queued by second and taken in that
//   order, so they share the one random generator as the loop would.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/game.h"
#include "core/subsystems.h"
#include "core/world_clock.h"

namespace cw {

namespace {

// Whole seconds of a span: "from 0 while below the span".
double whole_seconds(double span) { return span > 0 ? std::ceil(span) : 0; }

// std::ceil of x >= 1, without the library call where x has a fraction to
// drop (below 2^52; larger doubles are whole and go to std::ceil).
inline double whole_above(double x) {
  if (!(x < 4503599627370496.0)) return std::ceil(x);
  const double t = static_cast<double>(static_cast<long long>(x));
  return t < x ? t + 1 : t;
}

// Subtracts 1 `k` times from x > 0 where x - (k - 1) stays above 0, as a
// loop would: all but the last subtraction are exact, so only the last one
// (which may cross 0 and round) is done on its own.
double count_down(double x, double k) {
  if (k <= 0) return x;
  return (x - (k - 1)) - 1;
}

// `n` seconds of a boost; returns the change of its multiplier.
double run_down_boost(Boost& b, double n) {
  if (b[0] != 1 || n <= 0) return 0;
  if (b[1] > 0) {
    const double k = std::ceil(b[1]);  // seconds until it reaches 0 or less
    if (n < k) {
      b[1] = b[1] - n;
      return 0;
    }
    b[1] = count_down(b[1], k);
    n -= k;
  }
  if (n < 1) return 0;
  b = {0, 0};  // ran out: the next second clears it
  return -1;
}

// `n` seconds of the video cooldown, which drops by 1 while above 0.
double run_down_cooldown(double r, double n) {
  if (!(r > 0) || n <= 0) return r;
  const double k = std::ceil(r);
  return n < k ? r - n : count_down(r, k);
}

// A rest's second takes x to clamp(x + 10, 0, top). From a whole x in
// [0, 2^52) below a finite top that is x + 10 a second, exactly, until it
// reaches the top; at or above the top it is the top after a second.
inline bool rest_at_once(double x, double top) {
  return x >= 0 && x < 4503599627370496.0 && x == static_cast<double>(static_cast<long long>(x)) &&
         top < 1.79769313486231570e308;
}

// The seconds until such an x is at its top: the first n with x + 10n at or
// above it (at most `left` + 1: the replay stops sooner).
inline double seconds_to_top(double x, double top, double left) {
  if (x == top) return 0;
  if (x > top) return 1;
  if (top - x > 10 * left) return left + 1;
  double n = static_cast<double>(static_cast<long long>((top - x) / 10));  // within one of it
  while (x + 10 * n < top) n += 1;
  while (n > 1 && x + 10 * (n - 1) >= top) n -= 1;
  return n;
}

// Such an x after `s` seconds of rest, `n` its seconds to the top: the top
// itself once reached (a -0 at a top of 0 turns 0 at the first second).
inline double rested_for(double x, double top, double n, double s) {
  if (s == 0) return x;
  return s < n ? x + 10 * s : top;
}

class HeroReplay {
 public:
  // The replay never exceeds the largest cap (six hours), so one list head
  // per second is small.
  HeroReplay(Game& g, double seconds)
      : g_(g), deed_(subsystems().deed), end_(std::min(seconds, 21600.0)), seconds_(static_cast<size_t>(end_) + 1),
        head_(new std::int32_t[seconds_]), tail_(new std::int32_t[seconds_]), due_((seconds_ + 63) / 64, 0),
        next_(g.hero.size(), kNone), zone_(g.hero.size(), -1), working_(g.hero.size(), 0) {}

  // Runs the replay; returns true when some deed asked for rank_update.
  bool run() {
    for (size_t i = 0; i < g_.hero.size(); ++i) {
      const HeroRecord& h = g_.hero[i];
      if (h.empty()) continue;
      working_[i] = h.status != kIdle;
      zone_[i] = static_cast<signed char>(deed_zone(h.status));
      follow(i, 0);
    }
    bool ranks = false;
    // The seconds with deeds, in order, by the bits of `due_`: most seconds
    // have none, and a test per second would be a guess the processor
    // mostly gets wrong. A deed only ever queues the hero's next deed in a
    // later second, so a word's bits are read again after each second taken
    // (a bit set meanwhile lies above the one just cleared).
    for (size_t word = 0; word < due_.size(); ++word) {
      while (due_[word] != 0) {
        const std::uint64_t bits = due_[word];
        due_[word] = bits & (bits - 1);
        const size_t second = word * 64 + static_cast<size_t>(__builtin_ctzll(bits));
        run_second(second, ranks);
      }
    }
    return ranks;
  }

 private:
  static constexpr std::int32_t kNone = -1;

  // The deeds of one second, by roster row (each list is kept sorted).
  void run_second(size_t second, bool& ranks) {
    for (std::int32_t row = head_[second]; row != kNone;) {
      const size_t r = static_cast<size_t>(row);
      row = next_[r];  // taken first: the hero's next deed relinks it
      const DeedOutcome done = deed_ ? deed_(g_, r, zone_[r], true, true, &listed_) : DeedOutcome{};
      ranks |= done.rank_due;
      HeroRecord& h = g_.hero[r];
      h.deedcountdown = 60;
      if (done.went_home) {
        working_[r] = 0;
        follow(r, static_cast<double>(second));
      } else if (second + 60 < seconds_) {  // second + 60 <= end_, both whole
        queue(r, second + 60);  // still at work: its next deed a minute on, as follow queues it
      } else {
        h.deedcountdown = 60 - (end_ - static_cast<double>(second));
      }
    }
  }

  // Queues hero `row` for its deed at `second`, in row order. Heroes mostly
  // come in row order (they were queued by the deeds of one earlier second),
  // so the tail takes them at once; only the others walk the list.
  void queue(size_t row, size_t second) {
    const std::int32_t r = static_cast<std::int32_t>(row);
    std::uint64_t& due = due_[second / 64];
    const std::uint64_t bit = std::uint64_t{1} << (second % 64);
    next_[row] = kNone;
    if (!(due & bit)) {  // the second's first deed
      due |= bit;
      head_[second] = tail_[second] = r;
      return;
    }
    std::int32_t& tail = tail_[second];
    if (tail < r) {
      next_[static_cast<size_t>(tail)] = r;
      tail = r;
      return;
    }
    std::int32_t* link = &head_[second];
    while (*link != kNone && static_cast<size_t>(*link) < row) link = &next_[static_cast<size_t>(*link)];
    next_[row] = *link;
    *link = r;
  }

  // Plays hero `row` on from the end of second `now` until its next deed
  // (queued) or the end of the replay.
  void follow(size_t row, double now) {
    HeroRecord& h = g_.hero[row];
    while (now < end_) {
      if (working_[row]) {
        const double c = h.deedcountdown;
        const double k = c > 1 ? whole_above(c) : 1;  // seconds to the deed
        if (now + k <= end_) {
          queue(row, static_cast<size_t>(now + k));
        } else {
          h.deedcountdown = c - (end_ - now);  // stays above 0: exact
        }
        return;
      }
      // At home: second by second, until it goes back or nothing changes.
      // What home_second reads besides health and energy stays the same
      // while the hero rests (its limits and its assignment), so the rest
      // runs here on the two numbers alone, with home_second's very
      // arithmetic; the second it is rested, home_second sends it back.
      const double health_limit = h.maxhealth * g_.herohealth;
      const double energy_limit = h.maxenergy * g_.heroenergy;
      const double health_top = std::max(0.0, health_limit), energy_top = std::max(0.0, energy_limit);
      const bool assigned = h.assignment != kIdle;
      double health = h.health, energy = h.energy;
      bool rested = false;
      if (rest_at_once(health, health_top) && rest_at_once(energy, energy_top)) {
        // Whole numbers: each second's +10 is exact, so the rest's seconds
        // are counted rather than taken.
        const double left = end_ - now;  // whole, at least 1
        const double nh = seconds_to_top(health, health_top, left), ne = seconds_to_top(energy, energy_top, left);
        const double n = std::max(nh, ne);
        if (n + 1 <= left) {
          // Both at their tops after n seconds: the second after, the hero
          // goes back (when these tops are its limits and it has somewhere
          // to go) or rests for good.
          h.health = rested_for(health, health_top, nh, n), h.energy = rested_for(energy, energy_top, ne, n);
          if (!(assigned && health_top == health_limit && energy_top == energy_limit)) return;
          now += n + 1;
          rested = true;
        } else {
          // The replay ends first, after `left` seconds of rest.
          h.health = rested_for(health, health_top, nh, left);
          h.energy = rested_for(energy, energy_top, ne, left);
          return;
        }
      }
      while (!rested && now < end_) {
        now += 1;
        if (assigned && health == health_limit && energy == energy_limit) {
          h.health = health, h.energy = energy;
          rested = true;
          break;
        }
        const double rested_health = std::clamp(health + 10, 0.0, health_top);
        const double rested_energy = std::clamp(energy + 10, 0.0, energy_top);
        if (rested_health == health && rested_energy == energy) {
          h.health = health, h.energy = energy;
          return;  // rests for good
        }
        health = rested_health, energy = rested_energy;
      }
      if (!rested) {
        h.health = health, h.energy = energy;
        return;  // the replay ended
      }
      // Back at its assignment, which is never "Idle", as home_second sends
      // it (a zone's name is "Zone A" .. "Zone F": its deed zone is its index).
      h.status = h.assignment;
      h.deedcountdown = 60;
      const int zone = deed_zone(h.status);
      if (zone >= 0) g_.zoneheronumber[static_cast<size_t>(zone)] += 1;
      working_[row] = 1;
      zone_[row] = static_cast<signed char>(zone);
    }
  }

  Game& g_;
  decltype(Subsystems::deed) deed_;
  double end_;
  size_t seconds_;                         // 0 .. end_
  std::unique_ptr<std::int32_t[]> head_;  // per second with deeds, the first row of its deeds
  std::unique_ptr<std::int32_t[]> tail_;  // per second with deeds, the last row of its deeds
  std::vector<std::uint64_t> due_;  // per second, a bit set while it has deeds to come
  std::vector<std::int32_t> next_;  // per row, the next row of the same second
  std::vector<signed char> zone_;   // per row, the zone index of its status
  std::vector<char> working_;       // per row, 1 while its status is not "Idle"
  std::vector<char> listed_;        // material rows already in the away list
};

}  // namespace

void Game::gamestart_calculations() {
  // 1. Run-down over the whole absence, boosts before the heroes.
  const double away = whole_seconds(temptotalseconds);
  // The report tells the real absence, to the millisecond: moments kept
  // in days leave a span a hair off its whole seconds (7199.99999 for two
  // hours). The replay runs the rounded-up span.
  offlineseconds = std::max(0.0, std::round(temptotalseconds * 1000) / 1000);
  heroenergy += run_down_boost(energycube, away);
  heroearning += run_down_boost(atomicsphere, away);
  herohealth += run_down_boost(healthprism, away);
  heropower += run_down_boost(assaultpyramid, away);
  rewardadtimer = run_down_cooldown(rewardadtimer, away);

  // 2. The heroes, under the cap. Nothing reads ranks during the replay,
  // so they are brought up to date once at its end.
  if (HeroReplay(*this, whole_seconds(temptotalsecondscap)).run()) rank_update();

  // 3. The away report waits for the control room.
  offlinereportcheck = 1;
}

}  // namespace cw
