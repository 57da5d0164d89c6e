#pragma once
// The main colours of pictures, for offering them as ready-made choices.
#include <cstdint>
#include <vector>

#include "picture/bitmap32.h"

namespace velmora {

// Up to maxColors main colours of all the pictures together (null and empty
// ones are skipped), the most frequent first; empty when there are no pixels.
// Values are colour values: red in the lowest byte, then green, then blue,
// top byte 0 (TColor).
//
// Median cut over a histogram of 5 bits per channel: the box with the largest
// pixel count times its longest side is split at the median of that side until
// there are maxColors boxes or none holds two histogram cells. Each colour is
// the exact average of the pixels in its box, so a picture of a few plain
// colours gives exactly those colours. Every pixel counts once, whatever its
// alpha, as the editor shows a background's colours without its alpha. Ties
// in frequency go to the lower colour value.
std::vector<std::uint32_t> MainColors(const std::vector<const Bitmap32*>& pictures, int maxColors = 16);

}  // namespace velmora
