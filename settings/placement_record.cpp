/*
 * Converts the stored window placement between its 45-byte little-endian form and
 * TWindowPlacementRecord, and chooses where a restored window goes. ChoosePlacement decodes the
 * bytes, grows the client rectangle by the frame, pulls it inside the work area with
 * FitToWorkArea, shrinks it back, and falls back to DefaultPlacement when nothing usable is left.
 * Coordinate sums are done in 64 bits and clamped back to int32.
 */
#include "settings/placement_record.h"

#include <algorithm>

namespace velmora {

namespace {

void PutU32(std::uint8_t* at, std::uint32_t v) {
  // Lowest byte first: 0x11223344 is written 44 33 22 11.
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
// Negative values go through the unsigned bit pattern, so -1 is FF FF FF FF and GetI32 reads it
// back as -1.
void PutI32(std::uint8_t* at, std::int32_t v) { PutU32(at, static_cast<std::uint32_t>(v)); }

std::uint32_t GetU32(const std::uint8_t* at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return v;
}
std::int32_t GetI32(const std::uint8_t* at) { return static_cast<std::int32_t>(GetU32(at)); }

std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

std::array<std::uint8_t, kPlacementValueSize> EncodePlacement(const TWindowPlacementRecord& r) {
  std::array<std::uint8_t, kPlacementValueSize> out{};
  PutU32(&out[0], r.length);
  PutU32(&out[4], r.flags);
  PutU32(&out[8], r.showCmd);
  PutI32(&out[12], r.minX);
  PutI32(&out[16], r.minY);
  PutI32(&out[20], r.maxX);
  PutI32(&out[24], r.maxY);
  PutI32(&out[28], r.normal.left);
  PutI32(&out[32], r.normal.top);
  PutI32(&out[36], r.normal.right);
  PutI32(&out[40], r.normal.bottom);
  out[44] = r.windowState;
  return out;
}

std::optional<TWindowPlacementRecord> DecodePlacement(std::span<const std::uint8_t> b) {
  // Only size and length are checked; the other fields, the state byte too, are taken as stored.
  if (b.size() != kPlacementValueSize) return std::nullopt;
  TWindowPlacementRecord r;
  r.length = GetU32(&b[0]);
  if (r.length != kPlacementLength) return std::nullopt;
  r.flags = GetU32(&b[4]);
  r.showCmd = GetU32(&b[8]);
  r.minX = GetI32(&b[12]);
  r.minY = GetI32(&b[16]);
  r.maxX = GetI32(&b[20]);
  r.maxY = GetI32(&b[24]);
  r.normal.left = GetI32(&b[28]);
  r.normal.top = GetI32(&b[32]);
  r.normal.right = GetI32(&b[36]);
  r.normal.bottom = GetI32(&b[40]);
  r.windowState = b[44];
  return r;
}

TWindowPlacementRecord DefaultPlacement(const TWorkArea& a) {
  TWindowPlacementRecord r;
  // Area (0, 0, 1024, 768) gives (15, 15, 1009, 753).
  r.normal.left = Clamp32(std::int64_t{a.left} + 15);
  r.normal.top = Clamp32(std::int64_t{a.top} + 15);
  r.normal.right = Clamp32(std::int64_t{a.left} + a.width - 15);
  r.normal.bottom = Clamp32(std::int64_t{a.top} + a.height - 15);
  return r;
}

TWindowPlacementRecord FitToWorkArea(TWindowPlacementRecord r, const TWorkArea& a, int minWidth,
                                     int minHeight) {
  // 64-bit throughout: the stored numbers are whatever the value held.
  std::int64_t left = r.normal.left, top = r.normal.top;
  std::int64_t right = r.normal.right, bottom = r.normal.bottom;
  const std::int64_t wl = a.left, wt = a.top, ww = a.width, wh = a.height;
  // An edge that is out moves 5 pixels inside, not onto the border; a moved left or top edge gets
  // no minimum-size check.
  if (left < wl) left = wl + 5;
  if (top < wt) top = wt + 5;
  if (bottom > wt + wh) {
    bottom = wt + wh - 5;
    // Top moves up to keep the minimum height and is not checked again: top 580, bottom 700, area
    // 0 to 600 and minimum 100 give bottom 595, top 495.
    if (bottom - top < minHeight) top = bottom - minHeight;
  }
  if (right > wl + ww) {
    right = wl + ww - 5;
    if (right - left < minWidth) left = right - minWidth;
  }
  r.normal = {Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom)};
  return r;
}

std::size_t ScreenHoldingMost(const TPlacementRect& r, std::span<const TWorkArea> screens) {
  std::size_t best = 0;
  std::int64_t bestArea = 0;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const TWorkArea& s = screens[i];
    const std::int64_t w = std::min<std::int64_t>(r.right, std::int64_t{s.left} + s.width) -
                           std::max<std::int64_t>(r.left, s.left);
    const std::int64_t h = std::min<std::int64_t>(r.bottom, std::int64_t{s.top} + s.height) -
                           std::max<std::int64_t>(r.top, s.top);
    // Strictly greater keeps the earlier screen on a tie; a rectangle that overlaps none leaves
    // index 0.
    if (w > 0 && h > 0 && w * h > bestArea) {
      bestArea = w * h;
      best = i;
    }
  }
  return best;
}

namespace {

// sign 1 grows by the margins and -1 shrinks: margins of 8 left and 30 top move a left, top of
// 100, 100 to 92, 70.
TPlacementRect Grow(const TPlacementRect& r, const TFrameMargins& m, int sign) {
  return {Clamp32(std::int64_t{r.left} - sign * std::int64_t{m.left}),
          Clamp32(std::int64_t{r.top} - sign * std::int64_t{m.top}),
          Clamp32(std::int64_t{r.right} + sign * std::int64_t{m.right}),
          Clamp32(std::int64_t{r.bottom} + sign * std::int64_t{m.bottom})};
}

}  // namespace

TPlacementChoice ChoosePlacement(std::optional<std::span<const std::uint8_t>> stored, const TWorkArea& area,
                                 int minWidth, int minHeight, const TFrameMargins& frame) {
  std::optional<TWindowPlacementRecord> record;
  if (stored) record = DecodePlacement(*stored);
  TWindowPlacementRecord fallback = DefaultPlacement(area);
  // The default inset is meant for the framed window, so the client rectangle is the default
  // shrunk by the frame.
  fallback.normal = Grow(fallback.normal, frame, -1);
  if (!record) return {fallback, true};

  TWindowPlacementRecord framed = *record;
  framed.normal = Grow(record->normal, frame, 1);
  const std::int64_t frameWidth = std::int64_t{frame.left} + frame.right;
  const std::int64_t frameHeight = std::int64_t{frame.top} + frame.bottom;
  // The minimum sizes grow by the frame too, held to 0..INT32_MAX so they fit an int.
  TWindowPlacementRecord fitted = FitToWorkArea(
      framed, area, static_cast<int>(std::clamp<std::int64_t>(minWidth + frameWidth, 0, INT32_MAX)),
      static_cast<int>(std::clamp<std::int64_t>(minHeight + frameHeight, 0, INT32_MAX)));
  fitted.normal = Grow(fitted.normal, frame, -1);
  // A rectangle inside out (as stored, or because the window lay wholly left
  // of or above the work area) cannot be a real window; placing it would put
  // the window where the user cannot reach it.
  if (fitted.normal.right < fitted.normal.left || fitted.normal.bottom < fitted.normal.top)
    return {fallback, true};
  // Minimised and any unknown state byte become normal; showCmd stays as stored.
  if (fitted.windowState != static_cast<std::uint8_t>(TWindowState::wsMaximized))
    fitted.windowState = static_cast<std::uint8_t>(TWindowState::wsNormal);
  return {fitted, false};
}

}  // namespace velmora
