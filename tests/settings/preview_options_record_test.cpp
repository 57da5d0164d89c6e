/*
 * Tests the 20-byte preview options record by encoding the defaults to exact bytes, round-tripping
 * a JPEG record and refusing records of the wrong size. They also patch single fields into valid
 * bytes to check how decoding fits odd values. As the expected bytes show, the record holds a
 * little-endian size at offset 0, the format index at 4, a transparency byte at 8, filler at 9 to
 * 11, the quality at 12 and the colour from 16, lowest byte first.
 */
#include "settings/preview_options_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

// Copies the encoded buffer into a vector so it compares with, and can be patched like, the
// literal byte lists below.
std::vector<std::uint8_t> Value(const TPreviewOptions& o) {
  const auto b = EncodePreviewOptions(o);
  return {b.begin(), b.end()};
}

TEST(PreviewOptionsRecord, DefaultsEncodeToTheExactTwentyBytes) {
  const std::vector<std::uint8_t> want = {20, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 75, 0, 0, 0, 79, 79, 79, 0};
  EXPECT_EQ(Value(DefaultPreviewOptions()), want);
  EXPECT_EQ(DecodePreviewOptions(want), DefaultPreviewOptions());
}

TEST(PreviewOptionsRecord, RoundTripsJpegOnAColour) {
  TPreviewOptions o;
  o.FormatIndex = kPreviewFormatJpeg;
  o.Transparent = true;  // the PNG choice survives while JPEG is selected
  o.Quality = 1;
  // 0x00FF00FF is stored lowest byte first, so bytes 16, 17 and 18 read 0xFF, 0x00 and 0xFF.
  o.BGColor = 0x00FF00FF;
  const auto bytes = Value(o);
  EXPECT_EQ(bytes[4], 1);
  EXPECT_EQ(bytes[16], 0xFF);
  EXPECT_EQ(bytes[17], 0x00);
  EXPECT_EQ(bytes[18], 0xFF);
  EXPECT_EQ(DecodePreviewOptions(bytes), o);
}

// Both the buffer length and the size field must be exactly 20. Setting byte 3 makes the field 20
// + (1 << 24), which must fail even though its low byte is still right.
TEST(PreviewOptionsRecord, RefusesWrongSizes) {
  std::vector<std::uint8_t> good = Value(DefaultPreviewOptions());
  std::vector<std::uint8_t> b19(good.begin(), good.end() - 1);
  std::vector<std::uint8_t> b21 = good;
  b21.push_back(0);
  std::vector<std::uint8_t> sizeField = good;
  sizeField[0] = 21;
  std::vector<std::uint8_t> sizeHigh = good;
  sizeHigh[3] = 1;
  for (const auto& v : {b19, b21, sizeField, sizeHigh, std::vector<std::uint8_t>{}})
    EXPECT_FALSE(DecodePreviewOptions(v)) << v.size();
}

TEST(PreviewOptionsRecord, ReadValuesAreMadeFitToApply) {
  struct Case {
    const char* what;
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
    TPreviewOptions want;
  };
  TPreviewOptions base = DefaultPreviewOptions();
  // Builds an expected value that is the defaults with one change, so each case names only the
  // field it moves.
  auto with = [&](auto change) {
    TPreviewOptions o = base;
    change(o);
    return o;
  };
  // A quality of 50, 1, 0, 0 reads as 306 in all four bytes, yet it decodes to 50, because only
  // byte 12 is used before the value is held to 1..100.
  const Case cases[] = {
      {"format 2 falls back to PNG", 4, {2, 0, 0, 0}, base},
      {"format -1 falls back to PNG", 4, {0xFF, 0xFF, 0xFF, 0xFF}, base},
      {"only the low byte of the quality counts", 12, {50, 1, 0, 0}, with([](auto& o) { o.Quality = 50; })},
      {"quality 0 is held at 1", 12, {0, 0, 0, 0}, with([](auto& o) { o.Quality = 1; })},
      {"quality 200 is held at 100", 12, {200, 0, 0, 0}, with([](auto& o) { o.Quality = 100; })},
      {"quality 1 is kept", 12, {1, 0, 0, 0}, with([](auto& o) { o.Quality = 1; })},
      {"quality 100 is kept", 12, {100, 0, 0, 0}, with([](auto& o) { o.Quality = 100; })},
      {"quality 101 is held at 100", 12, {101, 0, 0, 0}, with([](auto& o) { o.Quality = 100; })},
      {"any non-zero transparency byte is true", 8, {2}, base},
      {"transparency 0 is false", 8, {0}, with([](auto& o) { o.Transparent = false; })},
      {"filler bytes are ignored", 9, {1, 2, 3}, base},
      {"a top colour byte is dropped", 16, {1, 2, 3, 0xFF}, with([](auto& o) { o.BGColor = 0x030201; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the valid default bytes, so the size field stays 20 and only the
    // patched field can change the result.
    std::vector<std::uint8_t> v = Value(base);
    std::copy(c.bytes.begin(), c.bytes.end(), v.begin() + static_cast<std::ptrdiff_t>(c.offset));
    EXPECT_EQ(DecodePreviewOptions(v), c.want);
  }
}

}  // namespace
}  // namespace velmora
