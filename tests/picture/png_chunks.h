#pragma once
// Building PNG files byte by byte for the loader tests.
#include <zlib.h>

#include <cstdint>
#include <vector>

namespace velmora {

// Big-endian, as every PNG number.
inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// Length, type, data and the CRC over type and data.
inline void AddChunk(std::vector<std::uint8_t>& png, const char* type,
                     const std::vector<std::uint8_t>& data) {
  PutU32(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  PutU32(png,
         static_cast<std::uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// zlib at its default level.
inline std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& raw) {
  uLongf len = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> z(len);
  compress(z.data(), &len, raw.data(), static_cast<uLong>(raw.size()));
  z.resize(len);
  return z;
}

}  // namespace velmora
