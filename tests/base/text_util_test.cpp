/*
 * Checks the helpers of base/text_util.h against one table: each row is run through lowering,
 * local-part extraction, the .xml test and the hex-colour test, and then through case-blind
 * comparison. Trimming and the hex-digit test are checked on their own afterwards.
 */
#include "base/text_util.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// One row per input, read by every helper: what each one makes of it.
TEST(TextUtil, HelpersReadEachInputAlike) {
  // Each field after in is what one helper should give for that input. The lower field also serves
  // as the case-blind twin that SameText must accept.
  struct Row {
    const char* in;
    const char* lower;
    const char* local;
    bool xml;
    bool hexColor;
  };
  const Row rows[] = {
      {"", "", "", false, false},
      {"Theme.xml", "theme.xml", "Theme.xml", true, false},
      {"CONFIG.XML", "config.xml", "CONFIG.XML", true, false},
      {"a.png", "a.png", "a.png", false, false},
      {"xml", "xml", "xml", false, false},
      {".xml", ".xml", ".xml", true, false},
      {"notes.xml.bak", "notes.xml.bak", "notes.xml.bak", false, false},
      {"dir.xml\\Theme", "dir.xml\\theme", "dir.xml\\Theme", false, false},  // the point is in the folder
      {"C:theme.Xml", "c:theme.xml", "theme.Xml", true, false},
      {"a.xml:b", "a.xml:b", "b", false, false},
      {"sony:Media_Icon", "sony:media_icon", "Media_Icon", false, false},
      {"a:b:c", "a:b:c", "b:c", false, false},
      {"FF4040", "ff4040", "FF4040", false, true},
      {"aBcDeF", "abcdef", "aBcDeF", false, true},
      {"0xFF40", "0xff40", "0xFF40", false, false},
      {"FF404", "ff404", "FF404", false, false},
      {"FF40400", "ff40400", "FF40400", false, false},
      {"FF40G0", "ff40g0", "FF40G0", false, false},
      {"\xc3\x89T\xc3\x89", "\xc3\x89t\xc3\x89", "\xc3\x89T\xc3\x89", false, false},  // only ASCII is lowered
  };
  // SameText is checked twice per row: once against the lowered form, which must match, and once
  // with one character appended, which must not, so a match on a prefix alone cannot pass.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(LowerAscii(r.in), r.lower);
    EXPECT_EQ(std::string(LocalPart(r.in)), r.local);
    EXPECT_EQ(HasXmlExtension(r.in), r.xml);
    EXPECT_EQ(IsHexColor(r.in), r.hexColor);
    EXPECT_TRUE(SameText(r.in, r.lower));
    EXPECT_EQ(SameText(r.in, std::string(r.in) + "x"), false);
  }
  // Bytes outside ASCII are compared as they stand: these two differ only in a non-ASCII byte and
  // must not match.
  EXPECT_FALSE(SameText("\xc3\x89", "\xc3\xa9"));
  EXPECT_EQ(TrimText(" \t\r\nMedia_line \x01"), "Media_line");
  // Every char code from 0 to 126 is tried. IsHexDigit must hold exactly for the ten digits and
  // a-f in either case, and a failure prints the code as a number.
  for (char c = 0; c >= 0 && c < 127; ++c)
    EXPECT_EQ(IsHexDigit(c), std::string("0123456789abcdefABCDEF").find(c) != std::string::npos) << int(c);
}

}  // namespace
}  // namespace velmora
