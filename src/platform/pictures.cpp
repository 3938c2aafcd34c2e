/*
 * Reads picture declarations from the .pics files of a folder into one list, with a map from each
 * name to its place in that list. A header line opens a picture, and the frame lines after it
 * belong to that picture until the next header or the end of the file. A mistake ends the load
 * with a ContentError.
 */
#include "platform/pictures.h"

#include <algorithm>
#include <filesystem>

#include "platform/content.h"

namespace cw {

namespace {
double number(const std::string& file, int line, const std::string& text) {
  try {
    size_t used = 0;
    double v = std::stod(text, &used);
    // stod stops at the first character it can't use: "12px" would pass as 12 with used at 2. The
    // throw lands in the catch below, like stod's own errors.
    if (used != text.size()) throw std::invalid_argument(text);
    return v;
  } catch (const std::exception&) {
    throw ContentError(file, line, "expected a number, found '" + text + "'");
  }
}
}  // namespace

void Pictures::load_folder(const std::string& folder) {
  folder_ = folder;
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".pics") files.push_back(entry.path().string());
  }
  // A folder that can't be opened gives an empty loop, so the error is looked at afterwards.
  if (ec) throw ContentError(folder, 0, "cannot read the picture folder");
  // Directory order is unspecified. Sorting keeps the ids, which follow load order, the same from
  // one machine to the next.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) load_file(f);
}

// Format:
//   [name] width height [origin_x origin_y]      a picture; origin defaults to the centre
//   index file.svg [emoji x y size]              its frames, numbered from 0
//   index - emoji x y size                       a frame that is an emoji alone
void Pictures::load_file(const std::string& path) {
  PictureInfo* current = nullptr;
  for (const ContentLine& line : read_content_lines(path)) {
    const auto& f = line.fields;
    if (f[0].front() == '[') {
      // The shortest name that passes is one character in brackets, so "[]" is refused.
      if (f[0].back() != ']' || f[0].size() < 3) throw ContentError(path, line.number, "bad picture name " + f[0]);
      if (f.size() != 3 && f.size() != 5) throw ContentError(path, line.number, "expected [name] width height [origin_x origin_y]");
      PictureInfo p;
      p.name = f[0].substr(1, f[0].size() - 2);
      p.width = number(path, line.number, f[1]);
      p.height = number(path, line.number, f[2]);
      p.origin_x = f.size() == 5 ? number(path, line.number, f[3]) : p.width / 2;
      p.origin_y = f.size() == 5 ? number(path, line.number, f[4]) : p.height / 2;
      p.file = path;
      p.line = line.number;
      if (by_name_.count(p.name)) throw ContentError(path, line.number, "picture " + p.name + " declared twice");
      // The id is the index the picture is about to get, so this must come before the push_back.
      by_name_[p.name] = static_cast<PictureId>(pictures_.size());
      pictures_.push_back(std::move(p));
      // Points at the stored picture, since p has been moved from and frames added to it would be
      // lost.
      current = &pictures_.back();
      continue;
    }
    if (!current) throw ContentError(path, line.number, "frame before any [picture]");
    if (f.size() != 2 && f.size() != 6) throw ContentError(path, line.number, "expected: index file.svg [emoji x y size]");
    int index = static_cast<int>(number(path, line.number, f[0]));
    // The written index must equal the number of frames so far: after frames 0 and 1 only 2 is
    // accepted.
    if (index != static_cast<int>(current->frames.size()))
      throw ContentError(path, line.number, "frame " + f[0] + " out of order in " + current->name);
    PictureFrame frame;
    if (f[1] != "-") frame.svg = f[1];
    if (f.size() == 6) {
      frame.emoji = f[2];
      frame.emoji_x = number(path, line.number, f[3]);
      frame.emoji_y = number(path, line.number, f[4]);
      frame.emoji_size = number(path, line.number, f[5]);
    }
    // Catches a lone "-", which names neither a file nor an emoji.
    if (frame.svg.empty() && frame.emoji.empty()) throw ContentError(path, line.number, "a frame needs a file or an emoji");
    current->frames.push_back(std::move(frame));
  }
  // The check waits until the file is read, because a picture's frames come after its header.
  for (const auto& p : pictures_) {
    if (p.frames.empty()) throw ContentError(p.file, p.line, "picture " + p.name + " has no frames");
  }
}

PictureId Pictures::id(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? kNoPicture : it->second;
}

PictureId Pictures::require(const std::string& name) const {
  PictureId p = id(name);
  if (p == kNoPicture) throw ContentError(folder_, 0, "no picture named '" + name + "'");
  return p;
}

}  // namespace cw
