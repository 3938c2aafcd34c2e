#include "platform/content.h"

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

std::string content_dir() {
  if (!content_dir_override().empty()) return content_dir_override();
  // With an error code is_directory returns false instead of throwing, and the search falls
  // through to the relative folder.
  std::error_code ec;
#ifdef CAPEWORKS_CONTENT_DIR
  if (std::filesystem::is_directory(CAPEWORKS_CONTENT_DIR, ec)) return CAPEWORKS_CONTENT_DIR;
#endif
  return "content";
}

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
  return s.substr(b, e - b);
}

size_t utf8_length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) {
    // Continuation bytes have the form 10xxxxxx and are left out, so a two-byte letter counts
    // once. The encoding itself isn't checked.
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::vector<ContentLine> read_content_lines(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ContentError(path, 0, "cannot open the file");
  std::vector<ContentLine> lines;
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Skipped lines are counted too, so the number matches the one an editor shows.
    ++number;
    std::string t = trim(raw);
    if (t.empty() || t.rfind("//", 0) == 0) continue;
    ContentLine line;
    line.number = number;
    line.text = t;
    std::istringstream fields(t);
    std::string f;
    while (fields >> f) line.fields.push_back(f);
    lines.push_back(std::move(line));
  }
  return lines;
}

KeyedText KeyedText::load(const std::string& path) {
  KeyedText k;
  k.file_ = path;
  for (const ContentLine& line : read_content_lines(path)) {
    // Only the first '=' splits, so "a = b=c" gives key a with the value "b=c".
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

const std::vector<std::string>& KeyedText::list(const std::string& key) const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::vector<std::string> empty;
  auto it = lists_.find(key);
  return it == lists_.end() ? empty : it->second;
}

int KeyedText::line_of(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? 0 : (it->second.second < 0 ? -it->second.second : it->second.second);
}

std::vector<std::string> KeyedText::keys() const {
  std::vector<std::string> out;
  for (const auto& [k, v] : entries_) out.push_back(k);
  return out;
}

}  // namespace cw
