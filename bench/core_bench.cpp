// The game core's heavy paths against the work they cannot avoid: the save
// against one plain write(2) of its bytes, the load against one plain
// read(2) and the cheapest split of its lines, and the replay of time away
// against the random draws it makes (bench_main.cpp prints the ratios).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "audio/audio_backends.h"
#include "audio/synth.h"
#include "base/content.h"
#include "base/ini.h"
#include "core/game.h"
#include "core/save_check.h"
#include "core/save_format.h"
#include "standins/standins.h"

namespace {

// The user-space instructions a stretch of code retires, by the processor's
// own counter (what callgrind counts as Ir); nothing where the system
// grants no counter.
class Instructions {
 public:
  Instructions() {
    perf_event_attr a{};
    a.type = PERF_TYPE_HARDWARE;
    a.size = sizeof a;
    a.config = PERF_COUNT_HW_INSTRUCTIONS;
    a.disabled = 1;
    a.exclude_kernel = 1;
    a.exclude_hv = 1;
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &a, 0, -1, -1, 0));
  }
  ~Instructions() {
    if (fd_ >= 0) close(fd_);
  }
  void start() {
    if (fd_ >= 0) ioctl(fd_, PERF_EVENT_IOC_ENABLE, 0);
  }
  void stop() {
    if (fd_ >= 0) ioctl(fd_, PERF_EVENT_IOC_DISABLE, 0);
  }
  // Per iteration, as the counter "instructions".
  void report(benchmark::State& state) const {
    long long n = 0;
    if (fd_ >= 0 && read(fd_, &n, sizeof n) == sizeof n && state.iterations() > 0)
      state.counters["instructions"] = double(n) / double(state.iterations());
  }

 private:
  int fd_ = -1;
};

// The clock stands still: nothing here assigns days, so the time away in the replays comes from
// temptotalseconds and not from this clock.
struct FixedClock : cw::Clock {
  double now() override { return days; }
  double days = 20809.375;
};

// The save folder: this process's own, emptied for every platform made, so
// that each benchmark starts a new agency. A folder shared with other runs,
// or the saves and backups left by an earlier benchmark, would have the
// game start from whichever agency was saved last.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "capeworks_core_bench.XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the bench's save folder");
    path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& empty() const {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(entry.path());
    return path_;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const BenchFolder& bench_folder() {
  static const BenchFolder folder;
  return folder;
}

// A headless platform: no canvas, a real folder for the save (empty at
// first), a seeded generator.
struct BenchPlatform {
  BenchPlatform() : storage(bench_folder().empty()) { sounds.load_folder(cw::content_dir() + "/sounds"); }
  static std::string folder() { return bench_folder().path(); }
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
  // The text is built anew in each run, but passing false each time leaves out the flush to disk
  // that save_game asks for on every tenth write.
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

// The save's limit: its bytes in one plain write(2), reaching the disk as
// the game's every save does (fsync); no text to make, no checksum, no copy
// renamed into place and no folder flushed after it.
void BM_SaveLimit(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  const std::string bytes = b.g->save_text();
  const std::string path = BenchPlatform::folder() + "/limit.ini";
  state.counters["bytes"] = double(bytes.size());
  for (auto _ : state) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(write(fd, bytes.data(), bytes.size()));
    fsync(fd);
    close(fd);
  }
}
BENCHMARK(BM_SaveLimit)->Unit(benchmark::kMicrosecond);

void BM_LoadGame(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  b.fake.storage.write(cw::kSaveFile, b.g->save_text(), false);
  for (auto _ : state) b.g->load_game();
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMicrosecond);

// The load's two halves: the file fetched from the folder alone, and the
// text already held read into the game.
void BM_LoadGameFetch(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  b.fake.storage.write(cw::kSaveFile, b.g->save_text(), false);
  for (auto _ : state) benchmark::DoNotOptimize(b.fake.storage.read(cw::kSaveFile)->size());
}
BENCHMARK(BM_LoadGameFetch)->Unit(benchmark::kMicrosecond);

void BM_LoadGameText(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  const std::string text = b.g->save_text();
  for (auto _ : state) b.g->load_game_text(text);
}
BENCHMARK(BM_LoadGameText)->Unit(benchmark::kMicrosecond);

// The load's limit: the file in one plain read(2) into a buffer ready for
// it, and the cheapest split of its lines (each line's start and length).
void BM_LoadLimit(benchmark::State& state) {
  Bench b(199);
  b.fill_everything();
  const std::string bytes = b.g->save_text();
  b.fake.storage.write(cw::kSaveFile, bytes, false);
  const std::string path = BenchPlatform::folder() + "/" + cw::kSaveFile;
  std::vector<char> buffer(bytes.size() + 1);
  std::vector<std::string_view> lines;
  lines.reserve(bytes.size() / 8);
  for (auto _ : state) {
    const int fd = open(path.c_str(), O_RDONLY);
    const ssize_t n = read(fd, buffer.data(), buffer.size());
    close(fd);
    lines.clear();
    const char* p = buffer.data();
    const char* const end = p + (n > 0 ? n : 0);
    while (p < end) {
      const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
      if (!nl) nl = end;
      lines.emplace_back(p, size_t(nl - p));
      p = nl + 1;
    }
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["lines"] = double(lines.size());
}
BENCHMARK(BM_LoadLimit)->Unit(benchmark::kMicrosecond);

// The replay of `seconds` away for `heroes` heroes, all deployed. Every
// run starts from the same state and the same seed, so each makes the same
// draws; the counter "draws" is what the matching BM_Draws run makes.
constexpr std::uint64_t kReplaySeed = 2026;

// The order matters: the cap is worked out from the number of heroes, so the text is loaded first,
// and the seed comes last so that no earlier draw can shift the sequence.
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
  Instructions counted;
  for (auto _ : state) {
    state.PauseTiming();
    set_up_replay(b, start, seconds);
    const std::uint64_t before = b.fake.random.draws();
    state.ResumeTiming();
    counted.start();
    b.g->gamestart_calculations();
    counted.stop();
    draws = b.fake.random.draws() - before;
  }
  state.counters["draws"] = double(draws);
  counted.report(state);
}

void draws_alone(benchmark::State& state, std::uint64_t n) {
  cw::Random random(kReplaySeed);
  Instructions counted;
  for (auto _ : state) {
    counted.start();
    double sum = 0;
    for (std::uint64_t i = 0; i < n; ++i) sum += random.real(0, 100);
    benchmark::DoNotOptimize(sum);
    counted.stop();
  }
  counted.report(state);
}

// Draw counts measured by the replays above (printed as their "draws").
std::uint64_t measured_draws(int heroes, double seconds) {
  Bench b(heroes);
  // save_text returns its own string, which lives until the call ends, so loading does not read
  // from fields it is changing.
  set_up_replay(b, b.g->save_text(), seconds);
  const std::uint64_t before = b.fake.random.draws();
  b.g->gamestart_calculations();
  return b.fake.random.draws() - before;
}

void BM_Replay29HeroesSixHours(benchmark::State& s) { replay(s, 29, 21600); }
void BM_Draws29HeroesSixHours(benchmark::State& s) {
  // The library may call this function several times while it settles the number of iterations;
  // the static keeps the measuring replay to one per process, outside the timed loop.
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

// Growth: the replay for 1, 10, 100 and 999 heroes from a minute to a
// year away, and the save, the start-up's reading of the save (check,
// tutorial flag and load) and a second of frames (60 steps, not drawn) for
// each number of heroes. The note of docs/performance.md gives each as a
// ratio to the smallest case.
void BM_GrowthReplay(benchmark::State& state) { replay(state, int(state.range(0)), double(state.range(1))); }
BENCHMARK(BM_GrowthReplay)
    ->ArgsProduct({{1, 10, 100, 999}, {60, 3600, 86400, 31557600}})
    ->Unit(benchmark::kMicrosecond);

void BM_GrowthSave(benchmark::State& state) {
  Bench b(int(state.range(0)));
  for (auto _ : state) b.g->save_game();
}
BENCHMARK(BM_GrowthSave)->Arg(1)->Arg(10)->Arg(100)->Arg(999)->Unit(benchmark::kMicrosecond);

void BM_GrowthStartupRead(benchmark::State& state) {
  Bench b(int(state.range(0)));
  const std::string text = b.g->save_text();
  for (auto _ : state) {
    cw::IniReader reader(text);
    double tutorial = 0;
    benchmark::DoNotOptimize(cw::save_damage(text, reader, &tutorial));
    b.g->load_game_text(text, reader);
  }
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_GrowthStartupRead)->Arg(1)->Arg(10)->Arg(100)->Arg(999)->Unit(benchmark::kMicrosecond);

void BM_GrowthSecondOfFrames(benchmark::State& state) {
  Bench b(int(state.range(0)));
  b.world.set_drawing(false);
  for (auto _ : state)
    for (int i = 0; i < cw::kFps; ++i) b.world.frame(cw::TouchFrame{});
}
BENCHMARK(BM_GrowthSecondOfFrames)->Arg(1)->Arg(10)->Arg(100)->Arg(999)->Unit(benchmark::kMicrosecond);

// A hundred years away with every boost and the cooldown running, no heroes.
void BM_RunDownHundredYears(benchmark::State& state) {
  Bench b(0);
  for (auto _ : state) {
    // Set again in every run, because the replay runs these down; the few assignments are timed
    // along with it.
    b.g->energycube = {1, 86400};
    b.g->atomicsphere = {1, 500.5};
    b.g->healthprism = {1, 3};
    b.g->assaultpyramid = {1, 86400};
    b.g->heroenergy = b.g->heroearning = b.g->herohealth = b.g->heropower = 2;
    b.g->rewardadtimer = 900;
    // That is 3155760000 seconds, more than a signed 32-bit int holds; 365.25 makes the whole
    // product a double.
    b.g->temptotalseconds = 100 * 365.25 * 86400;
    b.g->temptotalsecondscap = 0;
    b.g->gamestart_calculations();
    benchmark::DoNotOptimize(b.g->heroenergy);
  }
}
BENCHMARK(BM_RunDownHundredYears)->Unit(benchmark::kNanosecond);

}  // namespace
