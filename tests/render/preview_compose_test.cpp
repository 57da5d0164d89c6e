// The combined preview: layout on 510x590, the encode/decode pass for each
// format, the size line, and saving the measured bytes.
#include "render/preview_compose.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "picture/image_file_info.h"
#include "picture/png_codec.h"
#include "tests/support/preview_options.h"

namespace velmora {
namespace {

// The screen stacks are built once in SetUpTestSuite and shared by every test. Each test then
// starts from reset element colours and image file info, and from a fresh draw with images on and
// no pictures.
class PreviewComposeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    screens_ = std::make_unique<TScreenStacks>();
    screens_->Setup();
  }
  static void TearDownTestSuite() { screens_.reset(); }
  // The resets come before DrawAll so that no colour or image name set by an earlier test reaches
  // this draw.
  void SetUp() override {
    ResetElementState();
    ResetImageFileInfo();
    screens_->DrawAll(true, Bitmap32(), Bitmap32());
  }
  static std::unique_ptr<TScreenStacks> screens_;
};
std::unique_ptr<TScreenStacks> PreviewComposeTest::screens_;

// These are the three screen rectangles of the 510x590 preview, with half-open bounds and 10-pixel
// margins. Portrait is 240x320 at (10,10), search is 240x320 at (260,10) and landscape is 320x240
// at (10,340). The width is 10+240+10+240+10 = 510 and the height is 10+320+10+240+10 = 590.
bool InScreen(int x, int y) {
  return (x >= 10 && x < 250 && y >= 10 && y < 330) || (x >= 260 && x < 500 && y >= 10 && y < 330) ||
         (x >= 10 && x < 330 && y >= 340 && y < 580);
}

// Sizes are in kilobytes of 1024 bytes to one decimal: 89395 / 1024 = 87.299 gives 87.3, and 2047
// / 1024 = 1.999 gives 2.0. Format 0 is PNG, 1 is JPG and any other index gives an empty line.
TEST(PreviewSizeLine, Format) {
  EXPECT_EQ(PreviewSizeLine(0, 510, 590, 89395), "PNG, 510x590, 87.3 kb");
  EXPECT_EQ(PreviewSizeLine(1, 510, 590, 2047), "JPG, 510x590, 2.0 kb");
  EXPECT_EQ(PreviewSizeLine(2, 510, 590, 2047), "");
}

TEST_F(PreviewComposeTest, ScreensSitAtTheirPlacesOverTheBackground) {
  // Each flattened screen must appear unchanged where it lands; portrait and
  // search differ in their layers, so swapping them fails too.
  SetElementColor(0, 0x0000FF);
  // Image 0 gets a name before the green portrait picture is drawn; the readability tests show
  // that a picture counts only once its slot is named.
  SetImageFileName(0, "bg.png");
  Bitmap32 portraitPicture(240, 320);
  portraitPicture.Fill(0xFF00FF00u);
  screens_->DrawAll(true, portraitPicture, Bitmap32());
  TPreviewPicture p;
  // This is an opaque composition on 0x336699. A TColor keeps red in its low byte, so the margins
  // read back as ARGB 0xFF996633.
  p.Compose(screens_->portrait, screens_->search, screens_->landscape, false, 0x336699);
  const Bitmap32& c = p.Preview();
  ASSERT_EQ(c.Width(), 510);
  ASSERT_EQ(c.Height(), 590);
  // Even the opaque composition keeps Blend mode; only the decoded opaque formats switch to
  // Opaque.
  EXPECT_EQ(c.GetDrawMode(), DrawMode::Blend);
  Bitmap32 flat;
  const struct {
    const TScreenStack& s;
    int x, y;
  } placed[] = {{screens_->portrait, 10, 10}, {screens_->search, 260, 10}, {screens_->landscape, 10, 340}};
  for (const auto& pl : placed) {
    // Each stack is flattened on its own and must match the preview pixel for pixel at its offset,
    // with no scaling.
    RenderLayers(pl.s, flat);
    bool same = true;
    for (int y = 0; y < flat.Height() && same; ++y)
      for (int x = 0; x < flat.Width() && same; ++x) same = c.Pixel(pl.x + x, pl.y + y) == flat.Pixel(x, y);
    EXPECT_TRUE(same) << pl.s.Layout().name;
  }
  // The sample points cover the outer margin, the gap between the upper screens, the area beside
  // the landscape screen and the far corners; all must be background.
  for (const auto& [x, y] : {std::pair{0, 0}, {255, 100}, {505, 5}, {400, 400}, {509, 589}, {5, 585}})
    EXPECT_EQ(c.Pixel(x, y), 0xFF996633u) << x << "," << y;
}

TEST_F(PreviewComposeTest, RecomposingGivesWhatAFreshPictureGives) {
  // One picture reused across background changes, as the window does.
  TPreviewPicture reused;
  const struct {
    bool transparent;
    TColor bg;
  } steps[] = {{false, 0x336699}, {false, 0x336699}, {true, 0x336699}, {false, 0x000000}, {false, 0x123456}};
  // The repeated first step, and the return to opaque after the transparent step, catch any state
  // the reused picture carries from one Compose to the next.
  for (const auto& s : steps) {
    SCOPED_TRACE(std::to_string(s.transparent) + " " + std::to_string(s.bg));
    TPreviewPicture fresh;
    fresh.Compose(screens_->portrait, screens_->search, screens_->landscape, s.transparent, s.bg);
    reused.Compose(screens_->portrait, screens_->search, screens_->landscape, s.transparent, s.bg);
    EXPECT_TRUE(reused.Preview() == fresh.Preview());
  }
}

TEST_F(PreviewComposeTest, TransparentPngCarriesAlphaExactlyInTheMargins) {
  TPreviewPicture p;
  p.DrawBitmap(*screens_, PreviewOptions(kPreviewFormatPng, true));
  // The size line is derived from the length of the encoded bytes.
  EXPECT_EQ(p.SizeLine(), PreviewSizeLine(0, 510, 590, p.Encoded().Size()));
  EXPECT_EQ(p.SizeLine().rfind("PNG, 510x590, ", 0), 0u);
  const Bitmap32& d = p.Decoded();
  ASSERT_EQ(d.Width(), 510);
  ASSERT_EQ(d.Height(), 590);
  EXPECT_EQ(d.GetDrawMode(), DrawMode::Blend);
  EXPECT_EQ(ImageFileInfo.Transparency, itAlphaChannel);
  bool exact = true;
  for (int y = 0; y < 590 && exact; ++y)
    for (int x = 0; x < 510 && exact; ++x) {
      // Inside a screen, the decoded pixel must equal the composition and be fully opaque. In
      // every margin it must be 0, which is transparent black and not merely zero alpha.
      const std::uint32_t want = InScreen(x, y) ? p.Preview().Pixel(x, y) : 0u;
      exact = d.Pixel(x, y) == want && (want >> 24) == (InScreen(x, y) ? 0xFFu : 0u);
      if (!exact) ADD_FAILURE() << "at " << x << "," << y << std::hex << " got " << d.Pixel(x, y);
    }
}

TEST_F(PreviewComposeTest, OpaquePngAndJpegShowTheBackgroundColour) {
  // One picture serves both options in turn, so the size line checked after the loop is the JPEG
  // one.
  TPreviewPicture p;
  // JPEG ignores the PNG transparency choice.
  for (const TPreviewOptions& o : {PreviewOptions(kPreviewFormatPng, false, 75, 0xFF00FF),
                                   PreviewOptions(kPreviewFormatJpeg, true, 100, 0xFF00FF)}) {
    SCOPED_TRACE(o.FormatIndex);
    p.DrawBitmap(*screens_, o);
    EXPECT_EQ(p.Decoded().GetDrawMode(), DrawMode::Opaque);
    // Magenta 0xFF00FF has equal red and blue bytes, so the byte order of TColor does not matter
    // here. JPEG loss is allowed 2 levels per channel.
    for (const auto& [x, y] : {std::pair{0, 0}, {400, 500}, {509, 589}}) {
      const std::uint32_t px = p.Decoded().Pixel(x, y);
      EXPECT_EQ(px >> 24, 0xFFu);
      EXPECT_NEAR(static_cast<int>((px >> 16) & 0xFF), 0xFF, 2);
      EXPECT_NEAR(static_cast<int>((px >> 8) & 0xFF), 0x00, 2);
      EXPECT_NEAR(static_cast<int>(px & 0xFF), 0xFF, 2);
    }
  }
  EXPECT_EQ(p.SizeLine().rfind("JPG, 510x590, ", 0), 0u);
}

TEST_F(PreviewComposeTest, JpegIsBaselineAtTheChosenQualityEveryTime) {
  TPreviewPicture p;
  p.DrawBitmap(*screens_, PreviewOptions(kPreviewFormatJpeg, false, 1));
  const std::int64_t q1 = p.Encoded().Size();
  EXPECT_EQ(ImageFileInfo.JPEGQuality, 90) << "the decode pass resets it";
  p.DrawBitmap(*screens_, PreviewOptions(kPreviewFormatJpeg, false, 1));
  EXPECT_EQ(p.Encoded().Size(), q1) << "quality is set again before each encode";
  p.DrawBitmap(*screens_, PreviewOptions(kPreviewFormatJpeg, false, 95));
  // Quality 95 more than doubles the quality-1 size, which shows that the chosen quality reaches
  // the encoder.
  EXPECT_GT(p.Encoded().Size(), 2 * q1);
  const auto& b = p.Encoded().Bytes();
  bool baseline = false, progressive = false;
  // Markers are scanned only up to start of scan. 0xFF 0xC0 is the baseline start of frame and
  // 0xFF 0xC2 the progressive one.
  for (std::size_t i = 0; i + 1 < b.size(); ++i) {
    if (b[i] != 0xFF) continue;
    baseline = baseline || b[i + 1] == 0xC0;
    progressive = progressive || b[i + 1] == 0xC2;
    if (b[i + 1] == 0xDA) break;  // scan data follows
  }
  EXPECT_TRUE(baseline);
  EXPECT_FALSE(progressive);
}

TEST_F(PreviewComposeTest, UnknownFormatLeavesTheViewEmpty) {
  TPreviewPicture p;
  p.DrawBitmap(*screens_, PreviewOptions(kPreviewFormatPng, true));
  // Format index 7 follows a good PNG draw. It must clear the decoded view, the encoded bytes and
  // the size line rather than keep the previous result.
  p.DrawBitmap(*screens_, PreviewOptions(7, true));
  EXPECT_TRUE(p.Decoded().Empty());
  EXPECT_EQ(p.Encoded().Size(), 0);
  EXPECT_EQ(p.SizeLine(), "");
  EXPECT_THROW(p.SaveEncoded(::testing::TempDir() + "never.png"), ImageError);
}

TEST_F(PreviewComposeTest, SavedBytesAreTheMeasuredEncoding) {
  TPreviewPicture p;
  // The process id keeps this file name apart from other runs sharing the temp directory.
  const std::string path = ::testing::TempDir() + "preview_" + std::to_string(::getpid()) + ".png";
  p.DrawBitmap(*screens_, PreviewOptions(kPreviewFormatPng, true));
  p.SaveEncoded(path);
  std::ifstream f(path, std::ios::binary);
  const std::vector<std::uint8_t> saved((std::istreambuf_iterator<char>(f)),
                                        std::istreambuf_iterator<char>());
  // The file is removed before the comparison, so a failed expectation leaves nothing behind.
  std::remove(path.c_str());
  EXPECT_EQ(saved, p.Encoded().Bytes());
  // A fresh encode of the composition, as the window's Save does, agrees.
  TMemoryStream again;
  SavePNGToStream(p.Preview(), again, true);
  EXPECT_EQ(again.Bytes(), p.Encoded().Bytes());
}

}  // namespace
}  // namespace velmora
