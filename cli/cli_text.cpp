/*
 * Walks the text one UTF-8 sequence at a time, writing backslashes, control characters and invalid
 * bytes as escapes and copying everything else.
 */
#include "cli/cli_text.h"

#include "base/utf8.h"

namespace velmora::cli {

std::string EscapeControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* end = p + text.size();
  while (p < end) {
    char32_t cp;
    std::size_t len = Utf8SequenceLength(p, end, cp);
    const bool invalid = len == 0;
    // An invalid byte is escaped on its own, and decoding starts again at the next byte.
    if (invalid) len = 1;
    if (*p == '\\') {
      out += "\\\\";
    } else if (invalid || cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
      for (std::size_t i = 0; i < len; ++i) {
        out += '\\';
        // The top two bits give the first digit, 0 to 3, so every byte fits in three octal digits.
        out += static_cast<char>('0' + (p[i] >> 6));
        out += static_cast<char>('0' + ((p[i] >> 3) & 7));
        out += static_cast<char>('0' + (p[i] & 7));
      }
    } else {
      out.append(reinterpret_cast<const char*>(p), len);
    }
    p += len;
  }
  return out;
}

}  // namespace velmora::cli
