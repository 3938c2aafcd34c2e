// What a run of the game owns on either front end, and the set-up both
// share: the content, the journal, the random generator, the clock, the
// stand-ins for the phone's services, the sound's journal, the recording
// canvas and the world. Each front end adds only what its platform does
// its own way (a window and renderer, the page's canvas, where the files
// live, which audio plays) and tears its own parts down between
// `stop_world` and the shared ones.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "audio/audio_backends.h"
#include "audio/synth.h"
#include "base/clock.h"
#include "base/journal.h"
#include "base/options.h"
#include "base/random.h"
#include "base/storage.h"
#include "engine/pictures.h"
#include "engine/recording_canvas.h"
#include "engine/runtime.h"
#include "standins/standins.h"

namespace cw {

// The clock of a run: a start moment plus the seconds the run has lived
// (virtual in the headless and scripted modes, real in play) plus the
// time spent away.
class RunClock : public Clock {
 public:
  RunClock(double start, std::function<double()> elapsed) : start_(start), elapsed_(std::move(elapsed)) {}
  double now() override { return start_ + (elapsed_() + jumped_) / 86400.0; }
  double seconds() { return elapsed_() + jumped_; }
  void jump(double seconds) { jumped_ += seconds; }

 private:
  double start_;
  std::function<double()> elapsed_;
  double jumped_ = 0;
};

// The finger as the platform reports it between two frames, turned into
// the touch of the next frame: a press and its release each last a frame.
struct TouchState {
  bool down = false, began = false, ended = false;
  double x = 0, y = 0;

  void press(double px, double py) {
    down = began = true;
    x = px;
    y = py;
  }
  void move(double px, double py) {
    if (!down) return;
    x = px;
    y = py;
  }
  // False when no press was down.
  bool release(double px, double py) {
    if (!down) return false;
    down = false;
    ended = true;
    x = px;
    y = py;
    return true;
  }
  TouchFrame next() {
    TouchFrame t;
    if (began) {
      t.began = t.down = true;
      began = false;
    } else if (ended) {
      t.ended = true;
      ended = false;
    } else {
      t.down = down;
    }
    t.x = x;
    t.y = y;
    return t;
  }
};

// The parts every front end's run has, under the names platform_of and the
// scripted mode's host look for. Declared in the order they are made; the
// world and the recorder go first (stop_world), before the front end's own
// canvas, then the rest in the reverse order.
struct RunParts {
  Options options;
  Pictures pictures;
  SoundBank sounds;
  std::unique_ptr<Journal> journal;
  Random random;
  std::unique_ptr<RunClock> clock;
  std::unique_ptr<Storage> storage;
  std::unique_ptr<StandinLifeCycle> life;
  std::unique_ptr<StandinTextInput> text_input;
  std::unique_ptr<StandinMessageBox> message_box;
  std::unique_ptr<StandinVideo> cached_video, zone_video;
  std::unique_ptr<StandinSocial> social;
  std::unique_ptr<StandinAchievements> achievements;
  std::unique_ptr<StandinNotifications> notifications;
  std::unique_ptr<SaveCopies> save_copies;  // made by the front end, or none
  std::unique_ptr<Audio> audio_backend;
  std::unique_ptr<JournaledAudio> journaled_audio;
  std::unique_ptr<RecordingCanvas> recorder;
  std::unique_ptr<World> world;
  std::int64_t frames = 0;

  RunParts() = default;
  RunParts(const RunParts&) = delete;
  RunParts& operator=(const RunParts&) = delete;

  // Reads and checks every content file (throws ContentError). The
  // browser leaves out reading every picture file through once: its
  // content arrives packed by the build, checked against its size and hash.
  void load_content(bool check_picture_files = true);
  // The journal (kept in memory when `keep_lines`, written to the options'
  // file when they name one), the random generator's seed, and the clock:
  // virtual (a frame is 1/60 s) or the front end's real seconds.
  void make_journal(bool keep_lines);
  void seed_random();
  void make_clock(bool virtual_time, std::function<double()> real_seconds);
  // The stand-ins for the phone's services, as the options' platform has them.
  void make_standins();
  // The audio the world plays through: the backend, journaled when `journaled`.
  Audio* audio(bool journaled);
  // Records the world's drawing for `canvas` and starts the world on the splash.
  void start_world(Canvas& canvas, Audio* audio);
  // The world and what draws it go first when a run ends.
  void stop_world() {
    world.reset();
    recorder.reset();
  }

  // One frame: the world steps and, when drawn, the frame is weighed; one
  // that looks different from the frame on screen is rendered onto
  // `canvas` and handed to `present`. A frame held back or not drawn at all
  // (the scripted mode's waits) still ages the canvas's caches. True when
  // the frame was shown.
  template <class FrontCanvas, class Present>
  bool step_frame(const TouchFrame& touch, bool draw, FrontCanvas& canvas, Present present) {
    world->set_drawing(draw);
    world->frame(touch);
    bool shown = false;
    if (draw) {
      text_input->draw(*recorder, pictures);
      message_box->draw(*recorder, pictures);
      // The frame's texts are those the scripted mode reads from now on.
      shown = recorder->finish_frame();
      if (shown) {
        canvas.begin_frame();
        recorder->play();
        present();
      }
    }
    if (!shown) canvas.skip_frame();
    ++frames;
    return shown;
  }
};

}  // namespace cw
