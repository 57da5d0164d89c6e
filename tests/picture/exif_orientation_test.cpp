// Phone photos carry how they must be turned in their EXIF block: a fit
// shows them the right way up. The JPEGs are made here, their EXIF block in
// both byte orders.
#include "picture/exif_orientation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/stream.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/jpeg_codec.h"
#include "picture/picture_fit.h"
#include "tests/support/exif_jpeg.h"

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

// 32x16 as stored: red, green above; blue, white below.
Bytes QuadrantJpeg() {
  Bitmap32 b(32, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x)
      b.SetPixel(x, y, y < 8 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kWhite));
  ImageFileInfo.JPEGQuality = 95;
  TMemoryStream s;
  SaveJPEGToStream(b, s);
  return s.Bytes();
}

bool Near(std::uint32_t got, std::uint32_t want) {
  for (int s = 0; s < 24; s += 8) {
    const int d = static_cast<int>((got >> s) & 0xFF) - static_cast<int>((want >> s) & 0xFF);
    if (d > 40 || d < -40) return false;
  }
  return true;
}

TEST(ExifOrientationTest, EachOrientationStandsThePhotoUpright) {
  const Bytes plain = QuadrantJpeg();
  const struct {
    int orientation;
    std::uint32_t topLeft, topRight, bottomLeft, bottomRight;  // as shown
  } cases[] = {
      {1, kRed, kGreen, kBlue, kWhite}, {2, kGreen, kRed, kWhite, kBlue},  // mirrored
      {3, kWhite, kBlue, kGreen, kRed},                                    // half turn
      {4, kBlue, kWhite, kRed, kGreen},                                    // upside down mirror
      {5, kRed, kBlue, kGreen, kWhite},                                    // transposed
      {6, kBlue, kRed, kWhite, kGreen},                                    // quarter turn clockwise
      {7, kWhite, kGreen, kBlue, kRed},                                    // transversed
      {8, kGreen, kWhite, kRed, kBlue},                                    // quarter turn back
  };
  for (const auto& c : cases) {
    for (const bool intel : {true, false}) {
      SCOPED_TRACE(std::to_string(c.orientation) + (intel ? " II" : " MM"));
      const Bytes jpeg = WithOrientation(plain, c.orientation, intel);
      EXPECT_EQ(JpegExifOrientation(jpeg.data(), jpeg.size()), c.orientation);

      // Fitted to its own shown size: nothing is scaled, only turned.
      const bool swap = c.orientation >= 5;
      const PictureSize shown{swap ? 16 : 32, swap ? 32 : 16};
      const FittedPicture fitted = FitPicture(jpeg, "photo.jpg", shown, 0);
      Bitmap32 b;
      TMemoryStream s(fitted.bytes);
      bool t = false;
      ASSERT_EQ(LoadImageFromStream(b, s, t), liJPEG);
      ASSERT_EQ(b.Width(), shown.width);
      ASSERT_EQ(b.Height(), shown.height);
      const int r = shown.width - 3, d = shown.height - 3;
      EXPECT_TRUE(Near(b.Pixel(2, 2), c.topLeft)) << std::hex << b.Pixel(2, 2);
      EXPECT_TRUE(Near(b.Pixel(r, 2), c.topRight)) << std::hex << b.Pixel(r, 2);
      EXPECT_TRUE(Near(b.Pixel(2, d), c.bottomLeft)) << std::hex << b.Pixel(2, d);
      EXPECT_TRUE(Near(b.Pixel(r, d), c.bottomRight)) << std::hex << b.Pixel(r, d);
      // Only an upright picture of the size is kept byte for byte.
      EXPECT_EQ(fitted.bytes == jpeg, c.orientation == 1);
    }
  }
}

TEST(ExifOrientationTest, MissingOrDamagedBlocksMeanUpright) {
  const Bytes plain = QuadrantJpeg();
  EXPECT_EQ(JpegExifOrientation(plain.data(), plain.size()), 1);
  const Bytes nine = WithOrientation(plain, 9, true);
  EXPECT_EQ(JpegExifOrientation(nine.data(), nine.size()), 1);
  // The block cut off inside its entries: nothing is read past the end.
  Bytes cut = WithOrientation(plain, 6, false);
  cut.resize(2 + 4 + 6 + 14);
  EXPECT_EQ(JpegExifOrientation(cut.data(), cut.size()), 1);
  // An IFD offset pointing outside the block.
  Bytes far = WithOrientation(plain, 6, true);
  far[2 + 4 + 6 + 4] = 0xF0;
  EXPECT_EQ(JpegExifOrientation(far.data(), far.size()), 1);
  const Bytes notJpeg = {'G', 'I', 'F'};
  EXPECT_EQ(JpegExifOrientation(notJpeg.data(), notJpeg.size()), 1);
}

}  // namespace
}  // namespace velmora
