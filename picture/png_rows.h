#pragma once
// The pixel data of a PNG: the IDAT chunks inflated in large blocks, each row
// unfiltered and turned straight into ARGB words, and the chunks after the
// data checked up to IEND. The header, palette and tRNS are read before this
// (and the size checked against the limits) by the caller.
#include <cstddef>
#include <cstdint>

#include "picture/row_sink.h"

namespace velmora {

struct PngPixelFormat {
  std::uint32_t width = 0, height = 0;
  std::uint8_t bitDepth = 8, colorType = 2, interlace = 0;
  // Colour types 3: the palette as opaque ARGB; indices past its end are black.
  std::uint32_t palette[256] = {};
  // Grey and RGB: pixels whose samples equal the key (at the file's bit depth)
  // get alpha 0, the others 255.
  bool keyed = false;
  std::uint16_t keyGray = 0, keyRed = 0, keyGreen = 0, keyBlue = 0;
};

// Decodes the rows of file[0, size) (a whole PNG whose chunks before the first
// IDAT are known to be sound) into out, width x height ARGB words. Grey and
// RGB without a key, and palette pixels, come out opaque; colour types 4 and 6
// keep their alpha. Only as much data as the rows need is inflated. Throws
// ImageError for damaged data, a bad checksum, a misplaced chunk or a file cut
// short before IEND.
void DecodePngPixels(const std::uint8_t* file, std::size_t size, const PngPixelFormat& format,
                     std::uint32_t* out);

}  // namespace velmora

namespace velmora {

// As DecodePngPixels, but each row goes to sink.Row as soon as it is made
// (sink.Start has been called by the caller); an interlaced picture is
// decoded whole first, into a buffer that is not zero-filled.
void DecodePngRows(const std::uint8_t* file, std::size_t size, const PngPixelFormat& format, RowSink& sink);

}  // namespace velmora
