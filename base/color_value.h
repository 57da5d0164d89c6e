#pragma once
// A colour value and its text forms: six hexadecimal digits, red first.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

using TColor = std::uint32_t;  // red in the lowest byte, then green, then blue

// The value of a text of hexadecimal digits; 0 when any character is not one.
std::uint32_t HexTextToInt(std::string_view text);
// "RRGGBB", or "0x" and six digits, to a colour value; 0 for any other length.
TColor ColorTextToColor(std::string_view text);
// The six upper-case digits of a colour value, red first.
std::string ColorToColorText(TColor color);
// A colour as people write and copy it: "ff8800", "#FF8800", "0xff8800" or
// "#f80", white space around allowed. Nothing for any other text.
std::optional<TColor> ParseColorText(std::string_view text);

}  // namespace velmora
