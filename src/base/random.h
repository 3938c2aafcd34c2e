// Random numbers for the game's draws. One generator for the run, seeded
// afresh at start or fixed with --seed.
#pragma once

#include <cmath>  // what the files that draw numbers round them with
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace cw {

class Random {
 public:
  // The 64-bit Mersenne twister: the numbers of std::mt19937_64 for the
  // same seed, written out so that its twist runs without a branch per
  // number, its numbers are tempered a twist at a time, and a deed can read
  // its draws from the numbers ahead and take them all at once.
  static constexpr std::size_t kAhead = 16;  // the most `ahead` shows

  explicit Random(std::uint64_t seed = 1) { this->seed(seed); }
  void seed(std::uint64_t s);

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

  // The next `n` (at most kAhead) numbers, not yet drawn: real(lo, hi) of
  // the i-th would give `lo + (hi - lo) * unit_of(ahead(n)[i])`. They stay
  // as they are until the next draw, `take` or `seed`.
  const std::uint64_t* ahead(std::size_t n) {
    if (end_ - next_ < n) refill();
    return out_ + next_;
  }
  // Draws the first `n` numbers `ahead` showed, as n calls of real would.
  void take(std::size_t n) {
    next_ += n;
    draws_ += n;
  }
  static double unit_of(std::uint64_t bits) { return static_cast<double>(bits >> 11) * (1.0 / 9007199254740992.0); }

  std::uint64_t draws() const { return draws_; }

 private:
  static constexpr std::size_t kState = 312;
  double unit() {
    ++draws_;
    return unit_of(bits());
  }
  std::uint64_t bits() {
    if (next_ == end_) refill();
    return out_[next_++];
  }
  // The twister's next 312 numbers after the ones not yet drawn.
  void refill();

  std::uint64_t state_[kState];
  std::uint64_t out_[kAhead + kState];  // tempered numbers; out_[next_ .. end_) not yet drawn
  std::size_t next_ = 0, end_ = 0;
  std::uint64_t draws_ = 0;
};

}  // namespace cw
