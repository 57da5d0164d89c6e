#pragma once
// UTF-8 decoding and encoding shared by archive names (utf7.cpp) and the
// description reader and writer. Bytes that are not valid UTF-8 are read as
// Latin-1 wherever text comes from outside.
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// Length of the valid UTF-8 sequence at p (p < end) and its code point in cp,
// or 0 when p does not start one (overlong, surrogate, beyond U+10FFFF, cut
// short).
std::size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end, char32_t& cp);

// As above, but a byte that does not start a valid sequence counts as one
// Latin-1 character: length 1, cp = byte.
inline std::size_t DecodeUtf8OrLatin1(const unsigned char* p, const unsigned char* end, char32_t& cp) {
  const std::size_t len = Utf8SequenceLength(p, end, cp);
  if (len != 0) return len;
  cp = *p;
  return 1;
}

void AppendUtf8(std::string& out, char32_t cp);

bool IsValidUtf8(std::string_view bytes);

// Bytes to UTF-8: valid sequences copied, every other byte read as Latin-1.
std::string BytesToUtf8(std::string_view bytes);

}  // namespace velmora
