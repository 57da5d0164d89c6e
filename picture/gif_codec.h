#pragma once
// GIF pictures: the first frame, at its own size, with its transparent
// pixels (if the frame names a transparent colour) made fully transparent.
#include "base/stream.h"
#include "picture/bitmap32.h"
#include "picture/row_sink.h"

namespace velmora {

// Decodes the first frame of the GIF from the stream's position to its end.
// ImageFileInfo records the logical screen size. Throws ImageError for a
// damaged file, a file without frames, or a frame larger than its screen or
// than the pixel limit; bitmap and ImageFileInfo are then untouched.
void LoadGIFFromStream(Bitmap32& bitmap, TStream& stream, bool& hasTransparency);

// For fitting: the rows of the first frame of the GIF file[0, size), at the
// frame's size, its transparent pixels with alpha 0. An interlaced frame is
// read whole first. Throws ImageError as LoadGIFFromStream does;
// ImageFileInfo is not touched.
void DecodeGIFRows(const std::uint8_t* file, std::size_t size, RowSink& sink);

// The size of the first frame of the GIF file[0, size), read without
// decoding its pixels; false for a file DecodeGIFRows would refuse before
// its first row.
bool GIFFirstFrameSize(const std::uint8_t* file, std::size_t size, int& width, int& height);

}  // namespace velmora
