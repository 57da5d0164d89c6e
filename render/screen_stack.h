#pragma once
// A screen's layer stack: the source bitmaps decoded once from the layer
// pictures, and the layer bitmaps every redraw overwrites with tinted copies.
// RenderLayers flattens them into the one picture the window shows and every
// export writes.
//
// Most layers are transparent but for a small patch. A blend layer is kept
// only over its visible bounds (the smallest rectangle holding its pixels with
// alpha above 0) and drawn at that rectangle's corner: outside it, blending
// would leave the picture under it unchanged, so nothing is lost.
#include <string>
#include <vector>

#include "picture/bitmap32.h"
#include "picture/layer_pack.h"
#include "render/screen_catalogue.h"

namespace velmora {

// Where a bitmap has alpha 128 or more, in its own coordinates: the columns
// of those pixels row by row, as one list.
struct HalfOpaquePixels {
  std::vector<int> x;                 // the column of each pixel, rows in order
  std::vector<int> rowY;              // the rows that hold any, top to bottom
  std::vector<std::size_t> rowStart;  // where each row's columns start in x; x.size() last
  // All of one colour (red, green, blue), as a tinted mask's are; a tint
  // ANDs every pixel with one value, so they stay so.
  bool oneColour = true;
};

class TScreenStack {
 public:
  explicit TScreenStack(ScreenId id);

  const ScreenSpec& Layout() const { return *spec_; }
  int Width() const { return spec_->width; }
  int Height() const { return spec_->height; }

  // Makes every layer's source bitmap from its picture, as the build packed
  // it (layer 0 opaque and whole, the others blend and cut to their visible
  // bounds), and the (still empty) layer bitmaps. Throws
  // std::runtime_error naming the resource when one is missing, damaged or
  // not of the screen's size; the stack is then left empty.
  void Setup();
  // Frees the source and layer bitmaps.
  void Dispose();
  bool IsSetup() const { return !sources_.empty(); }

  // Redraw from the current element colours. With showImages on and the
  // screen's background slot naming a file, layer 0 is a copy of background
  // (drawn opaquely, untinted; an empty bitmap leaves layer 0 empty). Reuses
  // the layer bitmaps' memory, so redraws after the first allocate nothing.
  void Draw(bool showImages, const Bitmap32& background);

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  // Layer i's bitmap with its draw mode, and the source it is tinted from;
  // both cover VisibleBounds(i) and are drawn at its top-left corner (layer
  // 0 at (0,0), whatever its size).
  const Bitmap32& Layer(int i) const { return layers_.at(static_cast<std::size_t>(i)); }
  const Bitmap32& Source(int i) const { return sources_.at(static_cast<std::size_t>(i)); }

  // Where the source of layer i lies on the screen: for a blend layer the
  // smallest rectangle holding every pixel of its picture with alpha above 0
  // (a tint only clears bits, so the layer leaves the picture under it
  // unchanged outside it); for layer 0 the whole screen.
  using Bounds = PixelRect;
  const Bounds& VisibleBounds(int i) const { return bounds_.at(static_cast<std::size_t>(i)); }

  // The pixels of source i with alpha 128 or more, found once at Setup: a
  // tint whose alpha byte is 128 or more keeps that set, so the readability
  // check visits only these instead of scanning the layer at every redraw.
  const HalfOpaquePixels& HalfOpaque(int i) const { return halfOpaque_.at(static_cast<std::size_t>(i)); }

  // A layer's source as Setup would keep it (whole, or cut to its visible
  // bounds, given in at), decoded from the picture resource itself rather
  // than taken from the packed layers the build made of it.
  Bitmap32 DecodedLayerSource(const std::string& name, bool whole, Bounds& at) const;

 private:
  Bitmap32 LayerSource(const std::string& name, bool whole, Bounds& at) const;
  void CheckLayerSize(const std::string& name, int width, int height) const;

  const ScreenSpec* spec_;
  std::vector<Bitmap32> sources_;
  std::vector<Bitmap32> layers_;
  std::vector<Bounds> bounds_;
  std::vector<HalfOpaquePixels> halfOpaque_;
};

// The pixels of b with alpha 128 or more, into out.
void HalfOpaquePixelsOf(const Bitmap32& b, HalfOpaquePixels& out);

// A picture compiled into the program (a layer or a device frame): unpacked
// where the build packed it whole, decoded from its PNG otherwise. Throws
// std::runtime_error naming the resource when it is missing or damaged.
Bitmap32 LoadResourcePicture(const std::string& name);
// Always decoded from the PNG, the form the packed pictures are made from.
Bitmap32 DecodeResourcePicture(const std::string& name);

// Flattens the screen into bitmap (resized to the screen): a fill with element
// 0's colour at alpha FE, then every layer at (0,0) at its own size in its draw
// mode, all alpha bytes set to FF after each layer. The result is opaque.
void RenderLayers(const TScreenStack& screen, Bitmap32& bitmap);

// The three stacks the editor keeps for the whole run.
struct TScreenStacks {
  TScreenStack portrait{ScreenId::Portrait};
  TScreenStack landscape{ScreenId::Landscape};
  TScreenStack search{ScreenId::Search};

  TScreenStack& operator[](ScreenId id);
  const TScreenStack& operator[](ScreenId id) const;
  // Landscape, portrait, search, as the editor starts them.
  void Setup();
  // Redraws all three with the pictures of background slots 0 and 1.
  void DrawAll(bool showImages, const Bitmap32& portraitPicture, const Bitmap32& landscapePicture);
};

}  // namespace velmora
