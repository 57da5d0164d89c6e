/*
 * Checks the lines the element catalogue writes for its colour elements, one self-closing element
 * with a lower-case hex Color attribute each. Colours are set through SetElementColor, and every
 * test starts from the reset default colours.
 */
#include "theme/xml_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "theme/element_catalogue.h"

namespace velmora {
namespace {

// Each test starts from ResetElementState, so a colour set in one test does not carry into the
// next.
class XmlLines : public ::testing::Test {
 protected:
  void SetUp() override { ResetElementState(); }
};

// The lines come in name order, not index order: index 13 and index 3 fall far apart in this list.
// The text form ends every line with CRLF, the last one included.
TEST_F(XmlLines, NewThemeLinesInNameOrder) {
  const std::vector<std::string> want = {
      "<Media_background Color=\"0x000000\"/>",
      "<Media_background_search Color=\"0x888888\"/>",
      "<Media_highlight_icon Color=\"0xffffff\"/>",
      "<Media_highlight_text Color=\"0xffffff\"/>",
      "<Media_highlight_text_background Color=\"0x000000\"/>",
      "<Media_history_bar Color=\"0x000000\"/>",
      "<Media_icon Color=\"0xffffff\"/>",
      "<Media_line Color=\"0xffffff\"/>",
      "<Media_multiletter_search Color=\"0xffffff\"/>",
      "<Media_particle Color=\"0x000000\"/>",
      "<Media_progressbar Color=\"0xff0000\"/>",
      "<Media_progressbar_background Color=\"0x400000\"/>",
      "<Media_progressbar_buffer Color=\"0x800000\"/>",
      "<Media_text Color=\"0xffffff\"/>",
      "<Media_text_background Color=\"0x888888\"/>",
      "<Media_walkman_highlight Color=\"0xff4040\"/>",
      "<Media_walkman_icon Color=\"0xffffff\"/>",
      "<Media_walkman_mode_icon Color=\"0xffffff\"/>",
      "<Media_walkman_particle Color=\"0x8080ff\"/>",
      "<Media_walkman_state_icon Color=\"0xffffff\"/>",
      "<Media_wheel_icon Color=\"0xaaaaaa\"/>",
  };
  EXPECT_EQ(ElementXmlLines(), want);
  std::string text;
  for (const std::string& line : want) text += line + "\r\n";
  EXPECT_EQ(ElementXmlLinesText(), text);
}

TEST_F(XmlLines, LineFollowsTheElementColour) {
  EXPECT_EQ(ElementXmlLine(13), "<Media_walkman_highlight Color=\"0xff4040\"/>");
  SetElementColor(3, 0x00FF00);  // pure green
  EXPECT_EQ(ElementXmlLine(3), "<Media_text Color=\"0x00ff00\"/>");
  // A stored 0x563412 is written as "0x123456", so the written hex reverses the byte order of the
  // stored value. 0x00FF00 reads the same either way.
  SetElementColor(0, 0x563412);
  EXPECT_EQ(ElementXmlLines().front(), "<Media_background Color=\"0x123456\"/>");
}

TEST_F(XmlLines, NoLineOutsideTheColourElements) {
  // Indices outside the 21 colour elements give an empty string.
  for (int index : {-1, 21, 22, 1000}) EXPECT_EQ(ElementXmlLine(index), "") << index;
}

}  // namespace
}  // namespace velmora
