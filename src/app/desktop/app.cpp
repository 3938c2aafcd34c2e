#include "app/desktop/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "app/desktop/save_copy_file.h"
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
  std::string presenting;  // which renderer draws and why, for --stats
  // The window's software renderer, drawing into the window's framebuffer:
  // the frames are drawn in part and only what changed is presented.
  bool presents_in_part = false;
  std::chrono::steady_clock::time_point t0;  // the window's clock starts here
  double world_seconds = 0;  // the moment the last step was due, from t0
  std::int64_t sleeps = 0;   // the frame loop's sleeps past the next step
  double slept = 0;          // and their seconds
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
    const bool shown = step_frame(touch, draw, *canvas, [this] { present(); });
    stats.stepped();
    if (draw) stats.drawn(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), shown);
  }

  // Shows the frame just drawn: only the boxes it changed when the window's
  // framebuffer is drawn in part (nothing, when nothing changed).
  void present() {
    const Damage damage = canvas->end_frame();
    if (!window || options.headless) return;
    if (!presents_in_part) {
      SDL_RenderPresent(renderer);
      return;
    }
    if (damage.none()) return;
    int failed;
    if (damage.full) {
      failed = SDL_UpdateWindowSurface(window);
    } else {
      rects.clear();
      for (const PixelBox& b : damage.boxes) rects.push_back(SDL_Rect{b.left, b.top, b.right - b.left, b.bottom - b.top});
      failed = SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    }
    // The framebuffer went with a new size before the renderer took the
    // new one: the next frame draws and presents everything.
    if (failed) redraw();
  }
  std::vector<SDL_Rect> rects;

  // The next frame is drawn and presented whole.
  void redraw() {
    recorder->force_redraw();
    canvas->redraw_all();
  }

  void end() {
    game_end(*world);
    if (!options.stats) return;
    std::printf("capeworks: %s\ncapeworks: %s\n", presenting.c_str(), stats.report().c_str());
    if (canvas->partial()) {
      const SdlCanvas::Counts& c = canvas->counts();
      std::printf("capeworks: drawn in part %llu, whole %llu, nothing to draw %llu; %.1f Mpixels painted\n",
                  static_cast<unsigned long long>(c.part), static_cast<unsigned long long>(c.whole),
                  static_cast<unsigned long long>(c.none), static_cast<double>(c.pixels) / 1e6);
    }
    if (!options.headless) std::printf("capeworks: slept %lld times between changes, %.1f s in all\n",
                                       static_cast<long long>(sleeps), slept);
  }
};

class HeadlessHost : public RunScriptHost<Run> {
 public:
  using RunScriptHost::RunScriptHost;
  bool screenshot(const std::string& path) override {
    if (run_.window) {
      // The accelerated headless canvas: read back what was last drawn.
      SDL_Texture* target = SDL_GetRenderTarget(run_.renderer);
      SDL_SetRenderTarget(run_.renderer, nullptr);
      const bool read = SDL_RenderReadPixels(run_.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                             run_.headless_surface->pixels, run_.headless_surface->pitch) == 0;
      SDL_SetRenderTarget(run_.renderer, target);
      if (!read) return false;
    }
    return IMG_SavePNG(run_.headless_surface, path.c_str()) == 0;
  }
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

// The name OpenGL gives its rasteriser behind `renderer`, or "" when the
// renderer is not OpenGL.
std::string gl_rasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).substr(0, 6) != "opengl") return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// Why OpenGL here can only be a software one, without asking it (asking
// loads the whole rasteriser): Mesa told so, or no graphics device at all.
// "" when only OpenGL itself can tell.
std::string no_gpu_reason() {
  if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE"))
    if (*forced && std::string_view(forced) != "0" && std::string_view(forced) != "false")
      return "LIBGL_ALWAYS_SOFTWARE is set";
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  if (!std::filesystem::exists("/dev/dri", ec) && !std::filesystem::exists("/dev/nvidiactl", ec))
    return "the machine has no graphics device";
#endif
  return "";
}

// SDL's software renderer, drawing straight into the window's own
// framebuffer (with framebuffer acceleration off SDL puts no OpenGL texture
// between the two): on a machine without a GPU the cheapest present there is.
SDL_Renderer* software_window_renderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software")
      return SDL_CreateRenderer(window, i, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  return nullptr;
}

// The window's renderer as `choice` asks: by default the accelerated one
// unless OpenGL is a software rasteriser or missing, then the software
// renderer. `presenting` says which and why.
SDL_Renderer* window_renderer(SDL_Window* window, RendererChoice choice, std::string& presenting) {
  std::string why;
  if (choice == RendererChoice::Software) why = "--renderer software";
  else if (choice == RendererChoice::Auto) why = no_gpu_reason();
  if (why.empty()) {
    // With vsync a present waits for the display: never more frames than it shows.
    SDL_Renderer* r =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (r) {
      const std::string gl = gl_rasteriser(r);
      if (choice == RendererChoice::Accelerated || !draws_in_software(gl)) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(r, &info);
        presenting = std::string("accelerated renderer ") + info.name + (gl.empty() ? "" : " on " + gl);
        return r;
      }
      SDL_DestroyRenderer(r);
      why = "OpenGL here is " + gl + ", a software rasteriser";
    } else {
      why = std::string("no accelerated renderer: ") + SDL_GetError();
    }
  }
  SDL_Renderer* r = software_window_renderer(window);
  if (r) presenting = "software renderer into the window's framebuffer (" + why + ")";
  return r;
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
  // In a window a step reads the moment it was due, whenever it runs
  // (steps missed while the loop slept run at once on waking). A drawing
  // that reads the clock may change with every frame.
  run.t0 = std::chrono::steady_clock::now();
  Run* r = &run;
  run.make_clock(o.headless, [r] {
    if (r->world && r->world->drawing_now()) r->world->note_drawn_change(r->world->frame_number() + 1);
    return r->world_seconds;
  });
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
    if (o.renderer == RendererChoice::Accelerated) {
      // OpenGL without a display (SDL's offscreen driver): the accelerated
      // path's pixels, to hold against the software renderer's.
      run.window = SDL_CreateWindow("Capeworks", 0, 0, kCanvasWidth, kCanvasHeight, SDL_WINDOW_HIDDEN);
      if (run.window) run.renderer = SDL_CreateRenderer(run.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
      if (run.renderer) {
        const std::string gl = gl_rasteriser(run.renderer);
        run.presenting = "accelerated headless renderer" + (gl.empty() ? std::string() : " on " + gl);
      }
    } else {
      run.renderer = SDL_CreateSoftwareRenderer(run.headless_surface);
      run.presenting = "software headless renderer";
    }
    if (!run.renderer) {
      std::fprintf(stderr, "capeworks: cannot make the headless canvas: %s\n", SDL_GetError());
      return false;
    }
    RunClock* clock = run.clock.get();
    run.audio_backend = std::make_unique<SimulatedAudio>(run.sounds, [clock] { return clock->seconds(); });
  } else {
    if (!open_game_window(run)) return false;
    SDL_SetWindowMinimumSize(run.window, kMinWindowWidth, kMinWindowHeight);
    run.renderer = window_renderer(run.window, o.renderer, run.presenting);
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
  // SDL's software renderer keeps the pixels of the window's framebuffer
  // (or the headless surface) from one frame to the next: a frame is drawn
  // only where it changed. With the frame skip off every frame is drawn and
  // presented whole, as the comparisons and measurements want.
  SDL_RendererInfo info;
  const bool software = SDL_GetRendererInfo(run.renderer, &info) == 0 && std::string_view(info.name) == "software";
  run.canvas->set_partial(software && o.frame_skip);
  run.presents_in_part = run.canvas->partial() && !o.headless;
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
  const auto seconds_now = [&run] { return std::chrono::duration<double>(clock::now() - run.t0).count(); };
  const double step = 1.0 / kFps;
  // Further behind than this (a stalled process), the steps between are
  // dropped; a planned sleep is never that long.
  constexpr double kMostBehind = 1.25;
  // A still screen wakes at least once a second.
  constexpr std::int64_t kLongestSleep = kFps;
  double next_due = seconds_now() + step;  // when the next step is due
  double last = seconds_now();
  bool away = false;
  TouchState touch;
  double tx = 0, ty = 0;
  std::int64_t woke_for = -1;  // the frame a sleep waited for
  bool still = false;          // the last drawn frame changed nothing, or only what was foreseen
  auto* audio = dynamic_cast<SdlAudio*>(run.audio_backend.get());
  while (!run.quit) {
    // The steps due by now, the touch as it stands; only the last is drawn.
    double now = seconds_now();
    if (audio) audio->update(now - last);
    last = now;
    if (!away) {
      if (now - next_due > kMostBehind) next_due = now - kMostBehind;
      while (now >= next_due) {
        run.world_seconds = next_due;
        next_due += step;
        const bool last_one = now < next_due;
        const std::int64_t number = run.world->frame_number();
        const std::int64_t presented = run.stats.presented_frames();
        run.frame(past_dialogs(touch.next(), *run.text_input, *run.message_box), last_one);
        if (last_one) still = run.stats.presented_frames() == presented || number == woke_for;
      }
    }
    if (!run.text_input->is_open()) SDL_StopTextInput();

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // Whatever happened (a touch, a key, an uncovered window), the next
      // step is drawn before the loop sleeps again.
      still = false;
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
            run.redraw();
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
          run.redraw();
          break;
        case SDL_RENDER_TARGETS_RESET:
          run.canvas->targets_lost();
          run.redraw();
          break;
        case SDL_RENDER_DEVICE_RESET:
          run.canvas->device_lost();
          run.redraw();
          break;
        default: break;
      }
    }
    if (run.text_input->is_open()) SDL_StartTextInput();
    if (away) {
      // Nothing runs while away: wait for the return (or a quarter second).
      SDL_WaitEventTimeout(nullptr, 250);
      next_due = seconds_now() + step;
      continue;
    }
    // Till the next step; on a still screen with no touch down, till the
    // next frame that may look different, or input. The steps in between
    // run on waking, each at the moment it was due.
    double wake = next_due;
    if (still && !touch.down && !touch.began && !touch.ended && !run.text_input->is_open()) {
      const std::int64_t next = run.world->frame_number();
      const std::int64_t change = std::min(run.world->next_change_frame(), next + kLongestSleep);
      wake = next_due + static_cast<double>(change - next) * step;
      woke_for = change;
    }
    now = seconds_now();
    if (wake > now) {
      // Rounded up, so the loop never spins through the last fraction of a
      // millisecond.
      const auto ms = static_cast<Uint32>(std::ceil((wake - now) * 1000));
      if (wake > next_due) {
        ++run.sleeps;
        run.slept += wake - now;
        SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
      } else {
        SDL_Delay(ms);
      }
    }
  }
  remember_window_place(run);
  run.end();
  return 0;
}

}  // namespace

// Mesa's llvmpipe, softpipe and swrast, and the stand-ins other systems
// offer without a driver.
bool draws_in_software(std::string gl) {
  for (char& c : gl) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic", "basic render"})
    if (gl.find(name) != std::string::npos) return true;
  return false;
}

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
    const bool gl = options.renderer == RendererChoice::Accelerated;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, gl ? "offscreen" : "dummy");
    if (SDL_Init(gl ? SDL_INIT_VIDEO : 0) != 0) {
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
