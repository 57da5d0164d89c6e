#pragma once
// The combined preview: portrait, search and landscape side by side on one
// 510x590 picture, encoded with the export options and decoded again, so the
// preview window shows (and saves) exactly the file the options produce.
#include <array>
#include <cstdint>
#include <string>

#include "base/stream.h"
#include "picture/bitmap32.h"
#include "render/screen_stack.h"
#include "settings/preview_options_record.h"
#include "theme/element_catalogue.h"

namespace velmora {

inline constexpr int kPreviewWidth = 510;
inline constexpr int kPreviewHeight = 590;

// The composition has a transparent background only as a PNG with the
// transparency choice set; a JPEG never has one.
bool PreviewTransparent(const TPreviewOptions& options);

// "PNG, 510x590, 87.3 kb" / "JPG, ..."; "" for an unknown format index.
std::string PreviewSizeLine(std::int32_t formatIndex, int width, int height, std::int64_t size);

class TPreviewPicture {
 public:
  TPreviewPicture();

  // Compose, then Encode: what the preview window runs on every option change.
  void DrawBitmap(const TScreenStack& portrait, const TScreenStack& search, const TScreenStack& landscape,
                  const TPreviewOptions& options);
  void DrawBitmap(const TScreenStacks& screens, const TPreviewOptions& options) {
    DrawBitmap(screens.portrait, screens.search, screens.landscape, options);
  }

  // The background (transparent black, or bgColor opaque; a system colour must
  // be resolved by the caller), then the three flattened screens copied on.
  void Compose(const TScreenStack& portrait, const TScreenStack& search, const TScreenStack& landscape,
               bool transparent, TColor bgColor);
  // Encodes the composition as options say (PNG with alpha exactly when
  // transparent; JPEG at options.Quality, set into ImageFileInfo first),
  // decodes the bytes again and updates the size line. An unknown format
  // leaves the encoding, the decoded picture and the size line empty.
  // Throws ImageError when the codec fails.
  void Encode(const TPreviewOptions& options);

  // The composition (blend mode; what a save encodes); empty until the first
  // Compose.
  const Bitmap32& Preview() const { return preview_; }
  // The bytes of the last encoding.
  const TMemoryStream& Encoded() const { return encoded_; }
  // The last encoding decoded again, drawn in blend mode when it carries
  // transparency, opaquely otherwise. This is what the window shows.
  const Bitmap32& Decoded() const { return decoded_; }
  const std::string& SizeLine() const { return sizeLine_; }

  // Writes the bytes of the last encoding, replacing the file only once they
  // are all written. These are the bytes a fresh encoding of Preview() with
  // the same options gives, the ones the size line measured.
  void SaveEncoded(const std::string& path) const;

 private:
  Bitmap32 preview_;
  // What preview_ holds outside the screens, and the screen sizes it was
  // painted for (a new bitmap is all 0, with nothing on it).
  std::uint32_t backdrop_ = 0;
  std::array<int, 6> screenSizes_{};
  Bitmap32 screen_;  // one flattened screen at a time, reused
  Bitmap32 decoded_;
  TMemoryStream encoded_;
  std::string sizeLine_;
};

}  // namespace velmora
