// The readability measure: WCAG 2 ratios, a text's own colour against the
// ground, its halo and the 90 % rule on small screens made by hand, and the
// real screens against a plain full composition.
#include "render/readability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "tests/support/generated_pictures.h"
#include "tests/support/shared_screen_stacks.h"
#include "theme/element_catalogue.h"

namespace velmora {
namespace {

constexpr int kText = 3, kTextHalo = 4, kHighlightText = 6, kHighlightHalo = 7, kModeSymbols = 20;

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
  // Alpha 128 counts, with the text's own colour: white over black.
  s.word.Fill(0x80FFFFFFu);
  s.ground.Fill(0xFF000000u);
  EXPECT_NEAR(LayerContrast(s.View(), 1), 21.0, 0.05);
  // A layer with nothing at half opacity has nothing to read.
  s.word.Fill(0x7FFFFFFFu);
  EXPECT_EQ(LayerContrast(s.View(), 1), kMaxContrast);
}

TEST(Readability, LayersAboveTheTextDoNotCountAndLayersBelowDo) {
  Bitmap32 ground = Filled(20, 4, 0xFF000000u, DrawMode::Opaque);
  Bitmap32 glow = Filled(20, 1, 0xC0FFFFFFu, DrawMode::Blend);  // a light glow, not the text's own
  Bitmap32 word = Filled(20, 1, 0xFFFFFFFFu, DrawMode::Blend);
  Bitmap32 cover = Filled(20, 4, 0xFFFFFFFFu, DrawMode::Blend);  // drawn after the word
  ScreenView v;
  v.width = 20;
  v.height = 4;
  v.layers = {{&ground, 0, 0, 0}, {&glow, 0, 1, -1}, {&word, 0, 1, kText}, {&cover, 0, 0, -1}};
  Bitmap32 under(1, 1);
  under.Fill(0xFF000000u);
  glow.DrawTo(under, 0, 0);
  EXPECT_NEAR(LayerContrast(v, 2), ContrastRatio(1.0, RelativeLuminance(under.Pixel(0, 0))), 0.01);
  EXPECT_LT(LayerContrast(v, 2), 2.0);
}

// A symbol or text of `size` x 1 pixels on a ground, with an optional layer
// directly under it; every other pixel of the symbol an anti-aliased edge
// (alpha 0x90), as on small symbols.
struct Stack {
  Bitmap32 ground, under, symbol;
  int underElement = -1, symbolElement = kText;
  ScreenView View() const {
    ScreenView v;
    v.width = 20;
    v.height = 4;
    v.layers.push_back({&ground, 0, 0, 0});
    if (!under.Empty()) v.layers.push_back({&under, 0, 1, underElement});
    v.layers.push_back({&symbol, 0, 1, symbolElement});
    return v;
  }
};

Bitmap32 EdgedSymbol(std::uint32_t colour) {
  Bitmap32 b = Filled(20, 1, 0xFF000000u | colour, DrawMode::Blend);
  for (int x = 0; x < 20; x += 2) b.SetPixel(x, 0, 0x90000000u | colour);
  return b;
}

TEST(Readability, TheTextsOwnColourAgainstWhatLiesBehindIt) {
  // The cases a theme maker meets first: the new theme's white list text in
  // its grey glow on black reads, as do black mode symbols on a flat orange
  // sky; white on white does not, with or without a white halo.
  const struct {
    const char* name;
    std::uint32_t ground, halo, text;  // halo 0: none
    int element;
    double ratio;
  } cases[] = {
      {"new theme: white text, grey halo, black ground", 0xFF000000u, 0xFE888888u, 0xFFFFFFu, kText, 21.0},
      {"black mode symbols on flat orange", 0xFFCD5739u, 0, 0x000000u, kModeSymbols, 5.02},
      {"white text, white halo, white picture", 0xFFFFFFFFu, 0xFEFFFFFFu, 0xFFFFFFu, kText, 1.0},
      {"white text on white, no halo", 0xFFFFFFFFu, 0, 0xFFFFFFu, kText, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stack s{Filled(20, 4, c.ground, DrawMode::Opaque), Bitmap32(), EdgedSymbol(c.text)};
    s.symbolElement = c.element;
    if (c.halo) {
      s.under = Filled(20, 1, c.halo, DrawMode::Blend);
      s.underElement = HaloElement(c.element);
    }
    const ScreenView v = s.View();
    const double ratio = LayerContrast(v, static_cast<int>(v.layers.size()) - 1);
    EXPECT_NEAR(ratio, c.ratio, 0.02);
    EXPECT_EQ(ratio >= ContrastThreshold(c.element), c.ratio >= ContrastThreshold(c.element));
  }
}

TEST(Readability, AHaloOfTheTextsOwnCountsWithTheText) {
  // White text; the better of the ground with and without the layer directly
  // under it counts only when that layer is the text's own halo.
  const std::uint32_t black = 0xFF000000u, white = 0xFFFFFFFFu;
  const struct {
    const char* name;
    std::uint32_t ground, under;
    int text, underElement;
    double ratio;
  } cases[] = {
      {"a dark halo parts the text from a light picture", white, 0xFE000000u, kText, kTextHalo, 20.87},
      {"a text parts from the dark ground beyond its light halo", black, 0xFEFFFFFFu, kText, kTextHalo, 21.0},
      {"the selected item's text and its halo", black, 0xFEFFFFFFu, kHighlightText, kHighlightHalo, 21.0},
      {"another element's glow is ground", black, 0xFEFFFFFFu, kText, kHighlightHalo, 1.0},
      {"a glow of no element is ground", black, 0xFEFFFFFFu, kText, -1, 1.0},
      {"a symbol has no halo", black, 0xFEFFFFFFu, kModeSymbols, kTextHalo, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Stack s{Filled(20, 4, c.ground, DrawMode::Opaque), Filled(20, 1, c.under, DrawMode::Blend),
            Filled(20, 1, 0xFFFFFFFFu, DrawMode::Blend)};
    s.underElement = c.underElement;
    s.symbolElement = c.text;
    EXPECT_NEAR(LayerContrast(s.View(), 2), c.ratio, 0.05);
  }

  // Each pixel takes the better of the two: a halo over half of a word on a
  // white picture lifts that half only, so the 90 % figure stays low.
  Stack half{Filled(20, 4, white, DrawMode::Opaque), Bitmap32(20, 1),
             Filled(20, 1, 0xFFFFFFFFu, DrawMode::Blend)};
  half.under.SetDrawMode(DrawMode::Blend);
  for (int x = 0; x < 10; ++x) half.under.SetPixel(x, 0, 0xFE000000u);
  half.underElement = kTextHalo;
  EXPECT_NEAR(LayerContrast(half.View(), 2), 1.0, 0.01);
  for (int x = 0; x < 19; ++x) half.under.SetPixel(x, 0, 0xFE000000u);
  EXPECT_GT(LayerContrast(half.View(), 2), 20.0);

  // Its own halo with another layer between it and the text is ground.
  Bitmap32 ground = Filled(20, 4, black, DrawMode::Opaque),
           halo = Filled(20, 1, 0xFEFFFFFFu, DrawMode::Blend);
  Bitmap32 between(1, 1), word = Filled(20, 1, 0xFFFFFFFFu, DrawMode::Blend);
  between.SetDrawMode(DrawMode::Blend);  // one transparent pixel
  ScreenView v;
  v.width = 20;
  v.height = 4;
  v.layers = {{&ground, 0, 0, 0}, {&halo, 0, 1, kTextHalo}, {&between, 0, 0, -1}, {&word, 0, 1, kText}};
  EXPECT_NEAR(LayerContrast(v, 3), 1.0, 0.01);
  std::swap(v.layers[1], v.layers[2]);
  EXPECT_NEAR(LayerContrast(v, 3), 21.0, 0.05);
}

// Every measured layer of the real screens, against a plain reference: the
// layers below flattened with Bitmap32's own drawing, then the ratios sorted.
class ReadabilityScreens : public SharedScreenStacks {
 protected:
};

// The screen composed with Bitmap32's own drawing, of the layers below `top`.
Bitmap32 ComposedBelow(const ScreenView& v, int top) {
  Bitmap32 below(v.width, v.height);
  below.Fill(v.fill);
  for (int j = 0; j < top; ++j) {
    const ScreenLayerView& l = v.layers[static_cast<std::size_t>(j)];
    l.bitmap->DrawTo(below, l.left, l.top);
  }
  return below;
}

double ReferenceContrast(const ScreenView& v, int layer) {
  const ScreenLayerView& me = v.layers[static_cast<std::size_t>(layer)];
  const bool halo = HaloElement(me.element) >= 0 &&
                    v.layers[static_cast<std::size_t>(layer - 1)].element == HaloElement(me.element);
  const Bitmap32 below = ComposedBelow(v, layer), beyondHalo = ComposedBelow(v, halo ? layer - 1 : layer);
  std::vector<double> ratios;
  for (int y = 0; y < me.bitmap->Height(); ++y)
    for (int x = 0; x < me.bitmap->Width(); ++x)
      if (me.bitmap->Pixel(x, y) >= 0x80000000u) {
        const int sx = me.left + x, sy = me.top + y;
        const double text = RelativeLuminance(me.bitmap->Pixel(x, y));
        ratios.push_back(std::max(ContrastRatio(text, RelativeLuminance(below.Pixel(sx, sy))),
                                  ContrastRatio(text, RelativeLuminance(beyondHalo.Pixel(sx, sy)))));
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
  SetElementColor(6, 0xF0D0A0);
  SetElementColor(7, 0x805030);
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

TEST_F(ReadabilityScreens, ANewThemeReadsWhereItsColoursAllow) {
  // The portrait list's white text in its grey glow reads, glow or no glow,
  // as does every symbol. The search box's white text on the default grey
  // bar (888888) is the one shortfall: 3.6 whatever part of it is measured.
  stacks_->DrawAll(true, Bitmap32(), Bitmap32());
  for (const ElementReadability& r : MeasureReadability(*stacks_)) {
    SCOPED_TRACE(ElementName(r.element) + " " + GetScreenSpec(r.screen).name);
    if (r.element == 3 && r.screen == ScreenId::Search) {
      EXPECT_NEAR(r.contrast, 3.59, 0.01);
      continue;
    }
    EXPECT_TRUE(r.Readable()) << r.contrast;
  }
  SetElementColor(1, 0x333333);  // a darker bar
  stacks_->DrawAll(true, Bitmap32(), Bitmap32());
  EXPECT_TRUE(HardToRead(MeasureReadability(*stacks_)).empty());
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

TEST(Readability, ShortfallInWordsAPersonReads) {
  EXPECT_EQ(ShortfallText({20, ScreenId::Landscape, 2.66, 3.0}),
            "Player modes (equalizer, shuffle, loop), on the landscape screen: contrast 2.6, needs 3.0");
  EXPECT_EQ(ShortfallText({3, ScreenId::Search, 3.59, 4.5}),
            "Media player text color: Text, on the search screen: contrast 3.5, needs 4.5");
  EXPECT_EQ(ShortfallText({6, ScreenId::Portrait, 1.0, 4.5}),
            "Selected item: Text, on the portrait screen: contrast 1.0, needs 4.5");
  // A window's translator turns the sentence and the name; the numbers stay.
  const TextTranslator upper = [](const char*, const char* source) {
    std::string s = source;
    for (char& c : s)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
  };
  EXPECT_EQ(ShortfallText({18, ScreenId::Landscape, 2.0, 3.0}, upper),
            "NAVIGATION WHEEL, ON THE LANDSCAPE SCREEN: CONTRAST 2.0, NEEDS 3.0");
}

}  // namespace
}  // namespace velmora
