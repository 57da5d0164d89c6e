// Every command that reads a theme, run over the same broken files: each
// says what is wrong in the same words, exits 1 for a theme it cannot take
// whole and then writes nothing. A path that is no theme file is refused at
// once, never waited on or read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class CliBrokenThemesTest : public ::testing::Test {
 protected:
  // Bounded, so that a command waiting on a FIFO fails instead of hanging.
  RunResult Run(const std::string& args) {
    return RunShell(
        "cd " + ShellQuote(tmp_.path()) + " && timeout 60 " + ShellQuote(VELMORA_CLI) + " " + args,
        tmp_.path());
  }
  std::string Path(const std::string& name) const { return tmp_.Path(name); }

  TempDir tmp_{"velmora_cli_broken_"};
};

std::string Description(const std::string& version = "4.7") {
  return "<Sony_Ericsson_theme version=\"" + version +
         "\"><Media_portrait_background_image Source=\"bg.png\"/></Sony_Ericsson_theme>";
}

// A message as velmora-cli prints it: each line after the command's name.
std::string Printed(const std::string& command, const std::string& message) {
  std::string printed;
  for (std::size_t at = 0; at < message.size();) {
    const std::size_t end = std::min(message.find('\r', at), message.size());
    printed += "velmora-cli " + command + ": " + message.substr(at, end - at) + "\n";
    at = end + 1;
  }
  return printed;
}

TEST_F(CliBrokenThemesTest, EveryCommandRefusesTheSameFilesInTheSameWords) {
  const std::string whole = ArchiveBytes({{"Theme.xml", Description()}, {"bg.png", PngBytes(240, 320)}});
  const std::size_t pictureHeader = whole.rfind("bg.png");
  WriteFile(Path("cut-header.thm"), whole.substr(0, pictureHeader + 52));
  WriteFile(Path("cut-data.thm"), whole.substr(0, pictureHeader + 512 + 100));
  WriteFile(Path("notes.thm"), "plain notes, no theme");
  WriteArchiveFile(Path("no-xml.thm"), {{"bg.png", PngBytes(240, 320)}});
  WriteArchiveFile(Path("old.thm"), {{"Theme.xml", Description("4.5")}, {"bg.png", PngBytes(240, 320)}});
  WriteArchiveFile(
      Path("huge-picture.thm"),
      {{"Theme.xml", Description()},
       {"bg.png", ReadFile(std::string(VELMORA_SOURCE_DIR) + "/tests/hostile/png-100000x100000.png")}});
  ASSERT_EQ(::mkfifo(Path("pipe.thm").c_str(), 0600), 0);
  fs::create_directory(Path("folder.thm"));
  WriteFile(Path("big.thm"), whole);
  fs::resize_file(Path("big.thm"), (std::uintmax_t{1} << 30) + 1);  // sparse

  const std::string cut =
      "ends inside the file bg.png.\rThat file could not be read and is missing from the theme.";
  const struct {
    const char* file;
    int status;           // of every command but list
    std::string message;  // its lines joined by \r; empty for none
    bool listed;          // list takes it: exit 0, no message
  } files[] = {
      {"cut-header.thm", 1, "The theme file cut-header.thm " + cut, false},
      {"cut-data.thm", 1, "The theme file cut-data.thm " + cut, false},
      {"notes.thm", 1, "Error in theme file notes.thm: not a tar archive", false},
      {"no-xml.thm", 1, "No XML in the theme file no-xml.thm: it holds no .xml file", true},
      {"old.thm", 1,
       "You're trying to load the theme version 4.5\rThe Velmora supports themes ver 4.6 and ver 4.7 only. ",
       true},
      // A refused picture leaves the theme loaded, as in the editor.
      {"huge-picture.thm", 0, "ERROR! Image dimensions must be 240x320 pixels. The picture is 100000x100000.",
       true},
      {"pipe.thm", 1, "Cannot open file \"pipe.thm\". It is a FIFO (named pipe), not a file", false},
      {"folder.thm", 1, "Cannot open file \"folder.thm\". It is a folder, not a file", false},
      {"/dev/null", 1, "Cannot open file \"/dev/null\". It is a device, not a file", false},
      {"big.thm", 1,
       "The theme file big.thm is too large: 1073741825 bytes, more than 1 GB.\rIt was not read.", false},
  };
  const struct {
    const char* name;
    const char* args;  // THEME stands for the file
    const char* output;
  } commands[] = {
      {"list", "THEME", nullptr},
      {"info", "THEME", nullptr},
      {"edit", "THEME out.thm --color Media_icon=112233", "out.thm"},
      {"xml-lines", "THEME out.txt", "out.txt"},
      {"render", "THEME portrait out.png", "out.png"},
      {"preview", "THEME out.png", "out.png"},
  };
  for (const auto& f : files) {
    for (const auto& c : commands) {
      SCOPED_TRACE(std::string(c.name) + " " + f.file);
      std::string args = c.args;
      args.replace(args.find("THEME"), 5, ShellQuote(f.file));
      const RunResult r = Run(std::string(c.name) + " " + args);
      const bool list = std::string(c.name) == "list";
      const int status = list && f.listed ? 0 : f.status;
      EXPECT_EQ(r.status, status);
      EXPECT_EQ(r.err, list && f.listed ? "" : Printed(c.name, f.message));
      if (c.output) {
        EXPECT_EQ(fs::exists(Path(c.output)), status == 0)
            << "the output is written exactly when all went well";
        fs::remove(Path(c.output));
      }
    }
  }
  EXPECT_TRUE(fs::is_fifo(Path("pipe.thm")));
}

TEST_F(CliBrokenThemesTest, EditThroughALinkWritesTheThemeItPointsTo) {
  fs::create_directory(Path("themes"));
  ASSERT_EQ(Run("new themes/Blue.thm").status, 0);
  fs::create_symlink("themes/Blue.thm", Path("Blue.thm"));
  const RunResult edit = Run("edit Blue.thm Blue.thm --color Media_icon=112233");
  ASSERT_EQ(edit.status, 0) << edit.err;
  EXPECT_TRUE(fs::is_symlink(Path("Blue.thm")));
  EXPECT_NE(Run("info themes/Blue.thm").out.find("color\tMedia_icon\t112233\n"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("themes")), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace velmora
