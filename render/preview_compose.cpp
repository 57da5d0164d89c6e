/*
 * Builds the combined preview: Compose paints a backdrop and copies the three flattened screens
 * onto one fixed-size bitmap, then Encode turns that bitmap into PNG or JPEG bytes, decodes them
 * again for display and records the size line. The class keeps the composition, the remembered
 * backdrop and screen sizes, the encoded bytes, the decoded picture and the size line between
 * calls. Encode works on whatever Compose last drew, and SaveEncoded writes whatever Encode last
 * produced.
 */
#include "render/preview_compose.h"

#include <algorithm>
#include <array>

#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"

namespace velmora {

bool PreviewTransparent(const TPreviewOptions& options) {
  return options.FormatIndex == kPreviewFormatPng && options.Transparent;
}

std::string PreviewSizeLine(std::int32_t formatIndex, int width, int height, std::int64_t size) {
  const char* kind = formatIndex == kPreviewFormatPng    ? "PNG"
                     : formatIndex == kPreviewFormatJpeg ? "JPG"
                                                         : nullptr;
  // Encode also stops at an unknown format, so its size line stays empty too.
  if (!kind) return {};
  return std::string(kind) + ", " + std::to_string(width) + "x" + std::to_string(height) + ", " +
         FileSizeText(size) + " kb";
}

TPreviewPicture::TPreviewPicture() { preview_.SetDrawMode(DrawMode::Blend); }

void TPreviewPicture::DrawBitmap(const TScreenStack& portrait, const TScreenStack& search,
                                 const TScreenStack& landscape, const TPreviewOptions& options) {
  Compose(portrait, search, landscape, PreviewTransparent(options), options.BGColor);
  Encode(options);
}

void TPreviewPicture::Compose(const TScreenStack& portrait, const TScreenStack& search,
                              const TScreenStack& landscape, bool transparent, TColor bgColor) {
  if (preview_.Empty()) {
    // Made on first use: a window that is never opened spends nothing on it.
    preview_.SetSize(kPreviewWidth, kPreviewHeight);
    // Zeroing the remembered sizes forces the backdrop to be painted below, unless every screen is
    // 0x0.
    screenSizes_ = {};
  }
  preview_.SetDrawMode(DrawMode::Blend);
  // Each screen covers its place completely, so the backdrop around them
  // needs painting only when its colour or a screen's size changes.
  const std::uint32_t backdrop = transparent ? 0u : ColorToPixel(bgColor);
  const std::array<int, 6> sizes = {portrait.Width(), portrait.Height(), search.Width(),
                                    search.Height(),  landscape.Width(), landscape.Height()};
  // A transparent backdrop is pixel 0, which is what a fresh bitmap already holds.
  if (backdrop != backdrop_ || sizes != screenSizes_) {
    preview_.Fill(backdrop);
    backdrop_ = backdrop;
    screenSizes_ = sizes;
  }
  struct Placed {
    const TScreenStack& screen;
    int x, y;
  };
  // Fixed places on the 510x590 picture: portrait and search side by side along the top, and
  // landscape below them.
  for (const Placed& p : {Placed{portrait, 10, 10}, Placed{search, 260, 10}, Placed{landscape, 10, 340}}) {
    RenderLayers(p.screen, screen_);
    // Opaque mode copies the screen's pixels over the backdrop instead of blending them in.
    screen_.SetDrawMode(DrawMode::Opaque);
    screen_.DrawTo(preview_, p.x, p.y);
  }
}

void TPreviewPicture::Encode(const TPreviewOptions& options) {
  encoded_.Clear();
  sizeLine_.clear();
  // Cleared first, so an unknown format returns with no bytes, no decoded picture and no size
  // line.
  decoded_.Clear();
  const bool transparent = PreviewTransparent(options);
  bool hasTransparency = false;
  if (options.FormatIndex == kPreviewFormatPng) {
    SavePNGToStream(preview_, encoded_, transparent);
    // Rewinds the stream so the decoder reads the bytes that were just written.
    encoded_.SetPosition(0);
    LoadPNGFromStream(decoded_, encoded_, hasTransparency);
  } else if (options.FormatIndex == kPreviewFormatJpeg) {
    // Every JPEG decode resets the quality, so it is set before each encode.
    ImageFileInfo.JPEGQuality = static_cast<std::uint8_t>(std::clamp(options.Quality, 1, 100));
    SaveJPEGToStream(preview_, encoded_);
    encoded_.SetPosition(0);
    LoadJPEGFromStream(decoded_, encoded_, hasTransparency);
  } else {
    return;
  }
  decoded_.SetDrawMode(hasTransparency ? DrawMode::Blend : DrawMode::Opaque);
  sizeLine_ = PreviewSizeLine(options.FormatIndex, preview_.Width(), preview_.Height(), encoded_.Size());
}

void TPreviewPicture::SaveEncoded(const std::string& path) const {
  // Nothing has been encoded yet, or the last format was unknown.
  if (encoded_.Size() == 0)
    throw ImageError(MessageText{
        kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "There is no preview picture to save"), {}});
  WriteFileReplacing(path, encoded_.Bytes());
}

}  // namespace velmora
