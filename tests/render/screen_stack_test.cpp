// The layer stacks: setup from the shipped pictures, the tinted redraw with a
// new theme's colours, the background picture as layer 0, and RenderLayers.
#include "render/screen_stack.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "picture/image_file_info.h"
#include "theme/element_catalogue.h"

namespace velmora {
namespace {

// A fixture that shares one decoded TScreenStacks across every test in the suite. The stacks
// object persists from test to test, and so does whatever an earlier test drew into its layers.
// Only element colours and image file info are reset before each test.
class ScreenStackTest : public ::testing::Test {
 protected:
  // The reset runs before every test, so colours set by SetElementColor and slot names set by
  // SetImageFileName in one test cannot leak into the next.
  void SetUp() override {
    ResetElementState();
    ResetImageFileInfo();
    // gtest makes a new fixture object for each test, so the stacks live in a static pointer and
    // are decoded only on the first SetUp.
    if (!stacks_) {
      stacks_ = new TScreenStacks;  // decoded once for the whole suite
      stacks_->Setup();
    }
  }
  // This runs once after the last test. Nulling the pointer means a repeated run of the suite
  // passes the check in SetUp again and decodes the stacks afresh.
  static void TearDownTestSuite() {
    delete stacks_;
    stacks_ = nullptr;
  }
  // This indexes the stacks by ScreenId, so tests name screens rather than positions.
  TScreenStack& Screen(ScreenId id) { return (*stacks_)[id]; }

  static TScreenStacks* stacks_;
};
TScreenStacks* ScreenStackTest::stacks_ = nullptr;

// An element's colour as a pixel with alpha cleared, ready to OR with an alpha byte. TColor
// 0x123456 gives 0x563412: the low byte of the TColor lands in bits 16 to 23.
std::uint32_t Rgb(int element) { return ColorToPixel(GetElementColor(element)) & 0x00FFFFFFu; }

// The first pixel of a source bitmap that satisfies pred.
bool Find(const Bitmap32& b, const std::function<bool(std::uint32_t)>& pred, int& x, int& y) {
  // The scan goes row by row. x and y are out parameters that name the hit only when the function
  // returns true.
  for (y = 0; y < b.Height(); ++y)
    for (x = 0; x < b.Width(); ++x)
      if (pred(b.Pixel(x, y))) return true;
  return false;
}

// Each source is cropped to its visible bounds, and only layer 0 is drawn opaque.
TEST_F(ScreenStackTest, SetupMatchesTheCatalogue) {
  for (ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search}) {
    const TScreenStack& s = Screen(id);
    // The layer count must equal the number of entries in the screen's tint table, because both
    // are indexed by the same layer number.
    ASSERT_EQ(s.LayerCount(), static_cast<int>(s.Layout().layers.size()));
    for (int i = 0; i < s.LayerCount(); ++i) {
      // Layer 0 whole; the others only over their visible part, which the
      // picture holds in full.
      const TScreenStack::Bounds& at = s.VisibleBounds(i);
      EXPECT_EQ(s.Source(i).Width(), at.width) << s.Layout().name << i;
      EXPECT_EQ(s.Source(i).Height(), at.height) << s.Layout().name << i;
      EXPECT_TRUE(at.left >= 0 && at.top >= 0 && at.left + at.width <= s.Width() &&
                  at.top + at.height <= s.Height());
      if (i == 0) {
        EXPECT_TRUE(at.width == s.Width() && at.height == s.Height());
      }
      // This reloads the uncropped picture. Equal counts of pixels with nonzero alpha show that
      // the crop dropped only fully transparent pixels.
      const Bitmap32 whole = LoadResourcePicture(LayerResourceName(s.Layout(), i));
      std::size_t visible = 0, kept = 0;
      for (std::uint32_t p : whole.Pixels()) visible += (p >> 24) != 0;
      for (std::uint32_t p : s.Source(i).Pixels()) kept += (p >> 24) != 0;
      EXPECT_EQ(kept, visible) << s.Layout().name << i;
      const DrawMode want = i == 0 ? DrawMode::Opaque : DrawMode::Blend;
      EXPECT_EQ(s.Source(i).GetDrawMode(), want);
      EXPECT_EQ(s.Layer(i).GetDrawMode(), want);
    }
  }
  // These fixed counts catch a layer table that gains or loses entries unnoticed.
  EXPECT_EQ(Screen(ScreenId::Portrait).LayerCount(), 14);
  EXPECT_EQ(Screen(ScreenId::Landscape).LayerCount(), 12);
  EXPECT_EQ(Screen(ScreenId::Search).LayerCount(), 10);
  // The layer index appears in the resource name as two hex digits: layer 13 gives 0D.
  EXPECT_EQ(LayerResourceName(GetScreenSpec(ScreenId::Portrait), 13), "port0D");
}

// The build packs the pictures with the program's own loader; what the stack
// holds must be exactly what decoding the shipped PNGs gives.
TEST_F(ScreenStackTest, PackedPicturesAreTheDecodedOnes) {
  for (ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search}) {
    const TScreenStack& s = Screen(id);
    for (int i = 0; i < s.LayerCount(); ++i) {
      TScreenStack::Bounds at;
      // This decodes the PNG fresh. The bool asks for the layer-0 form, and at receives the bounds
      // that decoding finds.
      Bitmap32 decoded = s.DecodedLayerSource(LayerResourceName(s.Layout(), i), i == 0, at);
      // The packed source's draw mode is copied onto the fresh decode, so the two can differ only
      // in what decoding produced.
      decoded.SetDrawMode(s.Source(i).GetDrawMode());
      EXPECT_TRUE(decoded == s.Source(i)) << s.Layout().name << " layer " << i;
      const TScreenStack::Bounds& kept = s.VisibleBounds(i);
      EXPECT_TRUE(at.left == kept.left && at.top == kept.top && at.width == kept.width &&
                  at.height == kept.height)
          << s.Layout().name << " layer " << i;
    }
  }
  // The two frames are not layers, but the loader's result for them must also match a fresh
  // decode.
  for (const char* frame : {"scrshd01", "scrshd02"})
    EXPECT_TRUE(LoadResourcePicture(frame) == DecodeResourcePicture(frame)) << frame;
}

// port0E is one past the last portrait layer, port0D. The error must carry the resource name so
// the missing file can be found.
TEST_F(ScreenStackTest, MissingOrMisfitResourceIsAnErrorNamingIt) {
  try {
    LoadResourcePicture("port0E");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("port0E"), std::string::npos) << e.what();
  }
}

// Each row picks a pixel of a source layer by what it holds and says what the
// redrawn layer must hold there.
struct TintCase {
  const char* what;
  ScreenId screen;
  int layer;
  std::function<bool(std::uint32_t)> pick;             // on the source pixel
  std::function<std::uint32_t(std::uint32_t)> expect;  // from the source pixel
};

// Each case names a pixel kind and the value the tint must give it. Then every layer of every
// screen is checked in full.
TEST_F(ScreenStackTest, RedrawTintsEveryLayerKind) {
  const auto opaqueWhite = [](std::uint32_t p) { return p == 0xFFFFFFFFu; };
  const auto clear = [](std::uint32_t p) { return (p >> 24) == 0; };
  // Worked ANDs for these cases: a faint alpha of 0x1F ANDed with A0 gives 0, so that pixel turns
  // fully transparent. Grey E6 ANDed with 7F gives 66. Grey FD ANDed with FE gives FC.
  const TintCase cases[] = {
      {"mask set pixel takes Media_background at FE", ScreenId::Portrait, 0, opaqueWhite,
       [](std::uint32_t) { return 0xFE000000u | Rgb(0); }},
      {"mask set pixel, progress bar", ScreenId::Landscape, 1, opaqueWhite,
       [](std::uint32_t) { return 0xFE000000u | Rgb(16); }},
      {"mask clear pixel stays transparent", ScreenId::Search, 2, clear, [](std::uint32_t) { return 0u; }},
      {"list texts at CB", ScreenId::Portrait, 9, opaqueWhite,
       [](std::uint32_t) { return 0xCB000000u | Rgb(3); }},
      {"search list area at CB", ScreenId::Search, 1, opaqueWhite,
       [](std::uint32_t) { return 0xCB000000u | Rgb(0); }},
      {"white overlay takes the mode icon colour at EF", ScreenId::Landscape, 4, opaqueWhite,
       [](std::uint32_t) { return 0xEF000000u | Rgb(20); }},
      {"overlay keeps colour bits the element has", ScreenId::Landscape, 8,
       [](std::uint32_t p) { return (p >> 24) != 0; },
       [](std::uint32_t p) { return p & (0xFE000000u | Rgb(0)); }},
      {"fixed A0FFFFFF: alpha 255 becomes A0", ScreenId::Portrait, 1,
       [](std::uint32_t p) { return (p >> 24) == 255; },
       [](std::uint32_t p) { return (p & 0x00FFFFFFu) | 0xA0000000u; }},
      {"fixed A0FFFFFF: a faint alpha loses its low bits", ScreenId::Portrait, 1,
       [](std::uint32_t p) { return (p >> 24) > 0 && (p >> 24) < 0x20; },
       [](std::uint32_t p) { return p & 0xA0FFFFFFu; }},
      {"grey-230 shadow ANDed with 80000000", ScreenId::Portrait, 12,
       [](std::uint32_t p) { return p == 0xE6E6E6E6u; }, [](std::uint32_t) { return 0x80000000u; }},
      {"grey-230 shadow ANDed with 7F000000", ScreenId::Landscape, 10,
       [](std::uint32_t p) { return p == 0xE6E6E6E6u; }, [](std::uint32_t) { return 0x66000000u; }},
      {"grey-253 rows take Media_text", ScreenId::Search, 2, [](std::uint32_t p) { return p == 0xFDFDFDFDu; },
       [](std::uint32_t) { return 0xFC000000u | (Rgb(3) & 0xFDFDFDu); }},
      {"no tint: shading line as loaded", ScreenId::Portrait, 2,
       [](std::uint32_t p) { return (p >> 24) != 0; }, [](std::uint32_t p) { return p; }},
      {"no tint: soft-key labels as loaded", ScreenId::Search, 9, opaqueWhite,
       [](std::uint32_t p) { return p; }},
  };
  // Both background pictures are empty and no slot names are set after the reset, so layer 0 takes
  // its tinted mask rather than a picture.
  stacks_->DrawAll(true, Bitmap32(), Bitmap32());
  for (const TintCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TScreenStack& s = Screen(c.screen);
    int x = 0, y = 0;
    // The assert leaves the current case, so a pick that no pixel of the artwork satisfies fails
    // loudly instead of testing nothing.
    ASSERT_TRUE(Find(s.Source(c.layer), c.pick, x, y)) << "no such pixel in the artwork";
    EXPECT_EQ(s.Layer(c.layer).Pixel(x, y), c.expect(s.Source(c.layer).Pixel(x, y)))
        << std::hex << "source " << s.Source(c.layer).Pixel(x, y) << " at " << std::dec << x << "," << y;
    EXPECT_EQ(s.Layer(c.layer).Width(), s.Source(c.layer).Width());
  }
  // Every layer is exactly its source ANDed with its tint, all over.
  for (ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search}) {
    const TScreenStack& s = Screen(id);
    for (int i = 0; i < s.LayerCount(); ++i) {
      const LayerTint& t = s.Layout().layers[static_cast<std::size_t>(i)];
      // Untinted layers use an all-ones value, so they must equal their source bit for bit. Every
      // other layer uses its table's AND value.
      const std::uint32_t v = t.kind == TintKind::None ? 0xFFFFFFFFu : TintValue(t);
      bool same = true;
      // The loop stops at the first pixel that differs, which keeps a failing layer down to one
      // message.
      for (std::size_t k = 0; k < s.Source(i).PixelCount() && same; ++k)
        same = s.Layer(i).Bits()[k] == (s.Source(i).Bits()[k] & v);
      EXPECT_TRUE(same) << s.Layout().name << " layer " << i;
    }
  }
}

// Every element its own colour, and every tinted layer checked against the
// element and alpha the layer tables name, written out here by hand: a layer
// wired to the wrong element fails even where the default colours agree.
TEST_F(ScreenStackTest, EachLayerTakesTheElementTheTablesName) {
  // These are distinct colours, one per element. Element 1, for example, gets red 1B, green E9 and
  // blue 52. Red and green stay within a byte for all 21 elements, and blue wraps by the modulo.
  for (int i = 0; i < kColorElementCount; ++i)  // 21 different colours, red 10, 1B, 26, ...
    SetElementColor(i,
                    static_cast<TColor>((0x10 + 11 * i) | (0xF0 - 7 * i) << 8 | (0x35 + 29 * i) % 256 << 16));
  // EXPECT_GE records a misspelt element name as a failure but lets the test continue.
  const auto element = [](const char* name) {
    const int i = ElementIndex(name);
    EXPECT_GE(i, 0) << name;
    return ColorToPixel(GetElementColor(i)) & 0x00FFFFFFu;
  };
  struct Row {
    ScreenId screen;
    int layer;
    const char* name;  // the element, or null for a fixed value
    // With a name, this holds the alpha byte to put above the element's colour. Without one, it
    // holds the whole 32-bit AND value.
    std::uint32_t alphaOrFixed;
  };
  const Row rows[] = {
      {ScreenId::Portrait, 0, "Media_background", 0xFE},
      {ScreenId::Portrait, 1, nullptr, 0xA0FFFFFF},
      {ScreenId::Portrait, 3, "Media_history_bar", 0x65},
      {ScreenId::Portrait, 4, "Media_highlight_text_background", 0x7F},
      {ScreenId::Portrait, 5, "Media_line", 0xFE},
      {ScreenId::Portrait, 6, nullptr, 0xA0FFFFFF},
      {ScreenId::Portrait, 8, "Media_text_background", 0xFE},
      {ScreenId::Portrait, 9, "Media_text", 0xCB},
      {ScreenId::Portrait, 10, "Media_highlight_text_background", 0xFE},
      {ScreenId::Portrait, 11, "Media_highlight_text", 0xFE},
      {ScreenId::Portrait, 12, nullptr, 0x80000000},
      {ScreenId::Landscape, 0, "Media_background", 0xFE},
      {ScreenId::Landscape, 1, "Media_progressbar", 0xFE},
      {ScreenId::Landscape, 2, "Media_progressbar_buffer", 0xFE},
      {ScreenId::Landscape, 3, "Media_progressbar_background", 0xFE},
      {ScreenId::Landscape, 4, "Media_walkman_mode_icon", 0xEF},
      {ScreenId::Landscape, 5, "Media_text", 0xFE},
      {ScreenId::Landscape, 6, "Media_text", 0xFE},
      {ScreenId::Landscape, 7, nullptr, 0xFEFFFFFF},
      {ScreenId::Landscape, 8, "Media_background", 0xFE},
      {ScreenId::Landscape, 9, "Media_wheel_icon", 0xFE},
      {ScreenId::Landscape, 10, nullptr, 0x7F000000},
      {ScreenId::Landscape, 11, nullptr, 0xFEFFFFFF},
      {ScreenId::Search, 0, "Media_background", 0xFE},
      {ScreenId::Search, 1, "Media_background", 0xCB},
      {ScreenId::Search, 2, "Media_text", 0xFE},
      {ScreenId::Search, 3, "Media_background_search", 0xFE},
      {ScreenId::Search, 4, "Media_walkman_highlight", 0xFE},
      {ScreenId::Search, 5, "Media_text_background", 0xFE},
      {ScreenId::Search, 6, "Media_text", 0xFE},
      {ScreenId::Search, 8, nullptr, 0x80000000},
  };
  stacks_->DrawAll(true, Bitmap32(), Bitmap32());
  for (const Row& r : rows) {
    const TScreenStack& s = Screen(r.screen);
    SCOPED_TRACE(std::string(s.Layout().name) + " layer " + std::to_string(r.layer));
    // The most opaque, then the lightest, pixel of the picture: white where
    // the layer has white, so the AND shows the whole colour.
    const Bitmap32& source = s.Source(r.layer);
    // Pick the pixel with the highest alpha, breaking ties by the lightest colour. Alpha is
    // weighted by 1024, more than the largest possible RGB sum of 765. An FF-alpha black pixel
    // scores 261120, which beats an FE-alpha white pixel at 260861.
    int bx = 0, by = 0;
    unsigned best = 0;
    for (int y = 0; y < source.Height(); ++y)
      for (int x = 0; x < source.Width(); ++x) {
        const std::uint32_t p = source.Pixel(x, y);
        const unsigned score = (p >> 24) * 1024 + ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        if (score > best) best = score, bx = x, by = y;
      }
    // best shifted right by 10 is the chosen pixel's alpha. Zero means the whole picture is
    // transparent.
    ASSERT_GT(best >> 10, 0u) << "a layer picture with no visible pixel";
    // Shift binds tighter than OR, so the alpha is shifted into the top byte before the element's
    // colour is ORed below it.
    const std::uint32_t value = r.name ? r.alphaOrFixed << 24 | element(r.name) : r.alphaOrFixed;
    EXPECT_EQ(s.Layer(r.layer).Pixel(bx, by), source.Pixel(bx, by) & value)
        << std::hex << "source " << source.Pixel(bx, by) << " at " << std::dec << bx << "," << by;
  }
  // The seven elements that tint no layer change no picture.
  std::vector<std::vector<std::uint32_t>> before;
  for (ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search})
    for (int i = 0; i < Screen(id).LayerCount(); ++i) before.push_back(Screen(id).Layer(i).Pixels());
  for (const char* name : {"Media_icon", "Media_highlight_icon", "Media_multiletter_search", "Media_particle",
                           "Media_walkman_icon", "Media_walkman_particle", "Media_walkman_state_icon"})
    SetElementColor(ElementIndex(name), 0x000000);
  stacks_->DrawAll(true, Bitmap32(), Bitmap32());
  // k walks the layers in the same screen and layer order as the snapshot.
  std::size_t k = 0;
  for (ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search})
    for (int i = 0; i < Screen(id).LayerCount(); ++i)
      EXPECT_TRUE(Screen(id).Layer(i).Pixels() == before[k++]) << Screen(id).Layout().name << " layer " << i;
}

TEST_F(ScreenStackTest, RedrawReadsTheColoursOfThatMoment) {
  SetElementColor(0, 0x123456);   // Media_background: blue 12, green 34, red 56
  SetElementColor(20, 0x00FF00);  // Media_walkman_mode_icon: pure green
  stacks_->DrawAll(true, Bitmap32(), Bitmap32());
  // The TColor 0x123456 becomes pixel colour 0x563412 under the mask's FE alpha.
  EXPECT_EQ(Screen(ScreenId::Portrait).Layer(0).Pixel(5, 5), 0xFE563412u);
  EXPECT_EQ(Screen(ScreenId::Search).Layer(0).Pixel(5, 5), 0xFE563412u);
  int x = 0, y = 0;
  const TScreenStack& land = Screen(ScreenId::Landscape);
  ASSERT_TRUE(Find(
      land.Source(4), [](std::uint32_t p) { return p == 0xFFFFFFFFu; }, x, y));
  // The white source pixel ANDed with EF and pure green gives 0xEF00FF00.
  EXPECT_EQ(land.Layer(4).Pixel(x, y), 0xEF00FF00u);
  Bitmap32 flat;
  RenderLayers(land, flat);
  // Only RGB is compared. The render's alpha comes from compositing, not from the tint.
  EXPECT_EQ(flat.Pixel(0, 0) & 0x00FFFFFFu, 0x563412u & 0x00FFFFFFu) << "a corner no other layer covers";
}

TEST_F(ScreenStackTest, BackgroundPictureTakesLayerZero) {
  Bitmap32 picture(240, 320);
  // Pixel (100,100) of the filled picture holds 0x40112233.
  picture.Fill(0x40112233u);  // its alpha must not matter
  const auto layer0 = [&] { return Screen(ScreenId::Portrait).Layer(0); };

  // This names a file for slot 0 and so turns on the picture for the portrait screen and for
  // search.
  SetImageFileName(0, "bg.png");
  stacks_->DrawAll(true, picture, Bitmap32());
  EXPECT_EQ(layer0().Pixel(100, 100), 0x40112233u);
  EXPECT_EQ(layer0().GetDrawMode(), DrawMode::Opaque);
  EXPECT_EQ(Screen(ScreenId::Search).Layer(0).Pixel(100, 100), 0x40112233u);
  // Landscape reads slot 1, which has neither a name nor a picture, so it keeps the tinted mask.
  EXPECT_EQ(Screen(ScreenId::Landscape).Layer(0).Pixel(100, 100), 0xFE000000u | Rgb(0)) << "slot 1 is empty";
  Bitmap32 flat;
  RenderLayers(Screen(ScreenId::Portrait), flat);
  // Layer 0 is copied, so the picture's RGB shows through, and compositing forces the alpha to FF.
  EXPECT_EQ(flat.Pixel(200, 20), 0xFF112233u) << "the picture shows, opaque";

  // Show Images off: the plain background again, though the name stays set.
  stacks_->DrawAll(false, picture, Bitmap32());
  EXPECT_EQ(layer0().Pixel(100, 100), 0xFE000000u | Rgb(0));

  // A set slot whose picture failed its check: layer 0 empty, the fill shows.
  SetElementColor(0, 0x0000FF);
  stacks_->DrawAll(true, Bitmap32(), Bitmap32());
  EXPECT_TRUE(layer0().Empty());
  RenderLayers(Screen(ScreenId::Portrait), flat);
  EXPECT_EQ(flat.Pixel(200, 20), 0xFFFF0000u);

  // A picture smaller than the screen sits at the top-left over the fill.
  Bitmap32 small(100, 50);
  small.Fill(0xFF00FF00u);
  stacks_->DrawAll(true, small, Bitmap32());
  RenderLayers(Screen(ScreenId::Portrait), flat);
  // (99,49) is the small picture's bottom-right pixel. (200,20) lies outside the picture, so it
  // shows the red fill.
  EXPECT_EQ(flat.Pixel(99, 49), 0xFF00FF00u);
  EXPECT_EQ(flat.Pixel(200, 20), 0xFFFF0000u);
}

// A redraw must write into the existing layer buffers. The picture is switched on and then off,
// and a tint colour changes, yet no Bits pointer may move.
TEST_F(ScreenStackTest, RedrawReusesTheLayerMemory) {
  Bitmap32 picture(240, 320);
  stacks_->DrawAll(false, picture, picture);
  std::vector<const std::uint32_t*> before;
  for (ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search})
    for (int i = 0; i < Screen(id).LayerCount(); ++i) before.push_back(Screen(id).Layer(i).Bits());
  SetImageFileName(0, "bg.png");
  SetElementColor(3, 0xABCDEF);
  stacks_->DrawAll(true, picture, picture);
  stacks_->DrawAll(false, picture, picture);
  std::size_t k = 0;
  for (ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search})
    for (int i = 0; i < Screen(id).LayerCount(); ++i)
      EXPECT_EQ(Screen(id).Layer(i).Bits(), before[k++]) << Screen(id).Layout().name << " layer " << i;
}

// Layer i spread over the whole screen, transparent outside its bounds.
Bitmap32 WholeLayer(const TScreenStack& s, int i) {
  // The new screen-sized bitmap is the transparent backdrop outside the layer's bounds.
  Bitmap32 b(s.Width(), s.Height());
  Bitmap32 layer;
  layer.Assign(s.Layer(i));
  // Opaque makes DrawTo copy the layer's pixels, alpha included, instead of blending them onto the
  // backdrop.
  layer.SetDrawMode(DrawMode::Opaque);
  layer.DrawTo(b, s.VisibleBounds(i).left, s.VisibleBounds(i).top);
  b.SetDrawMode(s.Layer(i).GetDrawMode());
  return b;
}

// The plain algorithm, written out here rather than taken from Bitmap32: the
// screen filled with Media_background at FE, each layer put at its bounds,
// copied (opaque) or blended per channel as (Cs*As + Cd*(255-As))/255, and
// the alpha reset to FF after every layer.
std::vector<std::uint32_t> ReferenceRender(const TScreenStack& s) {
  const int w = s.Width(), h = s.Height();
  // The screen starts filled with the Media_background colour at alpha FE.
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                                 0xFE000000u | Rgb(0));
  for (int i = 0; i < s.LayerCount(); ++i) {
    const Bitmap32& layer = s.Layer(i);
    const TScreenStack::Bounds& at = s.VisibleBounds(i);
    const bool blend = layer.GetDrawMode() == DrawMode::Blend;
    for (int y = 0; y < layer.Height(); ++y) {
      for (int x = 0; x < layer.Width(); ++x) {
        const int tx = at.left + x, ty = at.top + y;
        // Pixels that would land off screen are skipped.
        if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
        std::uint32_t& d =
            out[static_cast<std::size_t>(ty) * static_cast<std::size_t>(w) + static_cast<std::size_t>(tx)];
        const std::uint32_t src = layer.Pixel(x, y);
        // An opaque layer overwrites the destination pixel, alpha included.
        if (!blend) {
          d = src;
          continue;
        }
        const std::uint32_t as = src >> 24;
        std::uint32_t mixed = 0;
        for (int shift : {0, 8, 16}) {
          const std::uint32_t cs = (src >> shift) & 0xFFu, cd = (d >> shift) & 0xFFu;
          // Dividing by 255 truncates. With a source alpha of 0x80, a black source over a
          // destination channel of 0x60 gives 0x60*127/255 = 47.
          mixed |= ((cs * as + cd * (255 - as)) / 255) << shift;
        }
        d = mixed;
      }
    }
    // Each layer's alpha is reset to FF after it is drawn, so the finished screen is fully opaque
    // whatever the last layer's alpha was.
    for (std::uint32_t& p : out) p |= 0xFF000000u;
  }
  return out;
}

TEST_F(ScreenStackTest, RenderLayersIsOpaqueScreenSizedAndBlendsByTheRule) {
  SetElementColor(0, 0x204060);
  stacks_->DrawAll(true, Bitmap32(), Bitmap32());
  // The deliberately wrong size shows that RenderLayers resizes its output to the screen.
  Bitmap32 flat(7, 7);  // resized by RenderLayers
  for (ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search}) {
    const TScreenStack& s = Screen(id);
    RenderLayers(s, flat);
    SCOPED_TRACE(s.Layout().name);
    ASSERT_EQ(flat.Width(), s.Width());
    ASSERT_EQ(flat.Height(), s.Height());
    bool opaque = true;
    for (std::uint32_t p : flat.Pixels()) opaque = opaque && (p >> 24) == 0xFF;
    EXPECT_TRUE(opaque);
    // The result must match the reference bit for bit, across all three screens.
    EXPECT_TRUE(flat.Pixels() == ReferenceRender(s));
  }
  // One pixel by hand: the portrait soft-key shadow (black at 80) over the
  // background, where no label covers it: (0*128 + C*127) / 255.
  const TScreenStack& p = Screen(ScreenId::Portrait);
  int x = 0, y = 0;
  ASSERT_TRUE(Find(
      p.Source(12), [](std::uint32_t v) { return v == 0xE6E6E6E6u; }, x, y));
  // Source coordinates become screen coordinates by adding the layer's bounds offset.
  x += p.VisibleBounds(12).left;
  y += p.VisibleBounds(12).top;
  bool covered = false;
  // Layer 0 is skipped because it is the background being blended over. A hit on any other layer
  // would spoil the hand-computed value.
  for (int i = 1; i < p.LayerCount(); ++i)
    covered = covered || (i != 12 && (WholeLayer(p, i).Pixel(x, y) >> 24) != 0);
  ASSERT_FALSE(covered) << "the first shadow pixel lies under another layer";
  RenderLayers(p, flat);
  EXPECT_EQ(flat.Pixel(x, y),
            0xFF000000u | ((0x60 * 127 / 255) << 16) | ((0x40 * 127 / 255) << 8) | (0x20 * 127 / 255));
}

}  // namespace
}  // namespace velmora
