// What the frame skip costs and saves on a still screen (the settings window
// over the Shop) on the headless software canvas: a frame drawn in full,
// a frame weighed and skipped, and the weighing alone (the digest of the
// draw list), which is all the skip adds to a frame that is drawn anyway.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/desktop/sdl_canvas.h"
#include "audio/audio_backends.h"
#include "base/content.h"
#include "core/game.h"
#include "engine/recording_canvas.h"
#include "standins/standins.h"
#include "ui/session.h"
#include "ui/widgets.h"

namespace {

struct FixedClock : cw::Clock {
  double now() override { return 20809.375; }
};

// A game on the settings window over the Shop, behind a held-back recorder.
struct StillScreen {
  StillScreen() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(0);
    TTF_Init();
    pictures.load_folder(cw::content_dir() + "/pictures");
    sounds.load_folder(cw::content_dir() + "/sounds");
    surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    canvas = std::make_unique<cw::SdlCanvas>(renderer, pictures);
    recorder = std::make_unique<cw::RecordingCanvas>(*canvas, cw::RecordingCanvas::Mode::HoldBack);
    journal.keep_lines(false);
    cw::Platform p{recorder.get(), &audio, &storage, &clock, &random, &life, &text_input, &message,
                   &cached, &zone, &social, &achievements, &notifications, &journal, &pictures};
    world = std::make_unique<cw::World>(p);
    world->spawn<cw::Game>()->tutorialcompleted = 1;
    world->set_enter_hook(cw::enter_screen);
    world->start(cw::shop_room);
    for (int i = 0; i < 120; ++i) frame();  // past the screen's entrance
    cw::open_window(*world, "settings");
    for (int i = 0; i < 10; ++i) frame();  // the window in place, the caches warm
  }
  ~StillScreen() {
    world.reset();
    recorder.reset();
    canvas.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
  }
  // One frame as the game loop runs it; returns whether it was presented.
  bool frame() {
    world->frame(cw::TouchFrame{});
    if (!recorder->finish_frame()) return false;
    canvas->begin_frame();
    recorder->play();
    return true;
  }

  cw::Pictures pictures;
  cw::SoundBank sounds;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<cw::SdlCanvas> canvas;
  std::unique_ptr<cw::RecordingCanvas> recorder;
  cw::Journal journal;
  FixedClock clock;
  cw::Random random{1};
  cw::MemoryStorage storage;
  cw::StandinLifeCycle life{cw::PlatformKind::Other, true};
  cw::StandinTextInput text_input{&journal};
  cw::StandinMessageBox message{&journal};
  cw::StandinVideo cached{"cachedvideo", &journal, false}, zone{"zonevideo", &journal, false};
  cw::StandinSocial social{&journal, true};
  cw::StandinAchievements achievements{&journal, false, true};
  cw::StandinNotifications notifications{&journal};
  cw::SimulatedAudio audio{sounds, [] { return 0.0; }};
  std::unique_ptr<cw::World> world;
};

void count(benchmark::State& state, const StillScreen& s, std::int64_t presented, std::int64_t frames) {
  state.counters["draw_list_ops"] = static_cast<double>(s.recorder->draw_list().size());
  state.counters["presented_share"] = frames ? static_cast<double>(presented) / static_cast<double>(frames) : 0;
}

// The baseline: every frame stepped, recorded, weighed, rendered.
void BM_StillScreenDrawnFrame(benchmark::State& state) {
  StillScreen s;
  s.recorder->set_skipping(false);
  std::int64_t presented = 0, frames = 0;
  for (auto _ : state) {
    presented += s.frame() ? 1 : 0;
    ++frames;
  }
  count(state, s, presented, frames);
}
BENCHMARK(BM_StillScreenDrawnFrame)->Unit(benchmark::kMicrosecond);

// With the skip: stepped, recorded and weighed, not rendered.
void BM_StillScreenSkippedFrame(benchmark::State& state) {
  StillScreen s;
  std::int64_t presented = 0, frames = 0;
  for (auto _ : state) {
    presented += s.frame() ? 1 : 0;
    ++frames;
  }
  count(state, s, presented, frames);
}
BENCHMARK(BM_StillScreenSkippedFrame)->Unit(benchmark::kMicrosecond);

// The decision alone: the digest of one frame's draw list.
void BM_StillScreenDigest(benchmark::State& state) {
  StillScreen s;
  for (auto _ : state) benchmark::DoNotOptimize(s.recorder->digest());
  count(state, s, 0, 0);
}
BENCHMARK(BM_StillScreenDigest)->Unit(benchmark::kMicrosecond);

}  // namespace
