// Drawing part of a bitmap, and the blend over runs of mixed alpha (the
// skipped clear blocks and copied opaque blocks must agree with the formula).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "picture/bitmap32.h"

namespace velmora {
namespace {

std::uint32_t Formula(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  auto ch = [&](int shift) { return (((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * (255 - a)) / 255; };
  const std::uint32_t alpha = a + ((d >> 24) * (255 - a)) / 255;
  return alpha << 24 | ch(16) << 16 | ch(8) << 8 | ch(0);
}

Bitmap32 Runs(int w, int h, std::uint32_t seed, DrawMode mode) {
  // Runs of clear, opaque and translucent pixels of varied lengths, so some
  // blocks of eight are uniform and some mixed.
  std::mt19937 rng(seed);
  const std::uint32_t alphas[] = {0, 0, 255, 1, 128, 254};
  Bitmap32 b(w, h);
  b.SetDrawMode(mode);
  std::size_t i = 0;
  while (i < b.PixelCount()) {
    const std::uint32_t a = alphas[rng() % 6];
    for (std::size_t n = 1 + rng() % 20; n > 0 && i < b.PixelCount(); --n, ++i)
      b.Bits()[i] = a << 24 | (rng() & 0xFFFFFFu);
  }
  return b;
}

TEST(Bitmap32DrawPart, BlendOverMixedRunsFollowsTheFormula) {
  const Bitmap32 src = Runs(67, 9, 1, DrawMode::Blend);
  Bitmap32 dst = Runs(67, 9, 2, DrawMode::Opaque);
  const Bitmap32 before = dst;
  src.DrawTo(dst, 0, 0);
  for (std::size_t i = 0; i < src.PixelCount(); ++i)
    ASSERT_EQ(dst.Bits()[i], Formula(src.Bits()[i], before.Bits()[i])) << i;
}

TEST(Bitmap32DrawPart, OnlyThePartIsDrawnAtItsPlace) {
  const Bitmap32 src = Runs(20, 10, 3, DrawMode::Blend);
  const struct {
    int x, y, left, top, width, height;
  } cases[] = {
      {0, 0, 3, 2, 9, 5},      // inside
      {5, -4, 0, 0, 20, 10},   // whole, clipped by the target
      {-2, 3, 15, 6, 40, 40},  // part running past the source
      {0, 0, -5, -5, 8, 8},    // part starting before the source
      {0, 0, 4, 4, 0, 3},      // empty
      {30, 0, 0, 0, 20, 10},   // off the target
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " part " << c.left << "," << c.top << " "
                                    << c.width << "x" << c.height);
    Bitmap32 got = Runs(24, 12, 4, DrawMode::Opaque);
    const Bitmap32 base = got;
    src.DrawPartTo(got, c.x, c.y, c.left, c.top, c.width, c.height);
    // Expected: the whole DrawTo, kept only where the source pixel is in the part.
    Bitmap32 full = base;
    src.DrawTo(full, c.x, c.y);
    for (int y = 0; y < got.Height(); ++y)
      for (int x = 0; x < got.Width(); ++x) {
        const int sx = x - c.x, sy = y - c.y;
        const bool inPart = sx >= c.left && sx < c.left + c.width && sy >= c.top && sy < c.top + c.height;
        ASSERT_EQ(got.Pixel(x, y), inPart ? full.Pixel(x, y) : base.Pixel(x, y)) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace velmora
