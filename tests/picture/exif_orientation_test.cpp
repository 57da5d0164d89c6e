// Phone photos carry how they must be turned in their EXIF block: a fit
// shows them the right way up. The JPEGs are made here, an APP1 "Exif"
// segment spliced in after the start marker, in both byte orders.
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

// The JPEG with an EXIF block naming orientation, in Intel (II) or
// Motorola (MM) byte order.
Bytes WithOrientation(Bytes jpeg, int orientation, bool intel) {
  auto u16 = [intel](unsigned v) -> Bytes {
    return intel ? Bytes{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}
                 : Bytes{static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
  };
  Bytes tiff = intel ? Bytes{'I', 'I'} : Bytes{'M', 'M'};
  auto add = [&tiff](const Bytes& b) { tiff.insert(tiff.end(), b.begin(), b.end()); };
  add(u16(42));
  add(intel ? Bytes{8, 0, 0, 0} : Bytes{0, 0, 0, 8});  // IFD0 right after the header
  add(u16(2));                                         // two entries
  add(u16(0x010F));                                    // Make, ASCII "X"
  add(u16(2));
  add(intel ? Bytes{2, 0, 0, 0} : Bytes{0, 0, 0, 2});
  add({'X', 0, 0, 0});
  add(u16(0x0112));  // Orientation, one SHORT
  add(u16(3));
  add(intel ? Bytes{1, 0, 0, 0} : Bytes{0, 0, 0, 1});
  add(u16(static_cast<unsigned>(orientation)));
  add({0, 0});
  add({0, 0, 0, 0});  // no next IFD
  Bytes app1 = {0xFF, 0xE1};
  const std::size_t length = 2 + 6 + tiff.size();
  app1.push_back(static_cast<std::uint8_t>(length >> 8));
  app1.push_back(static_cast<std::uint8_t>(length));
  app1.insert(app1.end(), {'E', 'x', 'i', 'f', 0, 0});
  app1.insert(app1.end(), tiff.begin(), tiff.end());
  jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
  return jpeg;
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
