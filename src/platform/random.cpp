#include "platform/random.h"

#include <cmath>

namespace cw {

double Random::rounded(double lo, double hi) {
  // Round half away from zero, as the draw tables expect (0.5 -> 1).
  return std::round(real(lo, hi));
}

}  // namespace cw
