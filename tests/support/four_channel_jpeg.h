#pragma once
// Test pictures that only libjpeg itself can make here.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace velmora {

// A four-channel JPEG as print and photo tools write it, made with libjpeg
// itself: every pixel the inks C, M, Y, K. Adobe's programs store the inks
// inverted and say so with their APP14 marker; YCCK is always written so.
inline std::vector<std::uint8_t> FourChannelJpeg(unsigned width, unsigned height,
                                                 std::array<std::uint8_t, 4> inks, bool adobe, bool ycck) {
  jpeg_compress_struct c{};
  jpeg_error_mgr errors{};
  c.err = jpeg_std_error(&errors);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = width;
  c.image_height = height;
  c.input_components = 4;
  c.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&c);
  jpeg_set_colorspace(&c, ycck ? JCS_YCCK : JCS_CMYK);
  c.write_Adobe_marker = adobe ? TRUE : FALSE;
  jpeg_set_quality(&c, 100, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> row;
  for (unsigned x = 0; x < c.image_width; ++x)
    for (std::uint8_t ink : inks) row.push_back(static_cast<JSAMPLE>(adobe ? 255 - ink : ink));
  while (c.next_scanline < c.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::vector<std::uint8_t> bytes(out, out + size);
  std::free(out);
  return bytes;
}

}  // namespace velmora
