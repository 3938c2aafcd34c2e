// A platform for tests: no window, no audio device, a clock that the test
// moves, an in-memory save folder and the real stand-in services. Drawing
// goes to a canvas that only remembers what was asked of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/audio_backends.h"
#include "audio/synth.h"
#include "engine/recording_canvas.h"
#include "engine/runtime.h"
#include "standins/standins.h"

namespace cw::test {

// Text is measured as 8 pixels a character and 20 a line, so tests can
// compute scroll ranges by hand.
class NullCanvas : public Canvas {
 public:
  void picture(PictureId id, double x, double y, const PictureDraw& how) override {
    pictures.push_back({id, x, y, how.frame});
  }
  void rect(double, double, double, double, Color, double) override {}
  void text(double, double, std::string_view, const TextStyle&) override {}
  double text_height(std::string_view text, double wrap, double scale) override;
  double text_width(std::string_view text, double scale) override;
  bool surface_exists(SurfaceId id) override;
  void surface_create(SurfaceId id, int, int) override { surfaces.push_back(id); }
  void surface_free(SurfaceId id) override;
  void surface_target(SurfaceId) override {}
  void screen_target() override {}
  void surface_clear(SurfaceId, Color, double) override {}
  void surface_draw(SurfaceId, double, double) override {}
  // Simulates the platform discarding every off-screen surface.
  void lose_surfaces() { surfaces.clear(); }

  struct Drawn {
    PictureId id;
    double x, y;
    int frame;
  };
  std::vector<Drawn> pictures;
  std::vector<SurfaceId> surfaces;
};

class FakeClock : public Clock {
 public:
  double now() override { return days; }
  void advance_seconds(double s) { days += s / 86400.0; }
  double days = 20809.375;  // 2026-12-22 09:00 UTC
};

// The whole fake platform, owning every service.
struct FakePlatform {
  explicit FakePlatform(PlatformKind kind = PlatformKind::Other, bool network = true);
  Platform platform();

  Pictures pictures;
  SoundBank sounds;
  NullCanvas null_canvas;
  RecordingCanvas canvas{null_canvas};
  Journal journal;
  FakeClock clock;
  Random random{12345};
  MemoryStorage storage;
  StandinLifeCycle life;
  StandinTextInput text_input{&journal};
  StandinMessageBox message_box{&journal};
  StandinVideo cached_video;
  StandinVideo zone_video;
  StandinSocial social;
  StandinAchievements achievements;
  StandinNotifications notifications{&journal};
  double audio_seconds = 0;
  SimulatedAudio sim_audio;
  JournaledAudio audio{sim_audio, journal};
};

// Runs frames with no touch.
void run_frames(World& w, int frames);
// A tap: a touch begins at (x, y) and is released there on the next frame.
void tap(World& w, double x, double y);

}  // namespace cw::test
