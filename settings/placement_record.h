#pragma once
// The stored window placement: 45 little-endian bytes, the 44-byte system
// placement record followed by the window state byte. Pure: the Qt store and
// the windows live in settings_store.*.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace velmora {

inline constexpr std::size_t kPlacementValueSize = 45;
inline constexpr std::uint32_t kPlacementLength = 44;

// Byte 44 of the value.
enum class TWindowState : std::uint8_t { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

// Show commands of the record (offset 8).
inline constexpr std::uint32_t kShowHidden = 0;
inline constexpr std::uint32_t kShowNormal = 1;
inline constexpr std::uint32_t kShowMinimized = 2;
inline constexpr std::uint32_t kShowMaximized = 3;

struct TPlacementRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;   // exclusive
  std::int32_t bottom = 0;  // exclusive
  bool operator==(const TPlacementRect&) const = default;
};

struct TWindowPlacementRecord {
  std::uint32_t length = kPlacementLength;
  std::uint32_t flags = 0;
  std::uint32_t showCmd = 0;
  std::int32_t minX = 0, minY = 0;
  std::int32_t maxX = 0, maxY = 0;
  TPlacementRect normal;
  std::uint8_t windowState = 0;  // a TWindowState; kept raw as read
  bool operator==(const TWindowPlacementRecord&) const = default;
};

// The desktop area not covered by the task bar.
struct TWorkArea {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// How far the window manager's frame reaches beyond the client area on each
// side; all 0 without a window manager or before the frame is known.
struct TFrameMargins {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const TFrameMargins&) const = default;
};

// The screen a rectangle belongs to: the index of the screen that holds the
// largest part of it, or 0 (the primary screen, listed first) when it lies
// on none.
std::size_t ScreenHoldingMost(const TPlacementRect& rect, std::span<const TWorkArea> screens);

std::array<std::uint8_t, kPlacementValueSize> EncodePlacement(const TWindowPlacementRecord& record);

// Only a value of exactly 45 bytes whose length field reads 44 is a placement.
std::optional<TWindowPlacementRecord> DecodePlacement(std::span<const std::uint8_t> bytes);

// Work area shrunk by 15 pixels on every side, normal state, all else 0.
TWindowPlacementRecord DefaultPlacement(const TWorkArea& area);

// Pulls edges that lie outside the work area back inside it, moving only the
// edge that is out (the window gets smaller rather than shifted), and keeps
// the window at least minWidth x minHeight where a right or bottom edge moved.
TWindowPlacementRecord FitToWorkArea(TWindowPlacementRecord record, const TWorkArea& area, int minWidth,
                                     int minHeight);

// What a restore applies: the stored value fitted to the work area, or the
// default placement when the value is absent or unusable (then `isDefault`
// is set and the default is to be stored at once). A stored minimised state
// comes back normal.
//
// The record holds the client rectangle (what the window takes back exactly,
// so nothing creeps from run to run), while the 15-pixel default inset and
// the 5-pixel edge rules hold for the window with its frame: the rectangle is
// grown by `frame` for the rules and shrunk again afterwards, and the minimum
// sizes are the client's.
struct TPlacementChoice {
  TWindowPlacementRecord record;
  bool isDefault = false;
};
TPlacementChoice ChoosePlacement(std::optional<std::span<const std::uint8_t>> stored, const TWorkArea& area,
                                 int minWidth, int minHeight, const TFrameMargins& frame = {});

}  // namespace velmora
