/*
 * Computes picture sizes and crop rectangles in upright pixels and maps them back to stored
 * pixels. UprightPictureSize reads the header, uses a GIF's first frame instead, and swaps sides
 * for quarter-turn EXIF orientations. ScreenShapedArea and DefaultFitArea bring rectangles to the
 * screen's shape with rounded 64-bit integer arithmetic, comparing ratios by cross-multiplying.
 * StoredArea undoes the orientation for the pixels as stored.
 */
#include "picture/picture_area.h"

#include <algorithm>

#include "picture/exif_orientation.h"
#include "picture/gif_codec.h"
#include "picture/image_io.h"
#include "picture/picture_header.h"

namespace velmora {
namespace {

// a / b to the nearest whole number, halves up; a >= 0, b > 0.
std::int64_t RoundDiv(std::int64_t a, std::int64_t b) { return (2 * a + b) / (2 * b); }

}  // namespace

std::string AreaText(const PictureArea& area) {
  return std::to_string(area.x) + "," + std::to_string(area.y) + "," + std::to_string(area.width) + "," +
         std::to_string(area.height);
}

std::optional<PictureSize> UprightPictureSize(const std::uint8_t* data, std::size_t size) {
  const PictureHeader header = ReadPictureHeader(data, size);
  PictureSize stored{header.width, header.height};
  if (header.kind == liGIF) {
    // For a GIF the header's size is replaced; no readable first frame gives nothing even when the
    // header was sized.
    if (!GIFFirstFrameSize(data, size, stored.width, stored.height)) return std::nullopt;
  } else if (header.kind == liUnknown || !header.sized) {
    return std::nullopt;
  }
  // Zero or negative declared sides give nothing as well.
  if (stored.width < 1 || stored.height < 1) return std::nullopt;
  if (header.kind == liJPEG && OrientationSwapsSides(JpegExifOrientation(data, size)))
    return PictureSize{stored.height, stored.width};
  return stored;
}

std::optional<PictureArea> ScreenShapedArea(const PictureArea& area, PictureSize picture,
                                            PictureSize screen) {
  const std::int64_t pw = picture.width, ph = picture.height, tw = screen.width, th = screen.height;
  if (pw < 1 || ph < 1 || tw < 1 || th < 1) return std::nullopt;
  if (area.width < 1 || area.height < 1 || area.x < 0 || area.y < 0) return std::nullopt;
  if (area.x + std::int64_t{area.width} > pw || area.y + std::int64_t{area.height} > ph) return std::nullopt;

  std::int64_t w = area.width, h = area.height;
  // Within a rounding of the shape counts as the shape: what this gives is
  // never changed by a second pass.
  const bool shaped = w == RoundDiv(h * tw, th) || h == RoundDiv(w * th, tw);
  if (!shaped) {
    // The area is narrower than the screen's shape, so it widens; otherwise it gets taller. For
    // area 0,0,300,400 on a 1920x1080 screen, 300*1080 < 400*1920, so w = RoundDiv(768000, 1080) =
    // 711.
    if (w * th < h * tw)
      w = RoundDiv(h * tw, th);
    else
      h = RoundDiv(w * th, tw);
  }
  if (w > pw || h > ph) {
    // Too big after reshaping, so the picture's limiting side is used in full. Continuing in a
    // 600x800 picture, w = 711 exceeds 600 and 600*1080 <= 800*1920, so w = 600 and h =
    // RoundDiv(648000, 1920) = 338.
    if (pw * th <= ph * tw) {
      w = pw;
      h = std::max<std::int64_t>(1, RoundDiv(pw * th, tw));
    } else {
      h = ph;
      w = std::max<std::int64_t>(1, RoundDiv(ph * tw, th));
    }
  }
  // Around the area's centre (doubled, to stay whole), moved inside the picture.
  const std::int64_t x = std::clamp<std::int64_t>((2 * std::int64_t{area.x} + area.width - w) / 2, 0, pw - w);
  // Continuing the example, x clamps into 0..0, and y = (0 + 400 - 338) / 2 = 31, within 0..462.
  const std::int64_t y =
      std::clamp<std::int64_t>((2 * std::int64_t{area.y} + area.height - h) / 2, 0, ph - h);
  return PictureArea{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
}

PictureArea DefaultFitArea(PictureSize picture, PictureSize screen) {
  // Sides below 1 are raised to 1, so a result comes back even for empty sizes.
  const std::int64_t pw = std::max(picture.width, 1), ph = std::max(picture.height, 1);
  const std::int64_t tw = std::max(screen.width, 1), th = std::max(screen.height, 1);
  std::int64_t w = pw, h = ph;
  // A picture at least as wide as the screen's shape keeps its full height and is trimmed in
  // width; otherwise it keeps full width. For a 4000x3000 picture on 1920x1080, 4320000 < 5760000,
  // so h = RoundDiv(4320000, 1920) = 2250, giving 0,375,4000,2250.
  if (pw * th >= ph * tw)
    w = std::clamp<std::int64_t>(RoundDiv(ph * tw, th), 1, pw);
  else
    h = std::clamp<std::int64_t>(RoundDiv(pw * th, tw), 1, ph);
  return PictureArea{static_cast<int>((pw - w) / 2), static_cast<int>((ph - h) / 2), static_cast<int>(w),
                     static_cast<int>(h)};
}

PictureArea StoredArea(const PictureArea& upright, PictureSize stored, int orientation) {
  const int sw = stored.width, sh = stored.height;
  const auto [x, y, w, h] = upright;
  // Orientations 5 to 8 transpose, swapping width and height. Values outside 2..8 return the area
  // as it is. Orientation 6 with stored size 3000x4000 maps the area 0,375,4000,2250 to
  // 375,0,2250,4000.
  switch (orientation) {
    case 2:
      return {sw - (x + w), y, w, h};
    case 3:
      return {sw - (x + w), sh - (y + h), w, h};
    case 4:
      return {x, sh - (y + h), w, h};
    case 5:
      return {y, x, h, w};
    case 6:
      return {y, sh - (x + w), h, w};
    case 7:
      return {sw - (y + h), sh - (x + w), h, w};
    case 8:
      return {sw - (y + h), x, h, w};
    default:
      return upright;
  }
}

}  // namespace velmora
