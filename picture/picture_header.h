#pragma once
// The kind and size a picture file declares, read from its first bytes
// without decoding it.
#include <cstddef>
#include <cstdint>

namespace velmora {

struct PictureHeader {
  std::uint8_t kind = 0;  // liUnknown, liPNG, liJPEG, liGIF
  int width = 0;          // as the file declares it (GIF: its logical screen)
  int height = 0;
  bool sized = false;  // false: the size could not be read (the file is damaged or cut short)
};

// The kind by the first three bytes, as LoadImageFromStream sees it, and the
// size from the PNG header, the GIF screen descriptor or the JPEG frame
// header found in data[0, size).
PictureHeader ReadPictureHeader(const std::uint8_t* data, std::size_t size);

}  // namespace velmora
