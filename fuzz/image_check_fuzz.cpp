// The background check: the first byte picks the slot, the rest is the file.
// It accepts only a picture of its slot's size, refuses anything else with
// one message, and leaves the caller's bitmap alone unless it accepts.
#include <stdexcept>
#include <string>

#include "fuzz/image_fuzz_common.h"
#include "picture/image_check.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int index = data[0] & 1;
  TMemoryStream stream(data + 1, size - 1);
  fuzz::CountingSink sink;
  SetMessageSink(&sink);
  Bitmap32 bitmap = fuzz::Sentinel();
  std::string info = "stale";
  bool accepted = false;
  try {
    accepted = LoadCheckedImage(index, stream, "C:\\pictures\\back.png", info, bitmap);
  } catch (const ImageError&) {
    SetMessageSink(nullptr);
    FUZZ_CHECK(sink.count == 0);
    FUZZ_CHECK(info.empty());
    FUZZ_CHECK(bitmap == fuzz::Sentinel());
    return 0;
  }
  SetMessageSink(nullptr);
  if (!accepted) {
    FUZZ_CHECK(sink.count == 1);
    FUZZ_CHECK(sink.last.rfind("ERROR", 0) == 0);
    FUZZ_CHECK(info.empty());
    FUZZ_CHECK(bitmap == fuzz::Sentinel());
    return 0;
  }
  FUZZ_CHECK(sink.count == 0);
  FUZZ_CHECK(info.rfind("back.png (", 0) == 0);
  const int width = index == 0 ? 240 : 320;
  const int height = index == 0 ? 320 : 240;
  FUZZ_CHECK(ImageFileInfo.Width == width && ImageFileInfo.Height == height);
  // A GIF's first frame may be smaller than its screen, never larger.
  FUZZ_CHECK(bitmap.Width() <= width && bitmap.Height() <= height);
  FUZZ_CHECK(!bitmap.Empty() || ImageFileInfo.Format == ifGIF);
  return 0;
}
