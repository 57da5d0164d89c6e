// velmora-cli render and preview: the pictures written, the size line, the
// background pictures with and without --no-images, and bad arguments.
#include <gtest/gtest.h>

#include <string>

#include "base/stream.h"
#include "picture/bitmap32.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"
#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"

namespace velmora {
namespace {

class CliRenderTest : public ::testing::Test {
 protected:
  // Each test starts from a fresh default theme, t.thm, in its own folder.
  void SetUp() override { ASSERT_EQ(Run("new t.thm").status, 0); }

  RunResult Run(const std::string& args) { return RunCli(args, tmp_.path()); }
  std::string Path(const std::string& name) const { return tmp_.Path(name); }
  // Decodes the file from memory and sets alpha to whether the picture has an alpha channel; a
  // file no decoder recognizes adds a failure and returns the bitmap unloaded.
  Bitmap32 Load(const std::string& name, bool& alpha) {
    TMemoryStream s;
    s.LoadFromFile(Path(name));
    Bitmap32 b;
    if (LoadImageFromStream(b, s, alpha) == liUnknown) ADD_FAILURE() << name << " is no picture";
    return b;
  }
  TempDir tmp_{"velmora_cli_render_"};
};

// Element 0's default colour as a pixel, compared against places that only the background covers.
std::uint32_t DefaultBackground() { return ColorToPixel(DefaultElementColor(0)); }

TEST_F(CliRenderTest, RendersEachScreenOpaqueAtItsSize) {
  const struct {
    const char* screen;
    int w, h;
  } cases[] = {{"portrait", 240, 320}, {"landscape", 320, 240}, {"search", 240, 320}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    const RunResult r = Run(std::string("render t.thm ") + c.screen + " out.png");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string png = ReadFile(Path("out.png"));
    ASSERT_GT(png.size(), 26u);
    // Byte 25 of a PNG is the IHDR colour type, after the 8-byte signature, the chunk length and
    // type, and the width, height and bit depth; 2 means RGB without alpha.
    EXPECT_EQ(png[25], 2) << "RGB, no alpha";
    bool alpha = true;
    const Bitmap32 b = Load("out.png", alpha);
    EXPECT_FALSE(alpha);
    EXPECT_EQ(b.Width(), c.w);
    EXPECT_EQ(b.Height(), c.h);
  }
  // A corner no layer but the background covers shows Media_background.
  Run("render t.thm landscape out.png");
  bool alpha = false;
  EXPECT_EQ(Load("out.png", alpha).Pixel(5, 5), DefaultBackground());
}

TEST_F(CliRenderTest, BackgroundPictureUnlessNoImages) {
  Bitmap32 pic(240, 320);
  pic.Fill(0xFF204060u);
  SavePNGToFile(pic, Path("bg.png"), false);
  ASSERT_EQ(Run("edit t.thm t.thm --portrait bg.png").status, 0);

  bool alpha = false;
  ASSERT_EQ(Run("render t.thm portrait p.png").status, 0);
  // Where nothing else is drawn, the portrait screen shows the solid picture.
  EXPECT_EQ(Load("p.png", alpha).Pixel(200, 20), 0xFF204060u);
  ASSERT_EQ(Run("render t.thm search s.png").status, 0);
  const Bitmap32 search = Load("s.png", alpha);
  // The search screen also draws the portrait picture.
  EXPECT_EQ(search.Pixel(200, 5), 0xFF204060u) << "above the list area";
  // The list area (srch01, Media_background at CB) lies over the picture.
  const std::uint32_t bg = DefaultBackground();
  // Blends the list area's colour over the picture, weighting it 0xCB of 255. For a source channel
  // 0 over 0x20, this gives (0 × 203 + 32 × 52) / 255 = 6, rounded down.
  const auto mix = [](std::uint32_t s, std::uint32_t d) { return (s * 0xCB + d * (255 - 0xCB)) / 255; };
  const std::uint32_t want = 0xFF000000u | mix((bg >> 16) & 0xFF, 0x20) << 16 |
                             mix((bg >> 8) & 0xFF, 0x40) << 8 | mix(bg & 0xFF, 0x60);
  EXPECT_EQ(search.Pixel(200, 285), want);
  ASSERT_EQ(Run("render t.thm landscape l.png").status, 0);
  // Only a portrait picture was given, so the landscape screen falls back to the background
  // colour.
  EXPECT_EQ(Load("l.png", alpha).Pixel(5, 5), bg) << "the landscape slot is empty";

  ASSERT_EQ(Run("render t.thm portrait p.png --no-images").status, 0);
  // With --no-images, the background colour is drawn in place of the picture the theme still
  // holds.
  EXPECT_EQ(Load("p.png", alpha).Pixel(200, 20), bg);
}

TEST_F(CliRenderTest, PreviewWritesTheMeasuredBytes) {
  RunResult r = Run("preview t.thm out.png");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string file = ReadFile(Path("out.png"));
  // The size line is checked against the bytes actually written, formatted with FileSizeText.
  EXPECT_EQ(r.out, "PNG, 510x590, " + FileSizeText(static_cast<std::int64_t>(file.size())) + " kb\n");
  // Colour type 6 is RGBA. With no --background, the canvas outside the screens is fully
  // transparent (pixel 0), while a screen pixel such as (15, 15) is opaque.
  EXPECT_EQ(file[25], 6) << "transparent by default: RGBA";
  bool alpha = false;
  Bitmap32 b = Load("out.png", alpha);
  EXPECT_TRUE(alpha);
  EXPECT_EQ(b.Pixel(0, 0), 0u);
  EXPECT_EQ(b.Pixel(400, 400), 0u) << "right of the landscape screen";
  EXPECT_EQ(b.Pixel(15, 15) >> 24, 0xFFu);

  r = Run("preview t.thm out.png --background ff0000");
  ASSERT_EQ(r.status, 0) << r.err;
  file = ReadFile(Path("out.png"));
  // A --background colour makes the canvas opaque, so the file is written as RGB, type 2.
  EXPECT_EQ(file[25], 2);
  EXPECT_EQ(Load("out.png", alpha).Pixel(400, 400), 0xFFFF0000u);

  // The colour forms a paste takes.
  r = Run("preview t.thm out.png --background '#00f'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The three-digit form widens each digit, so #00f comes out as 0000FF, pure blue; the quotes
  // keep the shell from reading # as a comment.
  EXPECT_EQ(Load("out.png", alpha).Pixel(400, 400), 0xFF0000FFu);

  r = Run("preview t.thm out.jpg --quality 40");
  ASSERT_EQ(r.status, 0) << r.err;
  file = ReadFile(Path("out.jpg"));
  EXPECT_EQ(r.out, "JPG, 510x590, " + FileSizeText(static_cast<std::int64_t>(file.size())) + " kb\n");
  b = Load("out.jpg", alpha);
  EXPECT_EQ(b.Width(), 510);
  const std::uint32_t px = b.Pixel(400, 400);  // default background 4F4F4F
  // JPEG is lossy, so each channel may lie within 3 of 0x4F.
  for (int shift : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((px >> shift) & 0xFF), 0x4F, 3);
  const std::int64_t q40 = static_cast<std::int64_t>(file.size());
  ASSERT_EQ(Run("preview t.thm out.jpg --format jpeg --quality 95").status, 0);
  // The same picture at quality 95 must take more bytes than at 40.
  EXPECT_GT(static_cast<std::int64_t>(ReadFile(Path("out.jpg")).size()), q40);
}

// The bytes are what the name says; --format serves names without a picture
// extension and may not contradict one.
TEST_F(CliRenderTest, PreviewFormatFollowsTheOutputName) {
  const struct {
    const char* args;
    const char* file;
    const char* magic;  // the first bytes written
  } cases[] = {
      {"preview t.thm a.png", "a.png", "\x89PNG"},
      {"preview t.thm b.jpg", "b.jpg", "\xFF\xD8\xFF"},
      {"preview t.thm c.JPEG", "c.JPEG", "\xFF\xD8\xFF"},
      {"preview t.thm d.Png --format png", "d.Png", "\x89PNG"},
      {"preview t.thm e.bin --format jpeg", "e.bin", "\xFF\xD8\xFF"},
      {"preview t.thm f --format png", "f", "\x89PNG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = Run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    // "\x89PNG" and "\xFF\xD8\xFF" begin PNG and JPEG files; rfind at 0 finds them only at the
    // start. c.JPEG and d.Png show that the extension's case doesn't matter.
    EXPECT_EQ(ReadFile(Path(c.file)).rfind(c.magic, 0), 0u);
  }
}

// render writes what the name asks for; a JPEG at the preview's quality (75)
// unless --quality says otherwise.
TEST_F(CliRenderTest, RenderFormatFollowsTheOutputName) {
  ASSERT_EQ(Run("render t.thm landscape l.png").status, 0);
  bool alpha = false;
  const Bitmap32 flat = Load("l.png", alpha);
  const auto jpegOf = [&flat](int quality) {
    // Sets the shared JPEG quality before encoding, so each expected byte string uses its case's
    // quality. The whole table is built before any case runs.
    ImageFileInfo.JPEGQuality = static_cast<std::uint8_t>(quality);
    TMemoryStream s;
    SaveJPEGToStream(flat, s);
    return std::string(s.Bytes().begin(), s.Bytes().end());
  };
  const struct {
    const char* args;
    const char* file;
    std::string bytes;  // empty: only the magic is checked
    const char* magic;
  } cases[] = {
      {"render t.thm landscape a.jpg", "a.jpg", jpegOf(75), "\xFF\xD8\xFF"},
      {"render t.thm landscape b.JPEG --quality 30", "b.JPEG", jpegOf(30), "\xFF\xD8\xFF"},
      {"render t.thm landscape c.Png", "c.Png", ReadFile(Path("l.png")), "\x89PNG"},
      {"render t.thm portrait d.jpeg --no-images", "d.jpeg", "", "\xFF\xD8\xFF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = Run(c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string written = ReadFile(Path(c.file));
    EXPECT_EQ(written.rfind(c.magic, 0), 0u);
    // The --no-images case has no reference bytes, so only its signature is checked.
    if (!c.bytes.empty()) {
      EXPECT_TRUE(written == c.bytes) << "not the bytes of that format and quality";
    }
  }
}

TEST_F(CliRenderTest, BadArgumentsAndRefusedThemesWriteNothing) {
  WriteArchiveFile(Path("old.thm"), {{"Theme.xml", "<Sony_Ericsson_theme version=\"4.5\"/>"}});
  const struct {
    const char* args;
    int status;
    const char* err;
  } cases[] = {
      {"render t.thm sideways x.png", 2, "portrait, landscape or search"},
      {"render t.thm portrait", 2, "expects"},
      {"render t.thm portrait x.png --images", 2, "unknown option"},
      {"render t.thm portrait x.gif", 2, "cannot tell the format of 'x.gif': name it .png, .jpg or .jpeg"},
      {"render t.thm portrait x", 2, "cannot tell the format of 'x'"},
      {"render t.thm portrait x.png --quality 50", 2, "JPEG only"},
      {"render t.thm portrait x.jpg --quality 0", 2, "1 to 100"},
      {"render t.thm portrait x.jpg --quality", 2, "needs a value"},
      {"preview t.thm x.png --quality 0 --format jpeg", 2, "1 to 100"},
      {"preview t.thm x.png --format jpeg --quality 101", 2, "1 to 100"},
      {"preview t.thm x.png --format jpeg --quality 7a", 2, "1 to 100"},
      {"preview t.thm x.png --quality 50", 2, "JPEG only"},
      {"preview t.thm x.png --format gif", 2, "png or jpeg"},
      {"preview t.thm x.jpg --transparent", 2, "no transparency"},
      {"preview t.thm x.png --format jpeg", 2, "--format jpeg contradicts the name 'x.png'"},
      {"preview t.thm x.jpeg --format png", 2, "--format png contradicts"},
      {"preview t.thm x.gif", 2, "cannot tell the format of 'x.gif'"},
      {"preview t.thm x", 2, "cannot tell the format"},
      {"preview t.thm x.png --transparent --background 112233", 2, "exclude"},
      {"preview t.thm x.png --background 12345", 2,
       "'12345' for --background is not a colour: RRGGBB, #RRGGBB, 0xRRGGBB or #RGB"},
      {"preview t.thm x.png --background", 2, "needs a value"},
      {"preview t.thm", 2, "expects"},
      {"preview old.thm x.png", 1, "version 4.5"},
      {"render old.thm portrait x.png", 1, "version 4.5"},
      {"render missing.thm portrait x.png", 1, "missing.thm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = Run(c.args);
    // Status 2 marks a usage error found before any theme is read; 1 marks a theme that was
    // refused or could not be opened.
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    // After each case, checks every output name the table uses, so no case can leave a file
    // behind.
    for (const char* name : {"x.png", "x.jpg", "x.jpeg", "x.gif", "x"}) EXPECT_EQ(ReadFile(Path(name)), "");
  }
  // An output that cannot be written leaves no file behind.
  const RunResult r = Run("render t.thm portrait nodir/x.png");
  EXPECT_EQ(r.status, 1);
  // The message names the output path that could not be written.
  EXPECT_NE(r.err.find("nodir/x.png"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace velmora
