/*
 * Writes one line for each logged operation to a file opened for appending, and keeps the lines in
 * memory as well when keep_ is set.
 */
#include "platform/journal.h"

#include <cmath>

namespace cw {

// If the file can't be opened file_ stays null, and log() then skips the writing.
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
    // Flushed line by line, so a crash doesn't lose what was logged before it.
    std::fflush(file_);
  }
  if (keep_) lines_.push_back(std::move(line));
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text readable.
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}


}  // namespace cw
