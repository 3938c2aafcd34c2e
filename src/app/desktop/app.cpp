#include "app/desktop/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "app/desktop/sdl_audio.h"
#include "app/desktop/sdl_canvas.h"
#include "app/desktop/window_place.h"
#include "app/run.h"
#include "audio/audio_backends.h"
#include "audio/synth.h"
#include "base/content.h"
#include "base/fonts.h"
#include "engine/frame_stats.h"
#include "engine/recording_canvas.h"
#include "script/script.h"
#include "standins/standins.h"
#include "ui/session.h"
#include "app/desktop/save_copy_file.h"

namespace cw {

namespace {

std::string data_folder(const Options& o) {
  if (!o.data_dir.empty()) return o.data_dir;
  char* pref = SDL_GetPrefPath("Capeworks", "Capeworks");
  std::string folder = pref ? pref : "./capeworks-data";
  SDL_free(pref);
  return folder;
}

constexpr int kMinWindowWidth = 180, kMinWindowHeight = 320;

// The game's icon, drawn from its SVG at a size window managers like.
void set_window_icon(SDL_Window* window) {
  SDL_RWops* rw = SDL_RWFromFile((content_dir() + "/icon.svg").c_str(), "rb");
  if (!rw) return;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(rw, 128, 128);
  SDL_RWclose(rw);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// A run on the desktop: the shared parts, and the window, its renderer (or
// the headless mode's surface) and the canvas drawing through it.
struct Run : RunParts {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* headless_surface = nullptr;
  std::unique_ptr<SdlCanvas> canvas;
  std::chrono::steady_clock::time_point paced_from = std::chrono::steady_clock::now();
  FrameStats stats;
  bool quit = false;
  WindowPlace windowed;  // the window's place out of full screen

  ~Run() {
    stop_world();
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (headless_surface) SDL_FreeSurface(headless_surface);
    audio_backend.reset();
  }

  void frame(const TouchFrame& touch, bool draw = true) {
    // The headless run at the real pace: each frame waits for its moment.
    if (options.real_time)
      std::this_thread::sleep_until(paced_from + std::chrono::microseconds(frames * 1000000 / kFps));
    auto start = std::chrono::steady_clock::now();
    const bool shown = step_frame(touch, draw, *canvas, [this] {
      if (window) SDL_RenderPresent(renderer);
    });
    stats.stepped();
    if (draw) stats.drawn(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), shown);
  }

  void end() {
    game_end(*world);
    if (options.stats) std::printf("capeworks: %s\n", stats.report().c_str());
  }
};

class HeadlessHost : public RunScriptHost<Run> {
 public:
  using RunScriptHost::RunScriptHost;
  bool screenshot(const std::string& path) override { return IMG_SavePNG(run_.headless_surface, path.c_str()) == 0; }
};

// The window opens where it was when the game last ended, if that place is
// still on a display, else centred at the largest scale that fits.
bool open_game_window(Run& run) {
  const Options& o = run.options;
  std::optional<WindowPlace> place;
  if (auto text = run.storage->read(kWindowPlaceFile))
    if (auto remembered = parse_window_place(*text)) {
      std::vector<DisplayArea> displays;
      for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back(DisplayArea{r.x, r.y, r.w, r.h});
      }
      place = fit_window_place(*remembered, displays, kMinWindowWidth, kMinWindowHeight);
    }
  if (!place || o.scale > 0) {
    SDL_DisplayMode mode;
    double scale = o.scale;
    if (scale <= 0) {
      SDL_Rect usable{0, 0, 1280, 720};
      if (SDL_GetCurrentDisplayMode(0, &mode) == 0) usable = SDL_Rect{0, 0, mode.w, mode.h};
      SDL_GetDisplayUsableBounds(0, &usable);
      scale = std::min((usable.w - 16) / 360.0, (usable.h - 48) / 640.0);
      scale = std::max(0.5, std::floor(scale * 4) / 4);
    }
    WindowPlace centred{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(360 * scale),
                        static_cast<int>(640 * scale), place && place->fullscreen};
    if (place && o.scale > 0) {
      centred.x = place->x;
      centred.y = place->y;
    }
    place = centred;
  }
  run.window = SDL_CreateWindow("Capeworks", place->x, place->y, place->width, place->height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!run.window) {
    std::fprintf(stderr, "capeworks: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  set_window_icon(run.window);
  SDL_GetWindowPosition(run.window, &run.windowed.x, &run.windowed.y);
  SDL_GetWindowSize(run.window, &run.windowed.width, &run.windowed.height);
  if (place->fullscreen) SDL_SetWindowFullscreen(run.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  return true;
}

bool is_fullscreen(Run& run) { return SDL_GetWindowFlags(run.window) & SDL_WINDOW_FULLSCREEN_DESKTOP; }

void note_window_place(Run& run) {
  // Only a plain window's place is kept: full screen, minimised and
  // maximised windows return to it.
  const Uint32 kept_out = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED;
  if (SDL_GetWindowFlags(run.window) & kept_out) return;
  SDL_GetWindowPosition(run.window, &run.windowed.x, &run.windowed.y);
  SDL_GetWindowSize(run.window, &run.windowed.width, &run.windowed.height);
}

void toggle_fullscreen(Run& run) {
  note_window_place(run);
  SDL_SetWindowFullscreen(run.window, is_fullscreen(run) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Kept for the next start; a failed write only loses the place.
void remember_window_place(Run& run) {
  note_window_place(run);
  WindowPlace place = run.windowed;
  place.fullscreen = is_fullscreen(run);
  run.storage->write(kWindowPlaceFile, window_place_text(place), false);
}

// A key: full screen (F11, Alt+Enter), the dialogs' keys, and the back key
// (Escape, or the back button SDL reports on Android).
void key_down(Run& run, const SDL_KeyboardEvent& key) {
  const SDL_Keycode k = key.keysym.sym;
  const bool enter = k == SDLK_RETURN || k == SDLK_KP_ENTER;
  const bool back = k == SDLK_ESCAPE || k == SDLK_AC_BACK;
  // Held keys repeat only for deleting text.
  if (key.repeat && k != SDLK_BACKSPACE) return;
  if (k == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT))) {
    toggle_fullscreen(run);
  } else if (run.text_input->is_open()) {
    if (k == SDLK_BACKSPACE) run.text_input->backspace();
    else if (enter) run.text_input->confirm();
    else if (back) run.text_input->cancel();
  } else if (run.message_box->is_open()) {
    if (enter || back) run.message_box->dismiss();
  } else if (back) {
    back_pressed(*run.world);
  }
}

bool setup(Run& run) {
  const Options& o = run.options;
  try {
    run.load_content();
  } catch (const ContentError& e) {
    std::fprintf(stderr, "capeworks: content error: %s\n", e.what());
    return false;
  }
  run.make_journal(false);
  run.seed_random();
  const auto t0 = std::chrono::steady_clock::now();
  run.make_clock(o.headless, [t0] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); });
  if (o.headless && o.real_time) {
    // At the real pace the frames keep up with the wall clock from the
    // start moment on: those the start-up took are caught up at once.
    using namespace std::chrono;
    const double wall = duration<double>(system_clock::now().time_since_epoch()).count();
    const double behind = o.now ? std::max(0.0, wall - *o.now * 86400.0) : 0.0;
    run.paced_from = steady_clock::now() - microseconds(std::llround(behind * 1e6));
  }
  run.storage = std::make_unique<FolderStorage>(data_folder(o));
  run.make_standins();
  run.save_copies = std::make_unique<FileSaveCopies>(save_copy_folder(data_folder(o)));

  if (o.headless) {
    run.headless_surface = SDL_CreateRGBSurfaceWithFormat(0, kCanvasWidth, kCanvasHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    run.renderer = SDL_CreateSoftwareRenderer(run.headless_surface);
    if (!run.renderer) {
      std::fprintf(stderr, "capeworks: cannot make the headless canvas: %s\n", SDL_GetError());
      return false;
    }
    RunClock* clock = run.clock.get();
    run.audio_backend = std::make_unique<SimulatedAudio>(run.sounds, [clock] { return clock->seconds(); });
  } else {
    if (!open_game_window(run)) return false;
    SDL_SetWindowMinimumSize(run.window, kMinWindowWidth, kMinWindowHeight);
    // With vsync a present waits for the display: never more frames than it shows.
    run.renderer = SDL_CreateRenderer(run.window, -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!run.renderer) run.renderer = SDL_CreateRenderer(run.window, -1, SDL_RENDERER_SOFTWARE);
    if (!run.renderer) {
      std::fprintf(stderr, "capeworks: cannot draw in the window: %s\n", SDL_GetError());
      return false;
    }
    std::string reason;
    if (auto audio = open_sdl_audio(run.sounds, o.verbose, reason)) {
      if (o.verbose)
        std::fprintf(stderr, "capeworks: sound through the %s audio driver\n", SDL_GetCurrentAudioDriver());
      run.audio_backend = std::move(audio);
    } else {
      std::fprintf(stderr, "capeworks: no audio device (%s); the game plays without sound\n", reason.c_str());
      RunClock* clock = run.clock.get();
      run.audio_backend = std::make_unique<SimulatedAudio>(run.sounds, [clock] { return clock->seconds(); });
    }
  }
  // The sounds are journaled when the options name a journal.
  Audio* audio = run.audio(!o.journal.empty());
  run.canvas = std::make_unique<SdlCanvas>(run.renderer, run.pictures);
  run.start_world(*run.canvas, audio);
  return true;
}

int run_headless(Run& run) {
  if (run.options.script.empty()) {
    // Without a script the headless game runs a minute of play and ends.
    for (int i = 0; i < 60 * kFps; ++i) run.frame(TouchFrame{});
    run.end();
    return 0;
  }
  std::ifstream in(run.options.script);
  if (!in) {
    std::fprintf(stderr, "capeworks: cannot read the script %s\n", run.options.script.c_str());
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<ScriptCommand> commands;
  std::string error;
  if (!parse_script(text.str(), commands, error)) {
    std::fprintf(stderr, "capeworks: %s:%s\n", run.options.script.c_str(), error.c_str());
    return 1;
  }
  HeadlessHost host(run);
  ScriptOutcome outcome = run_script(commands, host, run.options.script);
  if (!outcome.ok) {
    std::fprintf(stderr, "capeworks: %s\n", outcome.message.c_str());
    return 1;
  }
  run.end();
  return 0;
}

void update_view(Run& run) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(run.renderer, &w, &h);
  double scale = std::min(w / 360.0, h / 640.0);
  run.canvas->set_view(scale, (w - 360 * scale) / 2, (h - 640 * scale) / 2);
}

// Window point to canvas point.
void to_canvas(Run& run, int wx, int wy, double& x, double& y) {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(run.window, &ww, &wh);
  SDL_GetRendererOutputSize(run.renderer, &ow, &oh);
  double px = ww > 0 ? static_cast<double>(ow) / ww : 1, py = wh > 0 ? static_cast<double>(oh) / wh : 1;
  double scale = std::min(ow / 360.0, oh / 640.0);
  x = (wx * px - (ow - 360 * scale) / 2) / scale;
  y = (wy * py - (oh - 640 * scale) / 2) / scale;
}

int run_window(Run& run) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  update_view(run);
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  double pending = 0;
  bool away = false;
  TouchState touch;
  double tx = 0, ty = 0;
  auto* audio = dynamic_cast<SdlAudio*>(run.audio_backend.get());
  while (!run.quit) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: run.quit = true; break;
        case SDL_KEYDOWN: key_down(run, e.key); break;
        case SDL_TEXTINPUT:
          if (run.text_input->is_open()) run.text_input->type(e.text.text);
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) {
            to_canvas(run, e.button.x, e.button.y, tx, ty);
            touch.press(tx, ty);
          }
          break;
        case SDL_MOUSEMOTION:
          if (touch.down) {
            to_canvas(run, e.motion.x, e.motion.y, tx, ty);
            touch.move(tx, ty);
          }
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && touch.down) {
            to_canvas(run, e.button.x, e.button.y, tx, ty);
            touch.release(tx, ty);
          }
          break;
        case SDL_WINDOWEVENT:
          // A new size, an uncovered or shown window, a return: draw again.
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
              e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
            run.recorder->force_redraw();
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            update_view(run);
            note_window_place(run);
          } else if (e.window.event == SDL_WINDOWEVENT_MOVED) {
            note_window_place(run);
          } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            if (!away) app_paused(*run.world);
            away = true;
          }
          else if (e.window.event == SDL_WINDOWEVENT_RESTORED && away) {
            away = false;
            run.life->report_resumed();
          }
          break;
        case SDL_APP_DIDENTERBACKGROUND:
          if (!away) app_paused(*run.world);
          away = true;
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          if (away) run.life->report_resumed();
          away = false;
          run.recorder->force_redraw();
          break;
        case SDL_RENDER_TARGETS_RESET:
          run.canvas->targets_lost();
          run.recorder->force_redraw();
          break;
        case SDL_RENDER_DEVICE_RESET:
          run.canvas->device_lost();
          run.recorder->force_redraw();
          break;
        default: break;
      }
    }
    if (run.text_input->is_open()) SDL_StartTextInput();
    auto now = clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    if (away) {
      SDL_Delay(50);
      continue;
    }
    pending = std::min(pending + dt, 0.25);
    if (audio) audio->update(dt);
    const double step = 1.0 / kFps;
    if (pending < step) {
      // Nothing is due: sleep until the next step is (rounded up, so the
      // loop never spins through the last fraction of a millisecond).
      SDL_Delay(static_cast<Uint32>(std::ceil((step - pending) * 1000)));
      continue;
    }
    while (pending >= step) {
      pending -= step;
      bool last_one = pending < step;
      run.frame(past_dialogs(touch.next(), *run.text_input, *run.message_box), last_one);
    }
    if (!run.text_input->is_open()) SDL_StopTextInput();
  }
  remember_window_place(run);
  run.end();
  return 0;
}

}  // namespace

bool locate_game_files(const Options& options) {
  if (!options.content_dir.empty()) {
    if (!holds_content(options.content_dir)) {
      std::fprintf(stderr, "capeworks: --content-dir %s holds no game content (no release.txt)\n",
                   options.content_dir.c_str());
      return false;
    }
    set_content_dir(options.content_dir);
  } else {
    char* base = SDL_GetBasePath();
    const std::vector<std::string> candidates = content_dir_candidates(base ? base : program_dir());
    SDL_free(base);
    const std::string found = find_content_dir(candidates);
    if (found.empty()) {
      std::string places;
      for (const std::string& c : candidates) places += (places.empty() ? "" : " and ") + c;
      std::fprintf(stderr, "capeworks: the game's content was not found in %s; --content-dir DIR names its folder\n",
                   places.c_str());
      return false;
    }
    set_content_dir(found);
  }
  const std::string fonts = missing_fonts(system_fonts(), system_font_folders());
  if (!fonts.empty()) {
    std::fprintf(stderr, "capeworks: cannot start, %s\n", fonts.c_str());
    return false;
  }
  return true;
}

int run_app(const Options& options) {
  if (options.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(0) != 0) {
      std::fprintf(stderr, "capeworks: %s\n", SDL_GetError());
      return 1;
    }
  } else {
    // The back button arrives as a key instead of ending the app. Audio
    // starts later, on its own: the game runs without it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::fprintf(stderr, "capeworks: %s\n", SDL_GetError());
      return 1;
    }
  }
  TTF_Init();
  int code = 0;
  try {
    Run run;
    run.options = options;
    if (!setup(run)) code = 1;
    else code = options.headless ? run_headless(run) : run_window(run);
  } catch (const ContentError& e) {
    std::fprintf(stderr, "capeworks: content error: %s\n", e.what());
    code = 1;
  }
  TTF_Quit();
  SDL_Quit();
  return code;
}

}  // namespace cw
