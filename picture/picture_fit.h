#pragma once
// Turning a picture of any size into a background of its screen's size, kept
// in the source's own kind so a photo stays a small JPEG.
#include <cstdint>
#include <string>
#include <vector>

#include "picture/image_check.h"

namespace velmora {

struct FittedPicture {
  std::vector<std::uint8_t> bytes;  // the file to import
  std::string name;                 // the name to store it under, without folders
  bool fitted = false;              // false: bytes and name are the source's own
};

// Fits the picture file source, named fileName, to a background of size
// target with FitToCover.
//
// A picture that already declares the slot's size (for a GIF its logical
// screen, as the background check sees it) comes back byte for byte under its
// own name, and so does content that is no PNG, GIF or JPEG: the background
// check then refuses it with its usual message. Otherwise:
//  - a JPEG becomes a baseline JPEG of quality 90; its name is kept when it
//    ends in .jpg or .jpeg, else it gets ".jpg" in place of its extension;
//  - a PNG or GIF becomes a PNG named with ".png" in place of its extension
//    (logo.gif gives logo.png). The PNG has an alpha channel when the source
//    had one or a transparent colour; a two-colour palette picture stays
//    opaque, as its alpha is only how this program reads such masks.
// The result is meant for the import path (TTheme::ImportBackground with the
// bytes in a memory stream and name as the path), which checks it like any
// other file. Overwrites ImageFileInfo as a load of the source does, and sets
// its JPEGQuality to 90 when it writes a JPEG. A damaged picture throws
// ImageError.
FittedPicture FitPicture(const std::vector<std::uint8_t>& source, const std::string& fileName,
                         PictureSize target);

}  // namespace velmora
