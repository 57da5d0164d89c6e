#include <gtest/gtest.h>

#include <string>

#include "base/utf7.h"

namespace velmora {
namespace {

// {text (UTF-8), UTF-7 form}: both directions.
TEST(Utf7, EncodesAndDecodesBothWays) {
  const struct {
    std::string text, utf7;
  } cases[] = {
      {"", ""},
      {"Theme.xml", "Theme.xml"},
      {"my_bg.png", "my+AF8-bg.png"},
      {"a b.png", "a+ACA-b.png"},
      {"a  b", "a+ACAAIA-b"},
      {"1+1.png", "1+-1.png"},
      {"+", "+-"},
      {"x  y", "x+ACAAIA-y"},
      {"   ", "+ACAAIAAg-"},                               // three units: no padding bits
      {"caf\xC3\xA9.png", "caf+AOk-.png"},                 // é
      {"\xD0\x9C\xD1\x83\xD0\xB7.png", "+BBwEQwQ3-.png"},  // Муз
      {"\xF0\x9F\x8E\xB5.png", "+2DzftQ-.png"},            // U+1F3B5: a surrogate pair
      {"a-b_c", "a-b+AF8-c"},
      {"x'(),-.:?/", "x'(),-.:?/"},  // the other direct characters
      {"end_", "end+AF8-"},
      // Each side of every range: one to four UTF-8 bytes, the surrogates
      // around the pairs, and '/', the last base64 digit.
      {"\x7F", "+AH8-"},                 // the last one-byte character is not direct
      {"\xC2\x80", "+AIA-"},             // U+0080
      {"\xDF\xBF", "+B/8-"},             // U+07FF
      {"\xE0\xA0\x80", "+CAA-"},         // U+0800
      {"\xED\x9F\xBF", "+1/8-"},         // U+D7FF, below the surrogates
      {"\xEE\x80\x80", "+4AA-"},         // U+E000, above them
      {"\xEF\xBF\xBF", "+//8-"},         // U+FFFF, the last single unit
      {"\xF0\x90\x80\x80", "+2ADcAA-"},  // U+10000: both units at the bottom of their ranges
      {"\xF4\x8F\xB0\x80", "+2//cAA-"},  // U+10FC00: high unit at the top, low at the bottom
      {"\xF4\x8F\xBF\xBF", "+2//f/w-"},  // U+10FFFF: both at the top
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf7Encode(c.text), c.utf7) << c.text;
    EXPECT_EQ(Utf7Decode(c.utf7), c.text) << c.utf7;
  }
}

TEST(Utf7, DecodesMalformedNamesAsDecided) {
  const struct {
    std::string in, want;
  } cases[] = {
      {"a+b.png", ""},  // the run is never closed: nothing at all
      {"my+AF8", ""},
      {"a+b-c.png", "ac.png"},  // 6 bits left over: the run produces nothing
      {"a+AF9-b", "ab"},        // left-over bits not zero
      {"a+AF8AXw-b", "a__b"},   // 36 bits: two units and 4 zero bits
      {"a+AF8AXx-b", "ab"},     // the same, but the 4 left-over bits are not zero
      {"a+AF8AXwA-b", "ab"},    // 42 bits: 10 bits left over
      {"a+AF.8-b", "ab"},       // a direct character that is no base64 digit
      {"a+AF 8-b", "ab"},
      {"+-+-", "++"},
      {"plain\xE9.png", "plain\xC3\xA9.png"},    // a byte that is not UTF-8 reads as Latin-1
      {"+2Dw-", "\xEF\xBF\xBD"},                 // an unpaired surrogate becomes U+FFFD
      {"+2AA-", "\xEF\xBF\xBD"},                 // D800 alone
      {"+2/8-", "\xEF\xBF\xBD"},                 // DBFF alone
      {"+3AA-", "\xEF\xBF\xBD"},                 // DC00 alone
      {"+3/8-", "\xEF\xBF\xBD"},                 // DFFF alone
      {"+2ADb/w-", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // D800 DBFF: a high unit is no low one
      {"+2ADgAA-", "\xEF\xBF\xBD\xEE\x80\x80"},  // D800 E000: just above the low units
      {"+1//cAA-", "\xED\x9F\xBF\xEF\xBF\xBD"},  // D7FF DC00: just below the high units
      {"+3ADYAA-", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // DC00 D800: the wrong order
      {"a+ACAAIAAgA-b", "ab"},                   // 54 bits: three units and 6 zero bits left over
      {"a+AA'-b", "ab"},  // the apostrophe follows '/' in the direct characters and is no digit
  };
  for (const auto& c : cases) EXPECT_EQ(Utf7Decode(c.in), c.want) << c.in;
}

TEST(Utf7, EncodesBytesThatAreNotUtf8AsLatin1) { EXPECT_EQ(Utf7Encode("caf\xE9.png"), "caf+AOk-.png"); }

}  // namespace
}  // namespace velmora
