#pragma once
// PNG pictures: decoding with the alpha rules of the program, and a writer
// that emits exactly IHDR, IDAT (chunks of at most 65,535 bytes) and IEND,
// every row Sub-filtered, compressed by zlib at level 7.
#include <string>

#include "base/stream.h"
#include "picture/bitmap32.h"
#include "picture/row_sink.h"

namespace velmora {

// Decodes the PNG from the stream's position to its end into bitmap (resized
// to the picture) and records it in ImageFileInfo. Alpha:
//  - grey/RGB with alpha: the file's alpha (itAlphaChannel);
//  - a tRNS colour (or, for a palette with exactly one entry below 255, the
//    first fully transparent palette colour, else black): pixels of exactly
//    that colour get alpha 0 (itTransparentColor);
//  - a two-entry palette without tRNS: alpha = intensity (itPaletteMask);
//  - anything else, other palettes with tRNS included: opaque (itNone).
// Throws ImageError for a damaged or oversized file; bitmap and ImageFileInfo
// are then untouched.
void LoadPNGFromStream(Bitmap32& bitmap, TStream& stream, bool& hasTransparency);

// For fitting: the rows of the PNG file[0, size) with the alpha the file
// really carries: its alpha samples, its tRNS colour, or the tRNS alpha of
// each palette entry (however many are translucent). A two-colour palette is
// opaque: its alpha is only how the screens read such masks. Interlaced
// pictures are decoded whole first. Throws ImageError as LoadPNGFromStream
// does; ImageFileInfo is not touched.
void DecodePNGRows(const std::uint8_t* file, std::size_t size, RowSink& sink);

// RGB, or RGBA when withAlpha is set and the bitmap draws in blend mode.
// Throws ImageError for an empty bitmap.
void SavePNGToStream(const Bitmap32& bitmap, TStream& stream, bool withAlpha);
// Replaces the file only once the picture is fully written.
void SavePNGToFile(const Bitmap32& bitmap, const std::string& fileName, bool withAlpha);

}  // namespace velmora
