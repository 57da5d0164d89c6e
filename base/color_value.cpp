/*
 * Converts colours between TColor, which keeps red in its lowest byte, and hexadecimal text
 * written red first, so both directions reverse the byte order. ParseColorText trims and checks
 * the lenient forms, then hands exactly six digits to ColorTextToColor, which passes them to
 * HexTextToInt. The kHexDigits table serves both for checking digits and for their values.
 */
#include "base/color_value.h"

#include <array>

namespace velmora {

namespace {
// The value of each hexadecimal digit; 16 marks every other byte.
constexpr std::array<std::uint8_t, 256> kHexDigits = [] {
  std::array<std::uint8_t, 256> t{};
  t.fill(16);
  for (int c = '0'; c <= '9'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0');
  for (int c = 'A'; c <= 'F'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'A' + 10);
  for (int c = 'a'; c <= 'f'; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'a' + 10);
  return t;
}();
}  // namespace

std::uint32_t HexTextToInt(std::string_view text) {
  // Looked up rather than branched on: colour digits are as good as random.
  std::uint32_t value = 0;
  // Every valid digit is at most 15, so only an invalid byte sets bit 4 of this OR. An empty text
  // gives 0, and more than eight digits wrap modulo 2^32.
  unsigned bad = 0;
  for (char c : text) {
    const unsigned digit = kHexDigits[static_cast<unsigned char>(c)];
    bad |= digit;
    value = value * 16 + (digit & 15u);
  }
  return bad & 16u ? 0 : value;
}

TColor ColorTextToColor(std::string_view text) {
  if (text.size() == 8)
    text.remove_prefix(2);  // "0x", not looked at
  else if (text.size() != 6)
    return 0;
  const std::uint32_t n = HexTextToInt(text);
  // For "FF8800", n is 0xFF8800: red 255, green 136, blue 0, stored as 255 + 256 * 136 = 35071.
  const std::uint32_t red = n / 65536, green = (n / 256) % 256, blue = n % 256;
  return red + 256 * green + 65536 * blue;
}

std::string ColorToColorText(TColor color) {
  static const char kHex[] = "0123456789ABCDEF";
  // The bytes are taken lowest first, so 35071 gives FF, 88, 00 and the text "FF8800".
  const unsigned bytes[3] = {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
  std::string text;
  for (unsigned b : bytes) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text;
}

std::optional<TColor> ParseColorText(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool shortForm = false;
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
    shortForm = text.size() == 3;
  } else if (text.size() == 8 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
  }
  // Checked here because HexTextToInt's 0 for a bad digit would otherwise read as black.
  for (char c : text)
    if (kHexDigits[static_cast<unsigned char>(c)] > 15) return std::nullopt;
  if (shortForm) {
    // "#f80" is "#ff8800": each digit doubled.
    const std::string doubled{text[0], text[0], text[1], text[1], text[2], text[2]};
    return ColorTextToColor(doubled);
  }
  if (text.size() != 6) return std::nullopt;
  return ColorTextToColor(text);
}

}  // namespace velmora
