// Random numbers for the game's draws. One generator for the run, seeded
// afresh at start or fixed with --seed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace cw {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }

  // Uniform real in [lo, hi).
  double real(double lo, double hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * unit();
  }
  // Uniform integer in [lo, hi], both ends included. The range is mapped by
  // the wide-multiply method with rejection, spelled out here rather than
  // left to the library's distribution, so that every build (whatever its
  // C++ library, whatever the width of `long`) draws the same numbers.
  std::int64_t integer(std::int64_t lo, std::int64_t hi);
  // The rounded draw: a uniform real between the bounds rounded to the
  // nearest whole number, so the two end values come up half as often.
  double rounded(double lo, double hi);
  template <class T>
  T choose(std::initializer_list<T> values) {
    auto i = integer(0, static_cast<std::int64_t>(values.size()) - 1);
    return *(values.begin() + i);
  }

  std::uint64_t draws() const { return draws_; }

 private:
  double unit() {
    ++draws_;
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
  }
  std::mt19937_64 engine_;
  std::uint64_t draws_ = 0;
};

}  // namespace cw
