// The readability measure: WCAG 2 ratios, the 90 % rule on small screens
// made by hand, and the real screens against a plain full composition.
#include "render/readability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/generated_pictures.h"
#include "tests/support/shared_screen_stacks.h"
#include "theme/element_catalogue.h"

namespace velmora {
namespace {

constexpr int kText = 3;

Bitmap32 Filled(int w, int h, std::uint32_t pixel, DrawMode mode) {
  Bitmap32 b(w, h);
  b.Fill(pixel);
  b.SetDrawMode(mode);
  return b;
}

// A 20x4 screen: an opaque ground, and a "word" of 20x1 pixels on row 1.
struct SmallScreen {
  Bitmap32 ground, word;
  ScreenView View() {
    ScreenView v;
    v.width = 20;
    v.height = 4;
    v.layers = {{&ground, 0, 0, 0}, {&word, 0, 1, kText}};
    return v;
  }
};

TEST(Readability, WcagRatiosOfKnownPairs) {
  const struct {
    std::uint32_t a, b;
    double ratio;
  } cases[] = {
      {0xFFFFFFFFu, 0xFF000000u, 21.0},  // white on black
      {0xFF000000u, 0xFF000000u, 1.0},   // nothing to read
      {0xFF777777u, 0xFFFFFFFFu, 4.48},  // the grey that just fails AA
      {0xFF767676u, 0xFFFFFFFFu, 4.54},  // the grey that just passes
      {0xFFFF0000u, 0xFFFFFFFFu, 4.00},  // red on white
      {0xFF0000FFu, 0xFFFFFFFFu, 8.59},  // blue on white
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_NEAR(ContrastRatio(RelativeLuminance(c.a), RelativeLuminance(c.b)), c.ratio, 0.01);
  }
}

TEST(Readability, FlatGroundGivesTheTextbookRatio) {
  const struct {
    std::uint32_t ground, text;
    double ratio;
  } cases[] = {
      {0xFF000000u, 0xFFFFFFFFu, 21.0}, {0xFFFFFFFFu, 0xFF777777u, 4.48}, {0xFFFFFFFFu, 0xFFFF0000u, 4.00},
      {0xFF0000FFu, 0xFFFFFFFFu, 8.59}, {0xFF336699u, 0xFF336699u, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    SmallScreen s{Filled(20, 4, c.ground, DrawMode::Opaque), Filled(20, 1, c.text, DrawMode::Blend)};
    EXPECT_NEAR(LayerContrast(s.View(), 1), c.ratio, 0.05);
  }
  // The fill alone is the ground when no layer is under the text.
  SmallScreen s{Bitmap32(), Filled(20, 1, 0xFFFFFFFFu, DrawMode::Blend)};
  ScreenView v = s.View();
  v.fill = 0xFF000000u;
  EXPECT_NEAR(LayerContrast(v, 1), 21.0, 0.05);
}

TEST(Readability, NinetyPercentOfThePixelsDecide) {
  // White text on black; `patch` of its 20 pixels lie over a light grey.
  const struct {
    int patch;
    bool lowered;
  } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {10, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.patch);
    SmallScreen s{Filled(20, 4, 0xFF000000u, DrawMode::Opaque), Filled(20, 1, 0xFFFFFFFFu, DrawMode::Blend)};
    for (int x = 0; x < c.patch; ++x) s.ground.SetPixel(x, 1, 0xFFCCCCCCu);
    const double ratio = LayerContrast(s.View(), 1);
    if (c.lowered)
      EXPECT_NEAR(ratio, 1.61, 0.05);  // white on CCCCCC
    else
      EXPECT_NEAR(ratio, 21.0, 0.05);
  }
}

TEST(Readability, OnlyPixelsOfHalfOpacityOrMoreCount) {
  SmallScreen s{Filled(20, 4, 0xFF000000u, DrawMode::Opaque), Filled(20, 1, 0xFFFFFFFFu, DrawMode::Blend)};
  // A faint fringe over a bright patch does not count; the word over black does.
  for (int x = 0; x < 10; ++x) {
    s.word.SetPixel(x, 0, 0x7FFFFFFFu);
    s.ground.SetPixel(x, 1, 0xFFFFFFFFu);
  }
  EXPECT_NEAR(LayerContrast(s.View(), 1), 21.0, 0.05);
  // Alpha 128 counts, blended as it lands: half white over black.
  s.word.Fill(0x80FFFFFFu);
  s.ground.Fill(0xFF000000u);
  EXPECT_NEAR(LayerContrast(s.View(), 1), ContrastRatio(RelativeLuminance(0xFF808080u), 0), 0.05);
  // A layer with nothing at half opacity has nothing to read.
  s.word.Fill(0x7FFFFFFFu);
  EXPECT_EQ(LayerContrast(s.View(), 1), kMaxContrast);
}

TEST(Readability, LayersAboveTheTextDoNotCountAndLayersBelowDo) {
  Bitmap32 ground = Filled(20, 4, 0xFF000000u, DrawMode::Opaque);
  Bitmap32 glow = Filled(20, 1, 0xC0FFFFFFu, DrawMode::Blend);  // a light glow under the word
  Bitmap32 word = Filled(20, 1, 0xFFFFFFFFu, DrawMode::Blend);
  Bitmap32 cover = Filled(20, 4, 0xFFFFFFFFu, DrawMode::Blend);  // drawn after the word
  ScreenView v;
  v.width = 20;
  v.height = 4;
  v.layers = {{&ground, 0, 0, 0}, {&glow, 0, 1, 4}, {&word, 0, 1, kText}, {&cover, 0, 0, -1}};
  Bitmap32 under(1, 1);
  under.Fill(0xFF000000u);
  glow.DrawTo(under, 0, 0);
  EXPECT_NEAR(LayerContrast(v, 2), ContrastRatio(1.0, RelativeLuminance(under.Pixel(0, 0))), 0.01);
  EXPECT_LT(LayerContrast(v, 2), 2.0);
}

// Every measured layer of the real screens, against a plain reference: the
// layers below flattened with Bitmap32's own drawing, then the ratios sorted.
class ReadabilityScreens : public SharedScreenStacks {
 protected:
};

double ReferenceContrast(const ScreenView& v, int layer) {
  Bitmap32 below(v.width, v.height);
  below.Fill(v.fill);
  for (int j = 0; j < layer; ++j)
    v.layers[static_cast<std::size_t>(j)].bitmap->DrawTo(below, v.layers[static_cast<std::size_t>(j)].left,
                                                         v.layers[static_cast<std::size_t>(j)].top);
  Bitmap32 with(v.width, v.height);
  with.Assign(below);
  const ScreenLayerView& me = v.layers[static_cast<std::size_t>(layer)];
  me.bitmap->DrawTo(with, me.left, me.top);
  std::vector<double> ratios;
  for (int y = 0; y < me.bitmap->Height(); ++y)
    for (int x = 0; x < me.bitmap->Width(); ++x)
      if (me.bitmap->Pixel(x, y) >= 0x80000000u) {
        const int sx = me.left + x, sy = me.top + y;
        ratios.push_back(
            ContrastRatio(RelativeLuminance(with.Pixel(sx, sy)), RelativeLuminance(below.Pixel(sx, sy))));
      }
  if (ratios.empty()) return kMaxContrast;
  std::sort(ratios.begin(), ratios.end());
  const std::size_t n = ratios.size();
  return ratios[n - (9 * n + 9) / 10];
}

TEST_F(ReadabilityScreens, EveryTextLayerMatchesAPlainComposition) {
  const Bitmap32 portrait = SunsetPicture(240, 320), landscape = SunsetPicture(320, 240);
  SetImageFileName(0, "p.png");
  SetImageFileName(1, "l.png");
  SetElementColor(3, 0xE0F0FF);
  SetElementColor(4, 0x202020);
  for (const bool images : {true, false}) {
    stacks_->DrawAll(images, portrait, landscape);
    for (const ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search}) {
      const TScreenStack& screen = (*stacks_)[id];
      const ScreenView v = ViewOfScreen(screen);
      // The view composes exactly what RenderLayers flattens.
      Bitmap32 flat, mine(v.width, v.height);
      RenderLayers(screen, flat);
      mine.Fill(v.fill);
      for (const ScreenLayerView& l : v.layers) l.bitmap->DrawTo(mine, l.left, l.top);
      mine.SetAlpha(0xFF);
      EXPECT_TRUE(mine == flat) << screen.Layout().name;
      for (int i = 1; i < static_cast<int>(v.layers.size()); ++i) {
        if (ContrastThreshold(v.layers[static_cast<std::size_t>(i)].element) == 0) continue;
        SCOPED_TRACE(std::string(screen.Layout().name) + " layer " + std::to_string(i));
        EXPECT_NEAR(LayerContrast(v, i), ReferenceContrast(v, i), 1e-4);
      }
    }
  }
}

TEST_F(ReadabilityScreens, ListsEveryElementOnItsScreensWithItsThreshold) {
  stacks_->DrawAll(false, Bitmap32(), Bitmap32());
  const std::vector<ElementReadability> r = MeasureReadability(*stacks_);
  const struct {
    int element;
    ScreenId screen;
    double threshold;
  } want[] = {
      {3, ScreenId::Portrait, 4.5},   {3, ScreenId::Landscape, 4.5}, {3, ScreenId::Search, 4.5},
      {6, ScreenId::Portrait, 4.5},   {13, ScreenId::Search, 4.5},   {18, ScreenId::Landscape, 3.0},
      {20, ScreenId::Landscape, 3.0},
  };
  ASSERT_EQ(r.size(), std::size(want));
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].element, want[i].element) << i;
    EXPECT_EQ(r[i].screen, want[i].screen) << i;
    EXPECT_EQ(r[i].threshold, want[i].threshold) << i;
  }
}

TEST_F(ReadabilityScreens, FollowsColoursPicturesAndShowImages) {
  const auto landscapeText = [&] {
    for (const ElementReadability& r : MeasureReadability(*stacks_))
      if (r.element == 3 && r.screen == ScreenId::Landscape) return r.contrast;
    return -1.0;
  };
  // White text on the black default ground reads well.
  const Bitmap32 white = GreyPicture(320, 240, 250), none;
  stacks_->DrawAll(true, none, white);
  EXPECT_GT(landscapeText(), 15.0);
  // Over a white picture it does not, and only while the picture is shown.
  SetImageFileName(1, "white.png");
  stacks_->DrawAll(true, none, white);
  EXPECT_LT(landscapeText(), 1.2);
  stacks_->DrawAll(false, none, white);
  EXPECT_GT(landscapeText(), 15.0);
  // Text the colour of the ground cannot be read.
  SetElementColor(3, 0x000000);
  stacks_->DrawAll(false, none, white);
  EXPECT_LT(landscapeText(), 1.01);
}

TEST(Readability, TextsForTheEditor) {
  EXPECT_EQ(ContrastText(4.49), "4.4");  // never rounded up to the threshold
  EXPECT_EQ(ContrastText(4.5), "4.5");
  EXPECT_EQ(ContrastText(7.516, 2), "7.51");
  EXPECT_EQ(HardToReadText({3, ScreenId::Landscape, 2.17, 4.5}),
            "Hard to read on the landscape screen: contrast 2.1, needs 4.5");
  EXPECT_EQ(HardToReadText({18, ScreenId::Portrait, 1.5, 3.0}),
            "Hard to read on the portrait screen: contrast 1.5, needs 3.0");
  EXPECT_EQ(HardToReadText({13, ScreenId::Search, 4.49, 4.5}),
            "Hard to read on the search screen: contrast 4.4, needs 4.5");
  const ElementReadability ok{3, ScreenId::Portrait, 9.0, 4.5};
  const ElementReadability textHard{3, ScreenId::Search, 2.0, 4.5};
  const ElementReadability textHardToo{3, ScreenId::Landscape, 2.0, 4.5};
  const ElementReadability wheelHard{18, ScreenId::Landscape, 1.5, 3.0};
  EXPECT_EQ(ReadabilitySummary({ok}), "All text readable");
  EXPECT_EQ(ReadabilitySummary({ok, textHard, textHardToo}), "1 colour hard to read");
  EXPECT_EQ(ReadabilitySummary({textHard, wheelHard, ok}), "2 colours hard to read");
  EXPECT_EQ(HardToRead({ok, textHard, wheelHard}).size(), 2u);
}

}  // namespace
}  // namespace velmora
