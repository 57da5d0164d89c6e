/*
 * Keeps the media element names and one process-wide record of the colour and image elements'
 * current values. The name table is shared by both index spaces: image index i reads name i,
 * colour index i reads name i + 2. Every getter and setter checks its index first: setters then
 * ignore a bad index, and getters return a fallback (0 or kNoElementColor for colours, an empty
 * string for names and files). Call ResetElementState before reading colours, since the stored
 * colours start as zeros, not as the defaults.
 */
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

// In colour index order, six hex digits each, converted anew on every DefaultElementColor call.
constexpr std::array<std::string_view, kColorElementCount> kDefaultColorTexts = {
    "000000", "888888", "FFFFFF", "FFFFFF", "888888", "FFFFFF", "FFFFFF",
    "000000", "FFFFFF", "000000", "FFFFFF", "000000", "FFFFFF", "FF4040",
    "8080FF", "400000", "FF0000", "800000", "AAAAAA", "FFFFFF", "FFFFFF",
};

struct ElementState {
  std::array<TColor, kColorElementCount> colors{};
  std::array<std::string, kImageElementCount> imageFiles;
};

// Built on first use with all colours zero and no image files; ResetElementState fills in the
// defaults.
ElementState& State() {
  static ElementState state;
  return state;
}

bool ValidColor(int index) { return index >= 0 && index < kColorElementCount; }
bool ValidImage(int index) { return index >= 0 && index < kImageElementCount; }

}  // namespace

// An index out of range gives 0, whereas GetElementColor gives kNoElementColor.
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

// The name is trimmed and compared with ASCII case ignored. For example, " media_text " matches
// table entry 5, so the result is colour index 3.
int ElementIndex(std::string_view name) {
  name = TrimText(name);
  for (int i = 0; i < kColorElementCount; ++i)
    if (SameText(name, MediaElementNames[static_cast<std::size_t>(i + 2)])) return i;
  return -1;
}

std::string ElementName(int index) {
  return ValidColor(index) ? std::string(MediaElementNames[static_cast<std::size_t>(index + 2)])
                           : std::string();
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

// An index out of range is ignored, leaving the state unchanged.
void SetImageFileName(int index, const std::string& name) {
  if (ValidImage(index)) State().imageFiles[static_cast<std::size_t>(index)] = name;
}

}  // namespace velmora
