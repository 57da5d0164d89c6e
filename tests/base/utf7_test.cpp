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
      {"plain\xE9.png", "plain\xC3\xA9.png"},  // a byte that is not UTF-8 reads as Latin-1
      {"+2Dw-", "\xEF\xBF\xBD"},               // an unpaired surrogate becomes U+FFFD
  };
  for (const auto& c : cases) EXPECT_EQ(Utf7Decode(c.in), c.want) << c.in;
}

TEST(Utf7, EncodesBytesThatAreNotUtf8AsLatin1) { EXPECT_EQ(Utf7Encode("caf\xE9.png"), "caf+AOk-.png"); }

}  // namespace
}  // namespace velmora
