/*
 * Parses picture declarations into a growing list and a name index whose ids are positions in that
 * list. Folder loading hands each file on to the text parser, which appends to what is already
 * there and throws ContentError at the first malformed entry. Checking the picture files is a
 * separate pass over the finished list; it looks for them under the folder that load_folder
 * remembered, so it has to come after that call.
 */
#include "engine/pictures.h"

#include <algorithm>
#include <filesystem>

#include "base/content.h"

namespace cw {

namespace {
// Pictures and their emoji are drawn at most this many picture pixels
// across, and placed no further than this from their picture.
constexpr double kMaxSize = 4096;

// Zero lies on the edge of the range given to content_number, so it is turned away separately.
double picture_size(const std::string& file, int line, const std::string& text, const char* what) {
  double v = content_number(file, line, text, 0, kMaxSize, what);
  if (v <= 0) throw ContentError(file, line, std::string(what) + " must be above 0, not " + text);
  return v;
}

double place(const std::string& file, int line, const std::string& text, const char* what) {
  return content_number(file, line, text, -kMaxSize, kMaxSize, what);
}

// Looks for an opening tag and for a closing tag at the very end, trailing white space aside,
// which a file cut short would lack. For "<svg></svg>" and a newline, end is 10 and the comparison
// starts at 5; requiring end >= 5 keeps that subtraction from wrapping.
bool whole_svg(const std::string& bytes) {
  size_t end = bytes.find_last_not_of(" \t\r\n");
  return bytes.find("<svg") != std::string::npos && end != std::string::npos && end >= 5 &&
         bytes.compare(end - 5, 6, "</svg>") == 0;
}
}  // namespace

void Pictures::load_folder(const std::string& folder) {
  folder_ = folder;
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".pics") files.push_back(entry.path().string());
  }
  // A folder that cannot be opened sets ec and gives an end iterator, so the loop above is simply
  // skipped.
  if (ec) throw ContentError(folder, 0, "cannot read the picture folder");
  // Directory order is unspecified; sorting keeps the ids the same from run to run.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) load_file(f);
}

// Format:
//   [name] width height [origin_x origin_y]      a picture; origin defaults to the centre
//   index file.svg [emoji x y size]              its frames, numbered from 0
//   index - emoji x y size                       a frame that is an emoji alone
void Pictures::load_file(const std::string& path) { load_text(path, read_content_file(path)); }

void Pictures::load_text(const std::string& path, const std::string& text) {
  PictureInfo* current = nullptr;
  for (const ContentLine& line : parse_content_lines(text)) {
    const auto& f = line.fields;
    if (f[0].front() == '[') {
      if (f[0].back() != ']' || f[0].size() < 3) throw ContentError(path, line.number, "bad picture name " + f[0]);
      if (f.size() != 3 && f.size() != 5) throw ContentError(path, line.number, "expected [name] width height [origin_x origin_y]");
      PictureInfo p;
      p.name = f[0].substr(1, f[0].size() - 2);
      p.width = picture_size(path, line.number, f[1], "width");
      p.height = picture_size(path, line.number, f[2], "height");
      p.origin_x = f.size() == 5 ? place(path, line.number, f[3], "origin x") : p.width / 2;
      p.origin_y = f.size() == 5 ? place(path, line.number, f[4], "origin y") : p.height / 2;
      p.file = path;
      p.line = line.number;
      if (by_name_.count(p.name)) throw ContentError(path, line.number, "picture " + p.name + " declared twice");
      // The id is the list's size before the push, which is the index the new picture is about to
      // get.
      by_name_[p.name] = static_cast<PictureId>(pictures_.size());
      pictures_.push_back(std::move(p));
      // The push may move the whole list, so the pointer is taken afresh after each one.
      current = &pictures_.back();
      continue;
    }
    if (!current) throw ContentError(path, line.number, "frame before any [picture]");
    if (f.size() != 2 && f.size() != 6) throw ContentError(path, line.number, "expected: index file.svg [emoji x y size]");
    const long next = static_cast<long>(current->frames.size());
    // The written index must equal the number of frames already held: the third frame has to say
    // 2, so gaps and repeats are refused.
    if (content_whole_number(path, line.number, f[0], 999999, "frame index") != next)
      throw ContentError(path, line.number, "frame " + f[0] + " out of order in " + current->name);
    PictureFrame frame;
    frame.line = line.number;
    if (f[1] != "-") frame.svg = f[1];
    if (f.size() == 6) {
      frame.emoji = f[2];
      frame.emoji_x = place(path, line.number, f[3], "emoji x");
      frame.emoji_y = place(path, line.number, f[4], "emoji y");
      frame.emoji_size = picture_size(path, line.number, f[5], "emoji size");
    }
    // Catches a line with "-" and no emoji fields.
    if (frame.svg.empty() && frame.emoji.empty()) throw ContentError(path, line.number, "a frame needs a file or an emoji");
    current->frames.push_back(std::move(frame));
  }
  // A picture's frames follow its heading, so an empty one shows only once the whole text is read.
  for (const auto& p : pictures_) {
    if (p.frames.empty()) throw ContentError(p.file, p.line, "picture " + p.name + " has no frames");
  }
}

void Pictures::check_files() const {
  for (const PictureInfo& p : pictures_) {
    for (const PictureFrame& f : p.frames) {
      if (f.svg.empty()) continue;
      std::string bytes;
      try {
        bytes = read_content_file(folder_ + "/" + f.svg);
      } catch (const ContentError&) {
        // Thrown anew so that the error points at the declaring line.
        throw ContentError(p.file, f.line, "cannot read the picture file " + f.svg);
      }
      if (bytes.empty()) throw ContentError(p.file, f.line, "the picture file " + f.svg + " is empty");
      if (!whole_svg(bytes))
        throw ContentError(p.file, f.line, "the picture file " + f.svg + " is not a whole SVG picture");
    }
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
