#include "settings/placement_record.h"

#include <algorithm>

namespace velmora {

namespace {

void PutU32(std::uint8_t* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void PutI32(std::uint8_t* at, std::int32_t v) { PutU32(at, static_cast<std::uint32_t>(v)); }

std::uint32_t GetU32(const std::uint8_t* at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return v;
}
std::int32_t GetI32(const std::uint8_t* at) { return static_cast<std::int32_t>(GetU32(at)); }

std::int32_t Clamp32(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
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
  if (left < wl) left = wl + 5;
  if (top < wt) top = wt + 5;
  if (bottom > wt + wh) {
    bottom = wt + wh - 5;
    if (bottom - top < minHeight) top = bottom - minHeight;
  }
  if (right > wl + ww) {
    right = wl + ww - 5;
    if (right - left < minWidth) left = right - minWidth;
  }
  r.normal = {Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom)};
  return r;
}

TPlacementChoice ChoosePlacement(std::optional<std::span<const std::uint8_t>> stored,
                                 const TWorkArea& area, int minWidth, int minHeight) {
  std::optional<TWindowPlacementRecord> record;
  if (stored) record = DecodePlacement(*stored);
  if (!record) return {DefaultPlacement(area), true};

  TWindowPlacementRecord fitted = FitToWorkArea(*record, area, minWidth, minHeight);
  // A rectangle inside out (as stored, or because the window lay wholly left
  // of or above the work area) cannot be a real window; placing it would put
  // the window where the user cannot reach it.
  if (fitted.normal.right < fitted.normal.left || fitted.normal.bottom < fitted.normal.top)
    return {DefaultPlacement(area), true};
  if (fitted.windowState != static_cast<std::uint8_t>(TWindowState::wsMaximized))
    fitted.windowState = static_cast<std::uint8_t>(TWindowState::wsNormal);
  return {fitted, false};
}

}  // namespace velmora
