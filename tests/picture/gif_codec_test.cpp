/*
 * Checks the GIF loader on fixture files and byte-patched copies of them: a transparent colour
 * becoming alpha 0, only the first frame of an animation, interlaced rows put in place, the screen
 * size kept apart from the frame size, and damaged or oversized files refused. The loader records
 * format, size and transparency in the shared ImageFileInfo, which SetUp resets and the tests read
 * after each load.
 */
#include "picture/gif_codec.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <string>

#include "base/stream.h"
#include "picture/image_file_info.h"
#include "tests/picture/refused_picture.h"

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;
const std::string kImages = std::string(VELMORA_FIXTURES) + "/images/";

struct Loaded {
  Bitmap32 bitmap;
  // Starts true so a load that clears it, as for the animation, is seen to do so.
  bool hasTransparency = true;
};

Loaded Load(const Bytes& bytes) {
  TMemoryStream s(bytes);
  Loaded out;
  LoadGIFFromStream(out.bitmap, s, out.hasTransparency);
  return out;
}

class GifTest : public ::testing::Test {
 protected:
  // ImageFileInfo is shared state the loader writes; resetting it keeps one test's values out of
  // the next.
  void SetUp() override { ResetImageFileInfo(); }
};

TEST_F(GifTest, TransparentPixelsGetAlphaZero) {
  const Loaded got = Load(ReadFileBytes(kImages + "transparent.gif"));
  ASSERT_EQ(got.bitmap.Width(), 5);
  ASSERT_EQ(got.bitmap.Height(), 3);
  EXPECT_TRUE(got.hasTransparency);
  EXPECT_EQ(ImageFileInfo.Transparency, itTransparentColor);
  EXPECT_EQ(ImageFileInfo.Format, ifGIF);
  EXPECT_EQ(got.bitmap.Pixel(1, 1), 0xFFFF0000u);
  EXPECT_EQ(got.bitmap.Pixel(3, 2), 0xFF0000FFu);
  // Only the alpha of transparent pixels is pinned; their colour bytes are left unchecked.
  EXPECT_EQ(got.bitmap.Pixel(0, 0) >> 24, 0u);
  EXPECT_EQ(got.bitmap.Pixel(4, 2) >> 24, 0u);
}

TEST_F(GifTest, FirstFrameOfAnAnimation) {
  const Loaded got = Load(ReadFileBytes(kImages + "anim.gif"));
  EXPECT_FALSE(got.hasTransparency);
  EXPECT_EQ(ImageFileInfo.Transparency, itNone);
  EXPECT_EQ(got.bitmap.Pixels(), std::vector<std::uint32_t>(12, 0xFFFF0000u));
}

TEST_F(GifTest, InterlacedRowsLandInPlace) {
  const Loaded got = Load(ReadFileBytes(kImages + "interlaced.gif"));
  ASSERT_EQ(got.bitmap.Height(), 9);
  for (int y = 0; y < 9; ++y)
    EXPECT_EQ(got.bitmap.Pixel(3, y), y % 4 == 0 ? 0xFFFFFFFFu : 0xFF000000u) << "row " << y;
}

TEST_F(GifTest, InfoHasTheScreenAndTheBitmapTheFrame) {
  const Bytes gif = ReadFileBytes(kImages + "small-frame.gif");
  const Loaded got = Load(gif);
  // The info holds the logical screen, 10x8, while the bitmap holds only the 4x3 frame.
  EXPECT_EQ(ImageFileInfo.Width, 10);
  EXPECT_EQ(ImageFileInfo.Height, 8);
  EXPECT_EQ(ImageFileInfo.FileSize, static_cast<std::int64_t>(gif.size()));
  EXPECT_EQ(got.bitmap.Width(), 4);
  EXPECT_EQ(got.bitmap.Height(), 3);

  // A huge logical screen only names a size.
  Bytes big = gif;
  // Bytes 6 to 9 are the screen width and height, little-endian; 0xFFFF is recorded as 65535
  // rather than refused.
  big[6] = big[7] = big[8] = big[9] = 0xFF;
  Load(big);
  EXPECT_EQ(ImageFileInfo.Width, 65535);
}

TEST_F(GifTest, DamagedFilesFailAndTouchNothing) {
  const Bytes anim = ReadFileBytes(kImages + "anim.gif");
  const Bytes small = ReadFileBytes(kImages + "small-frame.gif");
  Bytes tinyScreen = small;  // screen 2x2 holding a 4x3 frame
  tinyScreen[6] = 2;
  tinyScreen[8] = 2;
  Bytes hugeFrame = small;  // screen and frame 10000x10000: 100 megapixels
  // 0x10, 0x27 is 10000 little-endian, written into the screen fields at 6 and 8 and into the
  // frame width and height at 0x20 and 0x22 of the descriptor starting at 0x1B.
  for (std::size_t at : {6u, 8u, 0x20u, 0x22u}) {
    hugeFrame[at] = 0x10;
    hugeFrame[at + 1] = 0x27;
  }
  ASSERT_EQ(small[0x1B], 0x2C) << "image descriptor moved";
  const struct {
    const char* name;
    Bytes bytes;
    const char* says;
  } cases[] = {
      {"no frames", {'G', 'I', 'F', '8', '9', 'a', 4, 0, 3, 0, 0, 0, 0, ';'}, "no picture"},
      // giflib's own words never reach the user.
      {"header only", {'G', 'I', 'F'}, ": the file is cut short"},
      {"a record of no known kind",
       {'G', 'I', 'F', '8', '9', 'a', 4, 0, 3, 0, 0, 0, 0, 0x99},
       ": the picture data is damaged"},
      {"truncated in the data", Bytes(anim.begin(), anim.begin() + 0x3C), ": the file is cut short"},
      {"frame larger than the screen", tinyScreen, "larger than the picture"},
      {"more than the pixel limit", hugeFrame, "too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // 77 is a sentinel: a refused file must leave ImageFileInfo unchanged.
    ImageFileInfo.Width = 77;
    ExpectRefused(LoadGIFFromStream, c.bytes, "GIF", c.says);
    EXPECT_EQ(ImageFileInfo.Width, 77);
  }
}

}  // namespace
}  // namespace velmora
