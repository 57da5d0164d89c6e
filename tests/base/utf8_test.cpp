/*
 * Checks IsValidUtf8 and BytesToUtf8 on byte strings at the edges of UTF-8. Each case gives
 * whether the bytes are valid and what BytesToUtf8 must return. Valid sequences pass through
 * unchanged. Each stray byte becomes a two-byte character of its own. A stray lead byte takes no
 * following byte with it, as the "lead byte then ascii" and "continuation 7F" cases show.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"

namespace velmora {
namespace {

// {bytes, valid UTF-8, as UTF-8 with stray bytes read as Latin-1}: the edges
// where a decoder most easily takes too much or too little.
TEST(Utf8, ValidatesAndReadsStrayBytesAsLatin1) {
  // The what field names the case in the failure trace. The utf8 field is the expected BytesToUtf8
  // result, and it equals bytes whenever valid is true.
  const struct {
    const char* what;
    std::string bytes;
    bool valid;
    std::string utf8;
  } cases[] = {
      {"ascii", "abc", true, "abc"},
      {"two to four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", true,
       "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"highest code point", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
      {"overlong two bytes", "\xC0\xAF", false, "\xC3\x80\xC2\xAF"},
      {"overlong three bytes", "\xE0\x80\xAF", false, "\xC3\xA0\xC2\x80\xC2\xAF"},
      {"surrogate", "\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xC2\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
      {"cut short at the end", "a\xE2\x82", false, "a\xC3\xA2\xC2\x82"},
      {"lead byte then ascii",
       "\xC3"
       "a",
       false,
       "\xC3\x83"
       "a"},
      {"lone continuation byte", "\x80", false, "\xC2\x80"},
      {"lead byte F8", "\xF8\x88\x80\x80\x80", false, "\xC3\xB8\xC2\x88\xC2\x80\xC2\x80\xC2\x80"},
      // Each side of every length, of the surrogates and of the continuation bytes.
      {"U+007F, U+0080", "\x7F\xC2\x80", true, "\x7F\xC2\x80"},
      {"overlong U+007F", "\xC1\xBF", false, "\xC3\x81\xC2\xBF"},
      {"U+07FF, U+0800", "\xDF\xBF\xE0\xA0\x80", true, "\xDF\xBF\xE0\xA0\x80"},
      {"overlong U+07FF", "\xE0\x9F\xBF", false, "\xC3\xA0\xC2\x9F\xC2\xBF"},
      {"U+FFFF, U+10000", "\xEF\xBF\xBF\xF0\x90\x80\x80", true, "\xEF\xBF\xBF\xF0\x90\x80\x80"},
      {"overlong U+FFFF", "\xF0\x8F\xBF\xBF", false, "\xC3\xB0\xC2\x8F\xC2\xBF\xC2\xBF"},
      {"U+D7FF, U+E000", "\xED\x9F\xBF\xEE\x80\x80", true, "\xED\x9F\xBF\xEE\x80\x80"},
      {"last surrogate", "\xED\xBF\xBF", false, "\xC3\xAD\xC2\xBF\xC2\xBF"},
      {"continuation BF, then C0", "\xC3\xBF\xC3\xC0", false, "\xC3\xBF\xC3\x83\xC3\x80"},
      {"continuation 7F", "\xC3\x7F", false, "\xC3\x83\x7F"},
      {"lead byte F7", "\xF7\xBF\xBF\xBF", false, "\xC3\xB7\xC2\xBF\xC2\xBF\xC2\xBF"},
      {"byte FF", "\xFF", false, "\xC3\xBF"},
  };
  // Both functions read the same row, so a decoder that takes a different sequence length in one
  // of them fails against the same bytes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
    EXPECT_EQ(BytesToUtf8(c.bytes), c.utf8);
  }
}

}  // namespace
}  // namespace velmora
