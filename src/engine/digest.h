// The steps of the digests a frame's drawing is weighed by: what a screen
// or a surface shows, compared from one frame to the next.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/canvas.h"

namespace cw {

// One step of a digest. For a fixed value it maps the running digest one
// to one (xor, an odd multiplier and an xor-shift are all invertible), so a
// list that differs from another in a single field always digests
// differently; only several changes at once could cancel, at odds of 2^-64.
constexpr std::uint64_t digest_step(std::uint64_t h, std::uint64_t v) {
  h = (h ^ v) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 31);
}

// A number's bits; 0.0 and -0.0 draw the same.
inline std::uint64_t digest_bits(double v) {
  v += 0.0;
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

inline std::uint64_t digest_bits(Color c) {
  return static_cast<std::uint64_t>(c.r) | static_cast<std::uint64_t>(c.g) << 8 | static_cast<std::uint64_t>(c.b) << 16 |
         static_cast<std::uint64_t>(c.a) << 24;
}

}  // namespace cw
