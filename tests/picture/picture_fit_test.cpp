#include "picture/picture_fit.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/stream.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;
const std::string kImages = std::string(VELMORA_FIXTURES) + "/images/";

// Left half red, right half blue, so a crop or a stretch shows.
Bitmap32 Halves(int w, int h) {
  Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, x < w / 2 ? 0xFFE01010u : 0xFF1010E0u);
  return b;
}

Bytes Png(const Bitmap32& b) {
  TMemoryStream s;
  SavePNGToStream(b, s, false);
  return s.Bytes();
}

Bytes Jpeg(const Bitmap32& b) {
  ImageFileInfo.JPEGQuality = 50;
  TMemoryStream s;
  SaveJPEGToStream(b, s);
  return s.Bytes();
}

struct Decoded {
  std::uint8_t kind = liUnknown;
  Bitmap32 picture;
  TImageFileInfo info;
};

Decoded Decode(const Bytes& bytes) {
  Decoded d;
  TMemoryStream s(bytes);
  bool t = false;
  d.kind = LoadImageFromStream(d.picture, s, t);
  d.info = ImageFileInfo;
  return d;
}

class PictureFitTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetImageFileInfo(); }
};

TEST_F(PictureFitTest, PictureOfTheScreenSizeIsKeptByteForByte) {
  const Bytes portrait = Png(Halves(240, 320));
  FittedPicture r = FitPicture(portrait, "/home/me/pics/back.png", BackgroundSize(0));
  EXPECT_FALSE(r.fitted);
  EXPECT_EQ(r.bytes, portrait);
  EXPECT_EQ(r.name, "back.png");

  // The same file is fitted for the landscape screen: its middle rows.
  r = FitPicture(portrait, "back.png", BackgroundSize(1));
  EXPECT_TRUE(r.fitted);
  const Decoded d = Decode(r.bytes);
  ASSERT_EQ(d.kind, liPNG);
  EXPECT_EQ(d.info.Width, 320);
  EXPECT_EQ(d.info.Height, 240);
  // 240 -> 320 enlarges by 4/3; the boundary of the halves lands in the middle.
  EXPECT_EQ(d.picture.Pixel(0, 0), 0xFFE01010u);
  EXPECT_EQ(d.picture.Pixel(319, 239), 0xFF1010E0u);
  EXPECT_EQ(d.picture.Pixel(158, 100), 0xFFE01010u);
  EXPECT_EQ(d.picture.Pixel(161, 100), 0xFF1010E0u);

  // Content that is no picture passes through for the check to refuse.
  const Bytes text = {'h', 'e', 'l', 'l', 'o'};
  r = FitPicture(text, "notes.gif", BackgroundSize(0));
  EXPECT_FALSE(r.fitted);
  EXPECT_EQ(r.bytes, text);
  EXPECT_EQ(r.name, "notes.gif");
}

TEST_F(PictureFitTest, JpegPhotoBecomesABaselineJpegOfQualityNinety) {
  const FittedPicture r = FitPicture(Jpeg(Halves(640, 480)), "C:\\photos\\Photo.JPG", BackgroundSize(0));
  ASSERT_TRUE(r.fitted);
  EXPECT_EQ(r.name, "Photo.JPG");
  const Decoded d = Decode(r.bytes);
  ASSERT_EQ(d.kind, liJPEG);
  EXPECT_EQ(d.picture.Width(), 240);
  EXPECT_EQ(d.picture.Height(), 320);
  // 480 rows -> 320 and the middle 240 of 427 columns: the boundary of the
  // halves stays near the middle.
  auto red = [&](int x) { return (d.picture.Pixel(x, 160) >> 16) & 0xFF; };
  EXPECT_GT(red(10), 200u);
  EXPECT_GT(red(110), 200u);
  EXPECT_LT(red(130), 40u);
  EXPECT_LT(red(230), 40u);
  // Quality 90 scales the first luminance value 16 of the baseline table to 3.
  bool baseline = false, progressive = false;
  int firstQuant = -1;
  for (std::size_t i = 0; i + 5 < r.bytes.size(); ++i) {
    if (r.bytes[i] != 0xFF) continue;
    baseline |= r.bytes[i + 1] == 0xC0;
    progressive |= r.bytes[i + 1] == 0xC2;
    if (r.bytes[i + 1] == 0xDB && firstQuant < 0) firstQuant = r.bytes[i + 5];
  }
  EXPECT_TRUE(baseline);
  EXPECT_FALSE(progressive);
  EXPECT_EQ(firstQuant, 3);
}

TEST_F(PictureFitTest, ResultIsNamedAfterTheSourceInItsOwnKind) {
  const Bytes jpeg = Jpeg(Halves(48, 64)), png = Png(Halves(48, 64));
  const Bytes gif = ReadFileBytes(kImages + "anim.gif");
  const struct {
    const Bytes* content;
    const char* name;
    const char* stored;
    std::uint8_t kind;
  } cases[] = {
      {&jpeg, "photo.jpg", "photo.jpg", liJPEG},  {&jpeg, "photo.jpeg", "photo.jpeg", liJPEG},
      {&jpeg, "shot.png", "shot.jpg", liJPEG},  // the content decides the kind
      {&jpeg, "camera", "camera.jpg", liJPEG},    {&png, "logo.png", "logo.png", liPNG},
      {&png, "/tmp/logo.PNG", "logo.PNG", liPNG}, {&png, "logo.jpg", "logo.png", liPNG},
      {&gif, "logo.gif", "logo.png", liPNG},      {&gif, "pics\\two.dots.GIF", "two.dots.png", liPNG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FittedPicture r = FitPicture(*c.content, c.name, BackgroundSize(1));
    EXPECT_EQ(r.name, c.stored);
    const Decoded d = Decode(r.bytes);
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.picture.Width(), 320);
    EXPECT_EQ(d.picture.Height(), 240);
  }
}

TEST_F(PictureFitTest, PngKeepsTransparencyOnlyWhereTheSourceHadIt) {
  const struct {
    const char* file;
    std::uint8_t transparency;  // of the fitted PNG
  } cases[] = {
      {"transparent.gif", itAlphaChannel}, {"rgba.png", itAlphaChannel},
      {"rgb-trns.png", itAlphaChannel},    {"anim.gif", itNone},
      {"mask-1bit.png", itNone},  // its alpha is only how masks are read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Decoded d = Decode(FitPicture(ReadFileBytes(kImages + c.file), c.file, BackgroundSize(0)).bytes);
    ASSERT_EQ(d.kind, liPNG);
    EXPECT_EQ(d.info.Transparency, c.transparency);
  }
  // The GIF's transparent white background stays see-through, its red dot not.
  const Decoded gif =
      Decode(FitPicture(ReadFileBytes(kImages + "transparent.gif"), "t.gif", BackgroundSize(0)).bytes);
  EXPECT_EQ(gif.picture.Pixel(0, 0) >> 24, 0u);
}

TEST_F(PictureFitTest, DamagedPictureThrowsAndUnknownSlotIsRefused) {
  Bytes png = Png(Halves(48, 64));
  png.resize(png.size() / 2);
  EXPECT_THROW(FitPicture(png, "cut.png", BackgroundSize(0)), ImageError);
  EXPECT_THROW(FitPicture(Png(Halves(48, 64)), "a.png", BackgroundSize(2)), std::out_of_range);
}

}  // namespace
}  // namespace velmora
