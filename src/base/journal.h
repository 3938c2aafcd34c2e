// The journal: one line for every call of a platform service, written when
// --journal FILE is given. Tests read it to see what the game asked of the
// phone without a phone.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "base/number_text.h"

namespace cw {

class Journal {
 public:
  Journal() = default;
  explicit Journal(const std::string& path);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // SERVICE OPERATION ARGUMENTS; arguments are already formatted.
  void log(const std::string& service, const std::string& operation, const std::string& arguments = "");
  const std::vector<std::string>& lines() const { return lines_; }
  void keep_lines(bool keep) { keep_ = keep; }

 private:
  std::FILE* file_ = nullptr;
  bool keep_ = true;
  std::vector<std::string> lines_;
};

// A text argument in double quotes with backslash escapes.
std::string quoted(const std::string& text);

}  // namespace cw
