#include "render/screen_stack.h"

#include <algorithm>
#include <stdexcept>

#include "base/stream.h"
#include "picture/layer_pack.h"
#include "picture/png_codec.h"
#include "resources/packed_pictures.h"
#include "resources/resources.h"
#include "theme/element_catalogue.h"

namespace velmora {

namespace {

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

// The build's packed form of a picture, unpacked into a bitmap of the
// rectangle it kept.
Bitmap32 UnpackedPicture(const PackedPicture& packed) {
  Bitmap32 picture(packed.width, packed.height);
  if (!UnpackPixels({packed.words, packed.wordCount}, picture))
    throw std::runtime_error("Picture resource " + std::string(packed.name) +
                             " cannot be loaded: it is damaged");
  return picture;
}

bool IsWhole(const PackedPicture& packed) {
  return packed.left == 0 && packed.top == 0 && packed.width == packed.pictureWidth &&
         packed.height == packed.pictureHeight;
}

}  // namespace

void HalfOpaquePixelsOf(const Bitmap32& b, HalfOpaquePixels& out) {
  out.x.clear();
  out.rowY.clear();
  out.rowStart.clear();
  out.oneColour = true;
  std::uint32_t colour = 0;
  for (int y = 0; y < b.Height(); ++y) {
    const std::uint32_t* row = b.ScanLine(y);
    const std::size_t start = out.x.size();
    for (int x = 0; x < b.Width(); ++x) {
      if (row[x] < 0x80000000u) continue;
      if (out.x.empty())
        colour = row[x] & 0x00FFFFFFu;
      else if ((row[x] & 0x00FFFFFFu) != colour)
        out.oneColour = false;
      out.x.push_back(x);
    }
    if (out.x.size() > start) {
      out.rowY.push_back(y);
      out.rowStart.push_back(start);
    }
  }
  out.rowStart.push_back(out.x.size());
}

Bitmap32 LoadResourcePicture(const std::string& name) {
  // Packed by the build where the start needs it: no inflating then.
  if (const PackedPicture* packed = FindPackedPicture(name); packed && IsWhole(*packed))
    return UnpackedPicture(*packed);
  return DecodeResourcePicture(name);
}

Bitmap32 DecodeResourcePicture(const std::string& name) {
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
    Bounds at;
    Bitmap32 source = LayerSource(LayerResourceName(*spec_, i), i == 0, at);
    source.SetDrawMode(i == 0 ? DrawMode::Opaque : DrawMode::Blend);
    bounds.push_back(at);
    sources.push_back(std::move(source));
  }
  bounds_ = std::move(bounds);
  // Layer 0 is the ground, never a text: none kept.
  halfOpaque_.assign(sources.size(), {});
  for (std::size_t i = 1; i < sources.size(); ++i) HalfOpaquePixelsOf(sources[i], halfOpaque_[i]);
  layers_.assign(static_cast<std::size_t>(count), Bitmap32());
  for (int i = 1; i < count; ++i) layers_[static_cast<std::size_t>(i)].SetDrawMode(DrawMode::Blend);
  sources_ = std::move(sources);
}

Bitmap32 TScreenStack::LayerSource(const std::string& name, bool whole, Bounds& at) const {
  // The build packed every layer picture; decoding the picture itself is the
  // way for one it did not (and names a missing one in its error).
  const PackedPicture* packed = FindPackedPicture(name);
  if (!packed || (whole && !IsWhole(*packed))) return DecodedLayerSource(name, whole, at);
  CheckLayerSize(name, packed->pictureWidth, packed->pictureHeight);
  at = {packed->left, packed->top, packed->width, packed->height};
  return UnpackedPicture(*packed);
}

Bitmap32 TScreenStack::DecodedLayerSource(const std::string& name, bool whole, Bounds& at) const {
  Bitmap32 picture = DecodeResourcePicture(name);
  CheckLayerSize(name, picture.Width(), picture.Height());
  // The bottom layer is drawn opaquely, transparent pixels too: kept whole.
  at = whole ? Bounds{0, 0, spec_->width, spec_->height} : VisibleBoundsOf(picture);
  return whole ? std::move(picture) : CutOut(picture, at);
}

void TScreenStack::CheckLayerSize(const std::string& name, int width, int height) const {
  if (width != spec_->width || height != spec_->height)
    throw std::runtime_error("Layer picture " + name + " is " + std::to_string(width) + "x" +
                             std::to_string(height) + ", not " + std::to_string(spec_->width) + "x" +
                             std::to_string(spec_->height));
}

void TScreenStack::Dispose() {
  sources_.clear();
  layers_.clear();
  bounds_.clear();
  halfOpaque_.clear();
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
    case ScreenId::Landscape:
      return landscape;
    case ScreenId::Search:
      return search;
    case ScreenId::Portrait:
      break;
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

void TScreenStacks::DrawAll(bool showImages, const Bitmap32& portraitPicture,
                            const Bitmap32& landscapePicture) {
  landscape.Draw(showImages, landscapePicture);
  portrait.Draw(showImages, portraitPicture);
  search.Draw(showImages, portraitPicture);
}

}  // namespace velmora
