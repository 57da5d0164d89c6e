#include "theme/color_values.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "theme/xml_document.h"
#include "theme/xml_writer.h"

namespace velmora {
namespace {

std::vector<std::string> Names(const TtvColorsList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list[i].Name());
  return names;
}

TEST(TtvColorsList, FindsAndUpdatesByNameIgnoringCase) {
  TtvColorsList list;
  EXPECT_EQ(list.IndexOf("Media_icon"), -1);
  EXPECT_EQ(list.Find("Media_icon"), nullptr);

  list.SetValue("Media_icon", 0x0000FF);
  list.SetValue("Media_line", 0x00FF00);
  list.SetValue("media_ICON", 0xFF0000);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.IndexOf("MEDIA_LINE"), 1);
  ASSERT_NE(list.Find("media_icon"), nullptr);
  EXPECT_EQ(list.Find("media_icon")->Name(), "Media_icon");  // first letter case kept
  EXPECT_EQ(list.Find("media_icon")->Value(), 0xFF0000u);
  EXPECT_EQ(list.Find("Media_icon")->ValueText(), "0000FF");

  // Add does not look for an existing name; IndexOf then finds the first.
  list.Add("MEDIA_icon", 1);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.IndexOf("Media_Icon"), 0);

  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(TtvColorsList, IndexOutOfBoundsNamesTheIndex) {
  TtvColorsList list;
  list.Add("a", 0);
  for (int index : {-1, 1, 7}) {
    try {
      list[index];
      FAIL() << index;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
}

TEST(TtvColorsList, SortsByLowerCasedNames) {
  TtvColorsList list;
  for (const char* name : {"Media_progressbar_background", "Media_history_bar", "Media_progressbar",
                           "Media_highlight_text_background", "media_Background", "Media_Z", "Media_a",
                           "Media_[", "Media__"})
    list.Add(name, 0);
  list.SortByName();
  // '[' (91) and '_' (95) sort between the upper- and lower-case letters,
  // and lower-casing puts Z among the letters.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Media_[", "Media__", "Media_a", "media_Background",
                                                   "Media_highlight_text_background", "Media_history_bar",
                                                   "Media_progressbar", "Media_progressbar_background",
                                                   "Media_Z"}));
}

TEST(TtvColorValue, WriteToElementLeavesOneColorAttribute) {
  XmlDocument doc;
  ASSERT_TRUE(doc.Load("<r><old a=\"1\" Color=\"x\" b=\"2\">text<child/><!--c--></old><!--note--></r>"));
  XmlNode root = doc.DocumentElement();
  TtvColorValue value("Media_walkman_particle", 0xFF8080);  // red 128, green 128, blue 255
  EXPECT_EQ(value.ValueText(), "8080FF");
  value.WriteToElement(root.FirstChild());
  // A comment is left alone.
  value.WriteToElement(root.LastChild());
  value.WriteToElement(XmlNode());
  EXPECT_EQ(XmlDocumentText(doc), "<r>\r\n  <Media_walkman_particle Color=\"0x8080ff\"/>\r\n  <!--note-->\r\n</r>");
  value.SetValue(0x000000);
  EXPECT_EQ(value.Value(), 0u);
}

}  // namespace
}  // namespace velmora
