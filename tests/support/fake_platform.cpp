/*
 * Measures text by a fixed formula, keeps a list of surface ids and wires the fake services into
 * one Platform. The Platform holds plain pointers into the FakePlatform, so that object must stay
 * in place and outlive the World that uses them. run_frames and tap then drive such a World frame
 * by frame.
 */
#include "support/fake_platform.h"

#include <algorithm>

#include "base/content.h"

namespace cw::test {

double NullCanvas::text_height(std::string_view text, double wrap, double scale) {
  // '#' breaks lines; a wrapped line holds wrap / 8 characters.
  double lines = 0;
  size_t start = 0;
  while (true) {
    size_t hash = text.find('#', start);
    size_t len = (hash == std::string_view::npos ? text.size() : hash) - start;
    // Wrap 338 at scale 1 gives floor(42.25) = 42 characters a line, so 320 characters take 8
    // lines. A wrap of 0 or less leaves only '#' to break lines. An empty piece still counts as
    // one line.
    double per_line = wrap > 0 ? std::max(1.0, std::floor(wrap / (8 * scale))) : 1e9;
    lines += std::max(1.0, std::ceil(static_cast<double>(len) / per_line));
    if (hash == std::string_view::npos) break;
    start = hash + 1;
  }
  return lines * 20 * scale;
}

double NullCanvas::text_width(std::string_view text, double scale) { return static_cast<double>(text.size()) * 8 * scale; }

bool NullCanvas::surface_exists(SurfaceId id) { return std::find(surfaces.begin(), surfaces.end(), id) != surfaces.end(); }

void NullCanvas::surface_free(SurfaceId id) { surfaces.erase(std::remove(surfaces.begin(), surfaces.end(), id), surfaces.end()); }

// The lambda reads audio_seconds at each call, so a test moves audio time by setting the field. It
// captures this, so a copied FakePlatform would still read the original's field.
FakePlatform::FakePlatform(PlatformKind kind, bool network)
    : life(kind, network),
      cached_video("cachedvideo", &journal, kind != PlatformKind::Other && network),
      zone_video("zonevideo", &journal, kind != PlatformKind::Other && network),
      social(&journal, network),
      achievements(&journal, kind != PlatformKind::Other, network),
      sim_audio(sounds, [this] { return audio_seconds; }) {
  pictures.load_folder(content_dir() + "/pictures");
  sounds.load_folder(content_dir() + "/sounds");
  cached_video.life = &life;
  zone_video.life = &life;
}

Platform FakePlatform::platform() {
  Platform p;
  p.canvas = &canvas;
  p.audio = &audio;
  p.storage = &storage;
  p.clock = &clock;
  p.random = &random;
  p.life = &life;
  p.text_input = &text_input;
  p.message_box = &message_box;
  p.cached_video = &cached_video;
  p.zone_video = &zone_video;
  p.social = &social;
  p.achievements = &achievements;
  p.notifications = &notifications;
  p.journal = &journal;
  p.pictures = &pictures;
  return p;
}

void run_frames(World& w, int frames) {
  for (int i = 0; i < frames; ++i) w.frame(TouchFrame{});
}

void tap(World& w, double x, double y) {
  w.frame(TouchFrame{true, false, true, x, y});
  w.frame(TouchFrame{false, true, false, x, y});
}

}  // namespace cw::test
