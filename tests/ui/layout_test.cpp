/*
 * Checks that shown_number writes whole values without grouping or exponent, drops the sign of
 * negative zero, and keeps the decimals of values such as 2.3.
 */
#include "ui/layout.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

TEST(ShownNumber, WholeNumbersInFullOthersWithTheirDecimals) {
  struct Case {
    double value;
    const char* shown;
  };
  const Case cases[] = {{0, "0"}, {-0.0, "0"}, {5000, "5000"}, {200000, "200000"}, {1000000, "1000000"},
                        {9999, "9999"}, {-3, "-3"}, {2.3, "2.3"}, {1.5, "1.5"}};
  for (const Case& c : cases) EXPECT_EQ(shown_number(c.value), c.shown) << c.value;
}

}  // namespace
}  // namespace cw
