// Date and time. A moment is a real count of days since 1970-01-01 00:00
// UTC, the time of day being the fraction.
#pragma once

#include <string>

namespace cw {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() = 0;
};

inline double seconds_between(double from_days, double to_days) {
  return (to_days - from_days) * 86400.0;
}
inline double add_minutes(double days, double minutes) { return days + minutes / 1440.0; }

// "2026-12-22T21:00:00Z" for a moment, to the second.
std::string iso8601(double days);
// Parses "YYYY-MM-DDTHH:MM[:SS[.fff]]Z" (the Z may be left out). Returns
// false for anything else.
bool parse_iso8601(const std::string& text, double& days);

}  // namespace cw
