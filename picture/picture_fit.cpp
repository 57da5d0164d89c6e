#include "picture/picture_fit.h"

#include <stdexcept>
#include <string_view>

#include "base/stream.h"
#include "base/text_util.h"
#include "picture/bitmap32.h"
#include "picture/image_check.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/jpeg_codec.h"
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

}  // namespace

FittedPicture FitPicture(const std::vector<std::uint8_t>& source, const std::string& fileName,
                         PictureSize target) {
  const auto [width, height] = target;

  FittedPicture result{source, FileBaseName(fileName), false};
  TMemoryStream in(source.data(), source.size());
  Bitmap32 picture;
  bool hasTransparency = false;
  const std::uint8_t kind = LoadImageFromStream(picture, in, hasTransparency);
  if (kind == liUnknown) return result;
  if (ImageFileInfo.Width == width && ImageFileInfo.Height == height) return result;
  if (picture.Empty()) throw ImageError("The picture " + result.name + " has no pixels");

  Bitmap32 fitted;
  FitToCover(picture, fitted, width, height);
  TMemoryStream out;
  if (kind == liJPEG) {
    ImageFileInfo.JPEGQuality = 90;
    SaveJPEGToStream(fitted, out);
    result.name = NamedAs(result.name, ".jpg", {".jpg", ".jpeg"});
  } else {
    const bool withAlpha =
        ImageFileInfo.Transparency == itAlphaChannel || ImageFileInfo.Transparency == itTransparentColor;
    fitted.SetDrawMode(withAlpha ? DrawMode::Blend : DrawMode::Opaque);
    SavePNGToStream(fitted, out, withAlpha);
    result.name = NamedAs(result.name, ".png", {".png"});
  }
  result.bytes = std::move(out.Bytes());
  result.fitted = true;
  return result;
}

}  // namespace velmora
