#include "picture/bitmap32.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace velmora {

namespace {

std::size_t CheckedPixelCount(int width, int height) {
  if (width < 0 || height < 0)
    throw std::length_error("Invalid bitmap size " + std::to_string(width) + "x" + std::to_string(height));
  const auto count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (count > std::numeric_limits<std::size_t>::max() / sizeof(std::uint32_t))
    throw std::length_error("Bitmap too large");
  return static_cast<std::size_t>(count);
}

// Two 8-bit products per 32-bit word (lanes 0 and 2), each at most 255*255,
// divided by 255 exactly (truncating): floor(x/255) == (x + 1 + (x >> 8)) >> 8
// for every x up to 65025, and no lane carries into the next.
inline std::uint32_t Div255Lanes(std::uint32_t x) {
  return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  const std::uint32_t ia = 255 - a;
  const std::uint32_t rb = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * ia;
  // Green in lane 0; alpha in lane 2 as (255*As + Ad*(255-As)) / 255.
  const std::uint32_t ag = (((s >> 8) & 0xFFu) | 0x00FF0000u) * a + ((d >> 8) & 0x00FF00FFu) * ia;
  return Div255Lanes(rb) | (Div255Lanes(ag) << 8);
}

// Layers are mostly fully transparent, with opaque patches. Alpha 0 leaves
// the target as it is and alpha 255 replaces it, exactly as BlendPixel would
// (x*255/255 is x), so blocks of eight such pixels skip the arithmetic; mixed
// blocks blend all eight in a loop the compiler can vectorise.
void BlendRun(const std::uint32_t* s, std::uint32_t* d, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint32_t any = 0, all = 0xFFFFFFFFu;
    for (std::size_t k = 0; k < 8; ++k) {
      any |= s[i + k];
      all &= s[i + k];
    }
    if ((any >> 24) == 0) continue;
    if ((all >> 24) == 255) {
      std::copy(s + i, s + i + 8, d + i);
      continue;
    }
    for (std::size_t k = 0; k < 8; ++k) d[i + k] = BlendPixel(s[i + k], d[i + k]);
  }
  for (; i < n; ++i) d[i] = BlendPixel(s[i], d[i]);
}

}  // namespace

Bitmap32::Bitmap32(int width, int height) { SetSize(width, height); }

void Bitmap32::SetSize(int width, int height) {
  const std::size_t count = CheckedPixelCount(width, height);
  pixels_.assign(count, 0u);
  width_ = count ? width : 0;
  height_ = count ? height : 0;
}

void Bitmap32::Adopt(int width, int height, std::vector<std::uint32_t>&& pixels) {
  if (CheckedPixelCount(width, height) != pixels.size())
    throw std::length_error("Pixel buffer does not match the bitmap size");
  pixels_ = std::move(pixels);
  width_ = pixels_.empty() ? 0 : width;
  height_ = pixels_.empty() ? 0 : height;
}

void Bitmap32::Assign(const Bitmap32& source) {
  if (this == &source) return;
  pixels_.assign(source.pixels_.begin(), source.pixels_.end());
  width_ = source.width_;
  height_ = source.height_;
  mode_ = source.mode_;
}

void Bitmap32::Fill(std::uint32_t value) { std::fill(pixels_.begin(), pixels_.end(), value); }

void Bitmap32::And(std::uint32_t value) {
  std::uint32_t* p = pixels_.data();
  const std::size_t n = pixels_.size();
  for (std::size_t i = 0; i < n; ++i) p[i] &= value;
}

void Bitmap32::SetAlpha(std::uint8_t alpha) {
  const std::uint32_t a = static_cast<std::uint32_t>(alpha) << 24;
  std::uint32_t* p = pixels_.data();
  const std::size_t n = pixels_.size();
  for (std::size_t i = 0; i < n; ++i) p[i] = (p[i] & 0x00FFFFFFu) | a;
}

void Bitmap32::DrawTo(Bitmap32& target, int x, int y) const {
  DrawPartTo(target, x, y, 0, 0, width_, height_);
}

void Bitmap32::DrawPartTo(Bitmap32& target, int x, int y, int left, int top, int width, int height) const {
  // The part, clipped to this bitmap, then placed and clipped to the target;
  // in 64 bits so far-away positions cannot overflow.
  const std::int64_t l = std::max(left, 0), t = std::max(top, 0);
  const std::int64_t r = std::min<std::int64_t>(std::int64_t{left} + std::max(width, 0), width_);
  const std::int64_t b = std::min<std::int64_t>(std::int64_t{top} + std::max(height, 0), height_);
  const std::int64_t x0 = std::max<std::int64_t>(x + l, 0);
  const std::int64_t y0 = std::max<std::int64_t>(y + t, 0);
  const std::int64_t x1 = std::min<std::int64_t>(x + r, target.width_);
  const std::int64_t y1 = std::min<std::int64_t>(y + b, target.height_);
  if (x0 >= x1 || y0 >= y1) return;
  const std::size_t run = static_cast<std::size_t>(x1 - x0);
  const int sx = static_cast<int>(x0 - x);
  for (std::int64_t ty = y0; ty < y1; ++ty) {
    const std::uint32_t* s = ScanLine(static_cast<int>(ty - y)) + sx;
    std::uint32_t* d = target.ScanLine(static_cast<int>(ty)) + x0;
    if (mode_ == DrawMode::Opaque) {
      std::copy(s, s + run, d);
    } else {
      BlendRun(s, d, run);
    }
  }
}

}  // namespace velmora
