#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cw {

namespace {

// The significant digits of `value` (> 0, finite, not whole below 2^53)
// printed with `precision` of them: "d.ddde±x" into `buf`.
bool reads_back(double value, int precision, char* buf, std::size_t room) {
  std::snprintf(buf, room, "%.*e", precision - 1, value);
  return std::strtod(buf, nullptr) == value;
}

// The fewest significant digits that read back as `value`, as a digit
// string without the point, and the decimal exponent of the first digit.
// Seventeen digits always read back; fewer are searched by halving, each
// step one correctly rounded print and one read.
int shortest_digits(double value, char* digits, int& exponent) {
  char buf[40];
  char best[40];
  int lo = 1, hi = 17;
  reads_back(value, hi, best, sizeof best);
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (reads_back(value, mid, buf, sizeof buf)) {
      hi = mid;
      std::memcpy(best, buf, sizeof buf);
    } else {
      lo = mid + 1;
    }
  }
  int n = 0;
  const char* p = best;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits[n++] = *p;
  exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  while (n > 1 && digits[n - 1] == '0') --n;  // a 17-digit print may end in zeros
  return n;
}

char* write_whole(char* out, std::uint64_t n) {
  char rev[24];
  int k = 0;
  do {
    rev[k++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n);
  while (k) *out++ = rev[--k];
  return out;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

char* write_number(char* out, double value) {
  if (value == 0) {  // also folds -0
    *out = '0';
    return out + 1;
  }
  if (std::isnan(value)) return static_cast<char*>(std::memcpy(out, "nan", 3)) + 3;
  if (value < 0) {
    *out++ = '-';
    value = -value;
  }
  if (std::isinf(value)) return static_cast<char*>(std::memcpy(out, "inf", 3)) + 3;
  // A whole number below 2^53 is exact, and its digits are its shortest
  // plain text too.
  if (value < 9007199254740992.0 && value == std::floor(value))
    return write_whole(out, static_cast<std::uint64_t>(value));

  char digits[24];
  int exponent = 0;
  const int n = shortest_digits(value, digits, exponent);
  const int point = exponent + 1;  // digits before the decimal point
  if (point <= 0) {
    *out++ = '0';
    *out++ = '.';
    std::memset(out, '0', static_cast<std::size_t>(-point));
    out += -point;
    std::memcpy(out, digits, static_cast<std::size_t>(n));
    return out + n;
  }
  if (point >= n) {
    std::memcpy(out, digits, static_cast<std::size_t>(n));
    out += n;
    std::memset(out, '0', static_cast<std::size_t>(point - n));
    return out + (point - n);
  }
  std::memcpy(out, digits, static_cast<std::size_t>(point));
  out += point;
  *out++ = '.';
  std::memcpy(out, digits + point, static_cast<std::size_t>(n - point));
  return out + (n - point);
}

std::string number_text(double value) {
  char buf[kNumberTextRoom];
  return std::string(buf, write_number(buf, value));
}

void append_number(std::string& out, double value) {
  char buf[kNumberTextRoom];
  out.append(buf, write_number(buf, value));
}

std::optional<double> read_number(std::string_view text) {
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // A whole number of at most 15 digits (the most a save holds) is exact
  // as a double: read digit by digit, as every reading would give it.
  {
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    if (p < end && end - p <= 15) {
      std::uint64_t whole = 0;
      const char* q = p;
      while (q < end && digit(*q)) whole = whole * 10 + static_cast<std::uint64_t>(*q++ - '0');
      if (q == end) {
        const double value = static_cast<double>(whole);
        return negative ? -value : value;
      }
    }
  }
#if defined(__cpp_lib_to_chars)
  // The usual number, read in place (correctly rounded, as strtod reads).
  // from_chars takes no '+', no hexadecimal and no blanks, and what it
  // takes beyond the shape below ("inf", "nan") is not finite: refused.
  // (The browser build's library reads no double this way: strtod alone.)
  {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) {
      if (!std::isfinite(value)) return std::nullopt;
      return value;
    }
  }
#endif
  // The shape is checked here, so that strtod's other forms (hexadecimal,
  // "infinity", a leading '+') are never taken.
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && text[i] == '-') ++i;
  std::size_t mantissa = 0;
  while (i < n && digit(text[i])) ++i, ++mantissa;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && digit(text[i])) ++i, ++mantissa;
  }
  if (mantissa == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < n && digit(text[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  // Beyond a double's range: strtod's answer (infinite, refused; or the
  // nearest tiny number). strtod wants a terminated text; a number's text
  // is short, and a long run of digits is read from a copy of its own.
  char buf[kNumberTextRoom];
  std::string long_text;
  const char* start = buf;
  if (n < sizeof buf) {
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
  } else {
    long_text.assign(text);
    start = long_text.c_str();
  }
  const double value = std::strtod(start, nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace cw
