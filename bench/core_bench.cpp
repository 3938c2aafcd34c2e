// The game core's heavy paths against the work they cannot avoid: the save
// against one plain write of its bytes, the load against one plain read,
// and the replay of time away against the random draws it makes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game.h"
#include "core/save_check.h"
#include "core/save_format.h"
#include "audio/audio_backends.h"
#include "base/content.h"
#include "standins/standins.h"
#include "audio/synth.h"

namespace {

struct FixedClock : cw::Clock {
  double now() override { return days; }
  double days = 20809.375;
};

// A headless platform: no canvas, a real folder for the save, a seeded
// generator.
struct BenchPlatform {
  BenchPlatform() : storage(folder()) { sounds.load_folder(cw::content_dir() + "/sounds"); }
  static std::string folder() {
    auto dir = std::filesystem::temp_directory_path() / "capeworks_core_bench";
    std::filesystem::create_directories(dir);
    return dir.string();
  }
  cw::Platform platform() {
    cw::Platform p;
    p.audio = &audio;
    p.storage = &storage;
    p.clock = &clock;
    p.random = &random;
    p.life = &life;
    p.text_input = &text_input;
    p.message_box = &message;
    p.cached_video = &cached;
    p.zone_video = &zone;
    p.social = &social;
    p.achievements = &achievements;
    p.notifications = &notifications;
    p.journal = &journal;
    p.pictures = &pictures;
    return p;
  }
  cw::Journal journal;
  cw::Pictures pictures;
  cw::SoundBank sounds;
  FixedClock clock;
  cw::Random random{2026};
  cw::FolderStorage storage;
  cw::StandinLifeCycle life{cw::PlatformKind::Other, false};
  cw::StandinTextInput text_input{&journal};
  cw::StandinMessageBox message{&journal};
  cw::StandinVideo cached{"cachedvideo", &journal, false}, zone{"zonevideo", &journal, false};
  cw::StandinSocial social{&journal, false};
  cw::StandinAchievements achievements{&journal, false, false};
  cw::StandinNotifications notifications{&journal};
  cw::SimulatedAudio audio{sounds, [] { return 0.0; }};
};

struct Bench {
  explicit Bench(int heroes) : world(fake.platform()) {
    fake.journal.keep_lines(false);
    fake.storage.remove(cw::kSaveFile);
    g = world.spawn<cw::Game>();
    world.start(cw::control_room);
    g->tutorialcompleted = 1;
    for (int i = 0; i < heroes; ++i) {
      g->tempheroname = "Hero #" + std::to_string(i);
      g->tempdefaultheroname = "Roach";
      g->tempheroclass = "D";
      g->tempherohealth = 60 + i % 50;
      g->tempheroenergy = 40 + i % 30;
      g->tempheropower = 20 + (i * 37) % 180;
      g->tempheropastjob = "Hobo";
      g->add_pending_hero();
      cw::HeroRecord& h = g->hero[g->hero.size() - 2];
      h.status = h.assignment = cw::kZoneNames[size_t(i % cw::kZones)];
      h.deedcountdown = 1 + i % 60;
      g->zoneheronumber[size_t(i % cw::kZones)] += 1;
    }
  }
  // Every zone's feed full, every material found, every hero discovered.
  void fill_everything() {
    for (int z = 0; z < cw::kZones; ++z)
      while (g->zonedialogue[size_t(z)].size() < 60) g->dialogue_line(z);
    for (auto& m : g->materialgrid) m.found = 1, m.amount = 37;
    for (auto& r : g->herocombinationgrid) r.discovered = 1;
  }
  BenchPlatform fake;
  cw::World world;
  cw::Game* g = nullptr;
};

void BM_SaveGame(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  for (auto _ : state) b.g->save_game();
  state.counters["bytes"] = double(b.g->save_text().size());
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.g->save_text().size()));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

void BM_SaveTextAndWrite(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  for (auto _ : state) b.fake.storage.write(cw::kSaveFile, b.g->save_text(), false);
}
BENCHMARK(BM_SaveTextAndWrite)->Unit(benchmark::kMicrosecond);

// The text alone, and the checksum line's share of it.
void BM_SaveText(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  for (auto _ : state) benchmark::DoNotOptimize(b.g->save_text());
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond);

void BM_SaveChecksum(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  const std::string bytes = b.g->save_text();
  for (auto _ : state) benchmark::DoNotOptimize(cw::save_checksum(bytes));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_SaveChecksum)->Unit(benchmark::kMicrosecond);

void BM_SaveRawWrite(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  const std::string bytes = b.g->save_text();
  state.counters["bytes"] = double(bytes.size());
  // As save_game writes: every tenth write also reaches the disk.
  std::uint64_t writes = 0;
  for (auto _ : state) b.fake.storage.write(cw::kSaveFile, bytes, ++writes % 10 == 0);
}
BENCHMARK(BM_SaveRawWrite)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  b.fake.storage.write(cw::kSaveFile, b.g->save_text(), false);
  for (auto _ : state) b.g->load_game();
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

void BM_LoadRawRead(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  b.fake.storage.write(cw::kSaveFile, b.g->save_text(), false);
  for (auto _ : state) benchmark::DoNotOptimize(b.fake.storage.read(cw::kSaveFile));
}
BENCHMARK(BM_LoadRawRead)->Unit(benchmark::kMicrosecond);

// The replay of `seconds` away for `heroes` heroes, all deployed. Every
// run starts from the same state and the same seed, so each makes the same
// draws; the counter "draws" is what the matching BM_Draws run makes.
constexpr std::uint64_t kReplaySeed = 2026;

void set_up_replay(Bench& b, const std::string& start, double seconds) {
  b.g->load_text(start);
  b.g->temptotalseconds = seconds;
  b.g->temptotalsecondscap = std::min(seconds, cw::replay_cap(b.g->hero.size()));
  b.fake.random.seed(kReplaySeed);
}

void replay(benchmark::State& state, int heroes, double seconds) {
  Bench b(heroes);
  const std::string start = b.g->save_text();
  std::uint64_t draws = 0;
  for (auto _ : state) {
    state.PauseTiming();
    set_up_replay(b, start, seconds);
    const std::uint64_t before = b.fake.random.draws();
    state.ResumeTiming();
    b.g->gamestart_calculations();
    draws = b.fake.random.draws() - before;
  }
  state.counters["draws"] = double(draws);
}

void draws_alone(benchmark::State& state, std::uint64_t n) {
  cw::Random random(kReplaySeed);
  for (auto _ : state) {
    double sum = 0;
    for (std::uint64_t i = 0; i < n; ++i) sum += random.real(0, 100);
    benchmark::DoNotOptimize(sum);
  }
}

// Draw counts measured by the replays above (printed as their "draws").
std::uint64_t measured_draws(int heroes, double seconds) {
  Bench b(heroes);
  set_up_replay(b, b.g->save_text(), seconds);
  const std::uint64_t before = b.fake.random.draws();
  b.g->gamestart_calculations();
  return b.fake.random.draws() - before;
}

void BM_Replay29HeroesSixHours(benchmark::State& s) { replay(s, 29, 21600); }
void BM_Draws29HeroesSixHours(benchmark::State& s) {
  static const std::uint64_t n = measured_draws(29, 21600);
  draws_alone(s, n);
}
void BM_Replay199HeroesOneHour(benchmark::State& s) { replay(s, 199, 3600); }
void BM_Draws199HeroesOneHour(benchmark::State& s) {
  static const std::uint64_t n = measured_draws(199, 3600);
  draws_alone(s, n);
}
BENCHMARK(BM_Replay29HeroesSixHours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Draws29HeroesSixHours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Replay199HeroesOneHour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Draws199HeroesOneHour)->Unit(benchmark::kMicrosecond);

// A hundred years away with every boost and the cooldown running, no heroes.
void BM_RunDownHundredYears(benchmark::State& state) {
  Bench b(0);
  for (auto _ : state) {
    b.g->energycube = {1, 86400};
    b.g->atomicsphere = {1, 500.5};
    b.g->healthprism = {1, 3};
    b.g->assaultpyramid = {1, 86400};
    b.g->heroenergy = b.g->heroearning = b.g->herohealth = b.g->heropower = 2;
    b.g->rewardadtimer = 900;
    b.g->temptotalseconds = 100 * 365.25 * 86400;
    b.g->temptotalsecondscap = 0;
    b.g->gamestart_calculations();
    benchmark::DoNotOptimize(b.g->heroenergy);
  }
}
BENCHMARK(BM_RunDownHundredYears)->Unit(benchmark::kNanosecond);

}  // namespace
