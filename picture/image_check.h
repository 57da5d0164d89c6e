#pragma once
// The check a background picture must pass: a PNG, GIF or JPEG of exactly
// its screen's size.
#include <string>

#include "base/stream.h"
#include "picture/bitmap32.h"

namespace velmora {

// Decodes stream as the background of slot index (0 portrait 240x320,
// 1 landscape 320x240). On success bitmap receives the picture (pixels and
// draw mode), infoText its description, e.g. "back.png (PNG, 240x320, 12.5 kb)",
// and the result is true. An unknown format or a wrong size shows an error
// message and returns false with bitmap untouched. A damaged file throws
// ImageError, likewise leaving bitmap untouched and infoText empty.
// fileName is only shown. Throws std::out_of_range for another index.
//
// forImport: the user picked the file to import it (Import Image, or
// velmora-cli's check-image), so the wrong-size message also names the
// picture's size and points to Import and Fit Image (`--fit` in its one-line
// form). A JPEG whose EXIF orientation turns it a quarter is described as it
// stands upright; the one-line form adds its stored size ("3000x4000, stored
// turned: 4000x3000").
bool LoadCheckedImage(int index, TStream& stream, const std::string& fileName, std::string& infoText,
                      Bitmap32& bitmap, bool forImport = false);

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size of background slot index: 0 portrait 240x320, 1 landscape
// 320x240. Throws std::out_of_range for another index.
PictureSize BackgroundSize(int index);

// The name without its folders ("C:\\pics\\back.png" and "/home/back.png" give
// "back.png").
std::string FileBaseName(const std::string& path);

}  // namespace velmora
