#include "picture/picture_fit.h"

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

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// Said when the picture, width x height as it stands, is enlarged more than
// twice to cover target.
std::string EnlargedNote(const std::string& name, int width, int height, PictureSize target) {
  const double scale =
      std::max(static_cast<double>(target.width) / width, static_cast<double>(target.height) / height);
  if (target.width <= 2 * std::int64_t{width} && target.height <= 2 * std::int64_t{height}) return {};
  char factor[32];
  std::snprintf(factor, sizeof factor, "%.1f", scale);
  return name + " is " + Size(width, height) + " pixels: enlarged " + factor + " times to fill " +
         Size(target.width, target.height) + ", it may look blurred.";
}

}  // namespace

FittedPicture FitPicture(std::vector<std::uint8_t> source, const std::string& fileName, PictureSize target,
                         TColor background) {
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
  const bool declaredFits = header.sized && header.width == width && header.height == height;
  const int orientation = header.kind == liJPEG ? JpegExifOrientation(data, size) : 1;
  // A JPEG has no transparency: one of the slot's size standing upright is
  // never decoded.
  if (header.kind == liJPEG && declaredFits && orientation == 1) return passThrough();

  // Fitted as stored, then turned: a quarter turn swaps the sides to cover.
  const bool swap = OrientationSwapsSides(orientation);
  const int coverWidth = swap ? height : width, coverHeight = swap ? width : height;
  CoverResampler resampler(coverWidth, coverHeight);
  FlatRows flat(ColorToPixel(background), resampler);
  int shownWidth = 0, shownHeight = 0;  // the picture as it is scaled, for the note
  try {
    if (header.kind == liJPEG) {
      // A photo is decoded at the smallest DCT scale that still covers the
      // target; its own size is what the note speaks of.
      DecodeJPEGRows(data, size, coverWidth, coverHeight, flat);
      shownWidth = header.width;
      shownHeight = header.height;
    } else {
      if (header.kind == liPNG)
        DecodePNGRows(data, size, flat);
      else
        DecodeGIFRows(data, size, flat);
      shownWidth = flat.Width();
      shownHeight = flat.Height();
    }
  } catch (const std::invalid_argument&) {  // the resampler refuses an empty picture
    throw ImageError(MessageText{
        kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "The picture %1 has no pixels"), {result.name}});
  }
  if (declaredFits && orientation == 1 && !flat.Translucent()) return passThrough();
  Bitmap32 fitted = resampler.Take();
  ApplyOrientation(fitted, orientation);
  fitted.SetDrawMode(DrawMode::Opaque);
  result.note = swap ? EnlargedNote(result.name, shownHeight, shownWidth, target)
                     : EnlargedNote(result.name, shownWidth, shownHeight, target);

  TMemoryStream out;
  if (header.kind == liJPEG) {
    ImageFileInfo.JPEGQuality = 90;
    SaveJPEGToStream(fitted, out);
    result.name = NamedAs(result.name, ".jpg", {".jpg", ".jpeg"});
  } else {
    SavePNGToStream(fitted, out, false);
    result.name = NamedAs(result.name, ".png", {".png"});
  }
  result.bytes = std::move(out.Bytes());
  result.fitted = true;
  return result;
}

}  // namespace velmora
