#pragma once
// What every picture loader promises: a refused file throws ImageError and
// touches neither the bitmap nor ImageFileInfo; a decoded one fills both
// consistently. Small pictures also go through the writers and back.
#include <cstdint>
#include <cstring>

#include "base/stream.h"
#include "fuzz/fuzz_check.h"
#include "picture/bitmap32.h"
#include "picture/image_file_info.h"
#include "picture/png_codec.h"

namespace velmora::fuzz {

inline bool SameInfo(const TImageFileInfo& a, const TImageFileInfo& b) {
  return a.Format == b.Format && a.Width == b.Width && a.Height == b.Height && a.FileSize == b.FileSize &&
         a.Transparency == b.Transparency && a.JPEGQuality == b.JPEGQuality;
}

// A bitmap and record no loader would leave behind, to see whether a refusal
// touched them.
inline Bitmap32 Sentinel() {
  Bitmap32 b(3, 2);
  b.Fill(0x12345678u);
  b.SetDrawMode(DrawMode::Blend);
  return b;
}

inline TImageFileInfo SentinelInfo() {
  TImageFileInfo info;
  info.Format = 77;
  info.Width = -5;
  info.Height = -6;
  info.FileSize = -7;
  info.Transparency = 88;
  info.JPEGQuality = 99;
  return info;
}

// The decoded bitmap written as PNG with alpha reads back pixel for pixel.
inline void CheckPngRoundTrip(const Bitmap32& picture) {
  if (picture.Empty() || picture.PixelCount() > 64 * 64) return;
  Bitmap32 blend = picture;
  blend.SetDrawMode(DrawMode::Blend);
  TMemoryStream png;
  SavePNGToStream(blend, png, true);
  png.SetPosition(0);
  Bitmap32 back;
  bool transparency = false;
  LoadPNGFromStream(back, png, transparency);
  FUZZ_CHECK(back.Width() == picture.Width() && back.Height() == picture.Height());
  FUZZ_CHECK(back.Pixels() == picture.Pixels());
}

using Loader = void (*)(Bitmap32&, TStream&, bool&);

// Runs one loader on the input and checks the promises; returns whether it
// decoded.
inline bool RunLoader(Loader load, const std::uint8_t* data, std::size_t size, Bitmap32& picture) {
  TMemoryStream stream(data, size);
  picture = Sentinel();
  ImageFileInfo = SentinelInfo();
  bool transparency = false;
  try {
    load(picture, stream, transparency);
  } catch (const ImageError& e) {
    FUZZ_CHECK(std::strlen(e.what()) > 0);
    FUZZ_CHECK(picture == Sentinel());
    FUZZ_CHECK(SameInfo(ImageFileInfo, SentinelInfo()));
    return false;
  }
  FUZZ_CHECK(picture.PixelCount() == static_cast<std::size_t>(picture.Width()) * picture.Height());
  FUZZ_CHECK(picture.PixelCount() <= kMaxImagePixels);
  FUZZ_CHECK(ImageFileInfo.FileSize == static_cast<std::int64_t>(size));
  FUZZ_CHECK(ImageFileInfo.Transparency <= itPaletteMask);
  FUZZ_CHECK(transparency == (ImageFileInfo.Transparency != itNone));
  return true;
}

}  // namespace velmora::fuzz
