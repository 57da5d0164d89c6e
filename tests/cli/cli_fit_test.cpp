/*
 * These tests run the CLI's --fit, which scales and crops pictures to a background slot's size,
 * and its --area option. Pictures() decodes each archive member with the core loader to read back
 * the stored kind, size and bytes. The expected bytes come from calling the core's FitPicture
 * directly with the same slot size, colour and area. A GIF is stored as PNG. A picture already of
 * the right size goes in unchanged, a transparent one is flattened onto the --color background,
 * and bad areas leave the theme untouched.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "base/stream.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/jpeg_codec.h"
#include "picture/picture_area.h"
#include "picture/picture_fit.h"
#include "picture/png_codec.h"
#include "tests/support/exif_jpeg.h"
#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"

namespace velmora {
namespace {

// Commands run in a fresh temporary directory, so relative names resolve there.
class CliFitTest : public ::testing::Test {
 protected:
  RunResult Run(const std::string& args) { return RunCli(args, tmp_.path()); }
  std::string Path(const std::string& name) const { return tmp_.Path(name); }
  // Width, height and loader code of each picture stored in a theme.
  struct Stored {
    int w = 0, h = 0;
    // liUnknown is the loader's code for bytes it could not read.
    std::uint8_t kind = liUnknown;
    std::string bytes;
  };
  // Keyed by member name. Members the loader cannot read, such as Theme.xml, are left out, so the
  // map holds only pictures.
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
  // The JPEG save reads its quality from this global setting, so it is set before each save.
  ImageFileInfo.JPEGQuality = 75;
  SaveJPEGToFile(photo, Path("photo.jpg"));
  WriteFile(Path("logo.gif"), ReadFile(std::string(VELMORA_FIXTURES) + "/images/anim.gif"));

  // Without --fit the sizes are refused as before.
  EXPECT_EQ(Run("edit t.thm u.thm --portrait photo.jpg").status, 1);

  // Input and output are the same file. The portrait is a JPEG and the landscape a GIF.
  RunResult r = Run("edit t.thm t.thm --portrait photo.jpg --fit --landscape logo.gif");
  ASSERT_EQ(r.status, 0) << r.err;
  const RunResult info = Run("info t.thm");
  // The GIF is stored under a .png name, since the fitted result is saved as PNG.
  EXPECT_NE(info.out.find("image\tportrait\tphoto.jpg\nimage\tlandscape\tlogo.png\n"), std::string::npos)
      << info.out;
  std::map<std::string, Stored> stored = Pictures("t.thm");
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored["photo.jpg"].kind, liJPEG);
  // The 640x480 photo is fitted to the 240x320 portrait size.
  EXPECT_EQ(stored["photo.jpg"].w, 240);
  EXPECT_EQ(stored["photo.jpg"].h, 320);
  EXPECT_EQ(stored["logo.png"].kind, liPNG);
  EXPECT_EQ(stored["logo.png"].w, 320);
  EXPECT_EQ(stored["logo.png"].h, 240);

  // A picture of the right size goes in byte for byte, --fit or not.
  Bitmap32 land(320, 240);
  land.Fill(0xFF204060u);
  SavePNGToFile(land, Path("land.png"), false);
  // land.png is already 320x240, so --fit must leave it unchanged.
  r = Run("edit t.thm t.thm --fit --landscape land.png");
  ASSERT_EQ(r.status, 0) << r.err;
  stored = Pictures("t.thm");
  // The new landscape picture replaces logo.png instead of adding to it.
  EXPECT_EQ(stored.count("logo.png"), 0u);
  EXPECT_EQ(stored["land.png"].bytes, ReadFile(Path("land.png")));

  EXPECT_NE(Run("--help").out.find("--fit"), std::string::npos);
}

TEST_F(CliFitTest, FlattensOntoTheBackgroundColourAndNotesEnlarging) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  // The fill has zero alpha, so after flattening only the background colour can show.
  Bitmap32 clear(60, 80);  // fully transparent white
  clear.Fill(0x00FFFFFFu);
  clear.SetDrawMode(DrawMode::Blend);
  // The save keeps the alpha channel, so the file really is transparent.
  SavePNGToFile(clear, Path("icon.png"), true);

  // The colour given with --color is the one the picture is flattened onto.
  const RunResult r = Run("edit t.thm t.thm --color Media_background=336699 --fit --portrait icon.png");
  ASSERT_EQ(r.status, 0) << r.err;
  // Both scale factors are 4: 240/60 = 4 and 320/80 = 4. The note goes to stderr even though the
  // edit succeeds.
  EXPECT_EQ(r.err,
            "velmora-cli edit: icon.png is 60x80 pixels: enlarged 4.0 times to fill 240x320, it may look "
            "blurred.\n");
  const std::string bytes = Pictures("t.thm")["icon.png"].bytes;
  TMemoryStream s(bytes.data(), bytes.size());
  Bitmap32 b;
  // transparent starts as true, so a false can only come from the loader.
  bool transparent = true;
  ASSERT_EQ(LoadImageFromStream(b, s, transparent), liPNG);
  EXPECT_FALSE(transparent);
  // Opposite corners both show 336699 at full alpha, the colour given with --color.
  EXPECT_EQ(b.Pixel(0, 0), 0xFF336699u);
  EXPECT_EQ(b.Pixel(239, 319), 0xFF336699u);

  // Fitting without a picture to fit is a usage error and writes nothing.
  const RunResult none = Run("edit t.thm u.thm --fit");
  // --fit with no picture is a usage error, status 2.
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("Usage: velmora-cli edit"), std::string::npos) << none.err;
}

// Four upright stripes, so the part a fit took shows.
Bitmap32 Stripes(int w, int h) {
  // Four colours, one per stripe from left to right.
  static constexpr std::uint32_t kColors[4] = {0xFFE01010u, 0xFF10E010u, 0xFF1010E0u, 0xFFE0E010u};
  Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, kColors[x * 4 / w]);
  return b;
}

// --area stores exactly what the core's fit of that area gives: the crop
// dialog, calling the same fit with the same rectangle, stores the same.
TEST_F(CliFitTest, AreaStoresTheCoreFitOfThatArea) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  TMemoryStream jpeg;
  // The JPEG save reads its quality from this global setting.
  ImageFileInfo.JPEGQuality = 90;
  SaveJPEGToStream(Stripes(400, 300), jpeg);
  // Stored 400x300, turned a quarter: 300x400 as it stands.
  const std::vector<std::uint8_t> photo = WithOrientation(jpeg.Bytes(), 6);
  WriteFile(Path("photo.jpg"), std::string(photo.begin(), photo.end()));
  // wide.png is 480x240, wider than the portrait shape, so a whole-picture fit has to crop it.
  SavePNGToFile(Stripes(480, 240), Path("wide.png"), false);
  const std::vector<std::uint8_t> wide = ReadFileBytes(Path("wide.png"));
  // Slot 0 is the portrait size and slot 1 the landscape size, as the landscape width of 320
  // checked below confirms.
  const auto core = [](const std::vector<std::uint8_t>& file, const char* name, int slot,
                       std::optional<PictureArea> area) {
    const FittedPicture f = FitPicture(file, name, BackgroundSize(slot), DefaultElementColor(0), area);
    return std::string(f.bytes.begin(), f.bytes.end());
  };

  // The area 0,200,75,100 lies in the 300x400 upright picture. At 75x100 it already has the 3:4
  // shape of 240x320.
  RunResult r = Run("edit t.thm a.thm --fit --portrait photo.jpg --area 0,200,75,100");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string chosen = Pictures("a.thm")["photo.jpg"].bytes;
  EXPECT_EQ(chosen, core(photo, "photo.jpg", 0, PictureArea{0, 200, 75, 100}));
  EXPECT_NE(chosen, core(photo, "photo.jpg", 0, std::nullopt));

  // An area of another shape is widened around its centre first.
  r = Run("edit t.thm b.thm --fit --portrait photo.jpg --area 20,200,35,100");
  // This area is 35x100, centred at x = 37.5. Widened to 75 at that centre it spans x 0 to 75, the
  // same area as above, so the stored bytes match.
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Pictures("b.thm")["photo.jpg"].bytes, chosen);

  // Each --area belongs to the picture before it.
  r = Run("edit t.thm c.thm --fit --portrait wide.png --landscape photo.jpg --area 10,110,80,60");
  // wide.png has no --area and is fitted whole. The area 10,110,80,60 belongs to the landscape
  // photo.jpg and already has the 4:3 landscape shape.
  ASSERT_EQ(r.status, 0) << r.err;
  std::map<std::string, Stored> stored = Pictures("c.thm");
  EXPECT_EQ(stored["wide.png"].bytes, core(wide, "wide.png", 0, std::nullopt));
  EXPECT_EQ(stored["photo.jpg"].bytes, core(photo, "photo.jpg", 1, PictureArea{10, 110, 80, 60}));
  // A landscape fit stores a picture 320 wide.
  EXPECT_EQ(stored["photo.jpg"].w, 320);
}

TEST_F(CliFitTest, BadAreasAreUsageErrorsAndWriteNothing) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  // Every case edits t.thm in place, and afterwards the file must match these bytes.
  const std::string before = ReadFile(Path("t.thm"));
  TMemoryStream jpeg;
  ImageFileInfo.JPEGQuality = 90;
  SaveJPEGToStream(Stripes(400, 300), jpeg);
  const std::vector<std::uint8_t> photo = WithOrientation(jpeg.Bytes(), 6);
  WriteFile(Path("photo.jpg"), std::string(photo.begin(), photo.end()));
  const struct {
    const char* args;
    // The first case matches the full message: it gives the upright 300x400 size and the stored,
    // turned 400x300.
    const char* err;  // a part of stderr
  } cases[] = {
      {"--fit --portrait photo.jpg --area 0,0,301,100",
       "velmora-cli edit: the area 0,0,301,100 does not lie inside photo.jpg, 300x400 pixels upright (stored "
       "turned: 400x300)\nvelmora-cli edit: Usage: velmora-cli edit "},
      {"--fit --landscape photo.jpg --area 250,350,60,60", "does not lie inside photo.jpg"},
      {"--fit --portrait photo.jpg --area 0,0,0,100", "the area '0,0,0,100' has no size"},
      {"--fit --portrait photo.jpg --area 10,10,30,0", "has no size"},
      {"--fit --portrait photo.jpg --area 1,2,3", "the area is X,Y,W,H in whole pixels"},
      {"--fit --portrait photo.jpg --area -1,0,30,40", "the area is X,Y,W,H"},
      {"--fit --portrait photo.jpg --area 99999999999,0,30,40", "the area is X,Y,W,H"},
      {"--fit --portrait photo.jpg --area 1,2,3,4,5", "the area is X,Y,W,H"},
      {"--fit --portrait photo.jpg --area", "--area needs X,Y,W,H"},
      {"--portrait photo.jpg --area 0,0,30,40", "--area needs --fit"},
      {"--fit --area 0,0,30,40 --portrait photo.jpg",
       "--area follows the --portrait FILE, --landscape FILE or --picture ELEMENT=FILE"},
      {"--fit --portrait photo.jpg --no-landscape --area 0,0,30,40", "--area follows"},
      {"--fit --portrait photo.jpg --area 0,0,30,40 --area 0,0,30,40",
       "the portrait picture's area is given twice"},
  };
  // Each bad area is a usage error, status 2, and the theme keeps its bytes, although input and
  // output are the same file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = Run(std::string("edit t.thm t.thm ") + c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(Path("t.thm")), before);
  }
}

}  // namespace
}  // namespace velmora
