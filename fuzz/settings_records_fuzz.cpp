// The stored setting values: the 45-byte window placement and the 20-byte
// preview options. The first byte picks the record, the rest is the value.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "fuzz/fuzz_check.h"
#include "settings/placement_record.h"
#include "settings/preview_options_record.h"

using namespace velmora;

namespace {

std::int32_t I32(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return static_cast<std::int32_t>(v);
}

void Placement(std::span<const std::uint8_t> value, std::span<const std::uint8_t> extra) {
  const auto record = DecodePlacement(value);
  FUZZ_CHECK(record.has_value() == (value.size() == kPlacementValueSize && value[0] == 44 && value[1] == 0 &&
                                    value[2] == 0 && value[3] == 0));
  if (record) {
    const auto bytes = EncodePlacement(*record);
    FUZZ_CHECK(std::memcmp(bytes.data(), value.data(), bytes.size()) == 0);
  }
  // Whatever work area and minimum size the screen reports.
  TWorkArea area{0, 0, 1920, 1080};
  int minWidth = 780, minHeight = 560;
  if (extra.size() >= 24) {
    area = {I32(&extra[0]), I32(&extra[4]), I32(&extra[8]), I32(&extra[12])};
    minWidth = I32(&extra[16]);
    minHeight = I32(&extra[20]);
  }
  std::optional<std::span<const std::uint8_t>> stored;
  if (!value.empty()) stored = value;
  const TPlacementChoice choice = ChoosePlacement(stored, area, minWidth, minHeight);
  if (!record) FUZZ_CHECK(choice.isDefault);
  FUZZ_CHECK(choice.record.length == kPlacementLength);
  FUZZ_CHECK(choice.record.windowState != static_cast<std::uint8_t>(TWindowState::wsMinimized));
  FUZZ_CHECK(DecodePlacement(EncodePlacement(choice.record)) == choice.record);
}

void PreviewOptions(std::span<const std::uint8_t> value) {
  const auto options = DecodePreviewOptions(value);
  FUZZ_CHECK(options.has_value() == (value.size() == kPreviewOptionsSize && value[0] == 20 && value[1] == 0 &&
                                     value[2] == 0 && value[3] == 0));
  if (!options) return;
  FUZZ_CHECK(options->FormatIndex == kPreviewFormatPng || options->FormatIndex == kPreviewFormatJpeg);
  FUZZ_CHECK(options->Quality >= 1 && options->Quality <= 100);
  FUZZ_CHECK((options->BGColor >> 24) == 0);
  // Made fit once, the options store and read back unchanged.
  FUZZ_CHECK(DecodePreviewOptions(EncodePreviewOptions(*options)) == options);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  if (data[0] & 1) {
    // The value alone, of any size; or 45 bytes then a work area and minimum size.
    const std::size_t n = (data[0] & 2) ? rest.size() : std::min(rest.size(), kPlacementValueSize);
    Placement(rest.first(n), rest.subspan(n));
  } else {
    PreviewOptions(rest);
  }
  return 0;
}
