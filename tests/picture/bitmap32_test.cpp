/*
 * Checks the 32-bit pixel bitmap: colours turned into pixels, grey intensity, sizing, fills and
 * masks, assignment, the blend rule over every alpha and colour pair, and clipped opaque drawing.
 * Each test builds small bitmaps in memory, applies one operation and compares the pixels with
 * values worked out in the test itself.
 */
#include "picture/bitmap32.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

namespace velmora {
namespace {

TEST(Bitmap32, ColourValuesBecomeOpaquePixels) {
  EXPECT_EQ(ColorToPixel(0x0000FF), 0xFFFF0000u);  // red is the low byte of a colour
  EXPECT_EQ(ColorToPixel(0x123456), 0xFF563412u);
  EXPECT_EQ(ColorToPixel(0xFF123456), 0xFF563412u);  // the top byte is not alpha
}

TEST(Bitmap32, IntensityOfGreysIsTheirLevel) {
  for (std::uint32_t v = 0; v < 256; ++v) EXPECT_EQ(Intensity(0xFF000000u | v * 0x010101u), v) << v;
  // The weights 61, 174 and 21 sum to 256, so a grey of level v gives v*256>>8 = v as checked
  // above; a lone full channel gives 255 times its weight shifted down, e.g. red (255*61)>>8 = 60.
  EXPECT_EQ(Intensity(0x00FF0000u), (255 * 61) >> 8);
  EXPECT_EQ(Intensity(0x0000FF00u), (255 * 174) >> 8);
  EXPECT_EQ(Intensity(0x000000FFu), (255 * 21) >> 8);
}

TEST(Bitmap32, SizeFillAndPerPixelOperations) {
  Bitmap32 b(3, 2);
  EXPECT_EQ(b.Pixels(), std::vector<std::uint32_t>(6, 0u));
  EXPECT_EQ(b.GetDrawMode(), DrawMode::Opaque);
  b.Fill(0xE6E6E6E6u);
  // Only bits set in both survive: 0xE6 & 0x80 = 0x80 in the top byte, and every colour byte
  // becomes 0.
  b.And(0x80000000u);  // a grey-230 shadow pixel ANDed with 80 00 00 00
  EXPECT_EQ(b.Pixel(2, 1), 0x80000000u);
  b.Fill(0x12345678u);
  // SetAlpha replaces the top byte only, so 0x12345678 becomes 0xFF345678.
  b.SetAlpha(0xFF);
  EXPECT_EQ(b.Pixel(0, 0), 0xFF345678u);
  EXPECT_THROW(b.SetSize(-1, 4), std::length_error);
  // A pixel count of INT_MAX squared is refused with the same exception as a negative size.
  EXPECT_THROW(Bitmap32(INT_MAX, INT_MAX), std::length_error);
  // A zero width alone makes the bitmap empty, and the height then reads 0 as well.
  b.SetSize(0, 5);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Height(), 0);
}

TEST(Bitmap32, AssignCopiesPixelsSizeAndDrawMode) {
  Bitmap32 a(2, 2);
  a.Fill(0x80112233u);
  a.SetDrawMode(DrawMode::Blend);
  Bitmap32 b(5, 5);
  b.Assign(a);
  EXPECT_EQ(b, a);
  b.Assign(b);
  EXPECT_EQ(b, a);
}

// Every (As, Cs, Cd) against the blend rule, with the three channels and the
// target's alpha given different values so a mixed-up lane shows.
TEST(Bitmap32, BlendFollowsTheRuleForEveryValue) {
  Bitmap32 src(256, 256);  // row As, column Cs
  src.SetDrawMode(DrawMode::Blend);
  for (std::uint32_t a = 0; a < 256; ++a)
    for (std::uint32_t c = 0; c < 256; ++c)
      src.SetPixel(static_cast<int>(c), static_cast<int>(a), a << 24 | c << 16 | (255 - c) << 8 | (c ^ 0x5A));
  Bitmap32 dst(256, 256);
  int failures = 0;
  for (std::uint32_t d = 0; d < 256 && failures < 5; ++d) {
    // The target alpha is spread over its range apart from d: d = 37 gives 259 & 0xFF = 3. The
    // loop stops after five reported mismatches.
    const std::uint32_t ad = (d * 7) & 0xFF;
    dst.Fill(ad << 24 | d << 16 | (d ^ 0xA5) << 8 | (255 - d));
    src.DrawTo(dst, 0, 0);
    for (std::uint32_t a = 0; a < 256; ++a) {
      for (std::uint32_t c = 0; c < 256; ++c) {
        auto mix = [&](std::uint32_t s, std::uint32_t t) { return (s * a + t * (255 - a)) / 255; };
        // Worked alpha: As 128 over Ad 3 gives 128 + 3*127/255 = 128 + 1 = 129; each channel is
        // weighted by As and 255 - As.
        const std::uint32_t want = (a + ad * (255 - a) / 255) << 24 | mix(c, d) << 16 |
                                   mix(255 - c, d ^ 0xA5) << 8 | mix(c ^ 0x5A, 255 - d);
        const std::uint32_t got = dst.Pixel(static_cast<int>(c), static_cast<int>(a));
        if (got != want && ++failures <= 5)
          ADD_FAILURE() << std::hex << "As " << a << " Cs " << c << " Cd " << d << ": got " << got << " want "
                        << want;
      }
    }
  }
}

TEST(Bitmap32, DrawClipsToTheTargetAndOpaqueCopiesAlpha) {
  Bitmap32 src(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      src.SetPixel(x, y, 0x10000000u * static_cast<std::uint32_t>(y * 3 + x) | 0xABCDEFu);
  struct Case {
    int x, y;
  };
  // The extreme offsets would overflow x - c.x in int, so the expected source position is computed
  // in 64 bits.
  for (const Case c : {Case{-1, -2}, Case{3, 2}, Case{0, 0}, Case{-3, 0}, Case{5, 5}, Case{INT_MIN, INT_MAX},
                       Case{INT_MAX, 1}}) {
    Bitmap32 dst(5, 4);
    dst.Fill(0xFF000000u);
    src.DrawTo(dst, c.x, c.y);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x) {
        const std::int64_t sx = std::int64_t{x} - c.x, sy = std::int64_t{y} - c.y;
        const bool inside = sx >= 0 && sx < 3 && sy >= 0 && sy < 3;
        // Source alphas run from 0x00 to 0x80 across the pixels, so an exact match, even at alpha
        // 0, shows opaque drawing copies each pixel, alpha included, instead of blending.
        const std::uint32_t want =
            inside ? src.Pixel(static_cast<int>(sx), static_cast<int>(sy)) : 0xFF000000u;
        ASSERT_EQ(dst.Pixel(x, y), want) << "at " << c.x << "," << c.y << " pixel " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
