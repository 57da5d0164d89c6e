#pragma once
// GIF pictures: the first frame, at its own size, with its transparent
// pixels (if the frame names a transparent colour) made fully transparent.
#include "base/stream.h"
#include "picture/bitmap32.h"

namespace velmora {

// Decodes the first frame of the GIF from the stream's position to its end.
// ImageFileInfo records the logical screen size. Throws ImageError for a
// damaged file, a file without frames, or a frame larger than its screen or
// than the pixel limit; bitmap and ImageFileInfo are then untouched.
void LoadGIFFromStream(Bitmap32& bitmap, TStream& stream, bool& hasTransparency);

}  // namespace velmora
