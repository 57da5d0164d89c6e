// Packing pictures into runs and literals, and the checks on unpacking.
#include "picture/layer_pack.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

Bitmap32 Picture(int w, int h, const std::vector<std::uint32_t>& pixels) {
  Bitmap32 b(w, h);
  for (std::size_t k = 0; k < pixels.size(); ++k) b.Bits()[k] = pixels[k];
  return b;
}

TEST(LayerPack, RoundTripsRunsLiteralsAndTheirMixes) {
  const struct {
    const char* what;
    int w, h;
    std::vector<std::uint32_t> pixels;
  } cases[] = {
      {"empty", 0, 0, {}},
      {"one pixel", 1, 1, {7}},
      {"a run", 4, 2, {5, 5, 5, 5, 5, 5, 5, 5}},
      {"no two alike", 3, 1, {1, 2, 3}},
      {"pairs stay literals", 4, 1, {1, 1, 2, 2}},
      {"literal, run, literal", 6, 1, {1, 9, 9, 9, 9, 2}},
      {"run across rows", 3, 3, {0, 0, 0, 0, 0, 4, 4, 4, 4}},
  };
  for (const auto& c : cases) {
    const Bitmap32 picture = Picture(c.w, c.h, c.pixels);
    const std::vector<std::uint32_t> words = PackPixels(picture);
    Bitmap32 back(c.w, c.h);
    ASSERT_TRUE(UnpackPixels(words, back)) << c.what;
    EXPECT_TRUE(back == picture) << c.what;
  }
  // Runs do pack: a transparent screen is a handful of words.
  EXPECT_EQ(PackPixels(Bitmap32(240, 320)).size(), 2u);
}

TEST(LayerPack, UnpackRefusesWordsThatDoNotFitThePicture) {
  Bitmap32 b(2, 2);
  const std::vector<std::vector<std::uint32_t>> bad = {
      {},                         // nothing for four pixels
      {0x80000003u, 1},           // one short
      {0x80000005u, 1},           // one too many
      {0x80000004u},              // a run without its value
      {4, 1, 2, 3},               // literals cut short
      {2, 1, 2, 0x80000003u, 0},  // the run overflows
  };
  for (const auto& words : bad) EXPECT_FALSE(UnpackPixels(words, b)) << words.size();
  EXPECT_TRUE(UnpackPixels(std::vector<std::uint32_t>{2, 1, 2, 0x80000002u, 0}, b));
}

TEST(LayerPack, VisibleBoundsAndCutOut) {
  Bitmap32 b(5, 4);
  EXPECT_EQ(VisibleBoundsOf(b).width, 0);
  b.SetPixel(1, 1, 0x01000000u);  // barely visible still counts
  b.SetPixel(3, 2, 0xFF123456u);
  b.SetPixel(4, 3, 0x00FFFFFFu);  // transparent: outside, colour or not
  const PixelRect r = VisibleBoundsOf(b);
  EXPECT_TRUE(r.left == 1 && r.top == 1 && r.width == 3 && r.height == 2);
  b.SetDrawMode(DrawMode::Blend);
  const Bitmap32 part = CutOut(b, r);
  EXPECT_EQ(part.Pixel(0, 0), 0x01000000u);
  EXPECT_EQ(part.Pixel(2, 1), 0xFF123456u);
  EXPECT_EQ(part.GetDrawMode(), DrawMode::Blend);
}

}  // namespace
}  // namespace velmora
