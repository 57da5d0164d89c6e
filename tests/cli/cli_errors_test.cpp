// What velmora-cli prints when a command fails: every line after
// "velmora-cli COMMAND:", with the reason the core knows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "picture/bitmap32.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"
#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"

namespace velmora {
namespace {

// Commands run inside a fresh temporary directory, so relative names in the arguments resolve
// there.
class CliErrorsTest : public ::testing::Test {
 protected:
  RunResult Run(const std::string& args) { return RunCli(args, tmp_.path()); }
  std::string Path(const std::string& name) const { return tmp_.Path(name); }
  TempDir tmp_{"velmora_cli_errors_"};
};

TEST_F(CliErrorsTest, EveryLineNamesTheCommandAndTheReason) {
  {
    // The braces close the streams, flushing the files before the CLI reads them.
    std::ofstream(Path("notes.txt")) << "plain notes";
    // empty.thm has zero bytes, which gives an error distinct from "not a tar archive".
    std::ofstream(Path("empty.thm"));
    // The space in the name needs the quoting used in the xml-lines case, and the full name must
    // come back in the message.
    std::ofstream(Path("long notes.txt")) << std::string(2000, 'n');
  }
  // pictures.thm is an archive with no .xml member at all.
  WriteArchiveFile(Path("pictures.thm"), {{"a.png", "x"}});
  // The root element is never closed, so the XML is not well-formed.
  WriteArchiveFile(Path("broken.thm"), {{"Theme.xml", "<Sony_Ericsson_theme version=\"4.6\">"}});
  // Well-formed, but the root is not Sony_Ericsson_theme.
  WriteArchiveFile(Path("other.thm"), {{"Theme.xml", "<Other_theme version=\"4.6\"/>"}});
  const std::string png = PngBytes(240, 320);
  // bg.png loses its last 20 bytes, so the theme loads but the picture is reported as cut short.
  WriteArchiveFile(Path("cut-picture.thm"),
                   {{"Theme.xml",
                     "<Sony_Ericsson_theme version=\"4.6\"><Media_portrait_background_image "
                     "Source=\"bg.png\"/></Sony_Ericsson_theme>"},
                    {"bg.png", png.substr(0, png.size() - 20)}});
  // 1200x1600 matches neither the 240x320 portrait size nor the 320x240 landscape size.
  Bitmap32 big(1200, 1600);
  big.Fill(0xFF336699u);
  SavePNGToFile(big, Path("big.png"), false);
  // whole.jpg exists only to supply the bytes that cut.jpg halves.
  SaveJPEGToFile(Bitmap32(240, 320), Path("whole.jpg"));
  {
    const std::string jpeg = ReadFile(Path("whole.jpg"));
    std::ofstream(Path("cut.jpg"), std::ios::binary) << jpeg.substr(0, jpeg.size() / 2);
  }
  // t.thm is the valid theme the edit and preview cases start from.
  ASSERT_EQ(Run("new t.thm").status, 0);
  const struct {
    const char* args;
    int status;
    // A trailing '*' turns the check into a prefix match. It covers messages that hold system text
    // or the full usage text.
    const char* err;  // the whole of stderr, or with a trailing '*' its start
  } cases[] = {
      {"info notes.txt", 1, "velmora-cli info: Error in theme file notes.txt: not a tar archive\n"},
      {"render empty.thm portrait x.png", 1,
       "velmora-cli render: Error in theme file empty.thm: the file is empty\n"},
      {"xml-lines 'long notes.txt'", 1,
       "velmora-cli xml-lines: Error in theme file long notes.txt: not a tar archive\n"},
      {"info pictures.thm", 1,
       "velmora-cli info: No XML in the theme file pictures.thm: it holds no .xml file\n"},
      {"info broken.thm", 1,
       "velmora-cli info: Error in XML file broken.thm: Theme.xml is not well-formed XML\n"},
      {"info other.thm", 1,
       "velmora-cli info: Error in XML file other.thm: Theme.xml has no Sony_Ericsson_theme element\n"},
      {"check-image big.png portrait", 1,
       "velmora-cli check-image: ERROR! Image dimensions must be 240x320 pixels. The picture is "
       "1200x1600; --fit scales and crops it to fill the screen.\n"},
      {"check-image cut.jpg portrait", 1,
       "velmora-cli check-image: Invalid JPEG picture: the file is cut short\n"},
      {"edit t.thm u.thm --landscape big.png", 1,
       "velmora-cli edit: ERROR! Image dimensions must be 320x240 pixels. The picture is 1200x1600; --fit "
       "scales and crops it to fill the screen.\n"},
      {"info missing.thm", 1, "velmora-cli info: *"},
      // A refused picture leaves the theme loaded, as in the editor.
      {"info cut-picture.thm", 0, "velmora-cli info: bg.png: Invalid PNG picture: the file is cut short\n"},
      {"preview t.thm x.gif", 2, "velmora-cli preview: cannot tell the format of 'x.gif': *"},
      {"preview t.thm x.png --quality 50", 2,
       "velmora-cli preview: --quality applies to JPEG only\nvelmora-cli preview: Usage: velmora-cli preview "
       "*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status);
    const std::string want = c.err;
    // rfind(prefix, 0) == 0 holds only when r.err starts with the prefix.
    if (want.back() == '*')
      EXPECT_EQ(r.err.rfind(want.substr(0, want.size() - 1), 0), 0u) << r.err;
    else
      EXPECT_EQ(r.err, want);
    // The command is the first word of args. Every stderr line must start with "velmora-cli
    // COMMAND: ", including the usage lines after the preview error.
    const std::string command = std::string(c.args).substr(0, std::string(c.args).find(' '));
    for (const std::string& line : OutputLines(r.err))
      EXPECT_EQ(line.rfind("velmora-cli " + command + ": ", 0), 0u) << line;
  }
}

// The help text must describe the preview layout and how the output format is chosen.
TEST_F(CliErrorsTest, HelpSaysHowThePreviewIsLaidOut) {
  const RunResult r = Run("--help");
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("portrait and search side by side at the top, landscape below them"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("follows OUT's extension (.png, .jpg, .jpeg)"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace velmora
