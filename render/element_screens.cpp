/*
 * Finds which of the portrait, landscape and search screens have a layer tinted by a given
 * element, in that order, and turns that list into English words for display.
 */
#include "render/element_screens.h"

namespace velmora {

std::vector<ScreenId> ScreensOfElement(int element) {
  std::vector<ScreenId> screens;
  for (const ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search}) {
    for (const LayerTint& tint : GetScreenSpec(id).layers) {
      if (tint.kind == TintKind::Element && tint.element == element) {
        screens.push_back(id);
        // One entry per screen, even when several of its layers use the element.
        break;
      }
    }
  }
  return screens;
}

std::string ElementScreensText(int element) {
  const std::vector<ScreenId> screens = ScreensOfElement(element);
  if (screens.empty()) return "not shown in the previews";
  std::string text;
  for (std::size_t i = 0; i < screens.size(); ++i) {
    // Two screens give "portrait and search"; three give "portrait, landscape and search".
    if (i > 0) text += i + 1 == screens.size() ? " and " : ", ";
    text += GetScreenSpec(screens[i]).name;
  }
  return text + (screens.size() == 1 ? " screen" : " screens");
}

}  // namespace velmora
