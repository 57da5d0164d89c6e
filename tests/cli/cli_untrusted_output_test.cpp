// What velmora-cli prints of a theme cannot drive the terminal, a file that
// is no tar archive is refused alike by every command, and output that cannot
// be written fails the command.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"

namespace velmora {
namespace {

class CliUntrustedTest : public ::testing::Test {
 protected:
  RunResult Run(const std::string& args) { return RunCli(args, tmp_.path()); }
  std::string Path(const std::string& name) const { return tmp_.Path(name); }
  TempDir tmp_{"velmora_cli_untrusted_"};
};

TEST_F(CliUntrustedTest, ControlCharactersFromAThemeArePrintedEscaped) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  const std::string description = ArchiveMembers(ReadFile(Path("t.thm")))[0].data;
  const std::string title = "\x1b]0;owned\x07.png";  // would retitle the terminal
  const std::string clear = "W\x1b[2J\x9b\xc2\x9b";  // clears it; raw and UTF-8 CSI
  WriteArchiveFile(Path("evil.thm"), {{"Theme.xml", description, clear}, {title, "x", clear}});
  const RunResult list = Run("list evil.thm");
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("\\033]0;owned\\007.png\t1\traw\n"), std::string::npos) << list.out;
  const RunResult info = Run("info evil.thm");
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("user\tW\\033[2J\\233\\302\\233\n"), std::string::npos) << info.out;
  // Messages name files of the theme too.
  const std::string cut = ArchiveBytes({{"Theme.xml", description, ""}, {title, std::string(2000, 'x'), ""}});
  WriteFile(Path("cut.thm"), cut.substr(0, cut.size() - 1536));
  const RunResult cutInfo = Run("info cut.thm");
  EXPECT_EQ(cutInfo.status, 1);
  EXPECT_NE(cutInfo.err.find("ends inside the file \\033]0;owned\\007.png."), std::string::npos)
      << cutInfo.err;
  for (const RunResult* r : {&list, &info, &cutInfo}) {
    EXPECT_EQ(r->out.find('\x1b'), std::string::npos);
    EXPECT_EQ(r->err.find('\x1b'), std::string::npos);
  }
}

// A name holding the four characters \033 prints unlike one holding ESC,
// and bytes that are no UTF-8 print as their codes, not as whatever the
// terminal makes of them.
TEST_F(CliUntrustedTest, EscapesAreUnambiguous) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  const std::string description = ArchiveMembers(ReadFile(Path("t.thm")))[0].data;
  WriteArchiveFile(Path("names.thm"), {{"Theme.xml", description, "back\\slash"},
                                       {"a\\033.png", "1", ""},
                                       {"a\x1b.png", "2", ""},
                                       {"caf\xE9.png", "3", ""},
                                       {"caf\xC3\xA9.png", "4", ""}});
  const RunResult list = Run("list names.thm");
  EXPECT_EQ(list.status, 0) << list.err;
  for (const char* line : {"a\\\\033.png\t1\traw\n", "a\\033.png\t1\traw\n", "caf\\351.png\t1\traw\n",
                           "caf\xC3\xA9.png\t1\traw\n"})
    EXPECT_NE(list.out.find(line), std::string::npos) << line << " in\n" << list.out;
  const RunResult info = Run("info names.thm");
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("user\tback\\\\slash\n"), std::string::npos) << info.out;
}

TEST_F(CliUntrustedTest, ListRefusesWhatIsNoTarArchiveAsInfoDoes) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  std::string random;
  for (int i = 0; i < 3000; ++i) random += static_cast<char>((i * 7919 + 13) >> 2);
  WriteFile(Path("random.thm"), random);
  WriteFile(Path("empty.thm"), "");
  ASSERT_EQ(RunShell("cd " + ShellQuote(tmp_.path()) + " && gzip -c t.thm > gzipped.thm", tmp_.path()).status,
            0);
  for (const char* file : {"random.thm", "empty.thm", "gzipped.thm"}) {
    const RunResult list = Run(std::string("list ") + file);
    const RunResult info = Run(std::string("info ") + file);
    EXPECT_EQ(list.status, 1) << file;
    EXPECT_EQ(list.out, "") << file;
    EXPECT_EQ(info.status, 1) << file;
    ASSERT_EQ(info.err.rfind("velmora-cli info: ", 0), 0u) << info.err;
    EXPECT_EQ(list.err, "velmora-cli list: " + info.err.substr(18)) << file;
  }
  // An archive of no files is an archive: nothing to list.
  WriteFile(Path("none.thm"), std::string(1024, '\0'));
  const RunResult none = Run("list none.thm");
  EXPECT_EQ(none.status, 0) << none.err;
  EXPECT_EQ(none.out, "");
}

TEST_F(CliUntrustedTest, WriteErrorOnStandardOutputFailsTheCommand) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  for (const char* args : {"info t.thm", "list t.thm", "xml-lines t.thm", "--version"}) {
    const RunResult r = RunShell(
        "cd " + ShellQuote(tmp_.path()) + " && (" + ShellQuote(VELMORA_CLI) + " " + args + " >/dev/full)",
        tmp_.path());
    EXPECT_EQ(r.status, 1) << args;
    EXPECT_NE(r.err.find("write error on standard output: No space left on device"), std::string::npos)
        << args << ": " << r.err;
  }
}

}  // namespace
}  // namespace velmora
