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

#include "app/run.h"
#include "app/web/web_audio.h"
#include "app/web/web_canvas.h"
#include "app/web/web_js.h"
#include "app/web/web_storage.h"
#include "audio/audio_backends.h"
#include "audio/synth.h"
#include "base/content.h"
#include "base/options.h"
#include "engine/recording_canvas.h"
#include "script/script.h"
#include "standins/standins.h"
#include "ui/session.h"

namespace cw {

namespace {

// The text field of the drawn text-input dialog, in canvas pixels.
constexpr double kFieldLeft = 40, kFieldTop = 290, kFieldRight = 320, kFieldBottom = 330;

// A run in the browser: the shared parts, and the page's canvas, the
// touch as the page reports it and the loop's time.
struct Run : RunParts {
  bool scripted = false;
  MemoryStorage* files = nullptr;  // the storage's files, seeded before the start
  BrowserSaveCopies* copies = nullptr;  // the page answers exports and imports here
  WebAudio* web_audio = nullptr;
  std::unique_ptr<WebCanvas> canvas;
  std::int64_t releases = 0;  // touches whose release a frame has run

  TouchState touch;
  bool away = false;
  double last_ms = -1, pending = 0;
  bool field_open = false;
  std::string field_text;  // the text the HTML field holds

  ~Run() {
    stop_world();
    canvas.reset();
  }

  // One frame; the page's canvas keeps its picture, so a frame that looks
  // like it is not drawn again, and one that does paints only what changed.
  void frame(const TouchFrame& touch, bool draw = true) {
    // A picture that came after the frame that asked for it: shown now.
    if (canvas->picture_arrived()) recorder->force_redraw();
    step_frame(touch, draw, *canvas, [this] { canvas->end_frame(); });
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
    canvas->redraw_all();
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
    canvas->redraw_all();
    recorder->force_redraw();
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
      TouchFrame t = touch.next();
      if (t.ended) ++releases;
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

bool setup(Run& run) {
  set_content_dir("/content");
  run.load_content(/*check_picture_files=*/false);
  run.make_journal(run.scripted);
  run.seed_random();
  const double t0 = emscripten_get_now();
  run.make_clock(run.scripted, [t0] { return (emscripten_get_now() - t0) / 1000.0; });
  auto storage = run.scripted ? std::make_unique<MemoryStorage>() : std::make_unique<IndexedDbStorage>();
  // Never a new player over a storage that could not be read.
  if (!run.scripted) storage->set_unreadable(g_unreadable);
  g_unreadable.clear();
  run.files = storage.get();
  run.storage = std::move(storage);
  // The files read from IndexedDB (or given to a scripted run) come first.
  for (auto& [name, bytes] : g_seed_files) run.files->files[name] = bytes;
  g_seed_files.clear();
  run.make_standins();
  auto copies = std::make_unique<BrowserSaveCopies>();
  run.copies = copies.get();
  run.save_copies = std::move(copies);

  RunClock* clock = run.clock.get();
  if (run.scripted) {
    run.audio_backend = std::make_unique<SimulatedAudio>(run.sounds, [clock] { return clock->seconds(); });
  } else {
    auto audio = std::make_unique<WebAudio>(run.sounds, [clock] { return clock->seconds(); });
    run.web_audio = audio.get();
    run.audio_backend = std::move(audio);
  }
  // The sounds are journaled only where the journal is kept (a scripted run).
  Audio* audio = run.audio(run.scripted);
  run.canvas = std::make_unique<WebCanvas>(run.pictures);
  run.start_world(*run.canvas, audio);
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
  g_run->copies->reply(std::move(reply));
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
  // Places the field at the new size and draws the whole frame again.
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
  if (kind == 0) r.touch.press(x, y);
  else if (kind == 1) r.touch.move(x, y);
  else r.touch.release(x, y);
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

// The sound maker's worker has made a sound.
EMSCRIPTEN_KEEPALIVE void cw_audio_arrived(const char* sound) {
  if (g_run && g_run->web_audio) g_run->web_audio->arrived(sound);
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

// The canvas was given back (the browser dropped it): the next frame paints
// all of it.
EMSCRIPTEN_KEEPALIVE void cw_redraw() {
  if (!g_run) return;
  g_run->canvas->redraw_all();
  g_run->recorder->force_redraw();
}

// The tests' check of drawing what changed: the next frame that paints in
// part is painted whole as well, and the page compares the two.
EMSCRIPTEN_KEEPALIVE void cw_check_next_frame() {
  if (g_run) g_run->canvas->check_next_frame();
}

// Frames painted whole, in part and not at all, with their paints and
// pixels: "whole part none paints pixels".
EMSCRIPTEN_KEEPALIVE const char* cw_draw_counts() {
  cw::g_answer.clear();
  if (!g_run) return "";
  const cw::WebCanvas::Counts& c = g_run->canvas->counts();
  for (std::uint64_t v : {c.whole, c.part, c.none, c.paints, c.pixels}) cw::g_answer += std::to_string(v) + " ";
  cw::g_answer.pop_back();
  return cw::g_answer.c_str();
}

// Whether a picture asked for is still being decoded by the browser.
EMSCRIPTEN_KEEPALIVE int cw_pictures_pending() { return g_run && g_run->canvas->pictures_pending(); }

}  // extern "C"

int main() { return 0; }
