/*
 * These tests cover how a window's placement is saved and restored. Placements are encoded as a
 * 45-byte little-endian record and decoded only when both the size and the length field match.
 * ChoosePlacement decodes the stored bytes, or falls back to a default inset by 15 from the work
 * area when the bytes are missing, malformed or describe a window that cannot be reached. A usable
 * rectangle has each edge that lies past the work area pulled to 5 inside it. If that leaves the
 * window below the minimum size, the opposite edge moves to keep it. Frame margins let the rules
 * apply to the framed window while the client rectangle is stored. ScreenHoldingMost picks the
 * work area that overlaps a rectangle the most.
 */
#include "settings/placement_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

// TWorkArea holds left, top, width and height. The placement rectangles here hold left, top, right
// and bottom.
constexpr TWorkArea kArea{0, 0, 1920, 1040};  // a task bar at the bottom
// These are the minimum client width and height. An edge pulled inside the work area drags the
// opposite edge along to keep them.
constexpr int kMinW = 780, kMinH = 500;

std::vector<std::uint8_t> Value(const TWindowPlacementRecord& r) {
  auto bytes = EncodePlacement(r);
  return {bytes.begin(), bytes.end()};
}

// This builds a normally shown record with the given rectangle and window state, leaving every
// other field at its default.
TWindowPlacementRecord Stored(TPlacementRect rect, std::uint8_t state = 0) {
  TWindowPlacementRecord r;
  r.showCmd = kShowNormal;
  r.normal = rect;
  r.windowState = state;
  return r;
}

// The byte offsets are: length 0, flags 4, show command 8, then minX, minY, maxX and maxY at 12 to
// 24, the normal rectangle at 28 to 40, and the window state at 44. Byte 8 shows kShowMaximized
// stored as 3.
TEST(PlacementRecord, LayoutIsLittleEndianWithStateLast) {
  TWindowPlacementRecord r;
  r.flags = 0x01020304;
  r.showCmd = kShowMaximized;
  r.minX = -1;
  r.maxY = 7;
  r.normal = {10, -20, 0x12345678, 400};
  r.windowState = 2;
  const auto b = EncodePlacement(r);
  const std::vector<std::uint8_t> head(b.begin(), b.begin() + 16);
  EXPECT_EQ(head, (std::vector<std::uint8_t>{44, 0, 0, 0, 4, 3, 2, 1, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(b[24], 7);
  EXPECT_EQ(b[28], 10);
  EXPECT_EQ(b[32], 0xEC);  // -20
  EXPECT_EQ(b[35], 0xFF);
  EXPECT_EQ(b[36], 0x78);
  EXPECT_EQ(b[39], 0x12);
  EXPECT_EQ(b[44], 2);
  EXPECT_EQ(DecodePlacement(b), r);
}

TEST(PlacementRecord, DecodeRefusesWrongSizeOrLength) {
  const auto good = Value(Stored({100, 100, 900, 700}));
  std::vector<std::uint8_t> short44(good.begin(), good.end() - 1);
  std::vector<std::uint8_t> long46 = good;
  long46.push_back(0);
  std::vector<std::uint8_t> badLength = good;
  // A buffer of the right size whose length field reads 45 instead of 44 is still refused.
  badLength[0] = 45;
  EXPECT_TRUE(DecodePlacement(good));
  EXPECT_FALSE(DecodePlacement(short44));
  EXPECT_FALSE(DecodePlacement(long46));
  EXPECT_FALSE(DecodePlacement(badLength));
  EXPECT_FALSE(DecodePlacement({}));
}

// With a work area at 100,50 that is 1600 by 900, the default is inset by 15: a right edge of
// 100+1600-15 = 1685 and a bottom of 50+900-15 = 935.
TEST(PlacementRecord, UnusableValuesGiveTheDefaultToBeStored) {
  const TWorkArea offset{100, 50, 1600, 900};  // work area not at the origin
  const TWindowPlacementRecord want = [] {
    TWindowPlacementRecord r;
    r.normal = {115, 65, 1685, 935};
    return r;
  }();
  auto value = Value(Stored({200, 200, 1000, 800}));
  // A 44-byte value counts as unusable, the same as nothing stored.
  value.pop_back();  // 44 bytes
  const std::vector<std::optional<std::span<const std::uint8_t>>> cases = {
      std::nullopt, std::span<const std::uint8_t>(value)};
  for (const auto& stored : cases) {
    const TPlacementChoice c = ChoosePlacement(stored, offset, kMinW, kMinH);
    EXPECT_TRUE(c.isDefault);
    EXPECT_EQ(c.record, want);
    // The default is a value we would accept back as it is.
    const auto again = Value(c.record);
    const TPlacementChoice back = ChoosePlacement(std::span<const std::uint8_t>(again), offset, kMinW, kMinH);
    EXPECT_FALSE(back.isDefault);
    EXPECT_EQ(back.record.normal, want.normal);
  }
}

TEST(PlacementRecord, EdgesOutsideTheWorkAreaArePulledIn) {
  struct Case {
    const char* what;
    TPlacementRect stored;
    TPlacementRect want;
  };
  // Pulled edges go to 5 inside the work area. When the window is too narrow for the minimum, left
  // = 1915 - 780 = 1135. When it is too short, top = 1035 - 500 = 535. Edges lying exactly on the
  // work area are left alone.
  const Case cases[] = {
      {"inside: untouched", {100, 80, 988, 765}, {100, 80, 988, 765}},
      {"left edge off: only it moves", {-300, 80, 900, 700}, {5, 80, 900, 700}},
      {"top edge off: only it moves", {100, -40, 900, 700}, {100, 5, 900, 700}},
      {"right edge off, still wide enough", {100, 80, 2100, 700}, {100, 80, 1915, 700}},
      {"right edge off, too narrow: left follows", {1500, 80, 2400, 700}, {1135, 80, 1915, 700}},
      {"bottom edge off, tall enough", {100, 80, 900, 1100}, {100, 80, 900, 1035}},
      {"bottom edge off, too low: top follows", {100, 900, 900, 1500}, {100, 535, 900, 1035}},
      {"larger than the screen", {-10, -10, 3000, 3000}, {5, 5, 1915, 1035}},
      {"exactly the work area", {0, 0, 1920, 1040}, {0, 0, 1920, 1040}},
      {"one pixel past each edge", {-1, -1, 1921, 1041}, {5, 5, 1915, 1035}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto value = Value(Stored(c.stored));
    const TPlacementChoice got = ChoosePlacement(std::span<const std::uint8_t>(value), kArea, kMinW, kMinH);
    EXPECT_FALSE(got.isDefault);
    EXPECT_EQ(got.record.normal, c.want);
  }
}

// Even INT32_MIN and INT32_MAX edges must clamp to the 5 inset without arithmetic overflow.
TEST(PlacementRecord, ExtremeNumbersDoNotOverflow) {
  const auto value = Value(Stored({INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}));
  const TPlacementChoice got = ChoosePlacement(std::span<const std::uint8_t>(value), kArea, kMinW, kMinH);
  EXPECT_EQ(got.record.normal, (TPlacementRect{5, 5, 1915, 1035}));
}

TEST(PlacementRecord, WindowsThatCannotBeReachedFallBackToTheDefault) {
  // Inside out as stored, or wholly left of / above the work area.
  const TPlacementRect cases[] = {{900, 100, 100, 700}, {-900, 100, -100, 700}, {100, -900, 900, -100}};
  for (const TPlacementRect& rect : cases) {
    const auto value = Value(Stored(rect));
    const TPlacementChoice got = ChoosePlacement(std::span<const std::uint8_t>(value), kArea, kMinW, kMinH);
    EXPECT_TRUE(got.isDefault);
    // The default rectangle is the work area inset by 15: 1920-15 = 1905 and 1040-15 = 1025.
    EXPECT_EQ(got.record.normal, (TPlacementRect{15, 15, 1905, 1025}));
  }
}

TEST(PlacementRecord, TheFrameKeepsTheInsetAndEdgeRules) {
  // The stored rectangle is the client area; the rules hold for the window
  // with its frame. A title bar of 20 and borders of 1 or 4, and none.
  struct Case {
    const char* what;
    TFrameMargins frame;
    std::optional<TPlacementRect> stored;  // nothing: first start
    TPlacementRect want;                   // client rectangle
  };
  // The margins read as left, top, right, bottom. With the thin frame, the default client left of
  // 16 minus the border of 1 gives a window edge of 15. The default top of 35 minus the title bar
  // of 20 also gives 15.
  const TFrameMargins thin{1, 20, 1, 1}, thick{4, 29, 4, 4}, none{};
  // A thick-framed client bottom of 1500 puts the window bottom at 1504, which is pulled to 1035.
  // The client bottom becomes 1031, and the client top becomes 1031 - 500 = 531.
  const Case cases[] = {
      {"default, no frame", none, std::nullopt, {15, 15, 1905, 1025}},
      {"default, thin frame", thin, std::nullopt, {16, 35, 1904, 1024}},
      {"default, thick frame", thick, std::nullopt, {19, 44, 1901, 1021}},
      {"inside: untouched", thick, TPlacementRect{100, 80, 988, 765}, {100, 80, 988, 765}},
      {"title bar above the screen", thin, TPlacementRect{100, 10, 900, 700}, {100, 25, 900, 700}},
      {"left border off", thick, TPlacementRect{2, 80, 900, 700}, {9, 80, 900, 700}},
      {"right border off, wide enough", thin, TPlacementRect{100, 80, 1920, 700}, {100, 80, 1914, 700}},
      {"bottom border off, too low: top follows",
       thick,
       TPlacementRect{100, 900, 900, 1500},
       {100, 531, 900, 1031}},
      {"right border off, too narrow: left follows",
       thin,
       TPlacementRect{1500, 80, 2400, 700},
       {1134, 80, 1914, 700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // value is declared outside the if, so the span in stored still points at live bytes when
    // ChoosePlacement runs.
    std::vector<std::uint8_t> value;
    std::optional<std::span<const std::uint8_t>> stored;
    if (c.stored) {
      value = Value(Stored(*c.stored));
      stored = std::span<const std::uint8_t>(value);
    }
    const TPlacementChoice got = ChoosePlacement(stored, kArea, kMinW, kMinH, c.frame);
    // The default is chosen exactly when nothing was stored.
    EXPECT_EQ(got.isDefault, !c.stored);
    EXPECT_EQ(got.record.normal, c.want);
    // Stored again and restored with the same frame, nothing moves: no creep.
    const auto again = Value(got.record);
    const TPlacementChoice back =
        ChoosePlacement(std::span<const std::uint8_t>(again), kArea, kMinW, kMinH, c.frame);
    EXPECT_FALSE(back.isDefault);
    EXPECT_EQ(back.record.normal, c.want);
  }
}

// The result is the index of the screen with the largest overlap. When the window overlaps no
// screen, the first one, index 0, is returned.
TEST(PlacementRecord, TheScreenHoldingMostOfTheWindowIsChosen) {
  // Primary first; a second screen to its right, a third above it.
  const TWorkArea screens[] = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}, {0, -1080, 1920, 1080}};
  struct Case {
    const char* what;
    TPlacementRect rect;
    std::size_t want;
  };
  const Case cases[] = {
      {"on the primary", {100, 100, 900, 700}, 0},
      {"on the second", {2000, 100, 2800, 700}, 1},
      {"mostly on the second", {1800, 100, 2600, 700}, 1},
      {"mostly on the primary", {1500, 100, 2100, 700}, 0},
      {"above", {100, -900, 900, -100}, 2},
      {"on none", {5000, 5000, 5800, 5600}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ScreenHoldingMost(c.rect, screens), c.want) << c.what;
}

TEST(PlacementRecord, MaximisedStaysMinimisedComesBackNormal) {
  struct Case {
    std::uint8_t stored, want;
  };
  // Stored state 2 survives. States 1 and 7 both come back as 0.
  const Case cases[] = {{0, 0}, {1, 0}, {2, 2}, {7, 0}};
  for (const Case& c : cases) {
    const auto value = Value(Stored({100, 80, 988, 765}, c.stored));
    const TPlacementChoice got = ChoosePlacement(std::span<const std::uint8_t>(value), kArea, kMinW, kMinH);
    EXPECT_EQ(got.record.windowState, c.want) << int(c.stored);
  }
}

}  // namespace
}  // namespace velmora
