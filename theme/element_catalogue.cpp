#include "theme/element_catalogue.h"

namespace velmora {

const std::array<std::string_view, 23> MediaElementNames = {
    "Media_portrait_background_image",
    "Media_landscape_background_image",
    "Media_background",
    "Media_background_search",
    "Media_icon",
    "Media_text",
    "Media_text_background",
    "Media_highlight_icon",
    "Media_highlight_text",
    "Media_highlight_text_background",
    "Media_multiletter_search",
    "Media_history_bar",
    "Media_line",
    "Media_particle",
    "Media_walkman_icon",
    "Media_walkman_highlight",
    "Media_walkman_particle",
    "Media_progressbar_background",
    "Media_progressbar",
    "Media_progressbar_buffer",
    "Media_wheel_icon",
    "Media_walkman_state_icon",
    "Media_walkman_mode_icon",
};

namespace {

constexpr std::array<std::string_view, kColorElementCount> kDefaultColorTexts = {
    "000000", "888888", "FFFFFF", "FFFFFF", "888888", "FFFFFF", "FFFFFF",
    "000000", "FFFFFF", "000000", "FFFFFF", "000000", "FFFFFF", "FF4040",
    "8080FF", "400000", "FF0000", "800000", "AAAAAA", "FFFFFF", "FFFFFF",
};

struct ElementState {
  std::array<TColor, kColorElementCount> colors{};
  std::array<std::string, kImageElementCount> imageFiles;
};

ElementState& State() {
  static ElementState state;
  return state;
}

bool ValidColor(int index) { return index >= 0 && index < kColorElementCount; }
bool ValidImage(int index) { return index >= 0 && index < kImageElementCount; }

}  // namespace

TColor DefaultElementColor(int index) {
  return ValidColor(index) ? ColorTextToColor(kDefaultColorTexts[static_cast<std::size_t>(index)]) : 0;
}

void ResetElementState() {
  ElementState& s = State();
  for (int i = 0; i < kColorElementCount; ++i) s.colors[static_cast<std::size_t>(i)] = DefaultElementColor(i);
  for (std::string& name : s.imageFiles) name.clear();
}

TColor GetElementColor(int index) {
  return ValidColor(index) ? State().colors[static_cast<std::size_t>(index)] : kNoElementColor;
}

void SetElementColor(int index, TColor color) {
  if (ValidColor(index)) State().colors[static_cast<std::size_t>(index)] = color;
}

int ElementIndex(std::string_view name) {
  name = TrimText(name);
  for (int i = 0; i < kColorElementCount; ++i)
    if (SameText(name, MediaElementNames[static_cast<std::size_t>(i + 2)])) return i;
  return -1;
}

std::string ElementName(int index) {
  return ValidColor(index) ? std::string(MediaElementNames[static_cast<std::size_t>(index + 2)]) : std::string();
}

int ImageIndex(std::string_view name) {
  name = TrimText(name);
  for (int i = 0; i < kImageElementCount; ++i)
    if (SameText(name, MediaElementNames[static_cast<std::size_t>(i)])) return i;
  return -1;
}

std::string ImageElementName(int index) {
  return ValidImage(index) ? std::string(MediaElementNames[static_cast<std::size_t>(index)]) : std::string();
}

std::string GetImageFileName(int index) {
  return ValidImage(index) ? State().imageFiles[static_cast<std::size_t>(index)] : std::string();
}

void SetImageFileName(int index, const std::string& name) {
  if (ValidImage(index)) State().imageFiles[static_cast<std::size_t>(index)] = name;
}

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
  unsigned bad = 0;
  for (char c : text) {
    const unsigned digit = kHexDigits[static_cast<unsigned char>(c)];
    bad |= digit;
    value = value * 16 + (digit & 15u);
  }
  return bad & 16u ? 0 : value;
}

TColor ColorTextToColor(std::string_view text) {
  if (text.size() == 8) text.remove_prefix(2);  // "0x", not looked at
  else if (text.size() != 6) return 0;
  const std::uint32_t n = HexTextToInt(text);
  const std::uint32_t red = n / 65536, green = (n / 256) % 256, blue = n % 256;
  return red + 256 * green + 65536 * blue;
}

std::string ColorToColorText(TColor color) {
  static const char kHex[] = "0123456789ABCDEF";
  const unsigned bytes[3] = {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
  std::string text;
  for (unsigned b : bytes) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text;
}

}  // namespace velmora
