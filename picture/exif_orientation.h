#pragma once
// The orientation a camera records in a JPEG's EXIF block: how the stored
// pixels must be turned to stand the right way up.
#include <cstddef>
#include <cstdint>

#include "picture/bitmap32.h"

namespace velmora {

// The EXIF orientation (1 to 8) of the JPEG file data[0, size); 1 when the
// file has none, or one that cannot be read.
int JpegExifOrientation(const std::uint8_t* data, std::size_t size);

// Orientations 5 to 8 turn the picture a quarter: width and height swap.
constexpr bool OrientationSwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

// The picture turned and mirrored as orientation says, so that it shows the
// right way up; 1 and unknown values leave it as it is.
void ApplyOrientation(Bitmap32& picture, int orientation);

}  // namespace velmora
