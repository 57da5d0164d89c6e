#pragma once
// Runs a piece of work in a forked child, so a crash, a hang or a runaway
// allocation shows up as a failed outcome instead of taking the test program
// down. The child reports a line of text through a pipe.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
// ASan reserves terabytes of address space up front; an address-space limit
// would only break it. Its own checks stand in for the limit there.
#define VELMORA_UNDER_ASAN 1
#else
#define VELMORA_UNDER_ASAN 0
#endif

namespace velmora::testing {

inline constexpr rlim_t kChildAddressSpace = rlim_t{1} << 30;  // 1 GiB

struct ChildOutcome {
  bool reported = false;  // the child wrote its line and exited normally
  bool timedOut = false;
  int signal = 0;    // the signal that ended the child, if any
  std::string text;  // what the child reported

  std::string Describe() const {
    if (timedOut) return "hung (killed after the time bound)";
    if (signal != 0) return std::string("died of signal ") + strsignal(signal);
    if (!reported) return "exited without reporting";
    return text;
  }
};

// work runs in the child under the address-space limit (unless memoryLimit is
// false or the build uses ASan); its result is the child's report.
inline ChildOutcome RunInChild(const std::function<std::string()>& work, int timeoutSeconds = 120,
                               bool memoryLimit = true) {
  ChildOutcome outcome;
  int fds[2];
  if (pipe(fds) != 0) return outcome;
  const pid_t pid = fork();
  if (pid < 0) return outcome;
  if (pid == 0) {
    close(fds[0]);
    if (memoryLimit && !VELMORA_UNDER_ASAN) {
      const rlimit limit{kChildAddressSpace, kChildAddressSpace};
      setrlimit(RLIMIT_AS, &limit);
    }
    std::string text;
    try {
      text = work();
    } catch (const std::exception& e) {
      text = std::string("exception: ") + e.what();
    } catch (...) {
      text = "exception of an unknown type";
    }
    text = "ok:" + text;
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    close(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::string received;
  bool open = true;
  const int stepMs = 100;
  for (int waited = 0; open && waited < timeoutSeconds * 1000;) {
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, stepMs);
    if (ready == 0) {
      waited += stepMs;
      continue;
    }
    if (ready < 0) continue;
    char buf[4096];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0)
      open = false;
    else
      received.append(buf, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (open) {
    kill(pid, SIGKILL);
    outcome.timedOut = true;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (outcome.timedOut) return outcome;
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && received.rfind("ok:", 0) == 0) {
    outcome.reported = true;
    outcome.text = received.substr(3);
  }
  return outcome;
}

}  // namespace velmora::testing
