// Numbers as text, the same on every build: the save file and the journal
// write a double as the shortest plain decimal that reads back as the same
// double ("200000", "0.1", "-2.5"; never "2e+05"), and
// read both that form and the exponent form of older files.
//
// Written on the C library's correctly rounded printf and strtod alone, so
// that a build whose C++ library lacks floating-point to_chars (the browser
// build) writes byte for byte what the desktop build writes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

// Room a number's text may take: the plain decimal of the smallest
// subnormal has 324 fraction digits.
inline constexpr std::size_t kNumberTextRoom = 352;

// Writes the text of `value` at `out` (kNumberTextRoom long) and returns
// its end. "0" for both zeros; "nan", "inf" and "-inf" for the others
// (which no reader takes back as a number).
char* write_number(char* out, double value);
std::string number_text(double value);
void append_number(std::string& out, double value);

// The number a text holds: an optional '-', digits with an optional
// fraction, an optional exponent; blanks around it are allowed. Nothing for
// any other text or a value that is not finite.
std::optional<double> read_number(std::string_view text);

}  // namespace cw
