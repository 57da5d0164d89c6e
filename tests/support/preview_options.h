#pragma once
// Preview options in one line, for tests of the options record, the preview
// composition and the preview window.
#include <cstdint>

#include "settings/preview_options_record.h"

namespace velmora {

inline TPreviewOptions PreviewOptions(std::int32_t format, bool transparent, std::int32_t quality = 75,
                                      std::uint32_t bg = 0x4F4F4F) {
  TPreviewOptions o;
  o.FormatIndex = format;
  o.Transparent = transparent;
  o.Quality = quality;
  o.BGColor = bg;
  return o;
}

}  // namespace velmora
