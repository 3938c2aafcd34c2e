// The benchmarks' main: Google Benchmark's own table, then each heavy path
// of the core beside the limit it is held to, as a ratio (the limits are
// the work no implementation can skip; see docs/performance.md).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A figure and the limit it is held to, and the ratio allowed.
struct Pair {
  const char* figure;
  const char* limit;
  double allowed;
};
constexpr Pair kPairs[] = {
    {"BM_LoadGame", "BM_LoadLimit", 3},
    {"BM_SaveGame", "BM_SaveLimit", 3},
    {"BM_Replay29HeroesSixHours", "BM_Draws29HeroesSixHours", 2},
    {"BM_Replay199HeroesOneHour", "BM_Draws199HeroesOneHour", 2},
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // With --benchmark_repetitions the median of the repetitions counts
      // (it comes after them); otherwise the one run.
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (!median && (r.run_type != Run::RT_Iteration || r.iterations == 0)) continue;
      Seen& s = seen_[r.run_name.str()];
      s.seconds = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
      auto it = r.counters.find("instructions");
      if (it != r.counters.end()) s.instructions = it->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %12s %12s %7s %7s %14s %14s %7s\n", "figure / its limit", "time us", "limit us", "ratio",
                "goal", "instructions", "limit", "ratio");
    for (const Pair& p : kPairs) {
      auto f = seen_.find(p.figure), l = seen_.find(p.limit);
      if (f == seen_.end() || l == seen_.end() || l->second.seconds <= 0) continue;
      const double ratio = f->second.seconds / l->second.seconds;
      std::printf("%-28s %12.1f %12.1f %6.2fx %6.0fx", p.figure, f->second.seconds * 1e6, l->second.seconds * 1e6,
                  ratio, p.allowed);
      if (f->second.instructions > 0 && l->second.instructions > 0)
        std::printf(" %14.0f %14.0f %6.2fx", f->second.instructions, l->second.instructions,
                    f->second.instructions / l->second.instructions);
      std::printf("%s\n", ratio <= p.allowed ? "" : "   over its goal");
    }
  }

 private:
  struct Seen {
    double seconds = 0, instructions = 0;
  };
  std::map<std::string, Seen> seen_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
