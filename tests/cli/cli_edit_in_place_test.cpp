// `velmora-cli edit T T` replaces T only while it is the file it read: a
// theme another program saved or moved there meanwhile is left as it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The kernel's name for where a process waits, e.g. "anon_pipe_write".
std::string WaitChannel(pid_t pid) { return ReadFile("/proc/" + std::to_string(pid) + "/wchan"); }

// Whether this system tells where a waiting process waits: a child that
// sleeps must show more than "0".
bool WaitChannelsShown() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::sleep(5);
    ::_exit(0);
  }
  bool shown = false;
  for (int i = 0; i < 100 && !shown; ++i) {
    const std::string channel = WaitChannel(pid);
    shown = !channel.empty() && channel != "0";
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return shown;
}

class CliEditInPlaceTest : public ::testing::Test {
 protected:
  RunResult Cli(const std::string& args) { return RunCli(args, tmp_.path()); }

  // Runs `edit t.thm t.thm --fit --portrait small.png` with its errors going
  // to a pipe that is already full: the note that the picture was enlarged,
  // written once the theme is read and edited, holds the edit until the
  // pipe is read. `meanwhile` runs then. The exit status and what the edit
  // wrote to its error output.
  std::pair<int, std::string> EditHeldBeforeItsSave(const std::function<void()>& meanwhile) {
    int fds[2];
    if (::pipe(fds) != 0) return {-1, "no pipe"};
    const int flags = ::fcntl(fds[1], F_GETFL);
    ::fcntl(fds[1], F_SETFL, flags | O_NONBLOCK);
    const std::string filler(4096, 'f');
    std::size_t filled = 0;
    while (::write(fds[1], filler.data(), filler.size()) > 0) filled += filler.size();
    ::fcntl(fds[1], F_SETFL, flags);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(fds[1], 2);
      ::close(fds[0]);
      if (::chdir(tmp_.path().c_str()) == 0)
        ::execl(VELMORA_CLI, "velmora-cli", "edit", "t.thm", "t.thm", "--fit", "--portrait", "small.png",
                static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    bool held = false;
    for (int i = 0; i < 1000 && !held; ++i) {
      held = WaitChannel(pid).find("pipe_write") != std::string::npos;
      if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(held) << "the edit never waited on its error output";
    if (held) meanwhile();
    std::string err;
    char buffer[65536];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
      err.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err.substr(std::min(filled, err.size()))};
  }

  TempDir tmp_{"velmora_cli_in_place_"};
};

TEST_F(CliEditInPlaceTest, RefusesWhenItsInputChangedWhileItRan) {
  if (!WaitChannelsShown())
    GTEST_SKIP() << "this system does not show where a process waits (/proc/PID/wchan)";
  WriteFile(tmp_.Path("small.png"), PngBytes(60, 80));  // enlarged four times: a note
  const std::string path = tmp_.Path("t.thm");
  const struct {
    const char* what;
    void (*change)(const std::string& path);
  } changes[] = {
      {"another theme moved over it",
       [](const std::string& p) {
         fs::copy_file(p, p + ".other");
         fs::rename(p + ".other", p);
       }},
      {"saved over in place",
       [](const std::string& p) {
         fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(1));
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Cli("new t.thm").status, 0);
    std::string theirs;
    const auto [status, err] = EditHeldBeforeItsSave([&] {
      c.change(path);
      theirs = ReadFile(path);
    });
    EXPECT_EQ(status, 1) << err;
    EXPECT_NE(err.find("velmora-cli edit: Cannot replace file \"t.thm\". Another program changed it after it "
                       "was read; it was left as it is\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(ReadFile(path), theirs);
  }
  // Left alone, the same edit replaces the file.
  ASSERT_EQ(Cli("new t.thm").status, 0);
  const std::string before = ReadFile(path);
  const auto [status, err] = EditHeldBeforeItsSave([] {});
  EXPECT_EQ(status, 0) << err;
  EXPECT_NE(ReadFile(path), before);
}

}  // namespace
}  // namespace velmora
