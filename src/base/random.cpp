#include "base/random.h"

#include <cmath>
#include <cstring>

namespace cw {

void Random::seed(std::uint64_t s) {
  state_[0] = s;
  for (std::size_t i = 1; i < kState; ++i) state_[i] = 6364136223846793005u * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
  next_ = end_ = 0;  // the first draw twists
}

void Random::refill() {
  // What was not drawn yet (fewer than kAhead numbers) goes first.
  const std::size_t left = end_ - next_;
  std::memmove(out_, out_ + next_, left * sizeof out_[0]);
  // The twist of the whole state, then the tempering of each number.
  constexpr std::size_t kShift = 156;
  constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31, kLower = ~kUpper, kMatrix = 0xb5026f5aa96619e9u;
  auto twist = [](std::uint64_t a, std::uint64_t b) {
    const std::uint64_t y = (a & kUpper) | (b & kLower);
    return (y >> 1) ^ (kMatrix & (0 - (y & 1)));  // the matrix where y is odd, by a mask
  };
  std::size_t k = 0;
  for (; k < kState - kShift; ++k) state_[k] = state_[k + kShift] ^ twist(state_[k], state_[k + 1]);
  for (; k < kState - 1; ++k) state_[k] = state_[k + kShift - kState] ^ twist(state_[k], state_[k + 1]);
  state_[kState - 1] = state_[kShift - 1] ^ twist(state_[kState - 1], state_[0]);
  for (std::size_t i = 0; i < kState; ++i) {
    std::uint64_t z = state_[i];
    z ^= (z >> 29) & 0x5555555555555555u;
    z ^= (z << 17) & 0x71d67fffeda60000u;
    z ^= (z << 37) & 0xfff7eee000000000u;
    z ^= z >> 43;
    out_[left + i] = z;
  }
  next_ = 0;
  end_ = left + kState;
}

std::int64_t Random::integer(std::int64_t lo, std::int64_t hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
  if (span == ~std::uint64_t{0}) return static_cast<std::int64_t>(bits());
  // The high half of draw x (span + 1) is uniform over [0, span] once the
  // few draws whose low half falls under the threshold are thrown back.
  const std::uint64_t range = span + 1;
  unsigned __int128 product = static_cast<unsigned __int128>(bits()) * range;
  std::uint64_t low = static_cast<std::uint64_t>(product);
  if (low < range) [[unlikely]] {
    const std::uint64_t threshold = (0 - range) % range;
    while (low < threshold) {
      product = static_cast<unsigned __int128>(bits()) * range;
      low = static_cast<std::uint64_t>(product);
    }
  }
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + static_cast<std::uint64_t>(product >> 64));
}

double Random::rounded(double lo, double hi) {
  // Round half away from zero, as the draw tables expect (0.5 -> 1).
  return std::round(real(lo, hi));
}

}  // namespace cw
