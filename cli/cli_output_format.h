#pragma once
// What render and preview write: the picture format the output's name asks
// for, the JPEG quality, and colours as the editor's paste takes them.
#include <cstdint>
#include <optional>
#include <string>

#include "base/color_value.h"

namespace velmora::cli {

// The format (kPreviewFormatPng or kPreviewFormatJpeg) a file name asks for by
// its extension (.png, .jpg, .jpeg, letter case ignored); nothing for any
// other name.
std::optional<std::int32_t> FormatOfName(const std::string& path);

// "png" or "jpeg".
const char* FormatName(std::int32_t format);

// A JPEG quality, a whole number from 1 to 100; a usage error otherwise.
int ParseQuality(const std::string& text);

// A colour as a paste into a colour edit takes it ("ff8800", "#FF8800",
// "0xff8800", "#f80", blanks around); otherwise a usage error that names
// what the colour is for ("--background", "Media_text").
TColor ParseColorArgument(const std::string& text, const std::string& what);

}  // namespace velmora::cli
