#pragma once
// Whole-process measurements for the benchmarks that compare Velmora with
// other programs: wall time and peak resident memory of a child process.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace velmora::bench {

struct Cost {
  double seconds = 0;
  double mebibytes = 0;  // peak resident set
};

// Waits for pid, started at start, to end; exits the benchmark when it
// failed, naming what.
Cost Waited(pid_t pid, std::chrono::steady_clock::time_point start, const char* what);
// Runs args to its end with its output thrown away.
Cost RunProcess(const std::vector<std::string>& args);
// Runs work in a forked child of its own, so the child's peak is its own
// work's as long as this process stays small.
Cost RunChild(const std::function<bool()>& work, const char* what);
double Median(std::vector<double> values);

}  // namespace velmora::bench
