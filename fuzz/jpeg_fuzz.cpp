// JPEG decoding, and the encoder on whatever decoded.
#include "fuzz/image_fuzz_common.h"
#include "picture/jpeg_codec.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bitmap32 picture;
  if (!fuzz::RunLoader(LoadJPEGFromStream, data, size, picture)) return 0;
  // Every accepted JPEG must record quality 90 and the same size as its bitmap.
  FUZZ_CHECK(ImageFileInfo.Format == ifJPEG && ImageFileInfo.JPEGQuality == 90);
  FUZZ_CHECK(ImageFileInfo.Width == picture.Width() && ImageFileInfo.Height == picture.Height());
  // A decoded JPEG has no transparency, so each pixel's top byte must be fully opaque.
  for (std::uint32_t p : picture.Pixels()) FUZZ_CHECK((p >> 24) == 0xFF);

  // Only small pictures are re-encoded, to keep runs fast; the encoding is lossy, so only the size
  // is compared.
  if (!picture.Empty() && picture.PixelCount() <= 64 * 64) {
    TMemoryStream jpeg;
    SaveJPEGToStream(picture, jpeg);
    jpeg.SetPosition(0);
    Bitmap32 back;
    bool transparency = false;
    LoadJPEGFromStream(back, jpeg, transparency);
    FUZZ_CHECK(back.Width() == picture.Width() && back.Height() == picture.Height());
  }
  return 0;
}
