#pragma once
// The 23 media-player elements the editor changes (21 colours, 2 background
// pictures), their defaults, and the process-wide state that holds their
// current values. Everything runs on the UI thread, so the state has no lock.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/color_value.h"
#include "base/text_util.h"

namespace velmora {

inline constexpr int kColorElementCount = 21;
inline constexpr int kImageElementCount = 2;
inline constexpr TColor kNoElementColor = 0x44000000;

// The 21 colour elements by name; each stands for its element index (the
// catalogue's order), so tables and rules name an element instead of a number.
enum class ColorElement : int {
  Background,
  BackgroundSearch,
  Icon,
  Text,
  TextBackground,
  HighlightIcon,
  HighlightText,
  HighlightTextBackground,
  MultiletterSearch,
  HistoryBar,
  Line,
  Particle,
  WalkmanIcon,
  WalkmanHighlight,
  WalkmanParticle,
  ProgressbarBackground,
  Progressbar,
  ProgressbarBuffer,
  WheelIcon,
  WalkmanStateIcon,
  WalkmanModeIcon,
};
constexpr int IndexOf(ColorElement element) { return static_cast<int>(element); }
static_assert(IndexOf(ColorElement::WalkmanModeIcon) == kColorElementCount - 1);

// Positions 0-1 are the image elements, 2-22 the colour elements (index + 2).
extern const std::array<std::string_view, 23> MediaElementNames;

// Every media element name starts so: a cheap test before a catalogue look-up
// for the thousands of other names a description can hold.
constexpr bool IsMediaName(std::string_view name) {
  return name.size() >= 6 && SameText(name.substr(0, 6), "Media_");
}

void ResetElementState();
TColor GetElementColor(int index);
void SetElementColor(int index, TColor color);
int ElementIndex(std::string_view name);
std::string ElementName(int index);
int ImageIndex(std::string_view name);
std::string ImageElementName(int index);
std::string GetImageFileName(int index);
void SetImageFileName(int index, const std::string& name);
TColor DefaultElementColor(int index);
inline TColor GetElementColor(ColorElement element) { return GetElementColor(IndexOf(element)); }
inline void SetElementColor(ColorElement element, TColor color) { SetElementColor(IndexOf(element), color); }

}  // namespace velmora
