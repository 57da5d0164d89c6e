#include "picture/resample.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace velmora {
namespace {

Bitmap32 FromRows(int w, int h, const std::vector<std::uint32_t>& pixels) {
  Bitmap32 b;
  b.Adopt(w, h, std::vector<std::uint32_t>(pixels));
  return b;
}

// Pixel from its channels, for reading the expectations below.
constexpr std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

TEST(FitToCoverTest, HalvingAveragesEachTwoByTwoBlock) {
  // Each 2x2 block averages on its own; halves round up.
  const Bitmap32 source = FromRows(4, 4,
                                   {
                                       Argb(255, 0, 255, 0),
                                       Argb(255, 20, 255, 0),
                                       Argb(255, 100, 0, 200),
                                       Argb(255, 100, 10, 0),
                                       Argb(255, 40, 255, 0),
                                       Argb(255, 60, 255, 100),
                                       Argb(0, 100, 20, 200),
                                       Argb(0, 100, 30, 0),
                                       Argb(255, 1, 0, 255),
                                       Argb(255, 2, 0, 255),
                                       Argb(255, 255, 7, 9),
                                       Argb(255, 0, 7, 9),
                                       Argb(255, 3, 0, 255),
                                       Argb(255, 4, 0, 255),
                                       Argb(255, 0, 7, 9),
                                       Argb(255, 0, 7, 10),
                                   });
  Bitmap32 target;
  FitToCover(source, target, 2, 2);
  EXPECT_EQ(target.Pixels(), (std::vector<std::uint32_t>{Argb(255, 30, 255, 25), Argb(128, 100, 15, 100),
                                                         Argb(255, 3, 0, 255), Argb(255, 64, 7, 9)}));
}

TEST(FitToCoverTest, ShrinkingByAThirdWeighsPartlyCoveredPixels) {
  // 3 -> 2: target pixel 0 covers source pixel 0 and half of pixel 1, so its
  // weights are 2/3 and 1/3.
  std::vector<std::uint32_t> rows;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) rows.push_back(Argb(255, 90u * x, 90u * y, 0));
  Bitmap32 target;
  FitToCover(FromRows(3, 3, rows), target, 2, 2);
  EXPECT_EQ(target.Pixels(), (std::vector<std::uint32_t>{Argb(255, 30, 30, 0), Argb(255, 150, 30, 0),
                                                         Argb(255, 30, 150, 0), Argb(255, 150, 150, 0)}));
}

TEST(FitToCoverTest, EnlargingInterpolatesBetweenPixelCentres) {
  // Red grows to the right, green downwards, blue only in the bottom-right.
  const Bitmap32 source = FromRows(2, 2,
                                   {Argb(255, 0, 0, 0), Argb(255, 200, 0, 0),  //
                                    Argb(255, 0, 100, 0), Argb(255, 200, 100, 160)});
  Bitmap32 target;
  FitToCover(source, target, 4, 4);
  // Target centres fall at -0.25, 0.25, 0.75 and 1.25 source pixels: the
  // outer ones repeat the border, the inner ones mix 3:1.
  const std::uint32_t red[4] = {0, 50, 150, 200}, green[4] = {0, 25, 75, 100};
  const std::uint32_t blue[4][4] = {{0, 0, 0, 0}, {0, 10, 30, 40}, {0, 30, 90, 120}, {0, 40, 120, 160}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(target.Pixel(x, y), Argb(255, red[x], green[y], blue[y][x])) << x << "," << y;

  // 2 -> 3: the middle is the mean of both, the sides the pixels themselves.
  FitToCover(source, target, 3, 3);
  EXPECT_EQ(target.Pixel(0, 0), Argb(255, 0, 0, 0));
  EXPECT_EQ(target.Pixel(1, 1), Argb(255, 100, 50, 40));
  EXPECT_EQ(target.Pixel(2, 2), Argb(255, 200, 100, 160));
}

// Row y (or column x) of the source is told by its red value 10*y.
Bitmap32 Striped(int w, int h, bool rows) {
  Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, Argb(255, 10u * (rows ? y : x), 0, 0));
  return b;
}

TEST(FitToCoverTest, CropsTheMiddleOfTallAndWidePictures) {
  const struct {
    int w, h;
    bool rows;                    // stripes run across (tall picture) or down (wide one)
    std::uint32_t first, second;  // red of the two kept stripes
  } cases[] = {
      {2, 6, true, 20, 30},   // tall, same scale: rows 2 and 3
      {6, 2, false, 20, 30},  // wide, same scale: columns 2 and 3
      {5, 2, false, 10, 20},  // odd overflow: the extra pixel goes to the far side
      {4, 12, true, 45, 65},  // tall, halved to 2x6: rows 4+5 and 6+7 averaged
      {12, 4, false, 45, 65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Bitmap32 target;
    FitToCover(Striped(c.w, c.h, c.rows), target, 2, 2);
    const std::uint32_t first = Argb(255, c.first, 0, 0), second = Argb(255, c.second, 0, 0);
    EXPECT_EQ(target.Pixels(), c.rows ? (std::vector<std::uint32_t>{first, first, second, second})
                                      : (std::vector<std::uint32_t>{first, second, first, second}));
  }
}

TEST(FitToCoverTest, LandscapePhotoOnThePortraitScreenKeepsItsMiddleColumns) {
  Bitmap32 photo(480, 320);
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 480; ++x) photo.SetPixel(x, y, Argb(255, x % 256, y % 256, x / 256));
  photo.SetDrawMode(DrawMode::Blend);
  FitToCover(photo, photo, 240, 320);  // in place
  ASSERT_EQ(photo.Width(), 240);
  ASSERT_EQ(photo.Height(), 320);
  EXPECT_EQ(photo.GetDrawMode(), DrawMode::Blend);
  for (int y : {0, 159, 319})
    for (int x : {0, 135, 136, 239})
      EXPECT_EQ(photo.Pixel(x, y), Argb(255, (x + 120) % 256, y % 256, (x + 120) / 256));
}

TEST(FitToCoverTest, RefusesEmptyPicturesAndSizes) {
  Bitmap32 target;
  EXPECT_THROW(FitToCover(Bitmap32(), target, 2, 2), std::invalid_argument);
  EXPECT_THROW(FitToCover(Bitmap32(2, 2), target, 0, 2), std::invalid_argument);
}

}  // namespace
}  // namespace velmora
