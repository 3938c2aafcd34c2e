/*
 * Builds one line per call and sends it to the open file, the kept list, or both.
 */
#include "base/journal.h"

#include <cmath>

#include "base/ini.h"

namespace cw {

// A failed open leaves null, and log() then skips the file.
Journal::Journal(const std::string& path) { file_ = std::fopen(path.c_str(), "a"); }

Journal::~Journal() {
  if (file_) std::fclose(file_);
}

void Journal::log(const std::string& service, const std::string& operation, const std::string& arguments) {
  std::string line = service + " " + operation;
  if (!arguments.empty()) line += " " + arguments;
  if (file_) {
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    // Hands each line over at once, so a later crash cannot lose it.
    std::fflush(file_);
  }
  // Moved only after the file write has used it.
  if (keep_) lines_.push_back(std::move(line));
}

std::string quoted(const std::string& text) {
  std::string out;
  append_quoted(out, text);
  return out;
}

}  // namespace cw
