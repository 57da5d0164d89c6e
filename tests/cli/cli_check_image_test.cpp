/*
 * Runs velmora-cli check-image in a temporary folder. A PNG of the right size is described on
 * stdout with exit status 0. A wrong size, an unknown or cut file, a missing file and an
 * EXIF-turned photo each exit 1 with the reason on stderr and nothing on stdout. Bad arguments
 * exit 2 with the usage line. Picture writes flat grey PNGs into the folder the command runs in,
 * so files can be named bare or by full path.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/stream.h"
#include "picture/bitmap32.h"
#include "picture/image_file_info.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"
#include "tests/support/exif_jpeg.h"
#include "tests/support/files.h"
#include "tests/support/run_shell.h"

namespace velmora {
namespace {

class CheckImageCli : public ::testing::Test {
 protected:
  // Each call runs with dir_ as the working folder, so a bare name such as photo.jpg resolves
  // there.
  RunResult Cli(const std::string& args) {
    return RunCli(std::string("check-image ").append(args), dir_.path());
  }

  // This returns the full path, and callers quote it themselves before passing it to Cli.
  std::string Picture(const std::string& name, int w, int h) {
    Bitmap32 b(w, h);
    b.Fill(0xFF808080u);
    const std::string path = dir_.Path(name);
    SavePNGToFile(b, path, false);
    return path;
  }

  TempDir dir_{"velmora-check-image-"};
};

TEST_F(CheckImageCli, DescribesAPictureThatFits) {
  const std::string path = Picture("back.png", 240, 320);
  const RunResult r = Cli("'" + path + "' portrait");
  EXPECT_EQ(r.status, 0) << r.err;
  // Only the frame around the size figure is checked: the name, the format and the dimensions at
  // the start, and the kb unit at the end.
  EXPECT_EQ(r.out.rfind("back.png (PNG, 240x320, ", 0), 0u) << r.out;
  EXPECT_EQ(r.out.substr(r.out.size() - 5), " kb)\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CheckImageCli, RefusalsAndFaultsExitWithOne) {
  const std::string portrait = Picture("back.png", 240, 320);
  {
    // two.bin holds only two bytes and is expected to be refused as an unsupported format. cut.png
    // keeps only the first 60 bytes of a valid PNG.
    std::ofstream(dir_.Path("two.bin")) << "GI";
    std::ofstream(dir_.Path("cut.png")) << ReadFile(portrait).substr(0, 60);
  }
  const struct {
    std::string args;
    std::string err;
  } cases[] = {
      {"'" + portrait + "' landscape",
       "velmora-cli check-image: ERROR! Image dimensions must be 320x240 pixels. The picture is 240x320; "
       "--fit "
       "scales and crops it to fill the screen.\n"},
      // Built by appending: g++ 12 warns falsely (-Wrestrict) on "'" + string.
      {ShellQuote(dir_.Path("two.bin")).append(" portrait"),
       "velmora-cli check-image: ERROR. The file format is not supported: two.bin\n"},
      {ShellQuote(dir_.Path("cut.png")).append(" portrait"), "velmora-cli check-image: Invalid PNG picture"},
      {ShellQuote(dir_.Path("none.png")).append(" portrait"), "none.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = Cli(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // A substring is enough here: for the missing file, only its name must appear somewhere in the
    // message.
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
}

// A phone photo is described as it stands, with how it is stored.
TEST_F(CheckImageCli, PhotoTurnedByExifIsDescribedUpright) {
  Bitmap32 b(400, 300);
  b.Fill(0xFF808080u);
  ImageFileInfo.JPEGQuality = 80;
  TMemoryStream jpeg;
  SaveJPEGToStream(b, jpeg);
  // Orientation 6 turns the stored 400x300 image upright to 300x400, so it fits neither slot. The
  // message must give both the upright and the stored size.
  const std::vector<std::uint8_t> photo = WithOrientation(jpeg.Bytes(), 6);
  WriteFile(dir_.Path("photo.jpg"), std::string(photo.begin(), photo.end()));
  for (const char* slot : {"portrait", "landscape"}) {
    SCOPED_TRACE(slot);
    const RunResult r = Cli(std::string("photo.jpg ") + slot);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("velmora-cli check-image: ERROR! Image dimensions must be ") +
                         (slot[0] == 'p' ? "240x320" : "320x240") +
                         " pixels. The picture is 300x400, stored turned: 400x300; --fit scales and crops it "
                         "to fill the screen.\n");
  }
}

TEST_F(CheckImageCli, BadArgumentsAreUsageErrors) {
  const std::string portrait = Picture("back.png", 240, 320);
  // The three calls have an unknown slot, no slot, and no arguments at all. Each must exit 2 and
  // print the usage line.
  for (const std::string& args :
       {std::string("'") + portrait + "' sideways", std::string("'") + portrait + "'", std::string("")}) {
    const RunResult r = Cli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.err.find("Usage: velmora-cli check-image FILE portrait|landscape"), std::string::npos)
        << r.err;
  }
}

}  // namespace
}  // namespace velmora
