/*
 * Finds the orientation a camera stored in a JPEG and turns a bitmap to match it.
 * JpegExifOrientation walks the marker segments before the first scan until it meets an APP1
 * "Exif" segment, then TiffOrientation reads tag 0x0112 from IFD0 in the block's own byte order.
 * Both fall back to 1 on anything they cannot read. ApplyOrientation builds a new bitmap and
 * fetches, for each output pixel, the stored pixel that belongs there.
 */
#include "picture/exif_orientation.h"

#include <cstring>
#include <utility>

namespace velmora {
namespace {

// The TIFF block of an APP1 "Exif" segment: byte order, IFD0, tag 0x0112.
int TiffOrientation(const std::uint8_t* t, std::size_t n) {
  // Eight bytes cover the byte-order mark, the 42 and the IFD0 offset, and this guarantee also
  // keeps n - 2 below from wrapping.
  if (n < 8) return 1;
  bool little;
  if (t[0] == 'I' && t[1] == 'I')
    little = true;
  else if (t[0] == 'M' && t[1] == 'M')
    little = false;
  else
    return 1;
  const auto u16 = [&](std::size_t at) -> unsigned {
    return little ? t[at] | t[at + 1] << 8 : t[at] << 8 | t[at + 1];
  };
  const auto u32 = [&](std::size_t at) -> std::uint32_t {
    return little ? std::uint32_t{u16(at)} | std::uint32_t{u16(at + 2)} << 16
                  : std::uint32_t{u16(at)} << 16 | u16(at + 2);
  };
  if (u16(2) != 42) return 1;
  const std::uint32_t ifd = u32(4);
  // The IFD must leave room for its two-byte entry count.
  if (ifd > n - 2) return 1;
  const unsigned count = u16(ifd);
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t entry = ifd + 2 + std::size_t{i} * 12;
    // Each entry is 12 bytes (tag, type, count, value), so this bound covers every read of the
    // entry that follows.
    if (entry + 12 > n) return 1;
    if (u16(entry) != 0x0112) continue;
    // Type 3 with count 1 puts the value in the first two bytes of the value field, at entry + 8.
    if (u16(entry + 2) != 3 || u32(entry + 4) != 1) return 1;  // one SHORT
    const unsigned value = u16(entry + 8);
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

}  // namespace

int JpegExifOrientation(const std::uint8_t* data, std::size_t size) {
  if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return 1;
  std::size_t at = 2;
  // The segments before the first scan; EXIF sits among them.
  while (at + 4 <= size) {
    if (data[at] != 0xFF) return 1;
    const std::uint8_t marker = data[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // SOS (0xDA) starts the image data and EOI (0xD9) ends the file, so no EXIF can follow either
    // of them.
    if (marker == 0xDA || marker == 0xD9) return 1;
    // The big-endian length counts its own two bytes, so a length below 2 cannot be valid, and the
    // body is length - 2 bytes.
    const std::size_t length = std::size_t{data[at + 2]} << 8 | data[at + 3];
    if (length < 2 || at + 2 + length > size) return 1;
    const std::uint8_t* body = data + at + 4;
    const std::size_t bodySize = length - 2;
    if (marker == 0xE1 && bodySize >= 6 && std::memcmp(body, "Exif\0\0", 6) == 0)
      return TiffOrientation(body + 6, bodySize - 6);
    at += 2 + length;
  }
  return 1;
}

void ApplyOrientation(Bitmap32& picture, int orientation) {
  if (orientation < 2 || orientation > 8 || picture.Empty()) return;
  const int w = picture.Width(), h = picture.Height();
  const bool swap = OrientationSwapsSides(orientation);
  const int ow = swap ? h : w, oh = swap ? w : h;
  Bitmap32 out(ow, oh);
  for (int y = 0; y < oh; ++y) {
    std::uint32_t* d = out.ScanLine(y);
    for (int x = 0; x < ow; ++x) {
      // The stored pixel shown at (x, y).
      int sx = x, sy = y;
      // Example for orientation 6 with a stored 4x3 image: the output is 3x4, and output (0,0)
      // takes stored (0,2). The stored bottom-left pixel becomes the top-left one, which turns the
      // picture a quarter clockwise.
      switch (orientation) {
        case 2:
          sx = w - 1 - x;
          break;
        case 3:
          sx = w - 1 - x;
          sy = h - 1 - y;
          break;
        case 4:
          sy = h - 1 - y;
          break;
        case 5:
          sx = y;
          sy = x;
          break;
        case 6:
          sx = y;
          sy = h - 1 - x;
          break;
        case 7:
          sx = w - 1 - y;
          sy = h - 1 - x;
          break;
        case 8:
          sx = w - 1 - y;
          sy = x;
          break;
        default:
          break;
      }
      d[x] = picture.Pixel(sx, sy);
    }
  }
  // A new Bitmap32 starts in Opaque mode, so the caller's draw mode is copied over before the
  // swap.
  out.SetDrawMode(picture.GetDrawMode());
  picture = std::move(out);
}

}  // namespace velmora
