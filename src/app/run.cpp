#include "app/run.h"

#include <chrono>
#include <random>

#include "base/content.h"
#include "ui/session.h"

namespace cw {

namespace {

double system_now_days() {
  using namespace std::chrono;
  // Microseconds divided by those in a day, so noon is a fraction of .5 in UTC.
  auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<double>(us) / 86400e6;
}

}  // namespace

void RunParts::load_content(bool check_picture_files) {
  pictures.load_folder(content_dir() + "/pictures");
  if (check_picture_files) pictures.check_files();
  sounds.load_folder(content_dir() + "/sounds");
  check_content();
}

void RunParts::make_journal(bool keep_lines) {
  journal = options.journal.empty() ? std::make_unique<Journal>() : std::make_unique<Journal>(options.journal);
  journal->keep_lines(keep_lines);
}

void RunParts::seed_random() {
  // Two draws fill the low and high halves of the 64-bit seed; a seed in the options makes the run
  // repeatable.
  std::uint64_t seed = options.seed ? *options.seed
                                    : std::random_device{}() ^ (static_cast<std::uint64_t>(std::random_device{}()) << 32);
  random.seed(seed);
}

void RunParts::make_clock(bool virtual_time, std::function<double()> real_seconds) {
  const double start = options.now ? *options.now : system_now_days();
  if (virtual_time) {
    RunParts* self = this;
    // Time moves only as step_frame counts frames: 90 frames at 60 a second are 1.5 s. The
    // captured pointer stays good because RunParts can't be copied.
    clock = std::make_unique<RunClock>(start, [self] { return static_cast<double>(self->frames) / kFps; });
  } else {
    clock = std::make_unique<RunClock>(start, std::move(real_seconds));
  }
}

void RunParts::make_standins() {
  const Options& o = options;
  const bool phone = o.platform != PlatformKind::Other;
  Journal* j = journal.get();
  life = std::make_unique<StandinLifeCycle>(o.platform, !o.offline);
  text_input = std::make_unique<StandinTextInput>(j);
  message_box = std::make_unique<StandinMessageBox>(j);
  // Videos need both a phone platform and a connection.
  cached_video = std::make_unique<StandinVideo>("cachedvideo", j, phone && !o.offline);
  zone_video = std::make_unique<StandinVideo>("zonevideo", j, phone && !o.offline);
  cached_video->life = life.get();
  zone_video->life = life.get();
  social = std::make_unique<StandinSocial>(j, !o.offline);
  achievements = std::make_unique<StandinAchievements>(j, phone, !o.offline);
  notifications = std::make_unique<StandinNotifications>(j);
}

Audio* RunParts::audio(bool journaled) {
  if (!journaled) return audio_backend.get();
  // Wraps the backend by reference, so the backend and journal must already exist and outlive the
  // wrapper.
  journaled_audio = std::make_unique<JournaledAudio>(*audio_backend, *journal);
  return journaled_audio.get();
}

void RunParts::start_world(Canvas& canvas, Audio* audio) {
  // The world draws into this recorder, which is why stop_world drops the world first.
  recorder = std::make_unique<RecordingCanvas>(canvas, RecordingCanvas::Mode::HoldBack);
  recorder->set_skipping(options.frame_skip);
  Platform platform = platform_of(*this, recorder.get(), audio);
  platform.save_copies = save_copies.get();
  world = std::make_unique<World>(platform);
  world->set_enter_hook(enter_screen);
  world->start(splash_screen);
}

}  // namespace cw
