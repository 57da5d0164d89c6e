#include "picture/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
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

TEST(FitToCoverTest, ShrinkingKeepsFlatColoursAndSettlesFinePatterns) {
  // A flat colour stays exactly that colour, alpha included.
  Bitmap32 flat(40, 40);
  flat.Fill(Argb(200, 10, 120, 250));
  Bitmap32 target;
  FitToCover(flat, target, 8, 8);
  for (std::uint32_t p : target.Pixels()) ASSERT_EQ(p, Argb(200, 10, 120, 250));

  // Pixel-wide black and white stripes and checks, far finer than the
  // target can show, become an even grey without moire, whatever the factor.
  const struct {
    int size, target;
    bool checks;
  } cases[] = {{40, 8, true}, {90, 8, false}, {37, 10, true}, {1000, 30, false}, {7, 4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " -> " << c.target << (c.checks ? " checks" : " stripes"));
    Bitmap32 fine(c.size, c.size);
    for (int y = 0; y < c.size; ++y)
      for (int x = 0; x < c.size; ++x)
        fine.SetPixel(x, y, ((c.checks ? x + y : x) % 2) ? Argb(255, 255, 255, 255) : Argb(255, 0, 0, 0));
    FitToCover(fine, target, c.target, c.target);
    for (std::uint32_t p : target.Pixels()) ASSERT_NEAR(static_cast<int>(p & 0xFF), 128, 12);
  }
}

// Peak signal to noise of one channel against a reference, in dB.
double Psnr(const Bitmap32& got, const std::vector<double>& reference) {
  double squares = 0;
  for (std::size_t i = 0; i < reference.size(); ++i) {
    const double d = static_cast<double>(got.Pixels()[i] & 0xFF) - reference[i];
    squares += d * d;
  }
  return 10 * std::log10(255.0 * 255.0 / (squares / static_cast<double>(reference.size())));
}

TEST(FitToCoverTest, LargeReductionsKeepDetailThatAPlainAverageLoses) {
  // Waves the target can still show (0.3 to 0.4 cycles per target pixel),
  // reduced five times. The reference is the waves themselves at the centres
  // of the target pixels; the plain average of each 5x5 block (what fitting
  // did before) damps them.
  constexpr int kFactor = 5, kWidth = 240, kHeight = 320;
  const double fx = 0.35 / kFactor, fy = 0.3 / kFactor;  // cycles per source pixel
  const auto wave = [&](double x, double y) {
    return 127.5 + 55 * std::sin(2 * std::numbers::pi * fx * x + 0.4) +
           55 * std::sin(2 * std::numbers::pi * fy * y);
  };
  Bitmap32 source(kWidth * kFactor, kHeight * kFactor);
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x) {
      const auto v = static_cast<std::uint32_t>(std::lround(wave(x + 0.5, y + 0.5)));
      source.SetPixel(x, y, Argb(255, v, v, v));
    }
  std::vector<double> reference;
  Bitmap32 averaged(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      reference.push_back(wave((x + 0.5) * kFactor, (y + 0.5) * kFactor));
      std::uint32_t sum = 0;
      for (int v = 0; v < kFactor; ++v)
        for (int u = 0; u < kFactor; ++u) sum += source.Pixel(x * kFactor + u, y * kFactor + v) & 0xFF;
      averaged.SetPixel(x, y, (sum + kFactor * kFactor / 2) / (kFactor * kFactor));
    }
  Bitmap32 fitted;
  FitToCover(source, fitted, kWidth, kHeight);
  const double filtered = Psnr(fitted, reference), plain = Psnr(averaged, reference);
  RecordProperty("psnr_filtered", std::to_string(filtered));
  RecordProperty("psnr_plain_average", std::to_string(plain));
  EXPECT_GT(filtered, plain + 3.0) << "filtered " << filtered << " dB, plain average " << plain << " dB";
}

TEST(FitToCoverTest, RowsFedOneByOneGiveTheSamePicture) {
  Bitmap32 photo(333, 250);
  for (int y = 0; y < 250; ++y)
    for (int x = 0; x < 333; ++x)
      photo.SetPixel(x, y, Argb(255, (x * 7) % 256, (y * 5) % 256, (x ^ y) % 256));
  Bitmap32 whole;
  FitToCover(photo, whole, 24, 32);
  CoverResampler rows(24, 32);
  rows.Start(333, 250);
  EXPECT_THROW(rows.Take(), std::logic_error);  // not yet read whole
  std::vector<std::uint32_t> row(333);
  for (int y = 0; y < 250; ++y) {
    std::copy(photo.ScanLine(y), photo.ScanLine(y) + 333, row.begin());
    rows.Row(row.data());
  }
  EXPECT_EQ(rows.Take().Pixels(), whole.Pixels());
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
