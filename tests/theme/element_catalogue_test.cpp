/*
 * Tests the fixed catalogue of media elements and the text conversions around it. Colour text is
 * read from six hex digits, or from eight whose first two are skipped, and any other length or any
 * non-hex character gives 0. The text lists red, green and blue, while the number keeps red in its
 * low byte. Element and image names are looked up ignoring case and surrounding whitespace. The
 * catalogue's 23 names put the two images first, so colour element i sits at position i + 2. The
 * element state, made of current colours and image file names, is reset to the defaults and read
 * and written with range checks.
 */
#include "theme/element_catalogue.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ColorText, ConvertsBothWays) {
  struct Case {
    const char* text;
    TColor want;
  };
  // Worked: FF4040 is red FF, green 40, blue 40, which becomes 0x4040FF with blue high and red
  // low. Lower case and a 0x prefix give the same number.
  const Case cases[] = {
      {"FF4040", 0x4040FF},
      {"ff4040", 0x4040FF},
      {"0xff4040", 0x4040FF},
      {"zzFF4040", 0x4040FF},  // the two leading characters are not looked at
      {"#FF4040", 0},
      {"", 0},
      {"0xFF40G0", 0},
      {"123", 0},
      {"0000FF", 0xFF0000},
      // The ends of each digit range, and the character on each side of it.
      {"999999", 0x999999},
      {"0x0909AF", 0xAF0909},
      {"A0F0af", 0xAFF0A0},
      {"0xfa0a0F", 0x0F0AFA},
      {"1F1F1/", 0},
      {"1F1F1:", 0},
      {"1F1F1@", 0},
      {"1F1F1G", 0},
      {"1F1F1`", 0},
      {"1F1F1g", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorTextToColor(c.text), c.want) << c.text;
  // The reverse conversion writes upper-case digits, red first: 0xABCDEF has red EF in its low
  // byte, so it reads EFCDAB.
  EXPECT_EQ(ColorToColorText(0x4040FF), "FF4040");
  EXPECT_EQ(ColorToColorText(0xABCDEF), "EFCDAB");
}

TEST(HexText, AnyOtherCharacterGivesZero) {
  const struct {
    const char* text;
    std::uint32_t want;
  } cases[] = {
      {"1aF", 0x1AF},
      {"", 0},
      {"12 3", 0},
      {"01234567", 0x01234567},  // every digit, each range from end to end
      {"89ABCDEF", 0x89ABCDEF},
      {"89abcdef", 0x89ABCDEF},
      // The neighbours of '0'-'9', 'A'-'F' and 'a'-'f'.
      {"1/", 0},
      {"1:", 0},
      {"1@", 0},
      {"1G", 0},
      {"1`", 0},
      {"1g", 0},
      {"1\xB9", 0},  // '9' with the top bit set
  };
  // Text of any length up to eight digits fills 32 bits. A single character outside the three
  // digit ranges makes the whole result 0 instead of ending the number early.
  for (const auto& c : cases) EXPECT_EQ(HexTextToInt(c.text), c.want) << c.text;
}

TEST(ElementNames, IndicesAndLookups) {
  // Surrounding spaces and tabs are trimmed and case is ignored, so media_LINE is found at index
  // 10.
  EXPECT_EQ(ElementIndex("  media_LINE\t"), 10);
  EXPECT_EQ(ElementIndex("Media_portrait_background_image"), -1);
  // Image names have their own indices, 0 and 1, and are not colour elements.
  EXPECT_EQ(ImageIndex("Media_portrait_background_image"), 0);
  EXPECT_EQ(ImageIndex(" MEDIA_LANDSCAPE_BACKGROUND_IMAGE "), 1);
  EXPECT_EQ(ImageIndex("Media_line"), -1);
  EXPECT_EQ(ElementName(0), "Media_background");
  EXPECT_EQ(ElementName(20), "Media_walkman_mode_icon");
  // One past the last colour element, and -1, both give an empty name without throwing.
  EXPECT_EQ(ElementName(21), "");
  EXPECT_EQ(ElementName(-1), "");
  // Each colour index comes back unchanged through its name.
  for (int i = 0; i < kColorElementCount; ++i) EXPECT_EQ(ElementIndex(ElementName(i)), i);
}

// The 23 rows of the catalogue: position, name, and for the colour elements
// their default colour; the images are positions 0 and 1, element index i is
// position i + 2.
TEST(ElementNames, TheWholeCatalogue) {
  struct Row {
    const char* name;
    const char* color;
  };
  const Row rows[23] = {
      {"Media_portrait_background_image", nullptr},
      {"Media_landscape_background_image", nullptr},
      {"Media_background", "000000"},
      {"Media_background_search", "888888"},
      {"Media_icon", "FFFFFF"},
      {"Media_text", "FFFFFF"},
      {"Media_text_background", "888888"},
      {"Media_highlight_icon", "FFFFFF"},
      {"Media_highlight_text", "FFFFFF"},
      {"Media_highlight_text_background", "000000"},
      {"Media_multiletter_search", "FFFFFF"},
      {"Media_history_bar", "000000"},
      {"Media_line", "FFFFFF"},
      {"Media_particle", "000000"},
      {"Media_walkman_icon", "FFFFFF"},
      {"Media_walkman_highlight", "FF4040"},
      {"Media_walkman_particle", "8080FF"},
      {"Media_progressbar_background", "400000"},
      {"Media_progressbar", "FF0000"},
      {"Media_progressbar_buffer", "800000"},
      {"Media_wheel_icon", "AAAAAA"},
      {"Media_walkman_state_icon", "FFFFFF"},
      {"Media_walkman_mode_icon", "FFFFFF"},
  };
  // Reset first, so the current colours equal the defaults even if an earlier test changed them.
  ResetElementState();
  ASSERT_EQ(MediaElementNames.size(), 23u);
  for (int pos = 0; pos < 23; ++pos) {
    const Row& r = rows[pos];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(MediaElementNames[static_cast<std::size_t>(pos)], r.name);
    if (pos < 2) {
      EXPECT_EQ(ImageElementName(pos), r.name);
      EXPECT_EQ(ImageIndex(r.name), pos);
      EXPECT_EQ(ElementIndex(r.name), -1);
    } else {
      EXPECT_EQ(ElementName(pos - 2), r.name);
      EXPECT_EQ(ElementIndex(r.name), pos - 2);
      EXPECT_EQ(ImageIndex(r.name), -1);
      // After the reset, both the current colour and the default must match the table.
      EXPECT_EQ(ColorToColorText(GetElementColor(pos - 2)), r.color);
      EXPECT_EQ(ColorToColorText(DefaultElementColor(pos - 2)), r.color);
    }
  }
}

TEST(ElementState, ResetAndOutOfRange) {
  ResetElementState();
  // Sets an image file name so that the following reset has something to clear.
  SetImageFileName(1, "x.png");
  ResetElementState();
  // Index 14 is catalogue position 16, Media_walkman_particle, and index 13 is
  // Media_walkman_highlight.
  EXPECT_EQ(ColorToColorText(GetElementColor(14)), "8080FF");
  EXPECT_EQ(ColorToColorText(GetElementColor(13)), "FF4040");
  EXPECT_EQ(GetImageFileName(1), "");
  EXPECT_EQ(GetElementColor(21), kNoElementColor);
  EXPECT_EQ(GetElementColor(-1), kNoElementColor);
  // Writes outside the range must not throw. The test checks only that a write inside the range
  // takes effect.
  SetElementColor(21, 5);
  SetElementColor(-1, 5);
  SetElementColor(3, 0x123456);
  EXPECT_EQ(GetElementColor(3), 0x123456u);
  SetImageFileName(0, "p.png");
  // Only image indices 0 and 1 exist, so index 2 reads back empty.
  SetImageFileName(2, "ignored");
  EXPECT_EQ(GetImageFileName(0), "p.png");
  EXPECT_EQ(GetImageFileName(2), "");
  // The element state is kept by free functions, not by an object, so it is reset for whatever
  // runs next.
  ResetElementState();
}

}  // namespace
}  // namespace velmora
