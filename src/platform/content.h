// One loader for every content file. Content files are plain UTF-8 text:
// blank lines and lines starting with "//" are skipped. A mistake is
// reported as a ContentError that names the file and the line.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace cw {

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what), file_(file), line_(line) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

struct ContentLine {
  int number = 0;
  std::string text;                 // the whole line, trimmed
  std::vector<std::string> fields;  // split on whitespace
};

// The folder of the game's content: --content-dir, else the source tree's
// content/ folder the game was built from, else ./content.
std::string content_dir();
void set_content_dir(const std::string& dir);

// Every meaningful line of a file.
std::vector<ContentLine> read_content_lines(const std::string& path);

// "key = value" files. Keys are unique; values run to the end of the line.
class KeyedText {
 public:
  static KeyedText load(const std::string& path);
  bool has(const std::string& key) const { return entries_.count(key) != 0; }
  // The value, or a ContentError naming the file when the key is missing.
  const std::string& get(const std::string& key) const;
  // Every value whose key is `key` repeated (for lists such as credits).
  const std::vector<std::string>& list(const std::string& key) const;
  const std::string& file() const { return file_; }
  int line_of(const std::string& key) const;
  std::vector<std::string> keys() const;

 private:
  std::string file_;
  std::map<std::string, std::pair<std::string, int>> entries_;
  std::map<std::string, std::vector<std::string>> lists_;
};

std::string trim(const std::string& s);
size_t utf8_length(const std::string& s);

}  // namespace cw
