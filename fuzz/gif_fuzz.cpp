// GIF decoding: the first frame, never larger than its logical screen.
#include "fuzz/image_fuzz_common.h"
#include "picture/gif_codec.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bitmap32 picture;
  if (!fuzz::RunLoader(LoadGIFFromStream, data, size, picture)) return 0;
  FUZZ_CHECK(ImageFileInfo.Format == ifGIF);
  FUZZ_CHECK(picture.Width() <= ImageFileInfo.Width && picture.Height() <= ImageFileInfo.Height);
  fuzz::CheckPngRoundTrip(picture);
  return 0;
}
