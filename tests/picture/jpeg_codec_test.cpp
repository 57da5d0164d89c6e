/*
 * Tests the JPEG loader and writer. The first group decodes fixture files and checks the pixels
 * and the fields written into the global ImageFileInfo. The next groups cover the writer's quality
 * tables and markers, four-channel inks converted to RGB, and damaged input that is refused
 * without changing that global. The last group covers the row decoder, which picks a reduced DCT
 * scale. Small byte scanners find markers in the encoded output, since the writer's results are
 * checked at the byte level.
 */
#include "picture/jpeg_codec.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "base/stream.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "tests/picture/refused_picture.h"
#include "tests/support/four_channel_jpeg.h"

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;
const std::string kImages = std::string(VELMORA_FIXTURES) + "/images/";

class JpegTest : public ::testing::Test {
 protected:
  // LoadJPEGFromStream and SaveJPEGToStream read and write the shared ImageFileInfo, so each test
  // starts from its reset state instead of what an earlier test left behind.
  void SetUp() override { ResetImageFileInfo(); }
};

// Returns the byte at the given bit offset: for 0xFF336699, shift 0 gives 0x99 and shift 16 gives
// 0x33.
int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

TEST_F(JpegTest, DecodesFilesMadeByImageMagick) {
  const struct {
    const char* file;
    int w, h;
  } cases[] = {{"gradient.jpg", 32, 16}, {"progressive.jpg", 32, 16}, {"gray.jpg", 16, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // These values are deliberately wrong. The checks below pass only if the loader overwrites
    // them with the file's own values.
    ImageFileInfo.JPEGQuality = 33;
    ImageFileInfo.Transparency = itAlphaChannel;
    TMemoryStream s(ReadFileBytes(kImages + c.file));
    Bitmap32 b;
    // The flag starts true, so the check after loading shows the loader cleared it.
    bool t = true;
    LoadJPEGFromStream(b, s, t);
    EXPECT_FALSE(t);
    ASSERT_EQ(b.Width(), c.w);
    ASSERT_EQ(b.Height(), c.h);
    for (std::uint32_t p : b.Pixels()) ASSERT_EQ(p >> 24, 255u);
    EXPECT_EQ(ImageFileInfo.JPEGQuality, 90);
    EXPECT_EQ(ImageFileInfo.Format, ifJPEG);
    EXPECT_EQ(ImageFileInfo.Transparency, itNone);
    EXPECT_EQ(ImageFileInfo.Width, c.w);
    EXPECT_EQ(ImageFileInfo.FileSize, s.Size());
    // Only the two 32-pixel-wide fixtures carry the gradient; the 16x16 gray file is skipped.
    if (c.w == 32) {  // red at the top, blue at the bottom
      EXPECT_GT(Channel(b.Pixel(16, 0), 16), 200);
      EXPECT_GT(Channel(b.Pixel(16, 15), 0), 200);
    }
  }
}

// The first luminance quantisation value of the baseline table: 16 at
// quality 50, scaled by libjpeg's quality rule elsewhere.
int FirstQuantValue(const Bytes& jpeg) {
  // In the quantisation-table segment that follows FF DB, bytes i+2 and i+3 hold the length and
  // i+4 the precision and table id, so i+5 is the first table entry. If no such marker exists, the
  // result is -1.
  for (std::size_t i = 0; i + 5 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDB) return jpeg[i + 5];
  return -1;
}

// Finds the first place where 0xFF is followed by the given byte anywhere in the buffer.
bool HasMarker(const Bytes& jpeg, std::uint8_t marker) {
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == marker) return true;
  return false;
}

Bytes Encode(const Bitmap32& b, int quality) {
  // The writer takes its quality from the global ImageFileInfo, so the quality is set before every
  // save.
  ImageFileInfo.JPEGQuality = static_cast<std::uint8_t>(quality);
  TMemoryStream s;
  SaveJPEGToStream(b, s);
  return s.Bytes();
}

TEST_F(JpegTest, WriterUsesTheQualityBaselineAndRoundTrips) {
  Bitmap32 b(40, 24);
  b.Fill(0x40C08020u);  // alpha is dropped
  const Bytes q50 = Encode(b, 50), q100 = Encode(b, 100), q0 = Encode(b, 0);
  EXPECT_EQ(FirstQuantValue(q50), 16);
  // Under libjpeg's rule, quality 100 scales each table entry by 0 percent, and the result is
  // clamped up to 1.
  EXPECT_EQ(FirstQuantValue(q100), 1);
  EXPECT_EQ(FirstQuantValue(q0), FirstQuantValue(Encode(b, 1)));  // clamped to 1
  // Marker C0 is the baseline frame and C2 the progressive one. The last two bytes must be the
  // end-of-image marker FF D9.
  EXPECT_TRUE(HasMarker(q50, 0xC0));                              // baseline
  EXPECT_FALSE(HasMarker(q50, 0xC2));                             // not progressive
  EXPECT_EQ(q50[q50.size() - 2], 0xFF);
  EXPECT_EQ(q50.back(), 0xD9);

  // The round trip uses the quality-100 output so that each colour byte stays within 3 of the
  // fill.
  TMemoryStream s(q100);
  Bitmap32 back;
  bool t = true;
  LoadJPEGFromStream(back, s, t);
  ASSERT_EQ(back.Width(), 40);
  for (std::uint32_t p : back.Pixels()) {
    ASSERT_EQ(p >> 24, 255u);
    ASSERT_NEAR(Channel(p, 16), 0xC0, 3);
    ASSERT_NEAR(Channel(p, 8), 0x80, 3);
    ASSERT_NEAR(Channel(p, 0), 0x20, 3);
  }
  TMemoryStream empty;
  // An empty bitmap is refused with ImageError rather than written.
  EXPECT_THROW(SaveJPEGToStream(Bitmap32(), empty), ImageError);
}

bool HasAdobeMarker(const Bytes& jpeg) {
  // In the APP14 segment (FF EE), the two length bytes are skipped, and bytes i+4 to i+8 must
  // spell "Adobe".
  for (std::size_t i = 0; i + 10 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xEE &&
        std::string(jpeg.begin() + static_cast<long>(i) + 4, jpeg.begin() + static_cast<long>(i) + 9) ==
            "Adobe")
      return true;
  return false;
}

TEST_F(JpegTest, CmykAndYcckPicturesDecodeToRgb) {
  const struct {
    const char* name;
    bool adobe, ycck;
  } cases[] = {{"CMYK", false, false}, {"CMYK, Adobe", true, false}, {"YCCK, Adobe", true, true}};
  // Each channel is its ink's absence times the black's absence:
  // cyan 64, magenta 128, yellow 0, black 32 give 191*223/255, 127*223/255, 255*223/255.
  const std::array<std::uint8_t, 4> inks = {64, 128, 0, 32};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes jpeg = FourChannelJpeg(16, 8, inks, c.adobe, c.ycck);
    // This guards the helper itself, so each case really does or does not carry the Adobe segment.
    ASSERT_EQ(HasAdobeMarker(jpeg), c.adobe);
    TMemoryStream s(jpeg);
    Bitmap32 b;
    bool t = true;
    // The generic loader must recognise the four-channel file as JPEG.
    ASSERT_EQ(LoadImageFromStream(b, s, t), liJPEG);
    EXPECT_FALSE(t);
    ASSERT_EQ(b.Width(), 16);
    ASSERT_EQ(b.Height(), 8);
    EXPECT_EQ(ImageFileInfo.Format, ifJPEG);
    for (std::uint32_t p : b.Pixels()) {
      ASSERT_EQ(p >> 24, 255u);
      // Following the rule above, 191*223/255 is 167, 127*223/255 is 111, and 255*223/255 is 223.
      ASSERT_NEAR(Channel(p, 16), 167, 3);
      ASSERT_NEAR(Channel(p, 8), 111, 3);
      ASSERT_NEAR(Channel(p, 0), 223, 3);
    }
  }
}

// Patches the size in the first start-of-frame marker.
Bytes WithSize(Bytes jpeg, std::uint16_t w, std::uint16_t h) {
  // The frame segment is laid out as FF Cx, two length bytes, one precision byte, then height and
  // width as big-endian 16-bit values at i+5 and i+7. The vector is taken by value, so the fixture
  // bytes stay untouched.
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = static_cast<std::uint8_t>(h >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(h);
      jpeg[i + 7] = static_cast<std::uint8_t>(w >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(w);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame marker";
  return jpeg;
}

TEST_F(JpegTest, DamagedFilesFailAndTouchNothing) {
  const Bytes good = ReadFileBytes(kImages + "gradient.jpg");
  const Bytes progressive = ReadFileBytes(kImages + "progressive.jpg");
  const struct {
    const char* name;
    Bytes bytes;
    const char* says;
  } cases[] = {
      // libjpeg's own words never reach the user.
      {"start marker only", {0xFF, 0xD8, 0xFF}, ": the file is cut short"},
      {"garbage after the start",
       {0xFF, 0xD8, 0xFF, 'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'g'},
       ": the picture data is damaged"},
      {"truncated in the data", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() * 3 / 4)),
       ": the file is cut short"},
      {"truncated progressive",
       Bytes(progressive.begin(), progressive.begin() + static_cast<long>(progressive.size() / 2)),
       ": the file is cut short"},
      {"more than the pixel limit", WithSize(good, 30000, 30000), "too large"},
      {"more pixels than the file can hold", WithSize(good, 8000, 8000), "too short"},
      {"end marker missing", Bytes(good.begin(), good.end() - 2), ": the file is cut short"},
      {"empty", {}, "empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Quality is set to 12 so the next check shows that a refused file never wrote to
    // ImageFileInfo. FileSize likewise stays at its reset value of zero.
    ImageFileInfo.JPEGQuality = 12;
    // ExpectRefused is given the loader, the bytes, the format name and the message fragment that
    // the refusal must carry.
    ExpectRefused(LoadJPEGFromStream, c.bytes, "JPEG", c.says);
    EXPECT_EQ(ImageFileInfo.JPEGQuality, 12);
    EXPECT_EQ(ImageFileInfo.FileSize, 0);
  }
}

// The size a fit decodes a photo at: the smallest DCT scale that still
// covers the asked size in both directions, and every row handed over.
TEST(JpegRows, DecodedAtTheSmallestScaleThatCoversTheTarget) {
  Bitmap32 photo(640, 480);
  photo.Fill(0xFF336699u);
  // This is a plain TEST with no fixture reset, so the writer's quality is set here explicitly.
  ImageFileInfo.JPEGQuality = 90;
  TMemoryStream s;
  SaveJPEGToStream(photo, s);
  const std::vector<std::uint8_t>& jpeg = s.Bytes();
  // The sink records the size announced by Start, counts the rows delivered, and keeps the first
  // pixel of the first row.
  struct Rows : RowSink {
    int width = 0, height = 0, rows = 0;
    std::uint32_t first = 0;
    void Start(int w, int h) override { width = w, height = h; }
    void Row(std::uint32_t* row) noexcept override {
      if (rows++ == 0) first = row[0];
    }
  };
  // The results show scales of 1, 1/2, 1/4 and 1/8, which for this picture give 640x480, 320x240,
  // 160x120 and 80x60. Asking for 81x60 overflows 1/8, so 160x120 is chosen. Asking for 160x121
  // overflows 1/4, so 320x240 is chosen. A zero target, or one larger than the picture, gives full
  // size.
  const struct {
    int minWidth, minHeight, width, height;
  } cases[] = {
      {0, 0, 640, 480},     {80, 60, 80, 60},     {81, 60, 160, 120},   {240, 320, 640, 480},
      {320, 240, 320, 240}, {240, 180, 320, 240}, {160, 121, 320, 240}, {641, 1, 640, 480},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.minWidth) + "x" + std::to_string(c.minHeight));
    Rows rows;
    DecodeJPEGRows(jpeg.data(), jpeg.size(), c.minWidth, c.minHeight, rows);
    EXPECT_EQ(rows.width, c.width);
    EXPECT_EQ(rows.height, c.height);
    EXPECT_EQ(rows.rows, c.height);
    // The blue byte of the 0xFF336699 fill survives within 3, and alpha comes out opaque.
    EXPECT_NEAR(static_cast<int>(rows.first & 0xFF), 0x99, 3);
    EXPECT_EQ(rows.first >> 24, 0xFFu);
  }
  // Half the file must throw rather than deliver partial rows.
  std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
  Rows rows;
  EXPECT_THROW(DecodeJPEGRows(cut.data(), cut.size(), 80, 60, rows), ImageError);
}

}  // namespace
}  // namespace velmora
