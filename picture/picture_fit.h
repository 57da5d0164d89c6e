#pragma once
// Turning a picture of any size into a background of its screen's size, kept
// in the source's own kind so a photo stays a small JPEG.
#include <cstdint>
#include <string>
#include <vector>

#include "base/color_value.h"
#include "picture/image_check.h"

namespace velmora {

struct FittedPicture {
  std::vector<std::uint8_t> bytes;  // the file to import
  std::string name;                 // the name to store it under, without folders
  bool fitted = false;              // false: bytes and name are the source's own
  std::string note;                 // for the user when the picture was enlarged more than twice; else empty
};

// Fits the picture file source, named fileName, to a background of size
// target: turned the right way up by its EXIF orientation (JPEG), its
// transparency flattened onto background (a colour value, the theme's
// Media_background), then scaled to cover target and cropped to its middle.
//
// A picture that already has the slot's size, stands the right way up and is
// fully opaque (for a GIF: its logical screen has the size, as the background
// check sees it) comes back byte for byte under its own name, and so does
// content that is no PNG, GIF or JPEG: the background check then refuses it
// with its usual message. Otherwise the result is opaque:
//  - a JPEG becomes a baseline JPEG of quality 90; its name is kept when it
//    ends in .jpg or .jpeg, else it gets ".jpg" in place of its extension;
//  - a PNG or GIF becomes an RGB PNG named with ".png" in place of its
//    extension (logo.gif gives logo.png).
// A picture enlarged more than twice is still fitted; note then says so.
// The result is meant for the import path (TTheme::ImportBackground with the
// bytes in a memory stream and name as the path), which checks it like any
// other file. Sets ImageFileInfo.JPEGQuality to 90 when it writes a JPEG and
// leaves the rest of ImageFileInfo alone. A damaged picture throws
// ImageError.
FittedPicture FitPicture(std::vector<std::uint8_t> source, const std::string& fileName, PictureSize target,
                         TColor background);

}  // namespace velmora
