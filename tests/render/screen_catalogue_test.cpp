// The screens and background slots by name, as the command line names them.
#include <gtest/gtest.h>

#include "render/screen_catalogue.h"

namespace velmora {
namespace {

TEST(ScreenCatalogueNames, ScreensByName) {
  EXPECT_EQ(FindScreen("portrait"), ScreenId::Portrait);
  EXPECT_EQ(FindScreen("landscape"), ScreenId::Landscape);
  EXPECT_EQ(FindScreen("search"), ScreenId::Search);
  for (const char* other : {"", "Portrait", "port", "portrait ", "searches"})
    EXPECT_FALSE(FindScreen(other).has_value()) << other;
}

TEST(ScreenCatalogueNames, BackgroundSlotsByName) {
  EXPECT_EQ(ImageSlotName(0), "portrait");
  EXPECT_EQ(ImageSlotName(1), "landscape");
  EXPECT_EQ(ImageSlotName(2), "");
  EXPECT_EQ(ImageSlotName(-1), "");
  EXPECT_EQ(FindImageSlot("portrait"), 0);
  EXPECT_EQ(FindImageSlot("landscape"), 1);
  // The search screen shows the portrait picture but names no slot.
  for (const char* other : {"search", "", "Landscape"}) EXPECT_EQ(FindImageSlot(other), -1) << other;
}

}  // namespace
}  // namespace velmora
