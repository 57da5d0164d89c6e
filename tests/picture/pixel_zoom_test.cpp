/*
 * Checks two helpers. ZoomPixels repeats each pixel as a factor-by-factor block, leaves the
 * picture unchanged below factor 1, stops at kMaxPixelZoom, and keeps an empty bitmap empty.
 * DevicePixelsPerPixel turns a zoom and a display ratio into a whole count of device pixels.
 */
#include "picture/pixel_zoom.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ZoomPixels, EveryPixelBecomesASquareBlock) {
  Bitmap32 source(3, 2);
  // Each pixel holds its own index y * 3 + x, so a block copied from the wrong source pixel shows
  // up as a wrong value.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) source.SetPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(y * 3 + x));
  for (int factor : {1, 2, 3}) {
    const Bitmap32 zoomed = ZoomPixels(source, factor);
    ASSERT_EQ(zoomed.Width(), 3 * factor);
    ASSERT_EQ(zoomed.Height(), 2 * factor);
    for (int y = 0; y < zoomed.Height(); ++y)
      for (int x = 0; x < zoomed.Width(); ++x)
        ASSERT_EQ(zoomed.Pixel(x, y), source.Pixel(x / factor, y / factor)) << factor << " " << x << "," << y;
  }
  EXPECT_EQ(ZoomPixels(source, 0).Width(), 3);  // below 1: as it is
  EXPECT_EQ(ZoomPixels(source, 100).Width(), 3 * kMaxPixelZoom);
  EXPECT_TRUE(ZoomPixels(Bitmap32(), 2).Empty());
}

TEST(DevicePixelsPerPixel, WholeDevicePixelsForEveryDisplay) {
  // In these rows a fractional product rounds to the nearest whole count: 1.25 gives 1, while 1.5
  // and 2.5 round up. A ratio of 0 or below, or a zoom of 0, gives 1.
  const struct {
    int zoom;
    double ratio;
    int want;
  } rows[] = {
      {1, 1.0, 1}, {2, 1.0, 2},  {3, 1.0, 3}, {1, 2.0, 2}, {3, 2.0, 6},  {1, 1.25, 1},           {1, 1.5, 2},
      {2, 1.5, 3}, {2, 1.25, 3}, {1, 0.0, 1}, {0, 1.0, 1}, {1, -2.0, 1}, {3, 4.0, kMaxPixelZoom}};
  for (const auto& row : rows)
    EXPECT_EQ(DevicePixelsPerPixel(row.zoom, row.ratio), row.want) << row.zoom << " @" << row.ratio;
}

}  // namespace
}  // namespace velmora
