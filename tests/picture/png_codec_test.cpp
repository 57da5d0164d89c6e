/*
 * Tests the PNG loader and writer through in-memory streams and temporary files. Loader tests
 * build files with MakePng and read them through Load. They check the pixels, the transparency
 * flag and the facts the loader records in the shared ImageFileInfo, which SetUp resets before
 * each test. The writer tests split the output with Chunks to check chunk order, sizes, zlib level
 * and row filters. Bitmaps are also round-tripped through the loader, and the tests check that
 * SavePNGToFile only replaces a file once the new one is complete.
 */
#include "picture/png_codec.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/stream.h"
#include "picture/image_file_info.h"
#include "tests/picture/png_chunks.h"
#include "tests/picture/refused_picture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const std::string kImages = std::string(VELMORA_FIXTURES) + "/images/";

// Reads a big-endian 32-bit value, the inverse of PutU32; the caller must keep at + 3 inside b.
std::uint32_t GetU32(const Bytes& b, std::size_t at) {
  return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
         b[at + 3];
}

// A PNG with the given header facts, packed rows (filter bytes are added),
// palette and tRNS (left out when empty).
Bytes MakePng(std::uint32_t w, std::uint32_t h, std::uint8_t depth, std::uint8_t type, const Bytes& rows,
              const Bytes& plte = {}, const Bytes& trns = {}) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  PutU32(ihdr, w);
  PutU32(ihdr, h);
  ihdr.insert(ihdr.end(), {depth, type, 0, 0, 0});
  AddChunk(png, "IHDR", ihdr);
  if (!plte.empty()) AddChunk(png, "PLTE", plte);
  if (!trns.empty()) AddChunk(png, "tRNS", trns);
  // Splits the packed rows evenly over the height; for example 18 bytes at height 2 gives 9 bytes
  // per row. A zero height gives zero instead of dividing by zero.
  const std::size_t rowBytes = h ? rows.size() / h : 0;
  Bytes raw;
  for (std::uint32_t y = 0; y < h; ++y) {
    // Filter type 0 stores each row exactly as given.
    raw.push_back(0);
    raw.insert(raw.end(), rows.begin() + static_cast<long>(y * rowBytes),
               rows.begin() + static_cast<long>((y + 1) * rowBytes));
  }
  AddChunk(png, "IDAT", Deflate(raw));
  AddChunk(png, "IEND", {});
  return png;
}

struct Loaded {
  Bitmap32 bitmap;
  bool hasTransparency = false;
};

Loaded Load(const Bytes& bytes) {
  TMemoryStream stream(bytes);
  Loaded out;
  LoadPNGFromStream(out.bitmap, stream, out.hasTransparency);
  return out;
}

class PngTest : public ::testing::Test {
 protected:
  // The loader writes its findings into the global ImageFileInfo, so without a reset one test's
  // width, format or transparency would leak into the next.
  void SetUp() override { ResetImageFileInfo(); }
};

// Two pixels, palette indices 0 and 1 (1-bit rows 0b01000000), unless the
// case gives its own rows.
struct PaletteCase {
  const char* name;
  Bytes plte;
  Bytes trns;
  std::uint8_t depth;
  Bytes rows;
  std::uint32_t want0, want1;
  std::uint8_t transparency;
};

TEST_F(PngTest, PaletteAlphaRules) {
  const Bytes white = {255, 255, 255}, black = {0, 0, 0}, grey = {230, 230, 230};
  auto cat = [](std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
  };
  const Bytes red = {255, 0, 0}, green = {0, 255, 0};
  // Each case is a 2x1 palette picture. Two entries without tRNS make a mask whose alpha is the
  // colour's intensity, for example 0x3C for pure red and 0xAD for pure green. One entry below 255
  // becomes a key that clears every entry of its colour. No translucent entry, or several of them,
  // leaves the picture opaque.
  const PaletteCase cases[] = {
      {"white, black: alpha is the intensity",
       cat({white, black}),
       {},
       1,
       {0x40},
       0xFFFFFFFF,
       0x00000000,
       itPaletteMask},
      {"black, white: the colour decides, not the index",
       cat({black, white}),
       {},
       1,
       {0x40},
       0x00000000,
       0xFFFFFFFF,
       itPaletteMask},
      {"grey 230, black", cat({grey, black}), {}, 1, {0x40}, 0xE6E6E6E6, 0x00000000, itPaletteMask},
      {"two entries at 8 bits", cat({red, green}), {}, 8, {0, 1}, 0x3CFF0000, 0xAD00FF00, itPaletteMask},
      {"three entries, no tRNS: opaque",
       cat({red, green, black}),
       {},
       8,
       {0, 1},
       0xFFFF0000,
       0xFF00FF00,
       itNone},
      {"one transparent entry keys its colour",
       cat({red, green, black}),
       {255, 0},
       8,
       {0, 1},
       0xFFFF0000,
       0x0000FF00,
       itTransparentColor},
      {"one translucent entry keys black",
       cat({red, black}),
       {128},
       8,
       {0, 1},
       0xFFFF0000,
       0x00000000,
       itTransparentColor},
      {"keyed colour hits every entry of that colour",
       cat({green, red, green}),
       {255, 255, 0},
       8,
       {0, 2},
       0x0000FF00,
       0x0000FF00,
       itTransparentColor},
      {"several translucent entries: opaque",
       cat({red, green, black}),
       {128, 64},
       8,
       {0, 1},
       0xFFFF0000,
       0xFF00FF00,
       itNone},
      {"tRNS without a translucent entry: opaque",
       cat({white, black}),
       {255, 255},
       1,
       {0x40},
       0xFFFFFFFF,
       0xFF000000,
       itNone},
      {"two entries with tRNS: the key, not the mask",
       cat({white, black}),
       {0},
       1,
       {0x40},
       0x00FFFFFF,
       0xFF000000,
       itTransparentColor},
  };
  for (const PaletteCase& c : cases) {
    SCOPED_TRACE(c.name);
    // At depth 1 the row byte 0x40 holds indices 0 and 1; at depth 8 the rows are the indices
    // themselves.
    const Loaded got = Load(MakePng(2, 1, c.depth, 3, c.rows, c.plte, c.trns));
    ASSERT_EQ(got.bitmap.Width(), 2);
    EXPECT_EQ(got.bitmap.Pixel(0, 0), c.want0) << std::hex << got.bitmap.Pixel(0, 0);
    EXPECT_EQ(got.bitmap.Pixel(1, 0), c.want1) << std::hex << got.bitmap.Pixel(1, 0);
    EXPECT_EQ(ImageFileInfo.Transparency, c.transparency);
    EXPECT_EQ(got.hasTransparency, c.transparency != itNone);
    // The loader leaves the bitmap opaque for drawing even when it has alpha; only hasTransparency
    // and ImageFileInfo.Transparency report transparency.
    EXPECT_EQ(got.bitmap.GetDrawMode(), DrawMode::Opaque);
  }
}

TEST_F(PngTest, KeyColourOfGreyAndRgbAtTheFilesBitDepth) {
  // 8-bit grey, key 7.
  Loaded g = Load(MakePng(3, 1, 8, 0, {7, 8, 7}, {}, {0, 7}));
  // Pixels matching the key get alpha 0 but keep their grey; all others get alpha 0xFF.
  EXPECT_EQ(g.bitmap.Pixels(), (std::vector<std::uint32_t>{0x00070707, 0xFF080808, 0x00070707}));
  EXPECT_EQ(ImageFileInfo.Transparency, itTransparentColor);
  // 1-bit grey, key 1: the white pixels.
  g = Load(MakePng(2, 1, 1, 0, {0x40}, {}, {0, 1}));
  // The 1-bit sample 1 is scaled to 255, so the keyed pixel is white with alpha 0.
  EXPECT_EQ(g.bitmap.Pixels(), (std::vector<std::uint32_t>{0xFF000000, 0x00FFFFFF}));
  // 16-bit RGB: only the exact 16-bit colour is keyed, not one that merely
  // looks the same at 8 bits.
  g = Load(
      MakePng(2, 1, 16, 2, {0x12, 0x34, 0, 0, 0, 0, 0x12, 0x99, 0, 0, 0, 0}, {}, {0x12, 0x34, 0, 0, 0, 0}));
  // 0x1234 and 0x1299 share the high byte 0x12, so they would look alike at 8 bits, yet only the
  // exact 16-bit sample matches the key.
  EXPECT_EQ(g.bitmap.Pixel(0, 0) >> 24, 0u);
  EXPECT_EQ(g.bitmap.Pixel(1, 0) >> 24, 255u);
  // A key that no pixel has still counts as transparency.
  g = Load(MakePng(1, 1, 8, 2, {1, 2, 3}, {}, {0, 9, 0, 9, 0, 9}));
  // The key samples 9, 9, 9 match no pixel, so the one pixel stays opaque 0x010203.
  EXPECT_EQ(g.bitmap.Pixel(0, 0), 0xFF010203u);
  EXPECT_TRUE(g.hasTransparency);
  EXPECT_EQ(ImageFileInfo.Transparency, itTransparentColor);
}

TEST_F(PngTest, FilesMadeByImageMagick) {
  Loaded got = Load(ReadFileBytes(kImages + "rgb-trns.png"));
  EXPECT_EQ(ImageFileInfo.Transparency, itTransparentColor);
  EXPECT_TRUE(got.hasTransparency);
  EXPECT_EQ(got.bitmap.Pixel(1, 1), 0x000000FFu);  // blue keyed, colour kept
  EXPECT_EQ(got.bitmap.Pixel(4, 2), 0x000000FFu);
  EXPECT_EQ(got.bitmap.Pixel(0, 3), 0xFF00FF00u);
  EXPECT_EQ(got.bitmap.Pixel(0, 0), 0xFFFF0000u);

  got = Load(ReadFileBytes(kImages + "gray-alpha.png"));
  EXPECT_EQ(ImageFileInfo.Transparency, itAlphaChannel);
  EXPECT_TRUE(got.hasTransparency);
  EXPECT_EQ(got.bitmap.Pixel(0, 0), 0x00FFFFFFu);
  EXPECT_EQ(got.bitmap.Pixel(1, 0), 0x25FFFFFFu);  // 37 as ImageMagick reads it back
  EXPECT_EQ(got.bitmap.Pixel(7, 1), 0xFF000000u);

  got = Load(ReadFileBytes(kImages + "rgba.png"));
  EXPECT_EQ(ImageFileInfo.Transparency, itAlphaChannel);
  EXPECT_EQ(got.bitmap.Pixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(got.bitmap.Pixel(1, 0), 0x7FFF0000u);

  got = Load(ReadFileBytes(kImages + "mask-1bit.png"));
  EXPECT_EQ(ImageFileInfo.Transparency, itPaletteMask);
  EXPECT_EQ(got.bitmap.Pixel(0, 0), 0x00000000u);
  EXPECT_EQ(got.bitmap.Pixel(7, 7), 0xFFFFFFFFu);
}

TEST_F(PngTest, RecordsFileFactsOfTheWholeStream) {
  // This is a 3x2 RGB picture whose 18 samples are all 50, which is 0x32 in every channel.
  const Bytes png = MakePng(3, 2, 8, 2, Bytes(18, 50));
  TMemoryStream stream;
  stream.WriteBuffer("0123456789", 10);
  stream.WriteBuffer(png.data(), png.size());
  // The PNG starts 10 bytes into the stream, yet FileSize counts the whole stream: png.size() +
  // 10.
  stream.SetPosition(10);
  ImageFileInfo.JPEGQuality = 42;
  Bitmap32 b;
  // This starts true to show that the loader clears the flag for an opaque file.
  bool t = true;
  LoadPNGFromStream(b, stream, t);
  EXPECT_FALSE(t);
  EXPECT_EQ(ImageFileInfo.Format, ifPNG);
  EXPECT_EQ(ImageFileInfo.Width, 3);
  EXPECT_EQ(ImageFileInfo.Height, 2);
  EXPECT_EQ(ImageFileInfo.FileSize, static_cast<std::int64_t>(png.size() + 10));
  EXPECT_EQ(ImageFileInfo.Transparency, itNone);
  // The PNG loader leaves JPEGQuality untouched.
  EXPECT_EQ(ImageFileInfo.JPEGQuality, 42);
  EXPECT_EQ(b.Pixel(2, 1), 0xFF323232u);
}

TEST_F(PngTest, DamagedFilesFailAndTouchNothing) {
  // A valid 16x16 RGB file that the damaged cases below are cut or altered from.
  const Bytes good = MakePng(16, 16, 8, 2, Bytes(16 * 16 * 3, 7));
  Bytes badCrc = good;
  // The last 12 bytes are IEND and the 4 before them are the IDAT CRC, so size - 20 falls inside
  // the compressed data.
  badCrc[good.size() - 20] ^= 0x55;  // inside IDAT
  Bytes badTrns = MakePng(2, 1, 8, 2, Bytes(6, 0), {}, {0, 0, 0, 0, 0, 0});
  // 33 is the 8-byte signature plus the 25-byte IHDR chunk (12 bytes of length, type and CRC
  // around 13 of data); + 8 skips tRNS's own length and type.
  badTrns[33 + 8] ^= 1;                                       // tRNS follows IHDR; its first data byte
  // This header declares 100 million pixels, which the loader refuses as too large.
  Bytes huge = MakePng(10000, 10000, 8, 6, Bytes(40000, 0));  // only one row of data
  // This header declares 64 million RGBA pixels, which is within the limit, but the file is far
  // too small to hold them, so it is refused as too short.
  Bytes bomb = MakePng(8000, 8000, 8, 6, Bytes(32000, 0));    // within the limit, but the file is tiny
  Bytes zeroWidth = MakePng(0, 1, 8, 2, {});
  const struct {
    const char* name;
    Bytes bytes;
    const char* says;
  } cases[] = {
      {"signature cut short", {0x89, 'P', 'N'}, "signature"},
      {"signature incomplete", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, 'x', 0, 0}, "signature"},
      {"truncated in the data", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() - 25)),
       ": the file is cut short"},
      {"bad chunk CRC", badCrc, ": invalid chunk checksum"},
      {"bad CRC in tRNS", badTrns, ": the picture data is damaged"},
      {"end chunk missing", Bytes(good.begin(), good.end() - 12), ": the file is cut short"},
      {"more than the pixel limit", huge, "too large"},
      {"more pixels than the file can hold", bomb, "too short"},
      {"zero width", zeroWidth, ": the picture data is damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each refused load must leave this marker in place, so a failing load may not overwrite
    // ImageFileInfo.
    ImageFileInfo.Width = 77;
    ExpectRefused(LoadPNGFromStream, c.bytes, "PNG", c.says);
    EXPECT_EQ(ImageFileInfo.Width, 77);
  }
}

// --- writer ------------------------------------------------------------------

struct Chunk {
  std::string type;
  Bytes data;
};

// Walks the chunks after the 8-byte signature; each chunk costs 12 bytes besides its data (length,
// type, CRC). CRCs are not checked here, and the walk must end exactly at the file's end.
std::vector<Chunk> Chunks(const Bytes& png) {
  std::vector<Chunk> out;
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    const std::uint32_t len = GetU32(png, at);
    out.push_back(
        {std::string(png.begin() + static_cast<long>(at + 4), png.begin() + static_cast<long>(at + 8)),
         Bytes(png.begin() + static_cast<long>(at + 8), png.begin() + static_cast<long>(at + 8 + len))});
    at += 12 + len;
  }
  EXPECT_EQ(at, png.size());
  return out;
}

Bitmap32 Noise(int w, int h, DrawMode mode) {
  Bitmap32 b(w, h);
  b.SetDrawMode(mode);
  // A fixed seed and a linear congruential step make the same noise on every run. The whole 32-bit
  // value becomes the pixel, so alpha varies too.
  std::uint32_t x = 12345;
  for (int y = 0; y < h; ++y)
    for (int i = 0; i < w; ++i) {
      x = x * 1664525u + 1013904223u;
      b.SetPixel(i, y, x);
    }
  return b;
}

Bytes Save(const Bitmap32& b, bool withAlpha) {
  TMemoryStream s;
  SavePNGToStream(b, s, withAlpha);
  return s.Bytes();
}

TEST_F(PngTest, WriterEmitsOnlyHeaderDataAndEndWithSubRowsAtLevel7) {
  // 300x200 RGBA is 240,000 raw bytes of noise that barely compresses, so the data must span
  // several IDAT chunks.
  const Bitmap32 b = Noise(300, 200, DrawMode::Blend);  // noise: several IDAT chunks
  const Bytes png = Save(b, true);
  const std::vector<Chunk> chunks = Chunks(png);
  ASSERT_GE(chunks.size(), 4u);
  EXPECT_EQ(chunks.front().type, "IHDR");
  EXPECT_EQ(chunks.back().type, "IEND");
  Bytes z;
  for (std::size_t i = 1; i + 1 < chunks.size(); ++i) {
    EXPECT_EQ(chunks[i].type, "IDAT");
    EXPECT_LE(chunks[i].data.size(), 65535u);
    if (i + 2 < chunks.size()) {
      // Only the last data chunk may be shorter than 65535 bytes.
      EXPECT_EQ(chunks[i].data.size(), 65535u);  // all full but the last
    }
    z.insert(z.end(), chunks[i].data.begin(), chunks[i].data.end());
  }
  // Width 300 is 0x012C, giving the bytes 1 and 44; height is 200; then depth 8, colour type 6
  // (RGBA) and no interlacing.
  EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 1, 44, 0, 0, 0, 200, 8, 6, 0, 0, 0}));
  // zlib records its level class in the top two bits of the second header byte; class 3 is written
  // only for levels 7 and above.
  EXPECT_EQ(z[1] >> 6, 3) << "zlib header names a level below 7";
  const std::size_t stride = 1 + 300 * 4;
  // One spare byte lets the length check below catch data that decompresses to more than the rows.
  Bytes raw(stride * 200 + 1);
  uLongf len = static_cast<uLongf>(raw.size());
  ASSERT_EQ(uncompress(raw.data(), &len, z.data(), static_cast<uLong>(z.size())), Z_OK);
  ASSERT_EQ(len, stride * 200);
  // Filter type 1 (Sub) is expected at the start of every row.
  for (int y = 0; y < 200; ++y) ASSERT_EQ(raw[y * stride], 1) << "row " << y;
}

TEST_F(PngTest, AlphaOnlyWhenAskedAndBlending) {
  const struct {
    DrawMode mode;
    bool withAlpha;
    std::uint8_t colourType;
  } cases[] = {{DrawMode::Blend, true, 6},
               {DrawMode::Opaque, true, 2},
               {DrawMode::Blend, false, 2},
               {DrawMode::Opaque, false, 2}};
  const Bitmap32 noise = Noise(7, 5, DrawMode::Opaque);
  for (const auto& c : cases) {
    Bitmap32 b;
    b.Assign(noise);
    b.SetDrawMode(c.mode);
    const Bytes png = Save(b, c.withAlpha);
    // Byte 25 is the IHDR colour type: 8 signature bytes, 8 of length and type, then 4 for width,
    // 4 for height and 1 for depth.
    EXPECT_EQ(png[25], c.colourType);
    const Loaded back = Load(png);
    ASSERT_EQ(back.bitmap.Width(), 7);
    for (std::size_t i = 0; i < noise.PixelCount(); ++i) {
      // The noise has random alpha. Colour type 2 drops it, so the loaded pixels keep RGB but read
      // back with alpha 0xFF.
      const std::uint32_t want = c.colourType == 6 ? noise.Bits()[i] : noise.Bits()[i] | 0xFF000000u;
      ASSERT_EQ(back.bitmap.Bits()[i], want) << i;
    }
    EXPECT_EQ(back.hasTransparency, c.colourType == 6);
  }
}

TEST_F(PngTest, LargeUniformPictureRoundTrips) {
  // Compresses near deflate's best ratio; the size check must still let it in.
  Bitmap32 b(2048, 2048);
  b.SetDrawMode(DrawMode::Blend);
  // The 16 MiB of raw rows shrink to a small fraction of that, so a pixels-for-file-size check
  // like the one that refuses the bomb case must still let this file in.
  const Loaded back = Load(Save(b, true));
  EXPECT_EQ(back.bitmap.Pixels(), b.Pixels());
}

TEST_F(PngTest, EmptyBitmapIsRefused) {
  TMemoryStream s;
  EXPECT_THROW(SavePNGToStream(Bitmap32(), s, false), ImageError);
  // The empty bitmap is refused before anything is written.
  EXPECT_EQ(s.Size(), 0);
}

TEST_F(PngTest, WrittenFilesPassPngcheck) {
  // command -v returns non-zero when pngcheck is not on the path, and the test is then skipped.
  if (std::system("pngcheck -q /dev/null >/dev/null 2>&1; command -v pngcheck >/dev/null") != 0)
    GTEST_SKIP() << "pngcheck is not installed";
  // The process id keeps the folders of parallel test runs apart.
  const fs::path dir = fs::temp_directory_path() / ("velmora-png-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const bool alpha : {false, true}) {
    const std::string path = (dir / (alpha ? "a.png" : "rgb.png")).string();
    SavePNGToFile(Noise(300, 200, DrawMode::Blend), path, alpha);
    EXPECT_EQ(std::system(("pngcheck -q '" + path + "'").c_str()), 0) << path;
  }
  fs::remove_all(dir);
}

TEST_F(PngTest, SavingToFileReplacesOnlyWhenComplete) {
  const fs::path dir = fs::temp_directory_path() / ("velmora-pngfile-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string target = (dir / "shot.png").string();
  { std::ofstream(target) << "old contents"; }
  SavePNGToFile(Noise(4, 4, DrawMode::Opaque), target, false);
  EXPECT_EQ(Load(ReadFileBytes(target)).bitmap.Width(), 4);

  // A picture that cannot be encoded leaves the old file alone.
  const Bytes before = ReadFileBytes(target);
  EXPECT_THROW(SavePNGToFile(Bitmap32(), target, false), ImageError);
  // The failed save leaves the target byte for byte as before.
  EXPECT_EQ(ReadFileBytes(target), before);

  // A folder where the file should go, and a missing folder: the error names
  // the path and the reason, and no temporary file is left behind.
  const std::string folder = (dir / "taken").string();
  fs::create_directories(folder);
  const std::string missing = (dir / "no" / "such.png").string();
  // One path names an existing folder and the other sits in a folder that does not exist; both
  // must raise StreamError.
  for (const std::string& path : {folder, missing}) {
    try {
      SavePNGToFile(Noise(4, 4, DrawMode::Opaque), path, false);
      ADD_FAILURE() << "saved to " << path;
    } catch (const StreamError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(path), std::string::npos) << what;
      EXPECT_TRUE(what.find("directory") != std::string::npos ||
                  what.find("It is a folder") != std::string::npos)
          << what;
    }
  }
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
  // Only these two remain, so neither failed save left a temporary file in the folder.
  EXPECT_EQ(entries, 2u);  // shot.png and taken
  fs::remove_all(dir);
}

}  // namespace
}  // namespace velmora
