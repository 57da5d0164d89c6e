#pragma once
// The program's one pixel type: a 32-bit ARGB bitmap. A pixel is a uint32_t
// 0xAARRGGBB (alpha in the top byte), stored row after row without padding,
// which is exactly QImage::Format_ARGB32, so the shell can show the pixels
// through a QImage view without copying them.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

enum class DrawMode : std::uint8_t {
  Opaque,  // drawing copies the pixels, alpha included
  Blend,   // drawing blends each pixel over the target by its alpha
};

// A colour value (red in the lowest byte, then green, blue) as an opaque pixel.
constexpr std::uint32_t ColorToPixel(std::uint32_t color) {
  return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

// (R*61 + G*174 + B*21) >> 8: 255 for white, 0 for black, v for a grey of level v.
constexpr std::uint8_t Intensity(std::uint32_t pixel) {
  return static_cast<std::uint8_t>(
      (((pixel >> 16) & 0xFFu) * 61 + ((pixel >> 8) & 0xFFu) * 174 + (pixel & 0xFFu) * 21) >> 8);
}

class Bitmap32 {
 public:
  Bitmap32() = default;
  // Throws std::length_error for negative sizes or sizes that do not fit memory.
  Bitmap32(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  std::size_t PixelCount() const { return pixels_.size(); }

  // New size; every pixel becomes 0 (transparent black). Keeps the draw mode
  // and, where it can, the memory already held.
  void SetSize(int width, int height);
  void Clear() { SetSize(0, 0); }

  DrawMode GetDrawMode() const { return mode_; }
  void SetDrawMode(DrawMode mode) { mode_ = mode; }

  std::uint32_t* Bits() { return pixels_.data(); }
  const std::uint32_t* Bits() const { return pixels_.data(); }
  std::uint32_t* ScanLine(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* ScanLine(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::uint32_t Pixel(int x, int y) const { return ScanLine(y)[x]; }
  void SetPixel(int x, int y, std::uint32_t value) { ScanLine(y)[x] = value; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  // Bytes per row, for a QImage view.
  std::size_t BytesPerLine() const { return static_cast<std::size_t>(width_) * 4; }

  // Takes over another bitmap's pixels, size and draw mode; reuses this
  // bitmap's memory when it is large enough.
  void Assign(const Bitmap32& source);
  void Fill(std::uint32_t value);
  // Every pixel ANDed with value (the tint of a layer).
  void And(std::uint32_t value);
  // Every alpha byte set to alpha, colours unchanged.
  void SetAlpha(std::uint8_t alpha);

  // Draws this bitmap onto target with its top-left corner at (x, y), clipped
  // to the target, in this bitmap's draw mode. Opaque copies the pixels, alpha
  // included. Blend makes each colour channel (Cs*As + Cd*(255-As)) / 255 and
  // the target's alpha As + Ad*(255-As)/255 (source over target), so an opaque
  // target stays opaque and a transparent one takes the source's alpha.
  void DrawTo(Bitmap32& target, int x, int y) const;
  // As DrawTo, but only the pixels of this bitmap inside the rectangle at
  // (left, top) of width x height; the rest of the target is untouched.
  void DrawPartTo(Bitmap32& target, int x, int y, int left, int top, int width, int height) const;

  bool operator==(const Bitmap32& other) const {
    return width_ == other.width_ && height_ == other.height_ && mode_ == other.mode_ &&
           pixels_ == other.pixels_;
  }

  // Hands the pixel buffer over without copying (the loaders decode into a
  // buffer of their own and only touch the bitmap once decoding succeeded).
  void Adopt(int width, int height, std::vector<std::uint32_t>&& pixels);

 private:
  int width_ = 0;
  int height_ = 0;
  DrawMode mode_ = DrawMode::Opaque;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace velmora
