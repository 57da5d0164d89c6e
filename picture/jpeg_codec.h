#pragma once
// JPEG pictures through libjpeg: full-size 24-bit decoding, and encoding with
// libjpeg's defaults at ImageFileInfo.JPEGQuality (baseline tables, not
// progressive).
#include <string>

#include "base/stream.h"
#include "picture/bitmap32.h"
#include "picture/row_sink.h"

namespace velmora {

// Decodes the JPEG from the stream's position to its end; the bitmap is fully
// opaque. Sets ImageFileInfo.JPEGQuality to 90. Throws ImageError for a file
// the decoder rejects, a truncated one, or one larger than the pixel limit;
// bitmap and ImageFileInfo are then untouched.
void LoadJPEGFromStream(Bitmap32& bitmap, TStream& stream, bool& hasTransparency);

// For fitting: the rows of the JPEG file[0, size), opaque, decoded at the
// smallest DCT scale (1/2 to 1/8) that leaves at least minWidth x minHeight
// (0 x 0: full size). The sink's size is the decoded one. Throws ImageError
// as LoadJPEGFromStream does; ImageFileInfo is not touched.
void DecodeJPEGRows(const std::uint8_t* file, std::size_t size, int minWidth, int minHeight, RowSink& sink);

// The colour channels (alpha dropped) at ImageFileInfo.JPEGQuality, clamped
// to 1..100. Throws ImageError for an empty bitmap.
void SaveJPEGToStream(const Bitmap32& bitmap, TStream& stream);
// Replaces the file only once the picture is fully written.
void SaveJPEGToFile(const Bitmap32& bitmap, const std::string& fileName);

}  // namespace velmora
