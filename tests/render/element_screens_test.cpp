// Which screens each colour element shows on, as the layer tables have it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/element_screens.h"
#include "theme/element_catalogue.h"

namespace velmora {
namespace {

// Screens are listed in portrait, landscape, search order, joined with commas and a final "and";
// one screen reads "... screen", several read "... screens".
TEST(ElementScreens, TextNamesTheScreensOfEveryElement) {
  const struct {
    const char* element;
    const char* text;
  } cases[] = {
      {"Media_background", "portrait, landscape and search screens"},
      {"Media_text", "portrait, landscape and search screens"},
      {"Media_text_background", "portrait and search screens"},
      {"Media_highlight_text_background", "portrait screen"},
      {"Media_history_bar", "portrait screen"},
      {"Media_progressbar", "landscape screen"},
      {"Media_walkman_mode_icon", "landscape screen"},
      {"Media_background_search", "search screen"},
      {"Media_walkman_highlight", "search screen"},
      // Elements no layer uses.
      {"Media_icon", "not shown in the previews"},
      {"Media_highlight_icon", "not shown in the previews"},
      {"Media_multiletter_search", "not shown in the previews"},
      {"Media_particle", "not shown in the previews"},
      {"Media_walkman_icon", "not shown in the previews"},
      {"Media_walkman_particle", "not shown in the previews"},
      {"Media_walkman_state_icon", "not shown in the previews"},
  };
  for (const auto& c : cases) {
    // The element name labels any failing expectation from this pass of the loop.
    SCOPED_TRACE(c.element);
    EXPECT_EQ(ElementScreensText(ElementIndex(c.element)), c.text);
  }
}

TEST(ElementScreens, IndicesOutsideTheCatalogueShowNowhere) {
  // Both -1 and kColorElementCount lie outside the indices from 0 to one below the count, and each
  // gives an empty screen list.
  EXPECT_TRUE(ScreensOfElement(-1).empty());
  EXPECT_TRUE(ScreensOfElement(kColorElementCount).empty());
  // Index 21 gets the same text as the elements that no layer tints.
  EXPECT_EQ(ElementScreensText(21), "not shown in the previews");
}

// This checks the table above from the other side. Every layer of kind Element in a screen spec
// must name an element whose screen list contains that screen, so the two lookups cannot disagree.
// Layers of any other tint kind are skipped.
TEST(ElementScreens, EveryTintedLayerIsCounted) {
  // Walking the other way: every element a layer tints lists that screen.
  for (const ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search})
    for (const LayerTint& tint : GetScreenSpec(id).layers)
      if (tint.kind == TintKind::Element) {
        const std::vector<ScreenId> screens = ScreensOfElement(tint.element);
        EXPECT_NE(std::find(screens.begin(), screens.end(), id), screens.end()) << tint.element;
      }
}

}  // namespace
}  // namespace velmora
