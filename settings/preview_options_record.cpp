/*
 * Packs the preview window's export options into 20 little-endian bytes and reads them back,
 * rejecting only a wrong length or Size and repairing the other fields.
 */
#include "settings/preview_options_record.h"

#include <algorithm>

namespace velmora {

namespace {

void PutU32(std::uint8_t* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t GetU32(const std::uint8_t* at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return v;
}

}  // namespace

TPreviewOptions DefaultPreviewOptions() {
  TPreviewOptions o;
  o.FormatIndex = kPreviewFormatPng;
  o.Transparent = true;
  o.Quality = 75;
  // In 0x00BBGGRR order, 79 fills all three colour bytes: 0x004F4F4F.
  o.BGColor = 79u | (79u << 8) | (79u << 16);
  return o;
}

std::array<std::uint8_t, kPreviewOptionsSize> EncodePreviewOptions(const TPreviewOptions& o) {
  std::array<std::uint8_t, kPreviewOptionsSize> out{};
  PutU32(&out[0], o.Size);
  PutU32(&out[4], static_cast<std::uint32_t>(o.FormatIndex));
  // Bytes 9 to 11 stay zero from the zero-filled array.
  out[8] = o.Transparent ? 1 : 0;
  // The whole field is written but only byte 12 is read back, so 300 would return as 44.
  PutU32(&out[12], static_cast<std::uint32_t>(o.Quality));
  PutU32(&out[16], o.BGColor);
  return out;
}

std::optional<TPreviewOptions> DecodePreviewOptions(std::span<const std::uint8_t> b) {
  if (b.size() != kPreviewOptionsSize) return std::nullopt;
  TPreviewOptions o;
  o.Size = GetU32(&b[0]);
  if (o.Size != kPreviewOptionsSize) return std::nullopt;
  o.FormatIndex = static_cast<std::int32_t>(GetU32(&b[4]));
  if (o.FormatIndex != kPreviewFormatPng && o.FormatIndex != kPreviewFormatJpeg)
    o.FormatIndex = kPreviewFormatPng;
  o.Transparent = b[8] != 0;
  // The quality is a byte widened for storage; the track bar holds it to 1..100.
  o.Quality = std::clamp<std::int32_t>(b[12], 1, 100);
  // The mask keeps red, green and blue and drops the top byte.
  o.BGColor = GetU32(&b[16]) & 0x00FFFFFFu;
  return o;
}

}  // namespace velmora
