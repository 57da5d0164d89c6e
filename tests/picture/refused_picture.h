#pragma once
// The common check of a picture loader's refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/stream.h"
#include "picture/bitmap32.h"
#include "picture/image_file_info.h"

namespace velmora {

using PictureLoader = void (*)(Bitmap32&, TStream&, bool&);

// Loading `bytes` fails with an ImageError naming `format` and holding `says`,
// and leaves the bitmap and the transparency flag as they were.
inline void ExpectRefused(PictureLoader load, const std::vector<std::uint8_t>& bytes, const char* format,
                          const char* says) {
  Bitmap32 b(1, 1);
  b.Fill(0x11223344u);
  bool t = true;
  TMemoryStream s(bytes);
  try {
    load(b, s, t);
    ADD_FAILURE() << "loaded";
  } catch (const ImageError& e) {
    EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(format), std::string::npos) << e.what();
  }
  EXPECT_EQ(b.Pixels(), std::vector<std::uint32_t>{0x11223344u});
  EXPECT_TRUE(t);
}

}  // namespace velmora
