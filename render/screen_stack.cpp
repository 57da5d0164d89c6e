#include "render/screen_stack.h"

#include <algorithm>
#include <stdexcept>

#include "render/png_codec.h"
#include "resources/resources.h"
#include "theme/element_catalogue.h"
#include "theme/stream.h"

namespace velmora {

namespace {

Bitmap32 LoadLayerPicture(const std::string& name, int width, int height) {
  Bitmap32 bitmap = LoadResourcePicture(name);
  if (bitmap.Width() != width || bitmap.Height() != height)
    throw std::runtime_error("Layer picture " + name + " is " + std::to_string(bitmap.Width()) + "x" +
                             std::to_string(bitmap.Height()) + ", not " + std::to_string(width) + "x" +
                             std::to_string(height));
  return bitmap;
}

// layer := source AND value in one pass. Writing straight into the layer's
// pixels when the size already matches keeps the redraw to a single sweep
// over memory and free of allocation.
void CopyAnd(const Bitmap32& source, Bitmap32& layer, std::uint32_t value) {
  if (layer.Width() != source.Width() || layer.Height() != source.Height()) {
    layer.Assign(source);
    layer.And(value);
    return;
  }
  layer.SetDrawMode(source.GetDrawMode());
  const std::uint32_t* s = source.Bits();
  std::uint32_t* d = layer.Bits();
  const std::size_t n = source.PixelCount();
  for (std::size_t i = 0; i < n; ++i) d[i] = s[i] & value;
}

TScreenStack::Bounds VisibleBoundsOf(const Bitmap32& b) {
  int left = b.Width(), top = b.Height(), right = -1, bottom = -1;
  for (int y = 0; y < b.Height(); ++y) {
    const std::uint32_t* row = b.ScanLine(y);
    for (int x = 0; x < b.Width(); ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

Bitmap32 CutOut(const Bitmap32& b, const TScreenStack::Bounds& r) {
  Bitmap32 part(r.width, r.height);
  for (int y = 0; y < r.height; ++y) {
    const std::uint32_t* s = b.ScanLine(r.top + y) + r.left;
    std::copy(s, s + r.width, part.ScanLine(y));
  }
  part.SetDrawMode(b.GetDrawMode());
  return part;
}

}  // namespace

Bitmap32 LoadResourcePicture(const std::string& name) {
  Bitmap32 bitmap;
  try {
    const auto bytes = ResourceBytes(name);
    TMemoryStream stream(bytes.data(), bytes.size());
    bool hasTransparency = false;
    LoadPNGFromStream(bitmap, stream, hasTransparency);
  } catch (const std::exception& e) {
    throw std::runtime_error("Picture resource " + name + " cannot be loaded: " + e.what());
  }
  return bitmap;
}

TScreenStack::TScreenStack(ScreenId id) : spec_(&GetScreenSpec(id)) {}

void TScreenStack::Setup() {
  Dispose();
  const int count = static_cast<int>(spec_->layers.size());
  std::vector<Bitmap32> sources;
  std::vector<Bounds> bounds;
  sources.reserve(static_cast<std::size_t>(count));
  bounds.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Bitmap32 picture = LoadLayerPicture(LayerResourceName(*spec_, i), spec_->width, spec_->height);
    if (i == 0) {
      // Opaque: every pixel is copied, transparent ones too.
      picture.SetDrawMode(DrawMode::Opaque);
      bounds.push_back({0, 0, spec_->width, spec_->height});
      sources.push_back(std::move(picture));
    } else {
      picture.SetDrawMode(DrawMode::Blend);
      bounds.push_back(VisibleBoundsOf(picture));
      sources.push_back(CutOut(picture, bounds.back()));
    }
  }
  bounds_ = std::move(bounds);
  layers_.assign(static_cast<std::size_t>(count), Bitmap32());
  for (int i = 1; i < count; ++i) layers_[static_cast<std::size_t>(i)].SetDrawMode(DrawMode::Blend);
  sources_ = std::move(sources);
}

void TScreenStack::Dispose() {
  sources_.clear();
  layers_.clear();
  bounds_.clear();
}

void TScreenStack::Draw(bool showImages, const Bitmap32& background) {
  std::size_t first = 0;
  if (showImages && !layers_.empty() && !GetImageFileName(spec_->backgroundSlot).empty()) {
    Bitmap32& layer0 = layers_[0];
    layer0.Assign(background);
    layer0.SetDrawMode(DrawMode::Opaque);
    first = 1;
  }
  for (std::size_t i = first; i < layers_.size(); ++i) {
    const LayerTint& tint = spec_->layers[i];
    if (tint.kind == TintKind::None)
      layers_[i].Assign(sources_[i]);
    else
      CopyAnd(sources_[i], layers_[i], TintValue(tint));
  }
}

void RenderLayers(const TScreenStack& screen, Bitmap32& bitmap) {
  if (bitmap.Width() != screen.Width() || bitmap.Height() != screen.Height())
    bitmap.SetSize(screen.Width(), screen.Height());
  bitmap.Fill((ColorToPixel(GetElementColor(0)) & 0x00FFFFFFu) | 0xFE000000u);
  // Every alpha byte ends as FF after each layer. Neither draw mode reads the
  // target's alpha to make a colour, so resetting once at the end gives the
  // same picture as resetting after every layer, for a fraction of the work.
  for (int i = 0; i < screen.LayerCount(); ++i) {
    const TScreenStack::Bounds& at = screen.VisibleBounds(i);
    screen.Layer(i).DrawTo(bitmap, at.left, at.top);
  }
  bitmap.SetAlpha(0xFF);
}

TScreenStack& TScreenStacks::operator[](ScreenId id) {
  switch (id) {
    case ScreenId::Landscape: return landscape;
    case ScreenId::Search: return search;
    case ScreenId::Portrait: break;
  }
  return portrait;
}

const TScreenStack& TScreenStacks::operator[](ScreenId id) const {
  return const_cast<TScreenStacks&>(*this)[id];
}

void TScreenStacks::Setup() {
  landscape.Setup();
  portrait.Setup();
  search.Setup();
}

void TScreenStacks::DrawAll(bool showImages, const Bitmap32& portraitPicture, const Bitmap32& landscapePicture) {
  landscape.Draw(showImages, landscapePicture);
  portrait.Draw(showImages, portraitPicture);
  search.Draw(showImages, portraitPicture);
}

}  // namespace velmora
