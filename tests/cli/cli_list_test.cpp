#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "theme/stream.h"
#include "theme/tar_writer.h"

namespace velmora {
namespace {

struct CliResult {
  int status = -1;
  std::string out, err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::string TempPath(const std::string& suffix) {
  return ::testing::TempDir() + "cli_list_" + std::to_string(::getpid()) + suffix;
}

CliResult List(const std::string& args) {
  const std::string out = TempPath(".out"), err = TempPath(".err");
  const int raw = std::system((std::string(VELMORA_CLI) + " list " + args + " >" + out + " 2>" + err).c_str());
  CliResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = ReadFile(out);
  r.err = ReadFile(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return r;
}

TEST(CliList, PrintsEntriesInSortOrder) {
  const std::string path = TempPath(".thm");
  {
    TFileStream f(path, TFileStream::Mode::Create);
    TTarWriter w(f);
    for (const auto& [name, size] : {std::pair<std::string, int>{"my+AF8-bg.png", 1500}, {"b_raw.png", 0},
                                     {"Theme.xml", 42}, {"a+b.png", 3}}) {
      TMemoryStream d(std::string(static_cast<std::size_t>(size), 'x').data(), static_cast<std::size_t>(size));
      w.AddEntryFromStream(d, name, 0);
    }
  }
  const CliResult r = List(path);
  std::remove(path.c_str());
  EXPECT_EQ(r.status, 0) << r.err;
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
      {fixtures + "truncated-data.tar", 1, "a.txt\t100\tutf7\n", "Error in theme file truncated-data.tar\n"},
      {fixtures + "huge-size.tar", 1, "", "Error in theme file huge-size.tar\n"},
      {fixtures + "zero-length.tar", 0, "", ""},
      {fixtures + "no-such-file.thm", 1, "", "no-such-file.thm"},
      {"", 2, "", "Usage: velmora-cli list THEME.thm"},
      {"a.thm b.thm", 2, "", "Usage: velmora-cli list THEME.thm"},
  };
  for (const auto& c : cases) {
    const CliResult r = List(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_NE(r.err.find(c.errHas), std::string::npos) << c.args << ": " << r.err;
  }
}

}  // namespace
}  // namespace velmora
