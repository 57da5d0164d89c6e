#pragma once
// Showing a picture larger by a whole factor, each pixel a square block of
// equal pixels, so a zoomed screen stays pixel-exact.
#include "picture/bitmap32.h"

namespace velmora {

inline constexpr int kMaxPixelZoom = 8;

// Device pixels across one picture pixel for a zoom factor on a display
// whose device pixel ratio is `deviceRatio` (1.25, 1.5, 2 ...): the nearest
// whole number, at least 1, at most kMaxPixelZoom.
int DevicePixelsPerPixel(int zoom, double deviceRatio);

// The picture with every pixel repeated factor x factor times (the draw mode
// kept); factor is clamped to 1..kMaxPixelZoom.
Bitmap32 ZoomPixels(const Bitmap32& source, int factor);

}  // namespace velmora
