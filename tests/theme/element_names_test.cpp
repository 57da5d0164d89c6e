// The names a person reads for the colour elements, in English and through
// a translator.
#include "theme/element_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "theme/element_catalogue.h"

namespace velmora {
namespace {

TEST(ElementNames, ThePanelsWords) {
  const struct {
    int element;
    const char* name;
  } cases[] = {
      {0, "Media player background"},
      {1, "Multiletter search: Background"},
      {3, "Media player text color: Text"},
      {4, "Media player text color: Shadow"},
      {6, "Selected item: Text"},
      {13, "Selected track"},
      {14, "Media line: Default gallery"},
      {16, "Progress bar"},  // the panel's plain "Color" slot
      {17, "Progress bar: Buffering"},
      {18, "Navigation wheel"},
      {20, "Player modes (equalizer, shuffle, loop)"},
      {-1, ""},
      {kColorElementCount, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadableElementName(c.element), c.name) << c.element;
}

TEST(ElementNames, EveryElementHasOneOfItsOwn) {
  // Told apart in every message, and written into --json rows as they are.
  std::set<std::string> names;
  for (int e = 0; e < kColorElementCount; ++e) {
    const std::string name = ReadableElementName(e);
    EXPECT_FALSE(name.empty()) << ElementName(e);
    EXPECT_TRUE(names.insert(name).second) << name;
    for (const char c : name) EXPECT_TRUE(c >= ' ' && c != '"' && c != '\\') << name;
  }
}

TEST(ElementNames, TranslatedPartByPart) {
  // Caption, slot label and the pattern joining them each go through the
  // translator with their own context.
  const TextTranslator marked = [](const char* context, const char* source) {
    return std::string(context) + "[" + source + "]";
  };
  EXPECT_EQ(ReadableElementName(3, marked),
            "ElementNames[PanelTable[Media player text color]: PanelTable[Text]]");
  EXPECT_EQ(ReadableElementName(20, marked), "PanelTable[Player modes (equalizer, shuffle, loop)]");
  EXPECT_EQ(ReadableElementName(21, marked), "");
}

}  // namespace
}  // namespace velmora
