// The browser program around the game: the frame loop driven by the
// page's animation frames at a fixed 60 frames per second, touch and
// mouse, the page going to the background and coming back, and the
// scripted mode, which plays the same .cwscript files as the desktop's
// headless mode on a virtual clock. The page's JavaScript (site/app.js)
// calls the functions exported at the end of this file.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ui/session.h"
#include "platform/audio_backends.h"
#include "platform/content.h"
#include "platform/options.h"
#include "platform/recording_canvas.h"
#include "platform/script.h"
#include "platform/standins.h"
#include "platform/synth.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_js.h"
#include "platform/web/web_storage.h"

namespace cw {

namespace {

// The clock of the run: a start moment plus the seconds the run has lived
// (virtual in the scripted mode, real in play) plus time spent away.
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

// The text field of the drawn text-input dialog, in canvas pixels.
constexpr double kFieldLeft = 40, kFieldTop = 290, kFieldRight = 320, kFieldBottom = 330;

// Everything a run owns, in the order it must be torn down.
struct Run {
  Options options;
  bool scripted = false;
  Pictures pictures;
  SoundBank sounds;
  std::unique_ptr<Journal> journal;
  Random random;
  std::unique_ptr<RunClock> clock;
  std::unique_ptr<MemoryStorage> storage;
  std::unique_ptr<StandinLifeCycle> life;
  std::unique_ptr<StandinTextInput> text_input;
  std::unique_ptr<StandinMessageBox> message_box;
  std::unique_ptr<StandinVideo> cached_video, zone_video;
  std::unique_ptr<StandinSocial> social;
  std::unique_ptr<StandinAchievements> achievements;
  std::unique_ptr<StandinNotifications> notifications;
  std::unique_ptr<BrowserSaveCopies> save_copies;
  std::unique_ptr<Audio> audio_backend;
  WebAudio* web_audio = nullptr;
  std::unique_ptr<JournaledAudio> journaled_audio;
  std::unique_ptr<WebCanvas> canvas;
  std::unique_ptr<RecordingCanvas> recorder;
  std::unique_ptr<World> world;
  std::int64_t frames = 0;
  std::int64_t releases = 0;  // touches whose release a frame has run

  // Play: the touch as the page reported it, and the loop's time.
  bool down = false, began = false, ended = false, away = false;
  double touch_x = 0, touch_y = 0;
  double last_ms = -1, pending = 0;
  bool field_open = false;
  std::string field_text;  // the text the HTML field holds

  ~Run() {
    world.reset();
    recorder.reset();
    canvas.reset();
  }

  // One frame, through the same calls as the desktop's frame loop.
  void frame(const TouchFrame& touch, bool draw = true) {
    world->set_drawing(draw);
    world->frame(touch);
    bool shown = false;
    if (draw) {
      text_input->draw(*recorder, pictures);
      message_box->draw(*recorder, pictures);
      // The frame's texts are those the scripted mode reads from now on;
      // the page's canvas keeps its picture, so a frame that looks like it
      // is not drawn again.
      if (recorder->finish_frame()) {
        canvas->begin_frame();
        recorder->play();
        shown = true;
      }
    }
    // Held back or not drawn at all (the scripted mode's waits), the frame
    // still counts for the canvas's caches.
    if (!shown) canvas->skip_frame();
    ++frames;
  }

  void paused() {
    if (away) return;
    away = true;
    app_paused(*world);
    if (web_audio) web_audio->stopped();
  }

  void resumed() {
    if (!away) return;
    away = false;
    last_ms = -1;
    life->report_resumed();
    recorder->force_redraw();
    if (web_audio && cwjs_audio_running()) web_audio->started();
  }

  // Shows, moves or hides the HTML field over the drawn dialog, so that a
  // phone brings up its keyboard for a hero's name.
  void update_field(bool force) {
    bool open = text_input->is_open();
    // A dialog opened again (a name refused) starts from its own text.
    bool retyped = open && text_input->text() != field_text;
    if (open == field_open && !retyped && !force) return;
    field_open = open;
    field_text = open ? text_input->text() : "";
    double s = canvas->scale(), ox = canvas->offset_x(), oy = canvas->offset_y();
    cwjs_text_field(open, text_input->text().c_str(), ox + kFieldLeft * s, oy + kFieldTop * s,
                    (kFieldRight - kFieldLeft) * s, (kFieldBottom - kFieldTop) * s);
  }

  void tick(double now_ms) {
    if (away) return;
    double dt = last_ms < 0 ? 0 : (now_ms - last_ms) / 1000.0;
    last_ms = now_ms;
    pending = std::min(pending + dt, 0.25);
    const double step = 1.0 / kFps;
    // Animation frames come a little early or late; a frame that is due
    // within a millisecond runs now rather than one animation frame later.
    const double slack = 0.001;
    if (pending < step - slack) return;
    while (pending >= step - slack) {
      pending = std::max(0.0, pending - step);
      TouchFrame t;
      if (began) {
        t.began = true;
        t.down = true;
        began = false;
      } else if (ended) {
        t.ended = true;
        ended = false;
        ++releases;
      } else {
        t.down = down;
      }
      t.x = touch_x;
      t.y = touch_y;
      frame(past_dialogs(t, *text_input, *message_box), pending < step - slack);
    }
    update_field(false);
  }
};

class WebHost : public RunScriptHost<Run> {
 public:
  using RunScriptHost::RunScriptHost;
  bool screenshot(const std::string& path) override { return cwjs_screenshot(path.c_str()) != 0; }
};

std::unique_ptr<Run> g_run;
std::map<std::string, std::string> g_seed_files;
std::string g_unreadable;  // why IndexedDB could not be read, if it could not
std::string g_answer;

double now_days() {
  using namespace std::chrono;
  return static_cast<double>(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 86400e6;
}

bool setup(Run& run) {
  const Options& o = run.options;
  set_content_dir("/content");
  run.pictures.load_folder(content_dir() + "/pictures");
  run.pictures.check_files();
  run.sounds.load_folder(content_dir() + "/sounds");
  check_content();
  run.journal = std::make_unique<Journal>();
  run.journal->keep_lines(run.scripted);
  std::uint64_t seed = o.seed ? *o.seed : std::random_device{}() ^ (static_cast<std::uint64_t>(std::random_device{}()) << 32);
  run.random.seed(seed);
  double start = o.now ? *o.now : now_days();
  if (run.scripted) {
    Run* r = &run;
    run.clock = std::make_unique<RunClock>(start, [r] { return static_cast<double>(r->frames) / kFps; });
    run.storage = std::make_unique<MemoryStorage>();
  } else {
    double t0 = emscripten_get_now();
    run.clock = std::make_unique<RunClock>(start, [t0] { return (emscripten_get_now() - t0) / 1000.0; });
    run.storage = std::make_unique<IndexedDbStorage>();
    run.storage->set_unreadable(g_unreadable);
  }
  g_unreadable.clear();
  // The files read from IndexedDB (or given to a scripted run) come first.
  for (auto& [name, bytes] : g_seed_files) run.storage->files[name] = bytes;
  g_seed_files.clear();

  bool phone = o.platform != PlatformKind::Other;
  Journal* j = run.journal.get();
  run.life = std::make_unique<StandinLifeCycle>(o.platform, !o.offline);
  run.text_input = std::make_unique<StandinTextInput>(j);
  run.message_box = std::make_unique<StandinMessageBox>(j);
  run.cached_video = std::make_unique<StandinVideo>("cachedvideo", j, phone && !o.offline);
  run.zone_video = std::make_unique<StandinVideo>("zonevideo", j, phone && !o.offline);
  run.cached_video->life = run.life.get();
  run.zone_video->life = run.life.get();
  run.social = std::make_unique<StandinSocial>(j, !o.offline);
  run.achievements = std::make_unique<StandinAchievements>(j, phone, !o.offline);
  run.notifications = std::make_unique<StandinNotifications>(j);
  run.save_copies = std::make_unique<BrowserSaveCopies>();

  RunClock* clock = run.clock.get();
  if (run.scripted) {
    run.audio_backend = std::make_unique<SimulatedAudio>(run.sounds, [clock] { return clock->seconds(); });
  } else {
    auto audio = std::make_unique<WebAudio>(run.sounds, [clock] { return clock->seconds(); });
    run.web_audio = audio.get();
    run.audio_backend = std::move(audio);
  }
  // The sounds are journaled only where the journal is kept (a scripted run).
  Audio* audio = run.audio_backend.get();
  if (run.scripted) {
    run.journaled_audio = std::make_unique<JournaledAudio>(*run.audio_backend, *run.journal);
    audio = run.journaled_audio.get();
  }
  run.canvas = std::make_unique<WebCanvas>(run.pictures);
  run.recorder = std::make_unique<RecordingCanvas>(*run.canvas, RecordingCanvas::Mode::HoldBack);
  run.recorder->set_skipping(o.frame_skip);

  Platform platform = platform_of(run, run.recorder.get(), audio);
  platform.save_copies = run.save_copies.get();
  run.world = std::make_unique<World>(platform);
  run.world->set_enter_hook(enter_screen);
  run.world->start(splash_screen);
  return true;
}

// Runs script commands against the running game; "" when they all passed.
std::string run_commands(Run& run, const std::string& text, const std::string& name) {
  std::vector<ScriptCommand> commands;
  std::string error;
  if (!parse_script(text, commands, error)) return name + ":" + error;
  WebHost host(run);
  ScriptOutcome outcome = run_script(commands, host, name);
  return outcome.ok ? "" : outcome.message;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A view the scripted mode writes to a file (`texts`, `buttons`), asked
// for while the game plays, in exactly the same form.
const char* dump(const char* command) {
  g_answer.clear();
  if (!g_run) return "";
  const std::string path = "/tmp/capeworks-view.txt";
  if (run_commands(*g_run, std::string(command) + " " + path, "view").empty()) g_answer = read_file(path);
  std::remove(path.c_str());
  return g_answer.c_str();
}

}  // namespace

}  // namespace cw

using cw::g_run;

extern "C" {

// A file of the storage before the game starts (IndexedDB's, or the save a
// scripted run starts from).
EMSCRIPTEN_KEEPALIVE void cw_seed_file(const char* name, const char* bytes, int length) {
  cw::g_seed_files[name] = std::string(bytes, static_cast<size_t>(length));
}

// IndexedDB could not be opened or read (the reason): the next game start
// must neither pass for a new player nor write over what is stored.
EMSCRIPTEN_KEEPALIVE void cw_storage_unreadable(const char* why) { cw::g_unreadable = why; }

// The page's answer to an export or an import: 0 exported (to `detail`),
// 1 picked (`text`), 2 failed (why: `detail`), 3 cancelled.
EMSCRIPTEN_KEEPALIVE void cw_copy_reply(int kind, const char* text, const char* detail) {
  if (!g_run) return;
  cw::SaveCopyReply reply;
  reply.kind = kind == 0 ? cw::SaveCopyReply::Kind::Exported
               : kind == 1 ? cw::SaveCopyReply::Kind::Picked
               : kind == 2 ? cw::SaveCopyReply::Kind::Failed
                           : cw::SaveCopyReply::Kind::Cancelled;
  reply.text = text;
  (kind == 0 ? reply.where : reply.why) = detail;
  g_run->save_copies->reply(std::move(reply));
}

// Another tab takes the game over: the last state saved (the game's end),
// then the game stops here.
EMSCRIPTEN_KEEPALIVE void cw_stop() {
  if (!g_run || g_run->scripted) return;
  cw::game_end(*g_run->world);
  g_run.reset();
}

// Starts the game with options in the desktop's form, one a line. Returns
// "" or the reason it cannot start.
EMSCRIPTEN_KEEPALIVE const char* cw_start(const char* option_lines, int scripted) {
  std::vector<std::string> args;
  std::istringstream in(option_lines);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) args.push_back(line);
  cw::ParseResult parsed = cw::parse_options(args);
  cw::g_answer = parsed.error;
  if (!parsed.error.empty()) return cw::g_answer.c_str();
  g_run.reset();
  auto run = std::make_unique<cw::Run>();
  run->options = parsed.options;
  run->scripted = scripted != 0;
  try {
    cw::setup(*run);
  } catch (const std::exception& e) {
    cw::g_answer = std::string("content error: ") + e.what();
    return cw::g_answer.c_str();
  }
  g_run = std::move(run);
  return "";
}

// The drawing buffer's size in device pixels.
EMSCRIPTEN_KEEPALIVE void cw_resize(int width, int height) {
  if (!g_run) return;
  g_run->canvas->set_output(width, height);
  g_run->recorder->force_redraw();
  g_run->update_field(true);
}

// An animation frame at `now_ms` (the page's clock): runs the frames due.
EMSCRIPTEN_KEEPALIVE void cw_tick(double now_ms) {
  if (g_run && !g_run->scripted) g_run->tick(now_ms);
}

// The finger (or the mouse's left button): 0 down, 1 moved, 2 up, at a
// point of the drawing buffer in device pixels.
EMSCRIPTEN_KEEPALIVE void cw_touch(int kind, double px, double py) {
  if (!g_run) return;
  cw::Run& r = *g_run;
  double x = (px - r.canvas->offset_x()) / r.canvas->scale();
  double y = (py - r.canvas->offset_y()) / r.canvas->scale();
  if (kind == 0) {
    r.down = r.began = true;
  } else if (kind == 1) {
    if (!r.down) return;
  } else {
    if (!r.down) return;
    r.down = false;
    r.ended = true;
  }
  r.touch_x = x;
  r.touch_y = y;
}

// The page is hidden (the app goes to the background) or shown again.
EMSCRIPTEN_KEEPALIVE void cw_hidden() {
  if (g_run && !g_run->scripted) g_run->paused();
}
EMSCRIPTEN_KEEPALIVE void cw_shown() {
  if (g_run && !g_run->scripted) g_run->resumed();
}

// The browser allows sound (after the first touch or key).
EMSCRIPTEN_KEEPALIVE void cw_audio_started() {
  if (g_run && g_run->web_audio && !g_run->away) g_run->web_audio->started();
}

// The HTML field's text changed; keys: 1 Enter (OK), 2 Escape (Cancel).
EMSCRIPTEN_KEEPALIVE void cw_text_set(const char* text) {
  if (!g_run || !g_run->text_input->is_open()) return;
  cw::StandinTextInput& in = *g_run->text_input;
  while (!in.text().empty()) in.backspace();
  in.type(text);
  g_run->field_text = in.text();
}
EMSCRIPTEN_KEEPALIVE void cw_key(int key) {
  if (!g_run) return;
  cw::Run& r = *g_run;
  if (r.text_input->is_open()) {
    if (key == 1) r.text_input->confirm();
    else if (key == 2) r.text_input->cancel();
  } else if (r.message_box->is_open()) {
    r.message_box->dismiss();
  }
  r.update_field(false);
}

// The texts and buttons of the last frame, as `texts` and `buttons` write
// them, and the state in the save file's form.
EMSCRIPTEN_KEEPALIVE const char* cw_texts() { return cw::dump("texts"); }
EMSCRIPTEN_KEEPALIVE const char* cw_buttons() { return cw::dump("buttons"); }
EMSCRIPTEN_KEEPALIVE const char* cw_save_text() {
  cw::g_answer = g_run ? cw::save_text(*g_run->world) : "";
  return cw::g_answer.c_str();
}

// Plays a whole script in a scripted run, then ends the game (the
// game-end save) as the headless mode does. "" when every command passed.
EMSCRIPTEN_KEEPALIVE const char* cw_run_script(const char* text, const char* name) {
  if (!g_run || !g_run->scripted) {
    cw::g_answer = "no scripted run";
    return cw::g_answer.c_str();
  }
  g_run->canvas->set_output(cw::kCanvasWidth, cw::kCanvasHeight);
  cw::g_answer = cw::run_commands(*g_run, text, name);
  if (cw::g_answer.empty()) cw::game_end(*g_run->world);
  return cw::g_answer.c_str();
}

// A file of the run's storage (null when there is none), and the journal.
EMSCRIPTEN_KEEPALIVE const char* cw_storage_read(const char* name) {
  if (!g_run) return nullptr;
  auto bytes = g_run->storage->read(name);
  if (!bytes) return nullptr;
  cw::g_answer = *bytes;
  return cw::g_answer.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* cw_journal() {
  cw::g_answer.clear();
  if (g_run)
    for (const std::string& line : g_run->journal->lines()) cw::g_answer += line + "\n";
  return cw::g_answer.c_str();
}

// Frames run so far.
EMSCRIPTEN_KEEPALIVE int cw_frames() { return g_run ? static_cast<int>(g_run->frames) : 0; }
EMSCRIPTEN_KEEPALIVE int cw_releases() { return g_run ? static_cast<int>(g_run->releases) : 0; }

// Whether a picture asked for is still being decoded by the browser.
EMSCRIPTEN_KEEPALIVE int cw_pictures_pending() { return g_run && g_run->canvas->pictures_pending(); }

}  // extern "C"

int main() { return 0; }
