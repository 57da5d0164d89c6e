// Themes packed by GNU tar, bsdtar and Python's tarfile in each of their
// formats, with long names, links, a FIFO, a folder and a sparse file: they
// load, list, show their info and take a colour edit, and the edited theme
// lists every name and link target the input listed. A tool that is missing
// is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"

namespace velmora {
namespace {

// This is true when the shell's command -v finds the tool. Its output is discarded, and only the
// exit status counts.
bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Name and link target of every line of `tar -tvf`: what follows the mode,
// owner, size, date and time.
std::vector<std::string> NamesListed(const std::string& listing) {
  std::vector<std::string> names;
  for (const std::string& line : OutputLines(listing)) {
    std::size_t at = 0;
    for (int field = 0; field < 5; ++field) {
      at = line.find_first_not_of(' ', at);
      at = line.find(' ', at);
    }
    if (at != std::string::npos) names.push_back(line.substr(at + 1));
  }
  std::sort(names.begin(), names.end());
  return names;
}

const std::string kFlatLong = std::string(120, 'L') + ".png";  // needs a long-name record
const std::string kDeep = std::string(60, 'd') + "/" + std::string(90, 'f') + ".png";  // fits ustar's prefix
const std::string kFarTarget = std::string(110, 't') + ".png";  // needs a long-link record

class CliArchiveToolsTest : public ::testing::Test {
 protected:
  // Fills src with the description of a freshly made theme, so the XML is one velmora-cli accepts.
  // It then adds the kinds of entry the tools must carry: a symlink whose target needs a long-link
  // record, a near symlink, a FIFO, a hard link, the long names and a sparse file.
  void SetUp() override {
    ASSERT_EQ(RunCli("new t.thm", tmp_.path()).status, 0);
    // Member 0 of the new theme is taken as its description and is written out as Theme.xml below.
    const std::string description = ArchiveMembers(ReadFile(tmp_.Path("t.thm")))[0].data;
    const std::string src = tmp_.Path("src");
    ASSERT_EQ(RunShell("mkdir -p " + ShellQuote(src + "/" + std::string(60, 'd')) + " && cd " +
                           ShellQuote(src) + " && ln -s " + ShellQuote(kFarTarget) +
                           " far.png && ln -s pic.png near.png && mkfifo fifo",
                       tmp_.path())
                  .status,
              0);
    WriteFile(src + "/Theme.xml", description);
    WriteFile(src + "/pic.png", PngBytes(240, 320));
    // The hard link is made only after pic.png is written, so both names share that data.
    ASSERT_EQ(RunShell("cd " + ShellQuote(src) + " && ln pic.png hard.png", tmp_.path()).status, 0);
    WriteFile(src + "/" + kFlatLong, "long");
    WriteFile(src + "/" + kDeep, "deep");
    {
      // Mostly hole: tools that can store it sparse do.
      std::ofstream sparse(src + "/holes.bin", std::ios::binary);
      // Seeking 1 MiB in before the first write leaves that whole span unwritten.
      sparse.seekp(1 << 20);
      sparse << "end of the holes";
    }
  }

  // Builds the space-led, shell-quoted list of entries to pack. For ustar it leaves out the
  // 124-character flat name and the link whose 114-character target both exceed 100 characters.
  // The folder is named on its own because every maker packs without recursion.
  std::string Names(bool ustar) const {
    std::vector<std::string> names = {"Theme.xml",          "pic.png", "hard.png", "near.png", "fifo",
                                      std::string(60, 'd'), kDeep,     "holes.bin"};
    if (!ustar) {
      names.push_back(kFlatLong);
      names.push_back("far.png");
    }
    std::string out;
    for (const std::string& n : names) out += " " + ShellQuote(n);
    return out;
  }

  RunResult Cli(const std::string& args) { return RunCli(args, tmp_.path()); }

  TempDir tmp_{"velmora_cli_tools_"};
};

TEST_F(CliArchiveToolsTest, ThemesOfOtherToolsLoadEditAndKeepEveryEntry) {
  const std::string src = ShellQuote(tmp_.Path("src"));
  // This is an inline tarfile program: argv[1] picks the format, argv[2] is the archive, and each
  // later argument is added without recursing into folders.
  const std::string python =
      "python3 -c 'import sys, tarfile\n"
      "f = {\"gnu\": tarfile.GNU_FORMAT, \"pax\": tarfile.PAX_FORMAT, \"ustar\": tarfile.USTAR_FORMAT}\n"
      "with tarfile.open(sys.argv[2], \"w\", format=f[sys.argv[1]]) as t:\n"
      "    for n in sys.argv[3:]: t.add(n, recursive=False)' ";
  const struct {
    const char* tool;
    const char* format;
  } makers[] = {
      {"tar", "gnu"},      {"tar", "posix"},   {"tar", "ustar"},   {"bsdtar", "gnutar"}, {"bsdtar", "pax"},
      {"bsdtar", "ustar"}, {"python3", "gnu"}, {"python3", "pax"}, {"python3", "ustar"},
  };
  // GNU tar is needed even when only other makers are installed, because it lists every archive
  // before and after the edit.
  if (!HaveTool("tar")) GTEST_SKIP() << "GNU tar is needed to list the archives";
  int made = 0;
  for (const auto& m : makers) {
    const std::string tool = m.tool, format = m.format;
    if (!HaveTool(tool)) {
      std::printf("skipped: %s is not installed\n", m.tool);
      continue;
    }
    SCOPED_TRACE(tool + " " + format);
    const std::string in = tmp_.Path(tool + "-" + format + ".thm");
    const std::string out = tmp_.Path(tool + "-" + format + "-edited.thm");
    const std::string names = Names(format == "ustar");
    std::string command = "cd " + src + " && ";
    // GNU tar gets --sparse for the formats other than ustar. Its --no-recursion, bsdtar's -n and
    // tarfile's recursive=False each keep packing to the named entries.
    if (tool == "tar")
      command += "tar --format=" + format + (format == "ustar" ? "" : " --sparse") + " --no-recursion -cf ";
    else if (tool == "bsdtar")
      command += "bsdtar --format " + format + " -n -cf ";
    else
      command += python + format + " ";
    const RunResult packed = RunShell(command + ShellQuote(in) + names, tmp_.path());
    ASSERT_EQ(packed.status, 0) << packed.err;

    const RunResult list = Cli("list " + ShellQuote(in));
    EXPECT_EQ(list.status, 0) << list.err;
    // The deep file must be listed by its full joined path with its 4-byte size. No helper record
    // of the long-name formats may show up as an entry of its own.
    EXPECT_NE(list.out.find(kDeep + "\t4\t"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("PaxHeader"), std::string::npos) << list.out;
    EXPECT_EQ(list.out.find("@LongLink"), std::string::npos) << list.out;
    const RunResult info = Cli("info " + ShellQuote(in));
    EXPECT_EQ(info.status, 0) << info.err;
    // The description comes from a new theme, so info must open with version 4.6.
    EXPECT_EQ(info.out.rfind("version\t4.6\n", 0), 0u) << info.out;
    const RunResult edit =
        Cli("edit " + ShellQuote(in) + " " + ShellQuote(out) + " --color Media_line=123456");
    ASSERT_EQ(edit.status, 0) << edit.err;
    const RunResult edited = Cli("info " + ShellQuote(out));
    EXPECT_NE(edited.out.find("color\tMedia_line\t123456\n"), std::string::npos) << edited.out;

    const RunResult before = RunShell("tar -tvf " + ShellQuote(in), tmp_.path());
    const RunResult after = RunShell("tar -tvf " + ShellQuote(out), tmp_.path());
    ASSERT_EQ(before.status, 0) << before.err;
    EXPECT_EQ(after.status, 0) << after.err;
    const std::vector<std::string> listedBefore = NamesListed(before.out);
    // GNU tar must read back from the edited theme the same sorted names and link targets as from
    // the input, so the edit dropped or renamed no entry.
    EXPECT_EQ(NamesListed(after.out), listedBefore) << before.out << "\n---\n" << after.out;
    // At least eight names are required, so two listings that both parsed to nothing cannot pass
    // by being equal.
    EXPECT_GE(listedBefore.size(), 8u) << before.out;
    ++made;
  }
  // If no maker could run, the test is reported as skipped rather than passed.
  if (made == 0) GTEST_SKIP() << "no archive maker is installed";
}

}  // namespace
}  // namespace velmora
