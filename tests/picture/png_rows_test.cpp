// The loader decodes the rows itself; libspng's own full decode is the
// reference for every colour type, bit depth, filter and interlacing.
#include <gtest/gtest.h>
#include <spng.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/stream.h"
#include "picture/image_file_info.h"
#include "picture/png_codec.h"
#include "tests/picture/png_chunks.h"

namespace velmora {
namespace {

// The rows a decoder hands over, one after the other.
struct RowCollector : RowSink {
  int width = 0;
  std::vector<std::uint32_t> pixels;
  // Start gives the row width, which Row then needs to know how many pixels to copy.
  void Start(int w, int) override { width = w; }
  void Row(std::uint32_t* row) noexcept override { pixels.insert(pixels.end(), row, row + width); }
};

using Bytes = std::vector<std::uint8_t>;

struct Shape {
  std::uint32_t w, h;
  std::uint8_t depth, type, interlace;
  // The number of palette entries; MakeNoisyPng draws indices only below it.
  int paletteSize;  // type 3
  Bytes trns;
};

// Samples per pixel: RGB 3, grey with alpha 2, RGBA 4, and 1 for grey and palette.
unsigned Channels(std::uint8_t type) { return type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1; }

// The PNG predictors from a (left), b (up) and c (up-left). Average rounds down, and Paeth prefers
// a, then b, on ties.
unsigned Predict(int filter, unsigned a, unsigned b, unsigned c) {
  switch (filter) {
    case 1:
      return a;
    case 2:
      return b;
    case 3:
      return (a + b) / 2;
    case 4: {
      const int p = static_cast<int>(a + b) - static_cast<int>(c);
      const int pa = std::abs(p - static_cast<int>(a)), pb = std::abs(p - static_cast<int>(b)),
                pc = std::abs(p - static_cast<int>(c));
      return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    }
    default:
      return 0;
  }
}

// Random samples, every row with the next of the five filters, passes as the
// header says; split over several IDAT chunks.
Bytes MakeNoisyPng(const Shape& s, std::uint32_t seed) {
  const unsigned bits = Channels(s.type) * s.depth;
  // PNG filters step back whole bytes, with at least 1 byte even when a pixel is smaller than a
  // byte.
  const std::size_t bpp = std::max(1u, bits / 8);
  // Palette indices stay inside the palette; other samples use the whole range of the depth.
  const unsigned maxSample = s.type == 3 ? static_cast<unsigned>(s.paletteSize - 1) : (1u << s.depth) - 1;
  struct Pass {
    std::uint32_t x0, y0, dx, dy;
  };
  // Adam7 passes as start and step in x and y; without interlacing, one pass covers every pixel.
  const std::vector<Pass> passes =
      s.interlace ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                  : std::vector<Pass>{{0, 0, 1, 1}};
  Bytes raw;
  int filter = 0;
  for (const Pass& p : passes) {
    // Columns in the pass round up, for example width 13 at x0 4, step 8 gives (13 - 4 + 7) / 8 =
    // 2, columns 4 and 12. Empty passes get no rows and no filter bytes.
    const std::uint32_t w = s.w > p.x0 ? (s.w - p.x0 + p.dx - 1) / p.dx : 0;
    const std::uint32_t h = s.h > p.y0 ? (s.h - p.y0 + p.dy - 1) / p.dy : 0;
    if (w == 0 || h == 0) continue;
    const std::size_t rowBytes = (std::size_t{w} * bits + 7) / 8;
    // The row above is zero for the first row of each pass, as PNG filters require.
    Bytes up(rowBytes, 0);
    for (std::uint32_t y = 0; y < h; ++y) {
      Bytes row(rowBytes, 0);
      for (std::uint32_t i = 0; i < w * Channels(s.type); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const unsigned v = (seed >> 8) % (maxSample + 1);
        if (s.depth == 16) {
          row[2 * i] = static_cast<std::uint8_t>(v >> 8);
          row[2 * i + 1] = static_cast<std::uint8_t>(v);
        } else if (s.depth == 8) {
          row[i] = static_cast<std::uint8_t>(v);
        } else {
          // Sub-byte samples are packed from the high bit down; at depth 2, sample 5 lands in byte
          // 1, shifted left by 8 - 2 - 10 % 8 = 4.
          row[i * s.depth / 8] |= static_cast<std::uint8_t>(v << (8 - s.depth - i * s.depth % 8));
        }
      }
      raw.push_back(static_cast<std::uint8_t>(filter));
      for (std::size_t i = 0; i < rowBytes; ++i) {
        // Before the first whole pixel there is no left or up-left byte, so both count as 0.
        const unsigned a = i >= bpp ? row[i - bpp] : 0, c = i >= bpp ? up[i - bpp] : 0;
        raw.push_back(static_cast<std::uint8_t>(row[i] - Predict(filter, a, up[i], c)));
      }
      up = row;
      // Filters cycle through 0 to 4 across all rows and passes.
      filter = (filter + 1) % 5;
    }
  }

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  PutU32(ihdr, s.w);
  PutU32(ihdr, s.h);
  ihdr.insert(ihdr.end(), {s.depth, s.type, 0, 0, s.interlace});
  AddChunk(png, "IHDR", ihdr);
  if (s.type == 3) {
    Bytes plte;
    for (int i = 0; i < s.paletteSize; ++i)
      plte.insert(plte.end(), {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i * 11),
                               static_cast<std::uint8_t>(i * i)});
    AddChunk(png, "PLTE", plte);
  }
  if (!s.trns.empty()) AddChunk(png, "tRNS", s.trns);
  const Bytes z = Deflate(raw);
  // The compressed data is split over three IDAT chunks with an empty one in the middle, so the
  // loader must join the data across chunks.
  const std::size_t third = z.size() / 3;
  AddChunk(png, "IDAT", Bytes(z.begin(), z.begin() + static_cast<long>(third)));
  AddChunk(png, "IDAT", {});
  AddChunk(png, "IDAT", Bytes(z.begin() + static_cast<long>(third), z.end()));
  AddChunk(png, "IEND", {});
  return png;
}

// libspng's RGBA8 decode with the program's alpha rules for these shapes.
std::vector<std::uint32_t> Reference(const Bytes& png, const Shape& s) {
  spng_ctx* ctx = spng_ctx_new(0);
  spng_set_png_buffer(ctx, png.data(), png.size());
  // Only grey and RGB tRNS give a key colour; SPNG_DECODE_TRNS makes libspng apply it as alpha.
  const bool keyed = !s.trns.empty() && (s.type == 0 || s.type == 2);
  Bytes rgba(std::size_t{s.w} * s.h * 4);
  const int ret =
      spng_decode_image(ctx, rgba.data(), rgba.size(), SPNG_FMT_RGBA8, keyed ? SPNG_DECODE_TRNS : 0);
  spng_ctx_free(ctx);
  EXPECT_EQ(ret, 0) << spng_strerror(ret);
  std::vector<std::uint32_t> out(std::size_t{s.w} * s.h);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::uint8_t* b = &rgba[4 * i];
    const std::uint32_t rgb = std::uint32_t{b[0]} << 16 | std::uint32_t{b[1]} << 8 | b[2];
    std::uint32_t a = keyed || s.type == 4 || s.type == 6 ? b[3] : 255;
    // A two-entry palette is a mask here: alpha is the colour's intensity, as in the loader's
    // palette rules.
    if (s.type == 3 && s.paletteSize == 2) a = Intensity(rgb);
    out[i] = a << 24 | rgb;
  }
  return out;
}

TEST(PngRows, EveryColourTypeDepthFilterAndInterlacingDecodesAsTheReference) {
  const Shape shapes[] = {
      {13, 11, 1, 0, 0, 0, {}},
      {13, 11, 2, 0, 0, 0, {}},
      {13, 11, 4, 0, 0, 0, {}},
      {13, 11, 8, 0, 0, 0, {}},
      {13, 11, 16, 0, 0, 0, {}},
      {13, 11, 8, 0, 0, 0, {0, 3}},
      {7, 5, 2, 0, 0, 0, {0, 1}},
      {13, 11, 16, 0, 0, 0, {0, 9}},
      {13, 11, 8, 2, 0, 0, {}},
      {13, 11, 16, 2, 0, 0, {}},
      {9, 7, 8, 2, 0, 0, {0, 1, 0, 2, 0, 1}},
      {13, 11, 1, 3, 0, 2, {}},
      {13, 11, 2, 3, 0, 4, {}},
      {13, 11, 4, 3, 0, 16, {}},
      {13, 11, 8, 3, 0, 200, {}},
      {13, 11, 8, 4, 0, 0, {}},
      {13, 11, 16, 4, 0, 0, {}},
      {13, 11, 8, 6, 0, 0, {}},
      {13, 11, 16, 6, 0, 0, {}},
      {300, 90, 8, 6, 0, 0, {}},
      {300, 90, 8, 2, 0, 0, {}},
  };
  for (const Shape& base : shapes) {
    for (const std::uint8_t interlace : {std::uint8_t{0}, std::uint8_t{1}}) {
      // Sizes 1x1 and 3x2 leave most Adam7 passes empty.
      for (const auto& [w, h] : {std::pair{base.w, base.h}, std::pair{1u, 1u}, std::pair{3u, 2u}}) {
        Shape s = base;
        s.w = w;
        s.h = h;
        s.interlace = interlace;
        SCOPED_TRACE("type " + std::to_string(s.type) + ", depth " + std::to_string(s.depth) + ", " +
                     std::to_string(w) + "x" + std::to_string(h) + (interlace ? ", interlaced" : "") +
                     (s.trns.empty() ? "" : ", tRNS"));
        // The seed mixes size, type and depth so that each case draws different samples.
        const Bytes png = MakeNoisyPng(s, w * 7919u + h + s.type * 31u + s.depth);
        TMemoryStream stream(png);
        Bitmap32 got;
        bool transparency = false;
        LoadPNGFromStream(got, stream, transparency);
        // The loader must read the stream to its end, through IEND.
        EXPECT_EQ(stream.Position(), stream.Size());
        ASSERT_EQ(got.Width(), static_cast<int>(w));
        EXPECT_EQ(got.Pixels(), Reference(png, s));

        // Row by row, as a fit reads: the same colours, interlaced or not;
        // alpha too except for palettes, whose tRNS a fit reads per entry.
        RowCollector rows;
        DecodePNGRows(png.data(), png.size(), rows);
        ASSERT_EQ(rows.width, static_cast<int>(w));
        ASSERT_EQ(rows.pixels.size(), got.Pixels().size());
        // Palette alpha is masked out because the rows carry only the colours for palettes.
        const std::uint32_t mask = s.type == 3 ? 0x00FFFFFFu : 0xFFFFFFFFu;
        for (std::size_t i = 0; i < rows.pixels.size(); ++i)
          ASSERT_EQ(rows.pixels[i] & mask, got.Pixels()[i] & mask) << i;
      }
    }
  }
}

// The data chunks and what follows them, each fault on its own.
TEST(PngRows, DamagedDataAndTrailingChunksAreRefused) {
  // 2x1 RGB: filter byte 0, then the six samples 1 to 6.
  const Bytes rows = {0, 1, 2, 3, 4, 5, 6};  // 2x1 RGB, no filter
  auto png = [](const std::vector<std::pair<const char*, Bytes>>& after, std::uint8_t filter = 0,
                const Bytes& idat = {}) {
    Bytes p = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // IHDR data: width 2, height 1, depth 8, colour type 2 (RGB), no interlacing.
    AddChunk(p, "IHDR", {0, 0, 0, 2, 0, 0, 0, 1, 8, 2, 0, 0, 0});
    AddChunk(p, "IDAT", idat.empty() ? Deflate({filter, 1, 2, 3, 4, 5, 6}) : idat);
    for (const auto& [type, data] : after) AddChunk(p, type, data);
    return p;
  };
  Bytes badAdler = Deflate(rows);
  // This breaks the Adler-32 check value that ends the zlib stream.
  badAdler.back() ^= 1;
  Bytes badTrailingCrc = png({{"tEXt", {'a', 0, 'b'}}, {"IEND", {}}});
  // The last 12 bytes are IEND, so size - 13 is the last CRC byte of the tEXt chunk.
  badTrailingCrc[badTrailingCrc.size() - 13] ^= 1;
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"unknown filter", png({{"IEND", {}}}, 5)},
      {"data ends before the rows", png({{"IEND", {}}}, 0, Deflate({0, 1, 2, 3}))},
      {"not deflate data", png({{"IEND", {}}}, 0, {0x78, 0x9c, 0xff, 0xff, 0xff})},
      {"check value wrong", png({{"IEND", {}}}, 0, badAdler)},
      {"data chunk after another chunk", png({{"tEXt", {'a', 0, 'b'}}, {"IDAT", {1}}, {"IEND", {}}})},
      {"second header", png({{"IHDR", Bytes(13, 1)}, {"IEND", {}}})},
      {"end chunk with data", png({{"IEND", {1}}})},
      {"bad checksum after the data", badTrailingCrc},
      {"no end chunk", png({{"tEXt", {'a', 0, 'b'}}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream stream(c.bytes);
    Bitmap32 b;
    bool t = false;
    EXPECT_THROW(LoadPNGFromStream(b, stream, t), ImageError);
  }

  // What is sound is accepted: more data than the rows need, ancillary and
  // unknown chunks after the data, a palette index past the palette (black).
  const Bytes more = Deflate({0, 1, 2, 3, 4, 5, 6, 0, 9, 9, 9, 9, 9, 9});
  for (const Bytes& ok :
       {png({{"IEND", {}}}, 0, more), png({{"tEXt", {'a', 0, 'b'}}, {"zzZz", {7}}, {"IEND", {}}})}) {
    TMemoryStream stream(ok);
    Bitmap32 b;
    bool t = false;
    LoadPNGFromStream(b, stream, t);
    EXPECT_EQ(b.Pixels(), (std::vector<std::uint32_t>{0xFF010203u, 0xFF040506u}));
  }
  // A 2x1 picture over a three-entry palette. Index 2 gives (70, 80, 90), 0x46505A, and index 7
  // lies past the palette and reads as black.
  Bytes p = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  AddChunk(p, "IHDR", {0, 0, 0, 2, 0, 0, 0, 1, 8, 3, 0, 0, 0});
  AddChunk(p, "PLTE", {10, 20, 30, 40, 50, 60, 70, 80, 90});
  AddChunk(p, "IDAT", Deflate({0, 2, 7}));
  AddChunk(p, "IEND", {});
  TMemoryStream stream(p);
  Bitmap32 b;
  bool t = false;
  LoadPNGFromStream(b, stream, t);
  EXPECT_EQ(b.Pixels(), (std::vector<std::uint32_t>{0xFF46505Au, 0xFF000000u}));
}

}  // namespace
}  // namespace velmora
