// The pictures compiled into the program: sizes, PNG kinds and where their
// set or visible pixels lie, so that redrawn artwork cannot drift from what the
// screen stacks expect. Read through the resource table and decoded with
// libspng directly.
#include <gtest/gtest.h>
#include <spng.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/resources.h"

namespace {

// An x0 greater than x1 stands for no pixels, which is how BoundsOf leaves a box when nothing
// matches.
struct Box {
  int x0, y0, x1, y1;  // inclusive
  bool Contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// Boxes are compared as text so that a failing expectation prints both ranges readably.
std::string Str(const Box& b) {
  char s[64];
  std::snprintf(s, sizeof s, "x %d-%d, y %d-%d", b.x0, b.x1, b.y0, b.y1);
  return s;
}

// One decoded resource: its header, its palette if present, whether tRNS exists, and its pixels
// expanded to 8-bit RGBA, four bytes per pixel, whatever the stored colour type.
struct Png {
  spng_ihdr ihdr{};
  int plteEntries = -1;  // -1: no PLTE chunk
  spng_plte plte{};
  bool hasTrns = false;
  std::vector<std::uint8_t> rgba;

  int W() const { return int(ihdr.width); }
  int H() const { return int(ihdr.height); }
  // The offset is row-major: pixel (3, 2) of a 240-wide image starts at byte (2 * 240 + 3) * 4 =
  // 1932.
  const std::uint8_t* At(int x, int y) const { return &rgba[(std::size_t(y) * ihdr.width + x) * 4]; }
  bool Visible(int x, int y) const { return At(x, y)[3] > 0; }
  // For masks, a set pixel is any palette colour other than black, since masks are tested by
  // colour rather than alpha.
  bool NotBlack(int x, int y) const { return At(x, y)[0] || At(x, y)[1] || At(x, y)[2]; }
};

// Each libspng step runs only if every earlier one succeeded. A missing PLTE or tRNS chunk only
// leaves plteEntries at -1 or hasTrns false. A real failure is reported against the resource name,
// and the partly filled Png is still returned, so the calling test goes on.
Png Decode(const std::string& name) {
  const auto bytes = velmora::ResourceBytes(name);
  Png png;
  spng_ctx* ctx = spng_ctx_new(0);
  int err = spng_set_png_buffer(ctx, bytes.data(), bytes.size());
  if (!err) err = spng_get_ihdr(ctx, &png.ihdr);
  if (!err) {
    int e = spng_get_plte(ctx, &png.plte);
    if (e == 0) png.plteEntries = int(png.plte.n_entries);
    spng_trns trns{};
    png.hasTrns = spng_get_trns(ctx, &trns) == 0;
  }
  std::size_t size = 0;
  if (!err) err = spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size);
  if (!err) {
    // The buffer is sized from libspng's own figure for RGBA8, which is width * height * 4 bytes.
    png.rgba.resize(size);
    err = spng_decode_image(ctx, png.rgba.data(), size, SPNG_FMT_RGBA8, 0);
  }
  // The context is freed on every path before any error is reported.
  spng_ctx_free(ctx);
  if (err) ADD_FAILURE() << name << ": " << spng_strerror(err);
  return png;
}

template <class Pred>
Box BoundsOf(const Png& png, Pred on) {
  // The box starts inverted, so the first matching pixel sets all four edges. With no match, a
  // 240x320 image prints "x 240--1, y 320--1", which equals no real box.
  Box b{png.W(), png.H(), -1, -1};
  for (int y = 0; y < png.H(); ++y)
    for (int x = 0; x < png.W(); ++x)
      if (on(x, y)) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

enum Kind { kMask, kOverlay };

// One expected layer resource. For a mask, `level` is the grey of its set pixels. For an overlay,
// `level` is unused and the box covers its visible pixels.
struct Layer {
  const char* prefix;
  int index;
  Kind kind;
  int level;       // grey level of a mask's set pixels
  Box box;         // set pixels of a mask, visible pixels of an overlay
  bool whiteOnly;  // an overlay that carries only alpha (every visible pixel white)
};

// The screen layer tables.
const Layer kLayers[] = {
    {"port", 0x0, kMask, 255, {0, 0, 239, 319}, false},
    {"port", 0x1, kOverlay, 0, {4, 126, 37, 163}, false},
    {"port", 0x2, kOverlay, 0, {42, 0, 47, 319}, false},
    {"port", 0x3, kOverlay, 0, {0, 0, 41, 319}, false},
    {"port", 0x4, kMask, 255, {44, 145, 239, 146}, false},
    {"port", 0x5, kMask, 255, {42, 143, 239, 144}, false},
    {"port", 0x6, kOverlay, 0, {60, 88, 89, 286}, false},
    {"port", 0x7, kOverlay, 0, {64, 130, 85, 160}, false},
    {"port", 0x8, kOverlay, 0, {102, 97, 169, 284}, true},
    {"port", 0x9, kMask, 255, {101, 96, 166, 281}, false},
    {"port", 0xA, kOverlay, 0, {100, 125, 177, 168}, true},
    {"port", 0xB, kMask, 255, {101, 125, 174, 164}, false},
    {"port", 0xC, kMask, 230, {2, 298, 238, 313}, false},
    {"port", 0xD, kMask, 255, {3, 299, 237, 312}, false},
    {"land", 0x0, kMask, 255, {0, 0, 319, 239}, false},
    {"land", 0x1, kMask, 255, {0, 119, 93, 121}, false},
    {"land", 0x2, kMask, 255, {94, 119, 187, 121}, false},
    {"land", 0x3, kMask, 255, {188, 119, 319, 121}, false},
    {"land", 0x4, kOverlay, 0, {133, 84, 214, 93}, true},
    {"land", 0x5, kMask, 255, {37, 54, 309, 216}, false},
    {"land", 0x6, kOverlay, 0, {28, 157, 43, 216}, true},
    {"land", 0x7, kOverlay, 0, {27, 39, 152, 110}, false},
    {"land", 0x8, kOverlay, 0, {235, 85, 303, 153}, false},
    {"land", 0x9, kOverlay, 0, {242, 93, 296, 145}, true},
    {"land", 0xA, kMask, 230, {256, 3, 316, 236}, false},
    {"land", 0xB, kMask, 255, {257, 4, 315, 235}, false},
    {"srch", 0x0, kMask, 255, {0, 0, 239, 319}, false},
    {"srch", 0x1, kMask, 255, {0, 24, 239, 289}, false},
    {"srch", 0x2, kMask, 253, {3, 44, 118, 281}, false},
    {"srch", 0x3, kMask, 255, {0, 24, 179, 43}, false},
    {"srch", 0x4, kMask, 255, {3, 137, 117, 176}, false},
    {"srch", 0x5, kMask, 255, {32, 29, 90, 42}, false},
    {"srch", 0x6, kMask, 255, {30, 27, 88, 40}, false},
    {"srch", 0x7, kOverlay, 0, {0, 2, 236, 44}, false},
    {"srch", 0x8, kMask, 231, {2, 298, 238, 317}, false},
    {"srch", 0x9, kMask, 255, {3, 299, 237, 316}, false},
};

// As the screens ask for them: prefix and two upper-case hex digits.
std::string LayerName(const char* prefix, int index) {
  // For example, index 10 of "port" gives "port0A".
  char s[16];
  std::snprintf(s, sizeof s, "%s%02X", prefix, index);
  return s;
}

// The counts match kLayers: port has layers 00 to 0D, so port0E must be absent. This catches an
// extra resource the table does not describe.
TEST(ResourceArt, EveryScreenHasItsLayersInOrder) {
  const struct {
    const char* prefix;
    int count;
  } screens[] = {{"port", 14}, {"land", 12}, {"srch", 10}};
  for (const auto& s : screens) {
    for (int i = 0; i < s.count; ++i)
      EXPECT_TRUE(velmora::HasResource(LayerName(s.prefix, i))) << s.prefix << i;
    EXPECT_FALSE(velmora::HasResource(LayerName(s.prefix, s.count))) << s.prefix;
  }
}

TEST(ResourceArt, LayersHaveTheirSizeKindAndArea) {
  for (const Layer& l : kLayers) {
    const std::string name = LayerName(l.prefix, l.index);
    SCOPED_TRACE(name);
    const Png png = Decode(name);
    // Landscape layers are 320x240; portrait and search layers are 240x320.
    const bool landscape = std::string(l.prefix) == "land";
    EXPECT_EQ(png.W(), landscape ? 320 : 240);
    EXPECT_EQ(png.H(), landscape ? 240 : 320);
    if (l.kind == kMask) {
      // Two palette entries and no tRNS: the loader turns intensity into alpha.
      EXPECT_EQ(png.ihdr.bit_depth, 1);
      EXPECT_EQ(png.ihdr.color_type, SPNG_COLOR_TYPE_INDEXED);
      ASSERT_EQ(png.plteEntries, 2);
      EXPECT_FALSE(png.hasTrns);
      const spng_plte_entry* e = png.plte.entries;
      // The black entry is found by its red byte, whichever of the two entries it is. This works
      // because every mask level in kLayers is nonzero.
      const spng_plte_entry& black = e[0].red == 0 ? e[0] : e[1];
      const spng_plte_entry& set = e[0].red == 0 ? e[1] : e[0];
      EXPECT_EQ((std::vector<int>{black.red, black.green, black.blue}), (std::vector<int>{0, 0, 0}));
      EXPECT_EQ((std::vector<int>{set.red, set.green, set.blue}),
                (std::vector<int>{l.level, l.level, l.level}));
      const Box b = BoundsOf(png, [&](int x, int y) { return png.NotBlack(x, y); });
      EXPECT_EQ(Str(b), Str(l.box));
    } else {
      EXPECT_EQ(png.ihdr.bit_depth, 8);
      EXPECT_EQ(png.ihdr.color_type, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA);
      const Box b = BoundsOf(png, [&](int x, int y) { return png.Visible(x, y); });
      EXPECT_EQ(Str(b), Str(l.box));
      // White-only overlays are checked over every pixel, counting visible ones with any colour
      // channel below 255.
      if (l.whiteOnly) {
        int coloured = 0;
        for (int y = 0; y < png.H(); ++y)
          for (int x = 0; x < png.W(); ++x) {
            const std::uint8_t* p = png.At(x, y);
            if (p[3] && (p[0] != 255 || p[1] != 255 || p[2] != 255)) ++coloured;
          }
        EXPECT_EQ(coloured, 0) << "visible pixels that are not white";
      }
    }
  }
}

// Masks whose set pixels are exactly a union of rectangles.
TEST(ResourceArt, SolidMasksAreExactlyTheirRectangles) {
  // port04 and port05 are each two rectangles with a gap, x 54 to 97 and x 52 to 95, that their
  // bounding boxes in kLayers cannot show.
  const struct {
    const char* name;
    std::vector<Box> rects;
  } cases[] = {
      {"port00", {{0, 0, 239, 319}}},
      {"land00", {{0, 0, 319, 239}}},
      {"srch00", {{0, 0, 239, 319}}},
      {"srch01", {{0, 24, 239, 289}}},
      {"port04", {{44, 145, 53, 146}, {98, 145, 239, 146}}},
      {"port05", {{42, 143, 51, 144}, {96, 143, 239, 144}}},
      {"land01", {{0, 119, 93, 121}}},
      {"land02", {{94, 119, 187, 121}}},
      {"land03", {{188, 119, 319, 121}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Png png = Decode(c.name);
    int wrong = 0;
    for (int y = 0; y < png.H(); ++y)
      for (int x = 0; x < png.W(); ++x) {
        bool want = false;
        // A pixel must be set exactly when some rectangle contains it; `wrong` counts errors in
        // both directions.
        for (const Box& r : c.rects) want = want || r.Contains(x, y);
        if (png.NotBlack(x, y) != want) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
  }
}

// port03 must be opaque white in columns 0 to 41 and transparent from 42 on. port02 is a
// six-column strip in columns 42 to 47, just right of it, with each column at its own alpha.
TEST(ResourceArt, HistoryBarAndItsShading) {
  const Png bar = Decode("port03");
  const Png shade = Decode("port02");
  // This gives the alpha of each shading column from x = 42; column 44, for example, is alpha[2] =
  // 65.
  const int alpha[6] = {73, 101, 65, 48, 32, 12};
  int wrongBar = 0, wrongShade = 0;
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 240; ++x) {
      const std::uint8_t* b = bar.At(x, y);
      if (x <= 41 ? (b[0] != 255 || b[1] != 255 || b[2] != 255 || b[3] != 255) : b[3] != 0) ++wrongBar;
      const std::uint8_t* s = shade.At(x, y);
      if (x < 42 || x > 47) {
        wrongShade += s[3] != 0;
      } else if (s[3] != alpha[x - 42]) {
        ++wrongShade;
      } else if (x == 42) {
        // The first shading column has its own colour. The other five share red and blue 165 and
        // allow green 162 or 166.
        wrongShade += !(s[0] == 189 && s[1] == 186 && s[2] == 189);
      } else {
        wrongShade += !(s[0] == 165 && (s[1] == 162 || s[1] == 166) && s[2] == 165);
      }
    }
  EXPECT_EQ(wrongBar, 0);
  EXPECT_EQ(wrongShade, 0);
}

// The centre is (269, 119), and visible pixels reach about 34 out, giving the bounds 235 to 303
// and 85 to 153 that kLayers lists for land08.
TEST(ResourceArt, WheelFaceIsAGreyDiscAroundItsCentre) {
  const Png png = Decode("land08");
  int wrongInside = 0, wrongRim = 0, outside = 0, soft = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      const double d = std::hypot(x - 269, y - 119);
      const std::uint8_t* p = png.At(x, y);
      // Within 33 pixels, every pixel is the same colour at alpha 130; from 35.3 out, all must be
      // transparent.
      if (d <= 33) {
        wrongInside += !(p[0] == 49 && p[1] == 52 && p[2] == 49 && p[3] == 130);
      } else if (d >= 35.3) {
        outside += p[3] != 0;
      } else if (p[3]) {
        wrongRim += !(p[0] == 49 && p[1] == 52 && p[2] == 49 && p[3] <= 130);
        soft += p[3] < 130;
      }
    }
  EXPECT_EQ(wrongInside, 0);
  EXPECT_EQ(wrongRim, 0);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(soft, 40) << "the rim is anti-aliased, not cut";
}

// Each frame has a window inset 20 pixels, a two-pixel grey ring around it and an opaque glow out
// to the edge.
TEST(ResourceArt, FramesHaveTheirWindowRingAndGlow) {
  const struct {
    const char* name;
    int w, h;
    int colorType;
    bool windowWhite;  // else fully transparent black
  } frames[] = {
      {"scrshd01", 280, 360, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, false},
      {"scrshd02", 360, 280, SPNG_COLOR_TYPE_TRUECOLOR, true},
  };
  for (const auto& f : frames) {
    SCOPED_TRACE(f.name);
    const Png png = Decode(f.name);
    ASSERT_EQ(png.W(), f.w);
    ASSERT_EQ(png.H(), f.h);
    EXPECT_EQ(png.ihdr.bit_depth, 8);
    EXPECT_EQ(png.ihdr.color_type, f.colorType);
    // The window is tested first, so the ring box only counts in its two-pixel band. For 280x360,
    // the window is x 20 to 259 and the ring is x 18 to 19 and 260 to 261.
    const Box window{20, 20, f.w - 21, f.h - 21}, ring{18, 18, f.w - 19, f.h - 19};
    int wrongWindow = 0, wrongRing = 0, seeThrough = 0;
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x) {
        const std::uint8_t* p = png.At(x, y);
        if (window.Contains(x, y)) {
          wrongWindow += f.windowWhite ? !(p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255)
                                       : !(p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 0);
        } else if (ring.Contains(x, y)) {
          wrongRing += !(p[0] == 112 && p[1] == 115 && p[2] == 121 && p[3] == 255);
        } else {
          // Every pixel beyond the ring must be fully opaque.
          seeThrough += p[3] != 255;
        }
      }
    EXPECT_EQ(wrongWindow, 0);
    EXPECT_EQ(wrongRing, 0);
    EXPECT_EQ(seeThrough, 0);
    // The glow is bluish at the ring and has faded into the window colour at the edge.
    const std::uint8_t* near = png.At(17, f.h / 2);
    EXPECT_GT(near[2], near[0] + 40);
    // The left, right and top edge midpoints must all be exactly 235, 241, 252.
    for (auto [x, y] : {std::pair{0, f.h / 2}, {f.w - 1, f.h / 2}, {f.w / 2, 0}}) {
      const std::uint8_t* p = png.At(x, y);
      EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), (std::vector<int>{235, 241, 252})) << x << "," << y;
    }
  }
}

TEST(ResourceArt, ToolBarImagesAndIcons) {
  const struct {
    const char* name;
    int w, h;
  } pictures[] = {{"toolbar0", 80, 30}, {"toolbar1", 80, 30}, {"toolbar2", 80, 30},
                  {"toolbar3", 80, 30}, {"toolbar4", 80, 30}, {"toolbar5", 80, 30},
                  {"toolbar6", 80, 30}, {"icon48", 48, 48},   {"icon256", 256, 256}};
  // Every toolbar band is 80x30 and the icons are squares of 48 and 256; all are 8-bit RGBA.
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.name);
    const Png png = Decode(p.name);
    EXPECT_EQ(png.W(), p.w);
    EXPECT_EQ(png.H(), p.h);
    EXPECT_EQ(png.ihdr.bit_depth, 8);
    EXPECT_EQ(png.ihdr.color_type, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA);
  }
  // The bands are tiled side by side: they must not have a seam.
  for (const char* band : {"toolbar4", "toolbar5", "toolbar6"}) {
    // On each row, column 79's four RGBA bytes must equal column 0's.
    const Png png = Decode(band);
    for (int y = 0; y < 30; ++y)
      EXPECT_EQ(std::vector<int>(png.At(0, y), png.At(0, y) + 4),
                std::vector<int>(png.At(79, y), png.At(79, y) + 4))
          << band << " row " << y;
  }
}

}  // namespace
