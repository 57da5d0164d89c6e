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
#include "tests/picture/png_chunks.h"

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;
const std::string kImages = std::string(VELMORA_FIXTURES) + "/images/";
// The Media_background colour transparency is flattened onto (a colour value:
// red in the lowest byte), and the pixel it gives.
constexpr TColor kBlue = 0xFF0000;
constexpr std::uint32_t kBluePixel = 0xFF0000FFu;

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
  FittedPicture r = FitPicture(portrait, "/home/me/pics/back.png", BackgroundSize(0), kBlue);
  EXPECT_FALSE(r.fitted);
  EXPECT_EQ(r.bytes, portrait);
  EXPECT_EQ(r.name, "back.png");

  // The same file is fitted for the landscape screen: its middle rows.
  r = FitPicture(portrait, "back.png", BackgroundSize(1), kBlue);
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
  r = FitPicture(text, "notes.gif", BackgroundSize(0), kBlue);
  EXPECT_FALSE(r.fitted);
  EXPECT_EQ(r.bytes, text);
  EXPECT_EQ(r.name, "notes.gif");
}

TEST_F(PictureFitTest, JpegPhotoBecomesABaselineJpegOfQualityNinety) {
  const FittedPicture r =
      FitPicture(Jpeg(Halves(640, 480)), "C:\\photos\\Photo.JPG", BackgroundSize(0), kBlue);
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
    const FittedPicture r = FitPicture(*c.content, c.name, BackgroundSize(1), kBlue);
    EXPECT_EQ(r.name, c.stored);
    const Decoded d = Decode(r.bytes);
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(d.picture.Width(), 320);
    EXPECT_EQ(d.picture.Height(), 240);
  }
}

TEST_F(PictureFitTest, TransparencyIsFlattenedOntoTheBackgroundColour) {
  // Every fitted PNG is opaque, whatever transparency its source had.
  for (const char* file :
       {"transparent.gif", "rgba.png", "rgb-trns.png", "gray-alpha.png", "anim.gif", "mask-1bit.png"}) {
    SCOPED_TRACE(file);
    const Decoded d = Decode(FitPicture(ReadFileBytes(kImages + file), file, BackgroundSize(0), kBlue).bytes);
    ASSERT_EQ(d.kind, liPNG);
    EXPECT_EQ(d.info.Transparency, itNone);
    EXPECT_FALSE(d.picture.Empty());
  }
  // The GIF's transparent white background shows the background colour.
  const Decoded gif =
      Decode(FitPicture(ReadFileBytes(kImages + "transparent.gif"), "t.gif", BackgroundSize(0), kBlue).bytes);
  EXPECT_EQ(gif.picture.Pixel(0, 0), kBluePixel);
  // A two-colour palette is a picture, not a mask, here: its black stays black.
  const Decoded mask =
      Decode(FitPicture(ReadFileBytes(kImages + "mask-1bit.png"), "m.png", BackgroundSize(0), kBlue).bytes);
  EXPECT_EQ(mask.picture.Pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(mask.picture.Pixel(239, 319), 0xFFFFFFFFu);
}

// A palette PNG of width x height, every pixel index (x + y) % entries, with
// the given tRNS alphas (none when empty).
Bytes PalettePng(int width, int height, const std::vector<std::uint32_t>& rgb,
                 const std::vector<std::uint8_t>& alphas) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  PutU32(ihdr, static_cast<std::uint32_t>(width));
  PutU32(ihdr, static_cast<std::uint32_t>(height));
  ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});
  AddChunk(png, "IHDR", ihdr);
  Bytes plte;
  for (std::uint32_t c : rgb)
    plte.insert(plte.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                             static_cast<std::uint8_t>(c)});
  AddChunk(png, "PLTE", plte);
  if (!alphas.empty()) AddChunk(png, "tRNS", alphas);
  Bytes raw;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < width; ++x) raw.push_back(static_cast<std::uint8_t>((x + y) % rgb.size()));
  }
  AddChunk(png, "IDAT", Deflate(raw));
  AddChunk(png, "IEND", {});
  return png;
}

TEST_F(PictureFitTest, TranslucentPixelsAreMixedWithTheBackground) {
  Bitmap32 halfRed(48, 64);
  halfRed.Fill(0x80FF0000u);
  halfRed.SetDrawMode(DrawMode::Blend);
  TMemoryStream rgba;
  SavePNGToStream(halfRed, rgba, true);
  const struct {
    const char* name;
    Bytes png;
    std::uint32_t expected;  // every fitted pixel
  } cases[] = {
      // (255*128 + 0*127) / 255 red, (0*128 + 255*127) / 255 blue.
      {"half red RGBA", rgba.Bytes(), 0xFF80007Fu},
      {"palette, all clear", PalettePng(6, 8, {0xFFFFFF, 0x00FF00}, {0, 0}), kBluePixel},
      // Several translucent entries, which the screens take as opaque.
      {"palette, half red and clear", PalettePng(6, 8, {0xFF0000, 0x00FF00}, {128, 0}), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Decoded d = Decode(FitPicture(c.png, "t.png", BackgroundSize(0), kBlue).bytes);
    ASSERT_EQ(d.kind, liPNG);
    EXPECT_EQ(d.info.Transparency, itNone);
    if (c.expected != 0) {
      for (std::uint32_t p : d.picture.Pixels()) ASSERT_EQ(p, c.expected);
    } else {
      // Red at half alpha and clear green mix into blue and a half-blue red;
      // no green from under the clear entry comes through.
      for (std::uint32_t p : d.picture.Pixels()) ASSERT_EQ((p >> 8) & 0xFF, 0u) << std::hex << p;
      EXPECT_GT(d.picture.Pixel(0, 0) >> 16 & 0xFF, 30u);
    }
  }
}

TEST_F(PictureFitTest, ScaledEdgesOfTransparentPicturesHaveNoFringe) {
  // An opaque red disc on clear white, reduced by a factor that is not
  // whole: every fitted pixel mixes red and the blue background only; the
  // white under the clear pixels must not show (it would as green).
  Bitmap32 disc(173, 231);
  for (int y = 0; y < disc.Height(); ++y)
    for (int x = 0; x < disc.Width(); ++x) {
      const int dx = x - 86, dy = y - 115;
      disc.SetPixel(x, y, dx * dx + dy * dy < 60 * 60 ? 0xFFFF0000u : 0x00FFFFFFu);
    }
  disc.SetDrawMode(DrawMode::Blend);
  TMemoryStream png;
  SavePNGToStream(disc, png, true);
  for (const PictureSize target : {PictureSize{120, 160}, PictureSize{240, 320}}) {
    SCOPED_TRACE(target.width);
    const Decoded d = Decode(FitPicture(png.Bytes(), "disc.png", target, kBlue).bytes);
    ASSERT_EQ(d.picture.Width(), target.width);
    int mixed = 0;
    for (std::uint32_t p : d.picture.Pixels()) {
      ASSERT_LE((p >> 8) & 0xFF, 1u) << std::hex << p;
      const std::uint32_t r = p >> 16 & 0xFF, b = p & 0xFF;
      ASSERT_NEAR(static_cast<int>(r + b), 255, 3) << std::hex << p;
      mixed += r > 10 && b > 10;
    }
    EXPECT_GT(mixed, 0);  // the edge was really resampled
  }
}

TEST_F(PictureFitTest, EnlargingMoreThanTwiceIsNoted) {
  const struct {
    int w, h;
    int slot;
    const char* factor;  // in the note; null: no note
  } cases[] = {
      {60, 80, 0, "4.0"},     {40, 50, 0, "6.4"},   {120, 160, 0, nullptr},
      {119, 160, 0, "2.0"},   {320, 120, 0, "2.7"},  // the height decides
      {160, 120, 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const FittedPicture r = FitPicture(Png(Halves(c.w, c.h)), "icon.png", BackgroundSize(c.slot), kBlue);
    EXPECT_TRUE(r.fitted);  // fitted either way
    if (!c.factor) {
      EXPECT_EQ(r.note, "");
      continue;
    }
    const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_EQ(r.note, "icon.png is " + size + " pixels: enlarged " + c.factor +
                          " times to fill 240x320, it may look blurred.");
  }
}

TEST_F(PictureFitTest, DamagedPictureThrowsAndUnknownSlotIsRefused) {
  Bytes png = Png(Halves(48, 64));
  png.resize(png.size() / 2);
  EXPECT_THROW(FitPicture(png, "cut.png", BackgroundSize(0), kBlue), ImageError);
  EXPECT_THROW(FitPicture(Png(Halves(48, 64)), "a.png", BackgroundSize(2), kBlue), std::out_of_range);
}

}  // namespace
}  // namespace velmora
