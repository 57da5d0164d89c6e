#include "render/screen_catalogue.h"

#include <array>
#include <stdexcept>

#include "picture/bitmap32.h"
#include "theme/element_catalogue.h"

namespace velmora {

namespace {

constexpr LayerTint None() { return {}; }
constexpr LayerTint Fixed(std::uint32_t value) { return {TintKind::Fixed, value, -1, 0}; }
constexpr LayerTint Element(ColorElement element, std::uint8_t alpha) {
  return {TintKind::Element, 0, IndexOf(element), alpha};
}

using E = ColorElement;

constexpr std::array<LayerTint, 14> kPortraitLayers = {
    Element(E::Background, 0xFE),               // port00 whole screen
    Fixed(0xA0FFFFFF),                          // port01 music-note icon
    None(),                                     // port02 shading line
    Element(E::HistoryBar, 0x65),               // port03 history bar
    Element(E::HighlightTextBackground, 0x7F),  // port04 media line shadow
    Element(E::Line, 0xFE),                     // port05 media line
    Fixed(0xA0FFFFFF),                          // port06 gallery icons
    None(),                                     // port07 selected gallery icon
    Element(E::TextBackground, 0xFE),           // port08 glow behind the list
    Element(E::Text, 0xCB),                     // port09 list texts
    Element(E::HighlightTextBackground, 0xFE),  // port0A glow behind the selection
    Element(E::HighlightText, 0xFE),            // port0B selected texts
    Fixed(0x80000000),                          // port0C soft-key shadows
    None(),                                     // port0D soft-key labels
};

constexpr std::array<LayerTint, 12> kLandscapeLayers = {
    Element(E::Background, 0xFE),             // land00 whole screen
    Element(E::Progressbar, 0xFE),            // land01 played part
    Element(E::ProgressbarBuffer, 0xFE),      // land02 buffered part
    Element(E::ProgressbarBackground, 0xFE),  // land03 remaining part
    Element(E::WalkmanModeIcon, 0xEF),        // land04 play-mode indicators
    Element(E::Text, 0xFE),                   // land05 texts
    Element(E::Text, 0xFE),                   // land06 line icons
    Fixed(0xFEFFFFFF),                        // land07 album art, play state
    Element(E::Background, 0xFE),             // land08 wheel face
    Element(E::WheelIcon, 0xFE),              // land09 wheel symbols
    Fixed(0x7F000000),                        // land0A soft-key shadows
    Fixed(0xFEFFFFFF),                        // land0B soft-key labels
};

constexpr std::array<LayerTint, 10> kSearchLayers = {
    Element(E::Background, 0xFE),        // srch00 whole screen
    Element(E::Background, 0xCB),        // srch01 list area
    Element(E::Text, 0xFE),              // srch02 unselected rows
    Element(E::BackgroundSearch, 0xFE),  // srch03 search box bar
    Element(E::WalkmanHighlight, 0xFE),  // srch04 selected row
    Element(E::TextBackground, 0xFE),    // srch05 search text shadow
    Element(E::Text, 0xFE),              // srch06 search text
    None(),                              // srch07 status icons, magnifier
    Fixed(0x80000000),                   // srch08 soft-key shadows
    None(),                              // srch09 soft-key labels
};

const std::array<ScreenSpec, kScreenCount> kScreens = {{
    {ScreenId::Portrait, "portrait", 240, 320, "port", 0, "scrshd01", kPortraitLayers},
    {ScreenId::Landscape, "landscape", 320, 240, "land", 1, "scrshd02", kLandscapeLayers},
    {ScreenId::Search, "search", 240, 320, "srch", 0, "scrshd01", kSearchLayers},
}};

}  // namespace

const ScreenSpec& GetScreenSpec(ScreenId id) {
  const auto i = static_cast<std::size_t>(id);
  if (i >= kScreens.size()) throw std::out_of_range("No such screen");
  return kScreens[i];
}

std::optional<ScreenId> FindScreen(std::string_view name) {
  for (const ScreenSpec& screen : kScreens)
    if (name == screen.name) return screen.id;
  return std::nullopt;
}

std::string_view ImageSlotName(int imageIndex) {
  for (const ScreenSpec& screen : kScreens)
    if (screen.backgroundSlot == imageIndex) return screen.name;
  return {};
}

int FindImageSlot(std::string_view name) {
  const std::optional<ScreenId> screen = FindScreen(name);
  if (!screen || ImageSlotName(GetScreenSpec(*screen).backgroundSlot) != name) return -1;
  return GetScreenSpec(*screen).backgroundSlot;
}

std::string LayerResourceName(const ScreenSpec& screen, int layer) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name = screen.prefix;
  name += kHex[(layer >> 4) & 0xF];
  name += kHex[layer & 0xF];
  return name;
}

std::uint32_t TintValue(const LayerTint& tint) {
  switch (tint.kind) {
    case TintKind::Fixed:
      return tint.fixed;
    case TintKind::Element:
      return (ColorToPixel(GetElementColor(tint.element)) & 0x00FFFFFFu) |
             (static_cast<std::uint32_t>(tint.alpha) << 24);
    case TintKind::None:
      break;
  }
  return 0xFFFFFFFFu;
}

}  // namespace velmora
