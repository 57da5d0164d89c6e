#pragma once
// The three media-player screens as data: size, background slot, and for
// every layer picture the value its copy is ANDed with at each redraw.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

enum class ScreenId : std::uint8_t { Portrait = 0, Landscape = 1, Search = 2 };
inline constexpr int kScreenCount = 3;

enum class TintKind : std::uint8_t {
  None,     // the copy is left as loaded
  Fixed,    // AND with a fixed AARRGGBB value
  Element,  // AND with alpha << 24 | the element's current colour as RRGGBB
};

struct LayerTint {
  TintKind kind = TintKind::None;
  std::uint32_t fixed = 0;  // Fixed: the value
  int element = -1;         // Element: the colour element index (0..20)
  std::uint8_t alpha = 0;   // Element: the alpha byte AA
};

struct ScreenSpec {
  ScreenId id;
  const char* name;  // "portrait", "landscape", "search"
  int width;
  int height;
  const char* prefix;  // layer i is the resource prefix + two upper-case hex digits
  int backgroundSlot;  // image index of the background picture (0 portrait, 1 landscape)
  const char* frame;   // the device frame drawn around the screen on the window
  std::span<const LayerTint> layers;
};

const ScreenSpec& GetScreenSpec(ScreenId id);

// The screen a name gives ("portrait", "landscape", "search"); nothing for
// any other name.
std::optional<ScreenId> FindScreen(std::string_view name);
// The name of the background picture slot of image index: the name of the
// first screen that shows it ("portrait" for 0, "landscape" for 1); empty
// for any other index.
std::string_view ImageSlotName(int imageIndex);
// The image index a slot name gives; -1 for any other name.
int FindImageSlot(std::string_view name);

// "port00" ... "port0D" and so on.
std::string LayerResourceName(const ScreenSpec& screen, int layer);

// The value a layer's copy is ANDed with, element colours read now. Only
// meaningful when tint.kind is not None.
std::uint32_t TintValue(const LayerTint& tint);

}  // namespace velmora
