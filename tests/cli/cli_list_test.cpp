/*
 * Checks velmora-cli list. One test writes a four-entry theme to a temporary path and compares the
 * exact listing; the other runs damaged tar fixtures and wrong argument counts. Each run goes
 * through List, which starts the CLI in its own scratch folder. Every case checks the exit status,
 * all of stdout and a part of stderr.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"

namespace velmora {
namespace {

std::string TempPath(const std::string& suffix) {
  // The process id keeps test processes running at the same time from sharing one path.
  return ::testing::TempDir() + "cli_list_" + std::to_string(::getpid()) + suffix;
}

RunResult List(const std::string& args) {
  const TempDir scratch("velmora_cli_list_");
  return RunCli("list " + args, scratch.path());
}

TEST(CliList, PrintsEntriesInSortOrder) {
  const std::string path = TempPath(".thm");
  WriteArchiveFile(path, {{"my+AF8-bg.png", std::string(1500, 'x')},
                          {"b_raw.png", ""},
                          {"Theme.xml", std::string(42, 'x')},
                          {"a+b.png", std::string(3, 'x')}});
  const RunResult r = List(path);
  std::remove(path.c_str());
  EXPECT_EQ(r.status, 0) << r.err;
  // Entries come out sorted by byte value, not in the order written, so uppercase Theme.xml
  // precedes a+b.png. Each line gives the name, the size in bytes and the encoding tag the CLI
  // reports.
  EXPECT_EQ(r.out,
            "Theme.xml\t42\tutf7\n"
            "a+b.png\t3\traw\n"
            "b_raw.png\t0\traw\n"
            "my+AF8-bg.png\t1500\tutf7\n");
  EXPECT_EQ(r.err, "");
}

TEST(CliList, FailuresAndUsage) {
  const std::string fixtures = std::string(VELMORA_FIXTURES) + "/tar/";
  const struct {
    std::string args;
    int status;
    std::string out;
    std::string errHas;
  } cases[] = {
      {fixtures + "truncated-data.tar", 1, "a.txt\t100\tutf7\n",
       "velmora-cli list: The theme file truncated-data.tar ends inside the file b.txt.\n"
       "velmora-cli list: That file could not be read and is missing from the theme.\n"},
      {fixtures + "huge-size.tar", 1, "", "The theme file huge-size.tar ends inside the file huge.bin.\n"},
      {fixtures + "zero-length.tar", 1, "",
       "velmora-cli list: Error in theme file zero-length.tar: the file is empty\n"},
      {fixtures + "no-such-file.thm", 1, "", "no-such-file.thm"},
      {"", 2, "", "Usage: velmora-cli list THEME.thm"},
      {"a.thm b.thm", 2, "", "Usage: velmora-cli list THEME.thm"},
  };
  for (const auto& c : cases) {
    const RunResult r = List(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_NE(r.err.find(c.errHas), std::string::npos) << c.args << ": " << r.err;
  }
}

}  // namespace
}  // namespace velmora
