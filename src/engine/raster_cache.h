// The rasters a canvas keeps between frames: every text and every picture
// frame it drew, at the pixel size it drew them, kept while the screen still
// uses them and let go once they have aged out (CacheAge). `Raster` is the
// front end's handle: an SDL texture on the desktop, the number of an
// off-screen canvas in the browser. Both canvases key, age and place their
// rasters here, so a text looks up and sits the same on either.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/cache_age.h"
#include "engine/canvas.h"

namespace cw {

template <class Raster>
class RasterCache {
 public:
  struct Entry {
    Raster raster{};
    int width = 0, height = 0;  // in output pixels
    int pad = 0;                // a text's outline, past its letters on each side
    bool opaque = false;        // a picture with no transparent pixel
    std::int64_t used = 0;
  };
  using Release = void (*)(Raster);

  explicit RasterCache(Release release) : release_(release) {}
  ~RasterCache() { clear(); }
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // The key of a text drawn at `pixel_size` in `style` on a canvas at `scale`.
  static std::string text_key(std::string_view text, int pixel_size, const TextStyle& style, double scale) {
    std::string key;
    key.reserve(text.size() + 48);
    key.append(text);
    key += '\x1f';
    key += std::to_string(pixel_size) + ',' + std::to_string(static_cast<int>(style.wrap * 10)) + ',' +
           std::to_string(static_cast<int>(std::fabs(style.xscale) * 1000)) + ',' +
           std::to_string(static_cast<int>(style.halign)) + ',' + std::to_string(style.color.r) + ',' +
           std::to_string(style.color.g) + ',' + std::to_string(style.color.b) + ',' +
           std::to_string(static_cast<int>(scale * 1000));
    return key;
  }
  // The key of one frame of a picture at a pixel size.
  static std::uint64_t picture_key(PictureId id, int frame, int width, int height) {
    return (static_cast<std::uint64_t>(id) << 44) ^ (static_cast<std::uint64_t>(frame) << 28) ^
           (static_cast<std::uint64_t>(width) << 14) ^ static_cast<std::uint64_t>(height);
  }

  // The raster kept under a key, marked as used by this frame; null when the
  // canvas has to make it.
  Entry* find_text(const std::string& key) { return mark(texts_, key); }
  Entry* find_picture(std::uint64_t key) { return mark(pictures_, key); }
  // Keeps a raster the canvas has just made.
  Entry& add_text(std::string key, Entry entry) { return add(texts_, std::move(key), entry); }
  Entry& add_picture(std::uint64_t key, Entry entry) { return add(pictures_, key, entry); }

  // A frame passes, shown or held back: the rasters age, and every so often
  // those the screen no longer uses are let go.
  void frame_passed(bool shown) {
    if (!age_.pass(shown)) return;
    const auto release = [this](Entry& e) { release_(e.raster); };
    age_.sweep(texts_, release);
    age_.sweep(pictures_, release);
  }
  // Lets go of every raster.
  void clear() {
    for (auto& [k, e] : texts_) release_(e.raster);
    for (auto& [k, e] : pictures_) release_(e.raster);
    forget();
  }
  // The rasters are already gone (a lost device): forgets them unreleased.
  void forget() {
    texts_.clear();
    pictures_.clear();
  }
  std::size_t texts() const { return texts_.size(); }
  std::size_t pictures() const { return pictures_.size(); }

 private:
  template <class Map, class Key>
  Entry* mark(Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) return nullptr;
    it->second.used = age_.now();
    return &it->second;
  }
  template <class Map, class Key>
  Entry& add(Map& map, Key key, Entry entry) {
    entry.used = age_.now();
    auto [it, fresh] = map.insert_or_assign(std::move(key), entry);
    return it->second;
  }

  Release release_;
  CacheAge age_;
  std::unordered_map<std::string, Entry> texts_;
  std::unordered_map<std::uint64_t, Entry> pictures_;
};

// Where a kept text lands, in output pixels: the text is placed by its
// letters at (x, y) as its alignment says, and its outline reaches past them.
struct TextBox {
  double left = 0, top = 0, width = 0, height = 0;
};
inline TextBox place_text(double x, double y, int raster_width, int raster_height, int pad, const TextStyle& style) {
  const double ys = std::fabs(style.yscale), xs = std::fabs(style.xscale);
  const double k = ys > 0 ? xs / ys : 1;
  const double pad_x = pad * k, pad_y = pad;
  const double w = raster_width * k, h = raster_height;
  const double inner_w = w - 2 * pad_x, inner_h = h - 2 * pad_y;
  TextBox box;
  box.left = x - pad_x - (style.halign == HAlign::Left ? 0 : style.halign == HAlign::Center ? inner_w / 2 : inner_w);
  box.top = y - pad_y - (style.valign == VAlign::Top ? 0 : style.valign == VAlign::Middle ? inner_h / 2 : inner_h);
  box.width = w;
  box.height = h;
  return box;
}

}  // namespace cw
