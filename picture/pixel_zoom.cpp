/*
 * Turns a zoom factor and a display's device ratio into whole device pixels per picture pixel, and
 * repeats pixels in square blocks.
 */
#include "picture/pixel_zoom.h"

#include <algorithm>
#include <cmath>

namespace velmora {

int DevicePixelsPerPixel(int zoom, double deviceRatio) {
  // A zero, negative, NaN or infinite ratio counts as 1. For example, zoom 3 at ratio 1.25 gives
  // 3.75, which rounds to 4.
  if (!(deviceRatio > 0) || !std::isfinite(deviceRatio)) deviceRatio = 1;
  const double exact = std::clamp(zoom, 1, kMaxPixelZoom) * deviceRatio;
  return std::clamp(static_cast<int>(std::lround(exact)), 1, kMaxPixelZoom);
}

Bitmap32 ZoomPixels(const Bitmap32& source, int factor) {
  factor = std::clamp(factor, 1, kMaxPixelZoom);
  Bitmap32 out(source.Width() * factor, source.Height() * factor);
  out.SetDrawMode(source.GetDrawMode());
  for (int y = 0; y < source.Height(); ++y) {
    const std::uint32_t* from = source.ScanLine(y);
    std::uint32_t* first = out.ScanLine(y * factor);
    for (int x = 0; x < source.Width(); ++x) std::fill_n(first + x * factor, factor, from[x]);
    // The first row of each block is filled once, then copied into the block's other factor - 1
    // rows.
    for (int r = 1; r < factor; ++r) std::copy_n(first, out.Width(), out.ScanLine(y * factor + r));
  }
  return out;
}

}  // namespace velmora
