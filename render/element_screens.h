#pragma once
// Which screens a colour element shows on, read from the layer tables of
// screen_catalogue.h, so whatever names the screens of an element cannot
// drift from what the screens draw.
#include <string>
#include <vector>

#include "render/screen_catalogue.h"

namespace velmora {

// The screens with a layer tinted by element `element` (0..20), in the order
// portrait, landscape, search; empty for an element no layer uses and for
// any other index.
std::vector<ScreenId> ScreensOfElement(int element);

// The same as words: "portrait screen", "portrait and search screens",
// "portrait, landscape and search screens", or "not shown in the previews".
std::string ElementScreensText(int element);

}  // namespace velmora
