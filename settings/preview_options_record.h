#pragma once
// The stored export options of the preview window: 20 little-endian bytes.
//   0  u32  Size (always 20)      4  i32  FormatIndex (0 PNG, 1 JPEG)
//   8  u8   Transparent           9  3 bytes zero
//   12 i32  Quality (low byte)    16 u32  BGColor (0x00BBGGRR)
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace velmora {

inline constexpr std::size_t kPreviewOptionsSize = 20;
inline constexpr std::int32_t kPreviewFormatPng = 0;
inline constexpr std::int32_t kPreviewFormatJpeg = 1;

// Value-initialised it is the zeroed record with only Size set; the options
// the preview window starts with come from DefaultPreviewOptions().
struct TPreviewOptions {
  std::uint32_t Size = kPreviewOptionsSize;
  std::int32_t FormatIndex = 0;
  bool Transparent = false;  // the PNG transparency choice
  std::int32_t Quality = 0;  // JPEG quality
  std::uint32_t BGColor = 0;
  bool operator==(const TPreviewOptions&) const = default;
};

// PNG, transparent, quality 75, background RGB(79,79,79).
TPreviewOptions DefaultPreviewOptions();

std::array<std::uint8_t, kPreviewOptionsSize> EncodePreviewOptions(const TPreviewOptions& options);

// A value of exactly 20 bytes whose Size reads 20, made fit to apply: a format
// other than PNG or JPEG becomes PNG, the quality is the low byte of its field
// held to 1..100, the colour loses any top byte. Anything else: nothing, and
// the caller applies (and stores) the defaults.
std::optional<TPreviewOptions> DecodePreviewOptions(std::span<const std::uint8_t> bytes);

}  // namespace velmora
