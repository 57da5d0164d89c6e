#pragma once
// Where a loading theme hands its background pictures, and where a new
// document takes them away: the editor shows them on its Portrait and
// Landscape pages, the CLI keeps them for rendering, tests record them.
#include <string>

#include "picture/bitmap32.h"

namespace velmora {

class BackgroundSink {
 public:
  virtual ~BackgroundSink() = default;
  // index 0 portrait, 1 landscape. image is owned by the caller (copy it).
  // A picture that failed its check arrives empty, with empty info.
  virtual void SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) = 0;
  // The picture of index is gone (a new theme, or before a load).
  virtual void ClearBackgroundImage(int /*index*/) {}
};

}  // namespace velmora
