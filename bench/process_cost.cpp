/*
 * Starts child processes and measures each one with wait4: RunProcess runs a program found on the
 * path, and RunChild runs a callback in a forked copy of this process. Both read the clock just
 * before the child starts and pass that time with the pid to Waited. Waited ends the whole
 * benchmark with status 1 on any failed or abnormal exit. Median takes the middle of a sorted
 * copy.
 */
#include "bench/process_cost.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

extern char** environ;

namespace velmora::bench {

Cost Waited(pid_t pid, std::chrono::steady_clock::time_point start, const char* what) {
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", what);
    std::exit(1);
  }
  // ru_maxrss is in kibibytes on Linux, so dividing by 1024 gives MiB.
  return {took.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

Cost RunProcess(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's stdout and stderr go to /dev/null, so its output is not part of the measurement.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  return Waited(pid, start, args[0].c_str());
}

Cost RunChild(const std::function<bool()>& work, const char* what) {
  // Flushes every stream first, so nothing buffered here is written a second time by the child.
  std::fflush(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    bool ok = false;
    try {
      ok = work();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    _exit(ok ? 0 : 1);
  }
  if (pid < 0) {
    std::fprintf(stderr, "cannot fork\n");
    std::exit(1);
  }
  return Waited(pid, start, what);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // Needs at least one value. With an even count it picks the upper of the two middle values:
  // sorted {1, 2, 4, 9} gives index 2, which is 4.
  return values[values.size() / 2];
}

}  // namespace velmora::bench
