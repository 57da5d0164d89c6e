#pragma once
// Phone photos as the tests need them: a JPEG with an APP1 "Exif" segment
// naming its orientation spliced in after the start marker, in Intel (II) or
// Motorola (MM) byte order.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

inline std::vector<std::uint8_t> WithOrientation(std::vector<std::uint8_t> jpeg, int orientation,
                                                 bool intel = true) {
  using Bytes = std::vector<std::uint8_t>;
  auto u16 = [intel](unsigned v) -> Bytes {
    return intel ? Bytes{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}
                 : Bytes{static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
  };
  Bytes tiff = intel ? Bytes{'I', 'I'} : Bytes{'M', 'M'};
  auto add = [&tiff](const Bytes& b) { tiff.insert(tiff.end(), b.begin(), b.end()); };
  add(u16(42));
  add(intel ? Bytes{8, 0, 0, 0} : Bytes{0, 0, 0, 8});  // IFD0 right after the header
  add(u16(2));                                         // two entries
  add(u16(0x010F));                                    // Make, ASCII "X"
  add(u16(2));
  add(intel ? Bytes{2, 0, 0, 0} : Bytes{0, 0, 0, 2});
  add({'X', 0, 0, 0});
  add(u16(0x0112));  // Orientation, one SHORT
  add(u16(3));
  add(intel ? Bytes{1, 0, 0, 0} : Bytes{0, 0, 0, 1});
  add(u16(static_cast<unsigned>(orientation)));
  add({0, 0});
  add({0, 0, 0, 0});  // no next IFD
  Bytes app1 = {0xFF, 0xE1};
  const std::size_t length = 2 + 6 + tiff.size();
  app1.push_back(static_cast<std::uint8_t>(length >> 8));
  app1.push_back(static_cast<std::uint8_t>(length));
  app1.insert(app1.end(), {'E', 'x', 'i', 'f', 0, 0});
  app1.insert(app1.end(), tiff.begin(), tiff.end());
  jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
  return jpeg;
}

}  // namespace velmora
