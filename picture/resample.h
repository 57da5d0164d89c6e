#pragma once
// Scaling a picture to fill a screen: the smaller scale that covers both
// sides, then the middle cut out, so nothing is stretched and no border shows.
#include "picture/bitmap32.h"

namespace velmora {

// Makes target a width x height picture of source scaled to cover that size
// and cropped to its middle.
//
// The scale is max(width / source width, height / source height); the side
// that overflows is scaled to the nearest whole pixel and its middle taken
// (the extra pixel of an odd overflow goes to the far edge). Each axis is
// resampled on its own: shrinking averages the source area under each target
// pixel, enlarging interpolates linearly between the two nearest pixel
// centres (edges repeat the border pixels), and a scale of exactly one copies
// pixels. All four channels, alpha included, are treated alike and without
// premultiplying, as the editor shows a background's colours whatever their
// alpha. The draw mode is copied.
//
// Throws std::invalid_argument for an empty source or a size below 1x1.
void FitToCover(const Bitmap32& source, Bitmap32& target, int width, int height);

}  // namespace velmora
