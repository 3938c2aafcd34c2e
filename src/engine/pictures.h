// The registry of pictures named in content/pictures/*.pics. It holds only
// what the rules need (size, origin, frame count, the files of each frame);
// the desktop front end rasterises the files at the size they are drawn.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"

namespace cw {

struct PictureFrame {
  std::string svg;    // path relative to content/pictures; "" for emoji only
  std::string emoji;  // a colour emoji drawn over the SVG, or ""
  double emoji_x = 0, emoji_y = 0, emoji_size = 0;  // in picture pixels
  int line = 0;       // its line in the .pics file of its picture
};

struct PictureInfo {
  std::string name;
  double width = 0, height = 0;
  double origin_x = 0, origin_y = 0;
  std::vector<PictureFrame> frames;
  std::string file;  // the .pics file and line that declared it
  int line = 0;
};

class Pictures {
 public:
  // Reads every *.pics file of the folder. Throws ContentError naming file
  // and line on a malformed entry.
  void load_folder(const std::string& folder);
  void load_file(const std::string& path);
  // The same for the text of a .pics file already read.
  void load_text(const std::string& path, const std::string& text);
  // Checks that every frame's SVG file can be read and holds a whole SVG
  // picture; a ContentError names the .pics file and the frame's line.
  void check_files() const;

  PictureId id(const std::string& name) const;  // kNoPicture when unknown
  // Like id(), but a missing picture is a content error.
  PictureId require(const std::string& name) const;
  const PictureInfo& info(PictureId id) const { return pictures_[static_cast<size_t>(id)]; }
  bool valid(PictureId id) const { return id >= 0 && static_cast<size_t>(id) < pictures_.size(); }
  size_t size() const { return pictures_.size(); }
  const std::string& folder() const { return folder_; }

 private:
  std::vector<PictureInfo> pictures_;
  std::unordered_map<std::string, PictureId> by_name_;
  std::string folder_;
};

}  // namespace cw
