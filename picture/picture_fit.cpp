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

// The decoded picture, flattened row by row as it arrives.
class FlatPicture : public RowSink {
 public:
  explicit FlatPicture(std::uint32_t background) : background_(background) {}
  void Start(int width, int height) override {
    picture_ = Bitmap32(width, height);
    next_ = 0;
  }
  void Row(std::uint32_t* row) noexcept override {
    if (next_ >= picture_.Height()) return;
    const int width = picture_.Width();
    for (int x = 0; x < width; ++x) translucent_ |= (row[x] >> 24) != 255;
    FlattenRow(row, width, background_);
    std::copy(row, row + width, picture_.ScanLine(next_++));
  }
  Bitmap32& Picture() { return picture_; }
  bool Translucent() const { return translucent_; }

 private:
  std::uint32_t background_;
  Bitmap32 picture_;
  int next_ = 0;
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

  FlatPicture flat(ColorToPixel(background));
  if (header.kind == liJPEG)
    DecodeJPEGRows(data, size, 0, 0, flat);
  else if (header.kind == liPNG)
    DecodePNGRows(data, size, flat);
  else
    DecodeGIFRows(data, size, flat);
  Bitmap32& picture = flat.Picture();
  if (declaredFits && orientation == 1 && !flat.Translucent()) return passThrough();
  if (picture.Empty()) throw ImageError("The picture " + result.name + " has no pixels");

  // Fitted as stored, then turned: a quarter turn swaps the sides to cover.
  const bool swap = OrientationSwapsSides(orientation);
  Bitmap32 fitted;
  FitToCover(picture, fitted, swap ? height : width, swap ? width : height);
  ApplyOrientation(fitted, orientation);
  fitted.SetDrawMode(DrawMode::Opaque);
  result.note = swap ? EnlargedNote(result.name, picture.Height(), picture.Width(), target)
                     : EnlargedNote(result.name, picture.Width(), picture.Height(), target);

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
