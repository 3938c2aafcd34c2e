// A steady frame of the splash screen on the headless canvas, and the text
// rasterisations it costs: none once the text cache is warm.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include "app/desktop/sdl_canvas.h"
#include "audio/audio_backends.h"
#include "base/content.h"
#include "engine/recording_canvas.h"
#include "standins/standins.h"
#include "ui/session.h"

namespace {

struct Clock0 : cw::Clock {
  double now() override { return 20809.375; }
};

void BM_SplashFrame(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_Init(0);
  TTF_Init();
  {
    // The inner block ends the life of the canvas, the pictures and the world before TTF_Quit and
    // SDL_Quit run below.
    cw::Pictures pictures;
    pictures.load_folder(cw::content_dir() + "/pictures");
    cw::SoundBank sounds;
    sounds.load_folder(cw::content_dir() + "/sounds");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    cw::SdlCanvas canvas(renderer, pictures);
    cw::RecordingCanvas recorder(canvas);
    cw::Journal journal;
    journal.keep_lines(false);
    Clock0 clock;
    cw::Random random(1);
    cw::MemoryStorage storage;
    cw::StandinLifeCycle life(cw::PlatformKind::Other, true);
    cw::StandinTextInput text_input(&journal);
    cw::StandinMessageBox message(&journal);
    cw::StandinVideo cached("cachedvideo", &journal, false), zone("zonevideo", &journal, false);
    cw::StandinSocial social(&journal, true);
    cw::StandinAchievements achievements(&journal, false, true);
    cw::StandinNotifications notifications(&journal);
    cw::SimulatedAudio audio(sounds, [] { return 0.0; });
    cw::Platform p{&recorder, &audio, &storage, &clock, &random, &life, &text_input, &message, &cached, &zone,
                   &social, &achievements, &notifications, &journal, &pictures};
    // Declared after everything the platform points to, so it is destroyed before them.
    cw::World world(p);
    world.set_enter_hook(cw::enter_screen);
    world.start(cw::splash_screen);
    auto frame = [&] {
      // The result is ignored, so a frame that matches the one before is still run and timed in
      // full.
      recorder.finish_frame();
      canvas.begin_frame();
      world.frame(cw::TouchFrame{});
    };
    // These count towards the splash's 300 frames: 10 here and 240 timed make 250, so raising
    // either number must keep the sum below 300.
    for (int i = 0; i < 10; ++i) frame();  // warm the caches
    // Read after the warm-up, so its first-time rasterisations stay out of the figures: 12 new
    // ones over 240 timed frames would show as 0.05.
    std::uint64_t texts_before = canvas.text_rasterisations();
    std::uint64_t pictures_before = canvas.picture_rasterisations();
    std::int64_t frames = 0;
    for (auto _ : state) {
      frame();
      ++frames;
    }
    state.counters["text_rasterisations_per_frame"] =
        static_cast<double>(canvas.text_rasterisations() - texts_before) / static_cast<double>(frames);
    state.counters["picture_rasterisations_per_frame"] =
        static_cast<double>(canvas.picture_rasterisations() - pictures_before) / static_cast<double>(frames);
  }
  TTF_Quit();
  SDL_Quit();
}
// The splash moves on after five seconds (300 frames): stay within it.
BENCHMARK(BM_SplashFrame)->Unit(benchmark::kMicrosecond)->Iterations(240);

}  // namespace
