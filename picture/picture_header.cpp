/*
 * Reads a picture's kind from its first three bytes and the size it declares, without decoding any
 * pixels. The GIF size comes from the two little-endian fields after the signature, the PNG size
 * from the big-endian IHDR fields after a fixed 16-byte start, and the JPEG size from walking the
 * marker segments to the first frame header. A file too short for its size fields keeps its kind,
 * but sized stays false.
 */
#include "picture/picture_header.h"

#include <cstring>

#include "picture/image_io.h"

namespace velmora {
namespace {

unsigned Big16(const std::uint8_t* p) { return unsigned{p[0]} << 8 | p[1]; }
std::uint32_t Big32(const std::uint8_t* p) { return std::uint32_t{Big16(p)} << 16 | Big16(p + 2); }

// The frame header (any SOFn) among the segments before the first scan.
bool JpegFrameSize(const std::uint8_t* data, std::size_t size, int& width, int& height) {
  // Starts after the two-byte start marker. Each segment is FF, then a marker byte, then a
  // big-endian length that counts its own two bytes.
  std::size_t at = 2;
  while (at + 4 <= size) {
    if (data[at] != 0xFF) return false;
    const std::uint8_t marker = data[at + 1];
    // A repeated FF is fill before a marker and is skipped one byte at a time.
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    // A scan or the end marker reached before any frame header means no size can be read.
    if (marker == 0xDA || marker == 0xD9) return false;
    const std::size_t length = Big16(data + at + 2);
    if (length < 2) return false;
    // C4, C8 and CC lie in the C0..CF range but are not frame headers.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // The height is at +5 and the width at +7, so at + 9 bytes must be present.
      if (length < 7 || at + 9 > size) return false;
      height = static_cast<int>(Big16(data + at + 5));
      width = static_cast<int>(Big16(data + at + 7));
      return true;
    }
    at += 2 + length;
  }
  return false;
}

}  // namespace

PictureHeader ReadPictureHeader(const std::uint8_t* data, std::size_t size) {
  PictureHeader h;
  if (size < 3) return h;
  if (data[0] == 0x47 && data[1] == 0x49 && data[2] == 0x46) {
    h.kind = liGIF;
    if (size >= 10) {
      h.width = data[6] | data[7] << 8;
      h.height = data[8] | data[9] << 8;
      h.sized = true;
    }
  } else if (data[0] == 0x89 && data[1] == 0x50 && data[2] == 0x4E) {
    h.kind = liPNG;
    static constexpr std::uint8_t kStart[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (size >= 24 && std::memcmp(data, kStart, sizeof kStart) == 0) {
      const std::uint32_t w = Big32(data + 16), hh = Big32(data + 20);
      // The format allows at most 2^31 - 1.
      if (w <= 0x7FFFFFFFu && hh <= 0x7FFFFFFFu) {
        h.width = static_cast<int>(w);
        h.height = static_cast<int>(hh);
        h.sized = true;
      }
    }
  } else if (data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    h.kind = liJPEG;
    h.sized = JpegFrameSize(data, size, h.width, h.height);
  }
  return h;
}

}  // namespace velmora
