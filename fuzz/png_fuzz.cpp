// PNG decoding, and the writer on whatever decoded.
#include "fuzz/image_fuzz_common.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bitmap32 picture;
  if (!fuzz::RunLoader(LoadPNGFromStream, data, size, picture)) return 0;
  FUZZ_CHECK(ImageFileInfo.Format == ifPNG);
  FUZZ_CHECK(ImageFileInfo.Width == picture.Width() && ImageFileInfo.Height == picture.Height());
  // Pixels must be opaque only when no transparency was recorded; otherwise any alpha is allowed.
  if (ImageFileInfo.Transparency == itNone)
    for (std::uint32_t p : picture.Pixels()) FUZZ_CHECK((p >> 24) == 0xFF);
  fuzz::CheckPngRoundTrip(picture);
  return 0;
}
