/*
 * Decodes, encodes and checks UTF-8. Utf8SequenceLength is the single strict decoder that
 * IsValidUtf8 and BytesToUtf8 build on. BytesToUtf8 copies valid sequences and re-encodes each
 * other byte as a Latin-1 character through AppendUtf8.
 */
#include "base/utf8.h"

#include <cstdint>
#include <cstring>

namespace velmora {

namespace {

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

// The lead byte fixes the length and the smallest value allowed for that length. For example, C3
// A9 gives length 2 and (0x03 << 6) | 0x29 = 0xE9, while C0 80 decodes to 0, which is below 0x80
// and so is refused as overlong.
std::size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end, char32_t& cp) {
  const unsigned char b0 = *p;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len;
  char32_t min;
  char32_t value;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, min = 0x80, value = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, min = 0x800, value = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, value = b0 & 0x07;
  } else {
    // A continuation byte (0x80 to 0xBF) or a byte of 0xF8 or more cannot start a sequence.
    return 0;
  }
  if (static_cast<std::size_t>(end - p) < len) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if ((p[k] & 0xC0) != 0x80) return 0;
    value = (value << 6) | (p[k] & 0x3F);
  }
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  cp = value;
  return len;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsValidUtf8(std::string_view bytes) {
  const unsigned char* p = Bytes(bytes);
  const unsigned char* end = p + bytes.size();
  while (p < end) {
    // Descriptions are mostly ASCII: step over it without decoding, eight
    // bytes at a time where it can.
    if (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      // The eight bytes are all ASCII when none has its top bit set; memcpy avoids an unaligned
      // read.
      if ((word & 0x8080808080808080ull) == 0) {
        p += 8;
        continue;
      }
    }
    if (*p < 0x80) {
      ++p;
      continue;
    }
    char32_t cp;
    const std::size_t len = Utf8SequenceLength(p, end, cp);
    if (len == 0) return false;
    p += len;
  }
  return true;
}

std::string BytesToUtf8(std::string_view bytes) {
  std::string out;
  // The output is never shorter than the input; it reaches double the length when every byte is
  // taken as Latin-1.
  out.reserve(bytes.size());
  const unsigned char* begin = Bytes(bytes);
  const unsigned char* end = begin + bytes.size();
  for (const unsigned char* p = begin; p < end;) {
    char32_t cp;
    const std::size_t len = Utf8SequenceLength(p, end, cp);
    if (len == 0) {
      // A lone byte 0xE9, for example, becomes C3 A9.
      AppendUtf8(out, *p);
      ++p;
    } else {
      out.append(reinterpret_cast<const char*>(p), len);
      p += len;
    }
  }
  return out;
}

}  // namespace velmora
