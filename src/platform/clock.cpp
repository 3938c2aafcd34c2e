/*
 * Converts between a day count from 1970-01-01 UTC, with the time of day as its fraction, and ISO
 * 8601 text. Writing rounds to whole seconds, while reading keeps fractions of a second.
 */
#include "platform/clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace cw {

namespace {
// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
long days_from_civil(long y, unsigned m, unsigned d) {
  // Years start in March here, so the leap day comes last and January counts to the year before.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of that year: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long>(doe) - 719468;
}
}  // namespace

std::string iso8601(double days) {
  // Rounding comes before the split into fields, so 59.6 seconds carries into the next minute.
  double whole = std::floor(days * 86400.0 + 0.5);
  std::time_t t = static_cast<std::time_t>(whole);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

bool parse_iso8601(const std::string& text, double& days) {
  int y, mo, d, h, mi;
  double s = 0;
  int used = 0;
  // %n stores the position reached and isn't counted in the result, hence five.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &y, &mo, &d, &h, &mi, &used) != 5) return false;
  size_t pos = static_cast<size_t>(used);
  if (pos < text.size() && text[pos] == ':') {
    int more = 0;
    if (std::sscanf(text.c_str() + pos, ":%lf%n", &s, &more) != 1) return false;
    pos += static_cast<size_t>(more);
  }
  if (pos < text.size() && text[pos] == 'Z') ++pos;
  if (pos != text.size()) return false;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s < 0 || s >= 61) return false;
  days = static_cast<double>(days_from_civil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d))) +
         (h * 3600.0 + mi * 60.0 + s) / 86400.0;
  return true;
}

}  // namespace cw
