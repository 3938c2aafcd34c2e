/*
 * Locates the font files by name in the usual Linux font folders. The environment gives an ordered
 * folder list, one search over it fills a FontFiles, and a role whose names were not found is left
 * as an empty path. The system_ functions at the end run this once per process and keep the
 * answer, while the functions above them take their input as arguments.
 */
#include "base/fonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

namespace cw {

namespace fs = std::filesystem;

namespace {

// File names in order of preference.
const char* const kGameFiles[] = {"ComicNeue-Bold.otf", "ComicNeue-Bold.ttf"};
const char* const kFallbackFiles[] = {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};
const char* const kEmojiFiles[] = {"NotoColorEmoji.ttf"};

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

}  // namespace

// Null and empty variables count as unset. With only `home` set to /home/u, the order is
// /home/u/.local/share/fonts, /home/u/.fonts, /usr/local/share/fonts, /usr/share/fonts.
std::vector<std::string> font_folders(const char* xdg_data_home, const char* xdg_data_dirs, const char* home) {
  std::vector<std::string> out;
  const std::string h = home ? home : "";
  if (xdg_data_home && *xdg_data_home) out.push_back((fs::path(xdg_data_home) / "fonts").string());
  else if (!h.empty()) out.push_back((fs::path(h) / ".local/share/fonts").string());
  if (!h.empty()) out.push_back((fs::path(h) / ".fonts").string());
  std::string dirs = xdg_data_dirs && *xdg_data_dirs ? xdg_data_dirs : "/usr/local/share:/usr/share";
  std::istringstream in(dirs);
  std::string dir;
  while (std::getline(in, dir, ':'))
    if (!dir.empty()) out.push_back((fs::path(dir) / "fonts").string());
  // A folder named twice is searched once.
  std::vector<std::string> once;
  // A linear search keeps the order, which decides which folder wins in find_fonts.
  for (const std::string& f : out)
    if (std::find(once.begin(), once.end(), f) == once.end()) once.push_back(f);
  return once;
}

FontFiles find_fonts(const std::vector<std::string>& folders) {
  // One walk of every folder; the first place a file name turns up is kept.
  std::map<std::string, std::string> seen;
  for (const std::string& folder : folders) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) continue;
    std::map<std::string, std::string> here;
    // An error while walking ends this folder only: what was found so far is kept, and `ec` starts
    // fresh for the next folder.
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
      std::error_code file_ec;
      if (!it->is_regular_file(file_ec)) continue;
      const std::string name = it->path().filename().string();
      // Within one folder the walk order is the file system's; keep the
      // first path in name order so the result does not depend on it.
      auto [pos, added] = here.emplace(name, it->path().string());
      if (!added && it->path().string() < pos->second) pos->second = it->path().string();
    }
    // emplace leaves existing entries alone, so an earlier folder's copy of a file name wins.
    for (auto& [name, path] : here) seen.emplace(name, path);
  }
  // Name preference outranks folder order: ComicNeue-Bold.otf in the last folder beats
  // ComicNeue-Bold.ttf in the first.
  auto pick = [&](const char* const* names, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      auto it = seen.find(names[i]);
      if (it != seen.end()) return it->second;
    }
    return std::string();
  };
  FontFiles f;
  f.game = pick(kGameFiles, std::size(kGameFiles));
  f.fallback = pick(kFallbackFiles, std::size(kFallbackFiles));
  f.emoji = pick(kEmojiFiles, std::size(kEmojiFiles));
  return f;
}

// Either text font is enough, so this complains only when both are absent. A missing emoji font is
// not reported, and "" means nothing to report.
std::string missing_fonts(const FontFiles& fonts, const std::vector<std::string>& folders) {
  std::vector<std::string> missing;
  if (fonts.game.empty() && fonts.fallback.empty())
    missing.push_back(
        "a font for the game's texts: Comic Neue Bold (ComicNeue-Bold.otf, Debian package fonts-comic-neue) "
        "or DejaVu Sans Bold (DejaVuSans-Bold.ttf, Debian package fonts-dejavu-core)");
  if (missing.empty()) return "";
  std::string out = "missing ";
  for (size_t i = 0; i < missing.size(); ++i) out += (i ? "; and " : "") + missing[i];
  return out + "; looked in " + (folders.empty() ? std::string("no folder") : joined(folders));
}

const std::vector<std::string>& system_font_folders() {
  static const std::vector<std::string> folders =
      font_folders(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"), std::getenv("HOME"));
  return folders;
}

// The folders are walked on the first call only, so a font installed while the program runs is not
// noticed until it restarts.
const FontFiles& system_fonts() {
  static const FontFiles fonts = find_fonts(system_font_folders());
  return fonts;
}

}  // namespace cw
