/*
 * Finds the content folder and turns its text files into checked values, throwing a ContentError
 * for whatever it refuses. Text flows one way: a file is read whole, cut into numbered and trimmed
 * lines, and KeyedText then splits those into keys and values. Line numbers travel with the data
 * so that later errors can still name their place. Two pieces of state live for the whole run, the
 * folder override and the list of registered checks, both held in function-local statics.
 */
#include "base/content.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace cw {

namespace {
std::string& content_dir_override() {
  static std::string dir;
  return dir;
}
}  // namespace

void set_content_dir(const std::string& dir) { content_dir_override() = dir; }

// Paths are tidied as text without touching the disk: a program in /opt/game/bin gives
// /opt/game/bin/content, then /opt/game/share/capeworks.
std::vector<std::string> content_dir_candidates(const std::string& program_folder) {
  const std::filesystem::path here = program_folder.empty() ? std::string(".") : program_folder;
  return {(here / "content").lexically_normal().string(),
          (here / ".." / "share" / "capeworks").lexically_normal().string()};
}

// The error_code overload makes a missing or unreadable folder answer false instead of throwing.
bool holds_content(const std::string& dir) {
  std::error_code ec;
  return !dir.empty() && std::filesystem::is_regular_file(std::filesystem::path(dir) / "release.txt", ec);
}

std::string find_content_dir(const std::vector<std::string>& candidates) {
  for (const std::string& dir : candidates)
    if (holds_content(dir)) return dir;
  return "";
}

std::string program_dir() {
  std::error_code ec;
  // Linux names the running program here; elsewhere the desktop layer
  // sets the content folder itself.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

// The override is tested on every call, so it wins even when set after a search. The search itself
// runs once, and its answer is kept even when it is "".
std::string content_dir() {
  if (!content_dir_override().empty()) return content_dir_override();
  // Without a program folder (the browser build) the working folder's
  // content/ serves.
  static const std::string found = [] {
    std::vector<std::string> places = content_dir_candidates(program_dir());
    places.push_back("content");
    return find_content_dir(places);
  }();
  return found;
}

namespace {
// The blanks that split fields: the same set as std::isspace in the C
// locale, so a line that trims to something always has a field.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "é" is the bytes C3 A9 and
// counts as 1.
size_t utf8_length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::string read_content_file(const std::string& path) {
  std::error_code ec;
  // Opening a folder as a stream can succeed on Linux and fail only at the read, so folders are
  // refused first.
  if (std::filesystem::is_directory(path, ec)) throw ContentError(path, 0, "is a folder, not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, 0, "cannot open the file");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file sets the fail bit on `bytes`, not on `in`, so it comes back as "" rather than as
  // an error.
  if (in.bad()) throw ContentError(path, 0, "cannot read the file");
  return bytes.str();
}

std::vector<ContentLine> parse_content_lines(const std::string& text) {
  std::vector<ContentLine> lines;
  int number = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    ++number;
    std::string t = trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (t.empty() || t.rfind("//", 0) == 0) continue;
    ContentLine line;
    line.number = number;
    line.text = t;
    size_t i = 0;
    while (i < t.size()) {
      while (i < t.size() && blank(t[i])) ++i;
      size_t b = i;
      while (i < t.size() && !blank(t[i])) ++i;
      if (i > b) line.fields.push_back(t.substr(b, i - b));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<ContentLine> read_content_lines(const std::string& path) {
  return parse_content_lines(read_content_file(path));
}

long content_whole_number(const std::string& file, int line, const std::string& text, long max,
                          const std::string& what) {
  // Nine digits at most keeps the value within a 32-bit long, so strtol cannot overflow. Signs and
  // blanks fail the digit test.
  bool digits = !text.empty() && text.size() <= 9;
  for (char c : text) digits = digits && c >= '0' && c <= '9';
  long v = digits ? std::strtol(text.c_str(), nullptr, 10) : -1;
  if (!digits || v > max)
    throw ContentError(file, line, what + " must be a whole number from 0 to " + std::to_string(max) + ", not '" +
                                       text + "'");
  return v;
}

double content_number(const std::string& file, int line, const std::string& text, double lo, double hi,
                      const std::string& what) {
  char* end = nullptr;
  double v = text.empty() ? 0 : std::strtod(text.c_str(), &end);
  // `end` must reach the end of the text, which refuses "12abc". NaN has to be refused here, since
  // both range comparisons below would be false for it.
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v))
    throw ContentError(file, line, what + ": expected a number, found '" + text + "'");
  if (v < lo || v > hi) {
    std::ostringstream range;
    range << what << " must be from " << lo << " to " << hi << ", not " << text;
    throw ContentError(file, line, range.str());
  }
  return v;
}

namespace {
struct Check {
  const char* name;
  void (*run)();
};
// Created on first use, so a ContentCheck built during static initialisation in another source
// file finds the list ready.
std::vector<Check>& checks() {
  static std::vector<Check> all;
  return all;
}
}  // namespace

// Only the pointer to `name` is kept, so the text must outlive the registration; a string literal
// does.
ContentCheck::ContentCheck(const char* name, void (*check)()) { checks().push_back({name, check}); }

void check_content() {
  for (const Check& c : checks()) c.run();
}

KeyedText KeyedText::load(const std::string& path) { return parse(path, read_content_file(path)); }

// The first '=' splits the line, so "a = b = c" gives key "a" and value "b = c". An empty value is
// accepted, an empty key is not.
KeyedText KeyedText::parse(const std::string& path, const std::string& text) {
  KeyedText k;
  k.file_ = path;
  for (const ContentLine& line : parse_content_lines(text)) {
    size_t eq = line.text.find('=');
    if (eq == std::string::npos) throw ContentError(path, line.number, "expected 'key = value'");
    std::string key = trim(line.text.substr(0, eq));
    std::string value = trim(line.text.substr(eq + 1));
    if (key.empty()) throw ContentError(path, line.number, "empty key");
    k.lists_[key].push_back(value);
    if (!k.entries_.emplace(key, std::make_pair(value, line.number)).second) {
      // Repeated keys make a list; single lookups of them are refused.
      k.entries_[key].second = -line.number;
    }
  }
  return k;
}

const std::string& KeyedText::get(const std::string& key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) throw ContentError(file_, 0, "missing key '" + key + "'");
  if (it->second.second < 0) throw ContentError(file_, -it->second.second, "key '" + key + "' given twice");
  return it->second.first;
}

// A key given once yields a list of one. The static empty list gives an unknown key something
// lasting to refer to.
const std::vector<std::string>& KeyedText::list(const std::string& key) const {
  static const std::vector<std::string> empty;
  auto it = lists_.find(key);
  return it == lists_.end() ? empty : it->second;
}

int KeyedText::line_of(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? 0 : (it->second.second < 0 ? -it->second.second : it->second.second);
}

// Keys come in the map's sorted order, not file order, and a repeated key appears once.
std::vector<std::string> KeyedText::keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : entries_) out.push_back(k);
  return out;
}

}  // namespace cw
