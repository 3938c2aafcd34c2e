// The game for the fuzz harnesses: one whole game on a platform of its own
// for each input (in-memory storage, a clock that moves with the frames,
// the stand-in services, no window, no sound device), so that no input can
// leave anything behind for the next. The content is read once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_backends.h"
#include "audio/synth.h"
#include "base/storage.h"
#include "core/game.h"
#include "engine/recording_canvas.h"
#include "engine/runtime.h"
#include "standins/standins.h"

namespace cw::fuzz {

// Draws nothing; measures text as 8 pixels a character and 20 a line.
class QuietCanvas : public Canvas {
 public:
  void picture(PictureId, double, double, const PictureDraw&) override {}
  void rect(double, double, double, double, Color, double) override {}
  void text(double, double, std::string_view, const TextStyle&) override {}
  double text_height(std::string_view text, double wrap, double scale) override;
  double text_width(std::string_view text, double scale) override;
  bool surface_exists(SurfaceId id) override { return surfaces_.count(id) != 0; }
  void surface_create(SurfaceId id, int, int) override { surfaces_[id] = true; }
  void surface_free(SurfaceId id) override { surfaces_.erase(id); }
  void surface_target(SurfaceId) override {}
  void screen_target() override {}
  void surface_clear(SurfaceId, Color, double) override {}
  void surface_draw(SurfaceId, double, double) override {}

 private:
  std::map<SurfaceId, bool> surfaces_;
};

// The game's pictures and sounds, read once per process.
const Pictures& game_pictures();
const SoundBank& game_sounds();

// The moment every session starts at: 2026-12-22 09:00 UTC.
inline constexpr double kStartDays = 20809.375;

class Session {
 public:
  explicit Session(PlatformKind kind = PlatformKind::Other);
  ~Session();

  // Puts the files in the save folder (before the game starts).
  MemoryStorage storage;
  World& world() { return *world_; }
  // The game controller once it exists, else null.
  Game* game();

  // The game as the player starts it: the splash screen, which makes the
  // Game (reading the save folder) and opens the control room.
  void start();
  // A Game made directly, with no screen entered.
  Game& spawn_game();
  // One frame at 60 a second, the stand-in dialogs drawn over it.
  void frame(const TouchFrame& touch, bool draw = true);
  void idle(int frames);
  // The app goes to the background for `seconds` and comes back.
  void background(double seconds);
  std::int64_t frames() const { return frames_; }

  StandinTextInput& text_input() { return *text_input_; }
  StandinMessageBox& message_box() { return *message_box_; }
  RecordingCanvas& canvas() { return recorder_; }

 private:
  class FrameClock : public Clock {
   public:
    explicit FrameClock(const Session& s) : s_(s) {}
    double now() override { return kStartDays + s_.seconds() / 86400.0; }

   private:
    const Session& s_;
  };
  double seconds() const { return static_cast<double>(frames_) / kFps + jumped_; }

  std::int64_t frames_ = 0;
  double jumped_ = 0;
  QuietCanvas quiet_;
  RecordingCanvas recorder_{quiet_};
  Journal journal_;
  FrameClock clock_{*this};
  Random random_{1};
  std::unique_ptr<StandinLifeCycle> life_;
  std::unique_ptr<StandinTextInput> text_input_;
  std::unique_ptr<StandinMessageBox> message_box_;
  std::unique_ptr<StandinVideo> cached_video_, zone_video_;
  std::unique_ptr<StandinSocial> social_;
  std::unique_ptr<StandinAchievements> achievements_;
  std::unique_ptr<StandinNotifications> notifications_;
  std::unique_ptr<SimulatedAudio> sim_audio_;
  std::unique_ptr<JournaledAudio> audio_;
  std::unique_ptr<World> world_;
};

// The input as a text.
inline std::string input_text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Splits `text` at every line that is exactly `marker`.
std::vector<std::string> split_at(const std::string& text, const std::string& marker);

}  // namespace cw::fuzz
