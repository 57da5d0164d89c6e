#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/stream.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"
#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"

namespace velmora {
namespace {

class CliFitTest : public ::testing::Test {
 protected:
  RunResult Run(const std::string& args) { return RunCli(args, tmp_.path()); }
  std::string Path(const std::string& name) const { return tmp_.Path(name); }
  // Width, height and loader code of each picture stored in a theme.
  struct Stored {
    int w = 0, h = 0;
    std::uint8_t kind = liUnknown;
    std::string bytes;
  };
  std::map<std::string, Stored> Pictures(const std::string& theme) {
    std::map<std::string, Stored> found;
    for (const Member& m : ArchiveMembers(ReadFile(Path(theme)))) {
      TMemoryStream s(m.data.data(), m.data.size());
      Bitmap32 b;
      bool t = false;
      const std::uint8_t kind = LoadImageFromStream(b, s, t);
      if (kind != liUnknown) found[m.name] = {b.Width(), b.Height(), kind, m.data};
    }
    return found;
  }

  TempDir tmp_{"velmora_cli_fit_"};
};

TEST_F(CliFitTest, FitsTheGivenPicturesAndStoresThemInTheirOwnKind) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  Bitmap32 photo(640, 480);
  photo.Fill(0xFF8040C0u);
  ImageFileInfo.JPEGQuality = 75;
  SaveJPEGToFile(photo, Path("photo.jpg"));
  WriteFile(Path("logo.gif"), ReadFile(std::string(VELMORA_FIXTURES) + "/images/anim.gif"));

  // Without --fit the sizes are refused as before.
  EXPECT_EQ(Run("edit t.thm u.thm --portrait photo.jpg").status, 1);

  RunResult r = Run("edit t.thm t.thm --portrait photo.jpg --fit --landscape logo.gif");
  ASSERT_EQ(r.status, 0) << r.err;
  const RunResult info = Run("info t.thm");
  EXPECT_NE(info.out.find("image\tportrait\tphoto.jpg\nimage\tlandscape\tlogo.png\n"), std::string::npos)
      << info.out;
  std::map<std::string, Stored> stored = Pictures("t.thm");
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored["photo.jpg"].kind, liJPEG);
  EXPECT_EQ(stored["photo.jpg"].w, 240);
  EXPECT_EQ(stored["photo.jpg"].h, 320);
  EXPECT_EQ(stored["logo.png"].kind, liPNG);
  EXPECT_EQ(stored["logo.png"].w, 320);
  EXPECT_EQ(stored["logo.png"].h, 240);

  // A picture of the right size goes in byte for byte, --fit or not.
  Bitmap32 land(320, 240);
  land.Fill(0xFF204060u);
  SavePNGToFile(land, Path("land.png"), false);
  r = Run("edit t.thm t.thm --fit --landscape land.png");
  ASSERT_EQ(r.status, 0) << r.err;
  stored = Pictures("t.thm");
  EXPECT_EQ(stored.count("logo.png"), 0u);
  EXPECT_EQ(stored["land.png"].bytes, ReadFile(Path("land.png")));

  EXPECT_NE(Run("--help").out.find("--fit"), std::string::npos);
}

TEST_F(CliFitTest, FlattensOntoTheBackgroundColourAndNotesEnlarging) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  Bitmap32 clear(60, 80);  // fully transparent white
  clear.Fill(0x00FFFFFFu);
  clear.SetDrawMode(DrawMode::Blend);
  SavePNGToFile(clear, Path("icon.png"), true);

  // The colour given with --color is the one the picture is flattened onto.
  const RunResult r = Run("edit t.thm t.thm --color Media_background=336699 --fit --portrait icon.png");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err,
            "velmora-cli edit: icon.png is 60x80 pixels: enlarged 4.0 times to fill 240x320, it may look "
            "blurred.\n");
  const std::string bytes = Pictures("t.thm")["icon.png"].bytes;
  TMemoryStream s(bytes.data(), bytes.size());
  Bitmap32 b;
  bool transparent = true;
  ASSERT_EQ(LoadImageFromStream(b, s, transparent), liPNG);
  EXPECT_FALSE(transparent);
  EXPECT_EQ(b.Pixel(0, 0), 0xFF336699u);
  EXPECT_EQ(b.Pixel(239, 319), 0xFF336699u);

  // Fitting without a picture to fit is a usage error and writes nothing.
  const RunResult none = Run("edit t.thm u.thm --fit");
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("Usage: velmora-cli edit"), std::string::npos) << none.err;
}

}  // namespace
}  // namespace velmora
