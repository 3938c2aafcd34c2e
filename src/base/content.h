// One loader for every content file. Content files are plain UTF-8 text:
// blank lines and lines starting with "//" are skipped. A mistake is
// reported as a ContentError that names the file and the line.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace cw {

// "file:line: what", or "file: what" for a fault of the whole file (line 0,
// such as a missing key).
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + what),
        file_(file),
        line_(line) {}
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

// The folder of the game's content: the one set by set_content_dir
// (--content-dir), else the first of content_dir_candidates(program_dir())
// that holds the content, else ./content, else "" (nothing found). No path
// is fixed when the game is built, so a build folder or an installation
// can be moved.
std::string content_dir();
void set_content_dir(const std::string& dir);
// Where the game looks for its content beside a program in `program_folder`:
// content/ next to it (a build folder), then ../share/capeworks (the
// installed layout, the program in bin/).
std::vector<std::string> content_dir_candidates(const std::string& program_folder);
// Whether a folder holds the game's content (its release settings file).
bool holds_content(const std::string& dir);
// The first candidate that holds content, or "".
std::string find_content_dir(const std::vector<std::string>& candidates);
// The folder of the running program, "" where the system does not tell.
std::string program_dir();

// Every meaningful line of a file; every line kept has at least one field.
std::vector<ContentLine> read_content_lines(const std::string& path);
// The same for the text of a file already read.
std::vector<ContentLine> parse_content_lines(const std::string& text);
// The whole file, or a ContentError when it cannot be read.
std::string read_content_file(const std::string& path);

// A whole number from 0 to `max` written in plain digits, or a ContentError
// naming `what`.
long content_whole_number(const std::string& file, int line, const std::string& text, long max,
                          const std::string& what);
// A finite number from `lo` to `hi`, or a ContentError naming `what`.
double content_number(const std::string& file, int line, const std::string& text, double lo, double hi,
                      const std::string& what);

// Checks of content that the game would otherwise read only when play first
// needs it (the tutorial, the credits, the zone map, the release settings).
// Each part of the game registers its own; the platform runs them all at
// start, before the first frame, so a fault stops the game with its file
// and line instead of mid-play.
class ContentCheck {
 public:
  ContentCheck(const char* name, void (*check)());
};
// Runs every registered check; the first fault is thrown as a ContentError.
void check_content();

// "key = value" files. Keys are unique; values run to the end of the line.
class KeyedText {
 public:
  static KeyedText load(const std::string& path);
  // The same for the text of a file already read; `path` names it in errors.
  static KeyedText parse(const std::string& path, const std::string& text);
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
