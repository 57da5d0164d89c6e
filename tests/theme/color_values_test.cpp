/*
 * Tests a list of named colours that ignores case, and a single named colour value. The list is
 * searched, updated, indexed with bounds checks, sorted by lower-cased name and merged so that
 * each name appears once. Each colour keeps a number whose low byte is red, and gives text as red,
 * green and blue hex pairs. A helper reads the names back in list order so a whole ordering can be
 * compared at once. The last test writes a colour into a loaded XML document and checks the text
 * the writer produces.
 */
#include "theme/color_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/text_util.h"
#include "theme/xml_document.h"
#include "theme/xml_writer.h"

namespace velmora {
namespace {

// Reads the names by index, so a test can compare the list's whole order with one vector.
std::vector<std::string> Names(const TtvColorsList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list[i].Name());
  return names;
}

TEST(TtvColorsList, FindsAndUpdatesByNameIgnoringCase) {
  TtvColorsList list;
  EXPECT_EQ(list.IndexOf("Media_icon"), -1);
  EXPECT_EQ(list.Find("Media_icon"), nullptr);

  // Three calls make only two entries: the third name differs from the first in case alone, so it
  // updates that entry's value instead of adding one.
  list.SetValue("Media_icon", 0x0000FF);
  list.SetValue("Media_line", 0x00FF00);
  list.SetValue("media_ICON", 0xFF0000);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.IndexOf("MEDIA_LINE"), 1);
  ASSERT_NE(list.Find("media_icon"), nullptr);
  EXPECT_EQ(list.Find("media_icon")->Name(), "Media_icon");  // first letter case kept
  EXPECT_EQ(list.Find("media_icon")->Value(), 0xFF0000u);
  // The stored 0xFF0000 reads back as 0000FF because the text puts the low byte, red, first and
  // the high byte, blue, last.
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
  // With one entry the only valid index is 0, so -1, 1 and 7 cover both sides and a value well
  // past the end.
  for (int index : {-1, 1, 7}) {
    try {
      list[index];
      // Reached only if the index did not throw.
      FAIL() << index;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
}

TEST(TtvColorsList, SortsByLowerCasedNames) {
  TtvColorsList list;
  // Ten names share one prefix and are added out of order, with mixed case and punctuation after
  // the underscore.
  for (const char* name : {"Media_progressbar_background", "Media_history_bar", "Media_progressbar",
                           "Media_highlight_text_background", "media_Background", "Media_Z", "Media_a",
                           "Media_[", "Media__", "Media_@"})
    list.Add(name, 0);
  list.SortByName();
  // '[' (91) and '_' (95) sort between the upper- and lower-case letters,
  // lower-casing puts Z among the letters, and '@' (64) stays before them.
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"Media_@", "Media_[", "Media__", "Media_a", "media_Background",
                                      "Media_highlight_text_background", "Media_history_bar",
                                      "Media_progressbar", "Media_progressbar_background", "Media_Z"}));
}

// Names that tie after lower-casing keep their order; names alike in their
// first 16 bytes, names that start others and bytes above 127 sort as the
// lower-cased text compared byte by byte says.
TEST(TtvColorsList, SortMatchesAStableSortOfLowerCasedNames) {
  // Fragments joined at random into names: letters in both cases, prefixes that differ only in
  // case, a digit, an underscore, two bytes above 127 and a NUL byte, so embedded zeros and high
  // bytes both occur.
  const std::vector<std::string> parts = {"a", "A",        "b", "Element_",          "element_",          "7",
                                          "_", "\xC3\xA9", "z", "Media_progressbar", std::string(1, '\0')};
  // A fixed seed, so every run builds the same 400 names.
  std::uint32_t seed = 5;
  // Fixed names: the empty name, two 16-byte names equal apart from case, a 17-byte name that
  // extends them, a 15-byte prefix of them, and one that ends in a byte above 127.
  std::vector<std::string> names = {"",
                                    "Element_12345678",
                                    "ELEMENT_12345678",
                                    "element_12345678x",
                                    "Element_1234567",
                                    "element_12345678\x80"};
  for (int i = 0; i < 400; ++i) {
    std::string name;
    // Each step is a linear congruential update of seed. The top three bits (>> 29) give k from 0
    // to 7, so a name has 1 to 8 parts, and bits from 8 upward pick each part.
    for (int k = (seed = seed * 1664525u + 1013904223u) >> 29; k >= 0; --k)
      name += parts[((seed = seed * 1664525u + 1013904223u) >> 8) % parts.size()];
    names.push_back(name);
  }
  TtvColorsList list;
  // Each value is the entry's index before the sort, so Value() afterwards tells where each entry
  // came from.
  for (std::size_t i = 0; i < names.size(); ++i) list.Add(names[i], static_cast<TColor>(i));
  std::vector<std::size_t> expected(names.size());
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = i;
  // The expected order stable-sorts the indices by lower-cased name. std::string compares each
  // char as unsigned, so bytes above 127 sort after all ASCII.
  std::stable_sort(expected.begin(), expected.end(),
                   [&](std::size_t a, std::size_t b) { return LowerAscii(names[a]) < LowerAscii(names[b]); });

  list.SortByName();
  ASSERT_EQ(list.Count(), static_cast<int>(names.size()));
  for (std::size_t k = 0; k < expected.size(); ++k)
    ASSERT_EQ(list[static_cast<int>(k)].Value(), expected[k]) << k;
  list.SortByName();  // already in order: nothing moves
  for (std::size_t k = 0; k < expected.size(); ++k)
    ASSERT_EQ(list[static_cast<int>(k)].Value(), expected[k]) << k;

  // Added in order but for the last one, or in order after a sort.
  TtvColorsList late;
  for (const char* name : {"a", "B", "b", "c", "A"}) late.Add(name, 0);
  // Worked: a, B, b, c, A sorts to a, A, B, b, c. The tied a and A keep their added order, and so
  // do B and b.
  late.SortByName();
  late.Add("C", 0);
  late.Add("a0", 0);
  // Adding C and a0 and sorting again puts C after c because it was added later, and a0 after the
  // tied a and A because it is longer.
  late.SortByName();
  EXPECT_EQ(Names(late), (std::vector<std::string>{"a", "A", "a0", "B", "b", "c", "C"}));
}

TEST(TtvColorsList, MergingKeepsTheFirstNameOfEachWithTheLastValue) {
  TtvColorsList list;
  const std::pair<const char*, TColor> added[] = {{"Media_line", 1}, {"Element_longer_than_sixteen_b", 2},
                                                  {"MEDIA_LINE", 3}, {"Element_longer_than_sixteen_a", 4},
                                                  {"media_Line", 5}, {"Element_LONGER_than_sixteen_b", 6},
                                                  {"Media_icon", 7}};
  for (const auto& [name, value] : added) list.Add(name, value);
  // Entries whose names match without regard to case collapse into one. For example, Media_line 1,
  // MEDIA_LINE 3 and media_Line 5 become Media_line 5: the name added first with the value added
  // last. The two _b names differ from the _a name only past their sixteenth byte.
  list.SortAndMergeNames();
  std::vector<std::pair<std::string, TColor>> got;
  for (int i = 0; i < list.Count(); ++i) got.emplace_back(list[i].Name(), list[i].Value());
  EXPECT_EQ(got, (std::vector<std::pair<std::string, TColor>>{{"Element_longer_than_sixteen_a", 4},
                                                              {"Element_longer_than_sixteen_b", 6},
                                                              {"Media_icon", 7},
                                                              {"Media_line", 5}}));
  // After the merge, lookup still ignores case and finds the one surviving entry.
  EXPECT_EQ(list.IndexOf("MEDIA_LINE"), 3);
}

TEST(TtvColorValue, WriteToElementLeavesOneColorAttribute) {
  XmlDocument doc;
  // The old element carries other attributes, an old Color, text, a child and a comment, and none
  // of them may survive the write.
  ASSERT_TRUE(doc.Load("<r><old a=\"1\" Color=\"x\" b=\"2\">text<child/><!--c--></old><!--note--></r>"));
  XmlNode root = doc.DocumentElement();
  TtvColorValue value("Media_walkman_particle", 0xFF8080);  // red 128, green 128, blue 255
  EXPECT_EQ(value.ValueText(), "8080FF");
  // Replaces the first child with an element named after the colour that has one Color attribute,
  // written as lower-case hex after 0x, red first.
  value.WriteToElement(root.FirstChild());
  // A comment is left alone.
  value.WriteToElement(root.LastChild());
  // A null node is accepted, and nothing is written.
  value.WriteToElement(XmlNode());
  // The writer indents children by two spaces and ends each line with CR LF.
  EXPECT_EQ(XmlDocumentText(doc),
            "<r>\r\n  <Media_walkman_particle Color=\"0x8080ff\"/>\r\n  <!--note-->\r\n</r>");
  value.SetValue(0x000000);
  EXPECT_EQ(value.Value(), 0u);
}

}  // namespace
}  // namespace velmora
