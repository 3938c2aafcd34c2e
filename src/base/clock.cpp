#include "base/clock.h"

#include <cmath>
#include <cstdio>
#include <cstdint>

namespace cw {

namespace {
// Days from 1970-01-01 to the given civil date (proleptic Gregorian), and
// back. Spelled out in 64-bit integers rather than left to time_t and
// gmtime, whose width differs between builds (32 bits in the browser's,
// which would end the calendar in 2038).
std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civil_from_days(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}
}  // namespace

std::string iso8601(double days) {
  const std::int64_t whole = static_cast<std::int64_t>(std::floor(days * 86400.0 + 0.5));
  std::int64_t day = whole / 86400, second = whole % 86400;
  if (second < 0) {
    second += 86400;
    --day;
  }
  std::int64_t y = 0;
  unsigned m = 0, d = 0;
  civil_from_days(day, y, m, d);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02d:%02d:%02dZ", static_cast<long long>(y), m, d,
                static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
  return buf;
}

bool parse_iso8601(const std::string& text, double& days) {
  // Every field is written in plain digits of its own width, so signs,
  // blanks and "nan" are refused; the date must exist on the calendar.
  size_t pos = 0;
  auto field = [&](size_t width, int& out) {
    if (pos + width > text.size()) return false;
    out = 0;
    for (size_t k = 0; k < width; ++k) {
      char c = text[pos + k];
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    pos += width;
    return true;
  };
  auto mark = [&](char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
  };
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, whole_s = 0;
  double s = 0;
  if (!field(4, y) || !mark('-') || !field(2, mo) || !mark('-') || !field(2, d) || !mark('T') || !field(2, h) ||
      !mark(':') || !field(2, mi))
    return false;
  if (mark(':')) {
    if (!field(2, whole_s)) return false;
    s = whole_s;
    if (mark('.')) {
      double scale = 0.1;
      size_t first = pos;
      while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        s += (text[pos++] - '0') * scale;
        scale /= 10;
      }
      if (pos == first) return false;
    }
  }
  mark('Z');
  if (pos != text.size()) return false;
  static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  if (mo < 1 || mo > 12) return false;
  const int month_days = kMonthDays[mo - 1] + (mo == 2 && leap ? 1 : 0);
  if (d < 1 || d > month_days || h > 23 || mi > 59 || whole_s > 59) return false;
  days = static_cast<double>(days_from_civil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d))) +
         (h * 3600.0 + mi * 60.0 + s) / 86400.0;
  return true;
}

}  // namespace cw
