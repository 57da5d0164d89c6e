#pragma once
// The main of a benchmark program that prints ratios: runs the benchmarks,
// then prints one "label: X.XX" line per ratio of two benchmarks' times per
// iteration. Only ratios hold on these noisy machines.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace velmora::bench {

// Wall time, or CPU time where the machine is shared and what the code itself
// costs is the point.
enum class RatioTime { Real, Cpu };

struct Ratio {
  const char* label;
  const char* value;  // benchmark name
  const char* floor;  // benchmark name
};

// Keeps each benchmark's time per iteration for the ratio lines.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colour only on a terminal, so the ratio lines stay greppable in a pipe.
  explicit RatioReporter(RatioTime time)
      : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), time_(time) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && r.iterations > 0)
        seconds_[r.benchmark_name()] =
            time_ == RatioTime::Cpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
  }
  // Nothing when either benchmark did not run (filtered out or failed).
  void PrintRatio(const Ratio& ratio) const {
    const auto value = seconds_.find(ratio.value), floor = seconds_.find(ratio.floor);
    if (value == seconds_.end() || floor == seconds_.end()) return;
    if (value->second > 0 && floor->second > 0)
      std::printf("%s: %.2f\n", ratio.label, value->second / floor->second);
  }

 private:
  RatioTime time_;
  std::map<std::string, double> seconds_;
};

inline int RunAndPrintRatios(int argc, char** argv, std::initializer_list<Ratio> ratios,
                             RatioTime time = RatioTime::Real) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(time);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const Ratio& r : ratios) reporter.PrintRatio(r);
  benchmark::Shutdown();
  return 0;
}

}  // namespace velmora::bench
