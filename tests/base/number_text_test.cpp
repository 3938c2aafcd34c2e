/*
 * Checks that number_text and read_number undo each other: fixed cases pin the exact text written,
 * random doubles go out and back, and a table pins what the reader takes or refuses. The random
 * sources have fixed seeds, so each run draws the same bits.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace cw {
namespace {

TEST(NumberText, NumbersAreWrittenInPlainDecimal) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {7, "7"},
      {-42, "-42"},
      {100000, "100000"},
      {200000, "200000"},
      {1000000, "1000000"},
      {1e21, "1000000000000000000000"},
      {-1e22, "-10000000000000000000000"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {167.2, "167.2"},
      {-2.5, "-2.5"},
      {123456.5, "123456.5"},
      {0.00001, "0.00001"},
      {2.5e-7, "0.00000025"},
      {4503599627370497.0, "4503599627370497"},
      {1152921504606846976.0, "1152921504606847000"},  // 2^60: shortest digits, then zeros
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.text;

  const std::string tiny = number_text(5e-324);  // the smallest subnormal
  EXPECT_EQ(tiny.rfind("0.000", 0), 0u);
  EXPECT_EQ(tiny.back(), '5');
  // "0." and then 324 decimals: 323 zeros and the 5.
  EXPECT_EQ(tiny.size(), 2 + 324u);
  EXPECT_EQ(number_text(-1.7976931348623157e308).size(), 310u);  // '-' and 309 digits
}

TEST(NumberText, EveryDoubleReadsBackExactly) {
  // Bit patterns drawn over the whole range, and values of the game's own
  // sizes, each written and read again.
  std::mt19937_64 bits(3);
  std::mt19937_64 game(4);
  for (int i = 0; i < 200000; ++i) {
    double v;
    const std::uint64_t b = bits();
    std::memcpy(&v, &b, sizeof v);
    // Infinities and NaN are skipped: the reader refuses their names, and a NaN would not equal
    // itself.
    if (!std::isfinite(v)) continue;
    auto back = read_number(number_text(v));
    ASSERT_TRUE(back) << number_text(v);
    // == holds between 0 and -0, so the sign that number_text drops from -0 cannot fail here.
    ASSERT_EQ(*back, v) << number_text(v);
  }
  std::uniform_real_distribution<double> amount(0, 2e6);
  for (int i = 0; i < 200000; ++i) {
    // Odd turns keep the full fraction, even ones round to one decimal: 167.23 becomes 1672.3,
    // then 1672, then 167.2.
    const double v = i % 2 ? amount(game) : std::round(amount(game) * 10) / 10;
    const std::string t = number_text(v);
    // An empty optional equals no number, so a refused text fails here too.
    ASSERT_EQ(read_number(t), v) << t;
    ASSERT_EQ(t.find('e'), std::string::npos) << t;
  }
}

TEST(NumberText, ReadingTakesBothFormsAndNothingElse) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"2e+05", 200000},  {"1e300", 1e300},  {"-1E-3", -0.001}, {" 12.5\r", 12.5},
      {".5", 0.5},        {"3.", 3},         {"-0", 0},         {"", std::nullopt},
      {"-", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e309", std::nullopt},
      {"+1", std::nullopt}, {"0x10", std::nullopt}, {"1.2.3", std::nullopt}, {"1e", std::nullopt},
      {"12abc", std::nullopt}, {"1 2", std::nullopt}, {"infinity", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(read_number(c.text), c.value) << '"' << c.text << '"';
  const std::string long_digits = "1" + std::string(600, '0');  // past the room of a written number
  EXPECT_EQ(read_number(long_digits), std::nullopt);
  // Too small for a double reads as 0, whereas too large, as 1e309 above, is refused.
  EXPECT_EQ(read_number("0." + std::string(600, '0') + "1"), 0.0);
}

}  // namespace
}  // namespace cw
