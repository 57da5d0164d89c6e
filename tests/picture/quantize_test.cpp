#include "picture/quantize.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace velmora {
namespace {

using Colors = std::vector<std::uint32_t>;

// Rows of plain colours: {colour value, rows} from the top, 10 pixels wide.
Bitmap32 Blocks(std::initializer_list<std::pair<std::uint32_t, int>> blocks) {
  int rows = 0;
  for (const auto& b : blocks) rows += b.second;
  Bitmap32 bitmap(10, rows);
  int y = 0;
  for (const auto& [color, count] : blocks)
    for (int end = y + count; y < end; ++y)
      for (int x = 0; x < 10; ++x) bitmap.SetPixel(x, y, ColorToPixel(color));
  return bitmap;
}

TEST(MainColorsTest, PlainBlocksComeBackExactlyMostFrequentFirst) {
  // Colour values: red in the lowest byte.
  const std::uint32_t olive = 0x208080, rose = 0x9060E0, sky = 0xF0C040;
  const Bitmap32 picture = Blocks({{sky, 2}, {olive, 5}, {rose, 3}});
  EXPECT_EQ(MainColors({&picture}), (Colors{olive, rose, sky}));

  // Portrait and landscape count together; missing and empty pictures add nothing.
  const Bitmap32 more = Blocks({{sky, 4}}), empty;
  EXPECT_EQ(MainColors({&picture, nullptr, &more, &empty}), (Colors{sky, olive, rose}));

  // Alpha plays no part.
  Bitmap32 seeThrough = picture;
  seeThrough.SetAlpha(0);
  EXPECT_EQ(MainColors({&seeThrough}), (Colors{olive, rose, sky}));
}

TEST(MainColorsTest, NearShadesAverageAndASmallDistinctColourStillShows) {
  // Five shades of one blue, 90 rows in all, and a few yellow rows.
  Bitmap32 picture(10, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 10; ++x)
      picture.SetPixel(x, y,
                       y < 90 ? ColorToPixel(0xC04020 + 0x010000 * static_cast<std::uint32_t>(y % 5) * 8)
                              : ColorToPixel(0x10E0F0));
  const Colors two = MainColors({&picture}, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], 0xD04020u);  // blue 0xC0 + the mean of 0, 8, 16, 24, 32
  EXPECT_EQ(two[1], 0x10E0F0u);

  // One colour: the mean of all pixels, halves rounded up.
  const Bitmap32 half = Blocks({{0x000000, 1}, {0xFFFFFF, 1}});
  EXPECT_EQ(MainColors({&half}, 1), (Colors{0x808080}));
}

TEST(MainColorsTest, ManyColoursGiveSixteenDistinctOnes) {
  Bitmap32 ramp(256, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 256; ++x) ramp.SetPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 0x010101));
  const Colors colors = MainColors({&ramp});
  ASSERT_EQ(colors.size(), 16u);
  EXPECT_EQ(std::set<std::uint32_t>(colors.begin(), colors.end()).size(), 16u);
  for (std::uint32_t c : colors) EXPECT_EQ(c >> 24, 0u);

  EXPECT_TRUE(MainColors({}).empty());
  EXPECT_TRUE(MainColors({&ramp}, 0).empty());
}

}  // namespace
}  // namespace velmora
