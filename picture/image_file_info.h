#pragma once
// Facts about the picture file last decoded, shared by the whole program: the
// editor shows them beside a background and the preview writes JPEGs at
// JPEGQuality. Every successful load overwrites the file facts; nothing clears
// them except ResetImageFileInfo (for tests).
#include <cstdint>
#include <stdexcept>

#include "base/messages.h"

namespace velmora {

enum TImageFormat : std::uint8_t { ifPNG = 0, ifGIF = 1, ifJPEG = 2 };

enum TImageTransparency : std::uint8_t {
  itNone = 0,              // fully opaque
  itAlphaChannel = 1,      // PNG: the file's own alpha samples
  itTransparentColor = 2,  // PNG: one colour; GIF: the masked pixels
  itPaletteMask = 3,       // PNG with a two-colour palette: alpha = intensity
};

struct TImageFileInfo {
  std::uint8_t Format = 0;  // TImageFormat
  std::int32_t Width = 0;   // as the file declares it (GIF: logical screen)
  std::int32_t Height = 0;
  std::int64_t FileSize = 0;      // the whole stream, not only what followed the position
  std::uint8_t Transparency = 0;  // TImageTransparency
  std::uint8_t JPEGQuality = 0;   // 1..100, used by the JPEG writer
};

extern TImageFileInfo ImageFileInfo;

// Back to all zeros, as at start-up.
void ResetImageFileInfo();

// A picture the codecs cannot decode or encode.
struct ImageError : std::runtime_error, TranslatableError {
  using std::runtime_error::runtime_error;
  explicit ImageError(const MessageText& form)
      : std::runtime_error(form.English()), TranslatableError(form) {}
};

// What a user is told in place of a codec library's own wording.
// Reasons are marked for translation: a window translates them where they
// fill a message (context "Reasons").
inline constexpr const char* kPictureCutShort = VELMORA_TRANSLATE_NOOP("Reasons", "the file is cut short");
inline constexpr const char* kPictureDamaged =
    VELMORA_TRANSLATE_NOOP("Reasons", "the picture data is damaged");
inline constexpr const char* kPictureNoMemory =
    VELMORA_TRANSLATE_NOOP("Reasons", "not enough memory for the picture");

// Pictures declaring more pixels than this are refused before any pixel
// memory is allocated (64 megapixels, 256 MB as ARGB).
inline constexpr std::uint64_t kMaxImagePixels = 64ull * 1000 * 1000;

}  // namespace velmora
