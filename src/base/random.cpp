#include "base/random.h"

#include <cmath>

namespace cw {

std::int64_t Random::integer(std::int64_t lo, std::int64_t hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
  if (span == ~std::uint64_t{0}) return static_cast<std::int64_t>(engine_());
  // The high half of draw x (span + 1) is uniform over [0, span] once the
  // few draws whose low half falls under the threshold are thrown back.
  const std::uint64_t range = span + 1;
  unsigned __int128 product = static_cast<unsigned __int128>(engine_()) * range;
  std::uint64_t low = static_cast<std::uint64_t>(product);
  if (low < range) {
    const std::uint64_t threshold = (0 - range) % range;
    while (low < threshold) {
      product = static_cast<unsigned __int128>(engine_()) * range;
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
