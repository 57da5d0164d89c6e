#include "picture/picture_fit.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/stream.h"
#include "base/text_util.h"
#include "picture/bitmap32.h"
#include "picture/exif_orientation.h"
#include "picture/gif_codec.h"
#include "picture/image_check.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/jpeg_codec.h"
#include "picture/picture_header.h"
#include "picture/png_codec.h"
#include "picture/resample.h"

namespace velmora {
namespace {

// The name with its extension (from its last point) made newExtension,
// unless it already ends in one of the kept ones.
std::string NamedAs(const std::string& name, std::string_view newExtension,
                    std::initializer_list<std::string_view> kept) {
  const auto dot = name.rfind('.');
  const std::string_view extension =
      dot == std::string::npos ? std::string_view() : std::string_view(name).substr(dot);
  for (std::string_view k : kept)
    if (SameText(extension, k)) return name;
  return name.substr(0, dot == std::string::npos ? name.size() : dot) + std::string(newExtension);
}

// Each pixel over an opaque background: (C*A + B*(255-A)) / 255, the blend
// rule of the screens, which is also what scaling premultiplied pixels and
// then drawing them over the background gives.
void FlattenRow(std::uint32_t* row, int width, std::uint32_t background) {
  for (int x = 0; x < width; ++x) {
    const std::uint32_t p = row[x];
    const std::uint32_t a = p >> 24;
    if (a == 255) continue;
    std::uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
      const std::uint32_t c = (p >> shift) & 0xFFu, b = (background >> shift) & 0xFFu;
      out |= ((c * a + b * (255 - a) + 127) / 255) << shift;
    }
    row[x] = out;
  }
}

// Rows flattened as they arrive and handed on to the resampler; whether any
// pixel was translucent is kept.
class FlatRows : public RowSink {
 public:
  FlatRows(std::uint32_t background, RowSink& next) : background_(background), next_(next) {}
  void Start(int width, int height) override {
    width_ = width;
    height_ = height;
    next_.Start(width, height);
  }
  void Row(std::uint32_t* row) noexcept override {
    for (int x = 0; x < width_; ++x) translucent_ |= (row[x] >> 24) != 255;
    FlattenRow(row, width_, background_);
    next_.Row(row);
  }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Translucent() const { return translucent_; }

 private:
  std::uint32_t background_;
  RowSink& next_;
  int width_ = 0, height_ = 0;
  bool translucent_ = false;
};

// Only the rows and columns of an area reach next. The area is given in the
// picture's full stored size and scaled to the size the rows arrive in (a
// JPEG decoded at a DCT scale), rounded outwards so it still covers.
class AreaRows : public RowSink {
 public:
  AreaRows(const PictureArea& area, PictureSize full, RowSink& next)
      : area_(area), full_(full), next_(next) {}
  void Start(int width, int height) override {
    if (width < 1 || height < 1) return next_.Start(width, height);  // refused there
    const auto scaled = [](std::int64_t at, std::int64_t length, std::int64_t full, bool up) {
      return static_cast<int>(up ? (at * length + full - 1) / full : at * length / full);
    };
    x0_ = std::clamp(scaled(area_.x, width, full_.width, false), 0, width - 1);
    x1_ = std::clamp(scaled(std::int64_t{area_.x} + area_.width, width, full_.width, true), x0_ + 1, width);
    y0_ = std::clamp(scaled(area_.y, height, full_.height, false), 0, height - 1);
    y1_ =
        std::clamp(scaled(std::int64_t{area_.y} + area_.height, height, full_.height, true), y0_ + 1, height);
    next_.Start(x1_ - x0_, y1_ - y0_);
  }
  void Row(std::uint32_t* row) noexcept override {
    if (y_ >= y0_ && y_ < y1_) next_.Row(row + x0_);
    ++y_;
  }

 private:
  PictureArea area_;
  PictureSize full_;
  RowSink& next_;
  int x0_ = 0, x1_ = 0, y0_ = 0, y1_ = 0, y_ = 0;
};

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// Said when the picture (or the chosen part of it), width x height as it
// stands, is enlarged more than twice to cover target. subject names it.
std::string EnlargedNote(const std::string& subject, int width, int height, PictureSize target) {
  const double scale =
      std::max(static_cast<double>(target.width) / width, static_cast<double>(target.height) / height);
  if (target.width <= 2 * std::int64_t{width} && target.height <= 2 * std::int64_t{height}) return {};
  char factor[32];
  std::snprintf(factor, sizeof factor, "%.1f", scale);
  return subject + " is " + Size(width, height) + " pixels: enlarged " + factor + " times to fill " +
         Size(target.width, target.height) + ", it may look blurred.";
}

// The rows of a recognised picture into sink; a JPEG at the smallest DCT
// scale that leaves minWidth x minHeight.
void DecodeRows(std::uint8_t kind, const std::uint8_t* data, std::size_t size, int minWidth, int minHeight,
                RowSink& sink, const std::string& name) {
  try {
    if (kind == liJPEG)
      DecodeJPEGRows(data, size, minWidth, minHeight, sink);
    else if (kind == liPNG)
      DecodePNGRows(data, size, sink);
    else
      DecodeGIFRows(data, size, sink);
  } catch (const std::invalid_argument&) {  // the resampler refuses an empty picture
    throw ImageError(MessageText{
        kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "The picture %1 has no pixels"), {name}});
  }
}

// Throws the decoder's own error for a recognised picture whose size cannot
// be read (it is damaged or cut short).
[[noreturn]] void RefuseUnsized(std::uint8_t kind, const std::uint8_t* data, std::size_t size,
                                const std::string& name) {
  class Discard : public RowSink {
    void Start(int, int) override {}
    void Row(std::uint32_t*) noexcept override {}
  } discard;
  DecodeRows(kind, data, size, 0, 0, discard, name);
  throw ImageError(MessageText{
      kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "The picture %1 has no pixels"), {name}});
}

// The whole number at least a * b / c; all positive.
int CeilMulDiv(std::int64_t a, std::int64_t b, std::int64_t c) {
  return static_cast<int>(std::min<std::int64_t>((a * b + c - 1) / c, 1 << 30));
}

// The fitted picture encoded in the source's kind, under its new name.
void Store(FittedPicture& result, const Bitmap32& fitted, std::uint8_t kind) {
  TMemoryStream out;
  if (kind == liJPEG) {
    ImageFileInfo.JPEGQuality = 90;
    SaveJPEGToStream(fitted, out);
    result.name = NamedAs(result.name, ".jpg", {".jpg", ".jpeg"});
  } else {
    SavePNGToStream(fitted, out, false);
    result.name = NamedAs(result.name, ".png", {".png"});
  }
  result.bytes = std::move(out.Bytes());
  result.fitted = true;
}

}  // namespace

FittedPicture FitPicture(std::vector<std::uint8_t> source, const std::string& fileName, PictureSize target,
                         TColor background, const std::optional<PictureArea>& area) {
  const auto [width, height] = target;
  if (width < 1 || height < 1) throw std::invalid_argument("Cannot fit a picture to an empty size");
  FittedPicture result;
  result.name = FileBaseName(fileName);
  const std::uint8_t* data = source.data();
  const std::size_t size = source.size();
  const PictureHeader header = ReadPictureHeader(data, size);
  const auto passThrough = [&] {
    result.bytes = std::move(source);
    return std::move(result);
  };
  if (header.kind == liUnknown) return passThrough();
  const int orientation = header.kind == liJPEG ? JpegExifOrientation(data, size) : 1;
  // Fitted as stored, then turned: a quarter turn swaps the sides to cover.
  const bool swap = OrientationSwapsSides(orientation);
  const int coverWidth = swap ? height : width, coverHeight = swap ? width : height;
  CoverResampler resampler(coverWidth, coverHeight);
  FlatRows flat(ColorToPixel(background), resampler);

  if (area) {
    const std::optional<PictureSize> upright = UprightPictureSize(data, size);
    if (!upright) RefuseUnsized(header.kind, data, size, result.name);
    const std::optional<PictureArea> chosen = ScreenShapedArea(*area, *upright, target);
    if (!chosen) {
      std::string text = "the area " + AreaText(*area) + " does not lie inside " + result.name + ", " +
                         Size(upright->width, upright->height) + " pixels";
      if (swap) text += " upright (stored turned: " + Size(upright->height, upright->width) + ")";
      throw PictureAreaError(text);
    }
    if (*chosen != DefaultFitArea(*upright, target)) {
      // Only the area is scaled: a JPEG is decoded at the smallest DCT scale
      // at which the area still covers the screen.
      const PictureSize full = swap ? PictureSize{upright->height, upright->width} : *upright;
      const PictureArea part = StoredArea(*chosen, full, orientation);
      AreaRows rows(part, full, flat);
      DecodeRows(header.kind, data, size, CeilMulDiv(coverWidth, full.width, part.width),
                 CeilMulDiv(coverHeight, full.height, part.height), rows, result.name);
      Bitmap32 fitted = resampler.Take();
      ApplyOrientation(fitted, orientation);
      fitted.SetDrawMode(DrawMode::Opaque);
      result.note = EnlargedNote("The chosen part of " + result.name, chosen->width, chosen->height, target);
      Store(result, fitted, header.kind);
      return result;
    }
  }

  const bool declaredFits = header.sized && header.width == width && header.height == height;
  // A JPEG has no transparency: one of the slot's size standing upright is
  // never decoded.
  if (header.kind == liJPEG && declaredFits && orientation == 1) return passThrough();
  // A photo is decoded at the smallest DCT scale that still covers the
  // target; its own size is what the note speaks of.
  DecodeRows(header.kind, data, size, coverWidth, coverHeight, flat, result.name);
  const int shownWidth = header.kind == liJPEG ? header.width : flat.Width();
  const int shownHeight = header.kind == liJPEG ? header.height : flat.Height();
  if (declaredFits && orientation == 1 && !flat.Translucent()) return passThrough();
  Bitmap32 fitted = resampler.Take();
  ApplyOrientation(fitted, orientation);
  fitted.SetDrawMode(DrawMode::Opaque);
  result.note = swap ? EnlargedNote(result.name, shownHeight, shownWidth, target)
                     : EnlargedNote(result.name, shownWidth, shownHeight, target);
  Store(result, fitted, header.kind);
  return result;
}

std::optional<DisplayPicture> LoadDisplayPicture(const std::uint8_t* data, std::size_t size,
                                                 const std::string& fileName, PictureSize maxSize,
                                                 TColor background) {
  if (maxSize.width < 1 || maxSize.height < 1)
    throw std::invalid_argument("Cannot show a picture in an empty size");
  const PictureHeader header = ReadPictureHeader(data, size);
  if (header.kind == liUnknown) return std::nullopt;
  const std::optional<PictureSize> upright = UprightPictureSize(data, size);
  if (!upright) RefuseUnsized(header.kind, data, size, FileBaseName(fileName));
  // The largest size of the picture's shape inside maxSize, at most its own.
  const std::int64_t pw = upright->width, ph = upright->height;
  std::int64_t w = 0, h = 0;
  if (pw * maxSize.height >= ph * maxSize.width) {
    w = std::min<std::int64_t>(pw, maxSize.width);
    h = std::max<std::int64_t>(1, (2 * ph * w + pw) / (2 * pw));
  } else {
    h = std::min<std::int64_t>(ph, maxSize.height);
    w = std::max<std::int64_t>(1, (2 * pw * h + ph) / (2 * ph));
  }
  const int orientation = header.kind == liJPEG ? JpegExifOrientation(data, size) : 1;
  const bool swap = OrientationSwapsSides(orientation);
  const int coverWidth = static_cast<int>(swap ? h : w), coverHeight = static_cast<int>(swap ? w : h);
  CoverResampler resampler(coverWidth, coverHeight);
  FlatRows flat(ColorToPixel(background), resampler);
  DecodeRows(header.kind, data, size, coverWidth, coverHeight, flat, FileBaseName(fileName));
  DisplayPicture shown{resampler.Take(), *upright};
  ApplyOrientation(shown.image, orientation);
  shown.image.SetDrawMode(DrawMode::Opaque);
  return shown;
}

}  // namespace velmora
