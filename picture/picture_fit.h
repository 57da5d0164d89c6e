#pragma once
// Turning a picture of any size into a background of its screen's size, kept
// in the source's own kind so a photo stays a small JPEG.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/color_value.h"
#include "picture/bitmap32.h"
#include "picture/image_check.h"
#include "picture/picture_area.h"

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
//
// area: the part of the upright picture (UprightPictureSize) to fill the
// screen from, in place of the middle; brought to the screen's shape by
// ScreenShapedArea first, so any rectangle inside the picture will do. An area
// that comes out as DefaultFitArea gives the plain fit (and so may come back
// byte for byte); any other is always scaled and stored anew. An empty area,
// or one not inside the picture, throws PictureAreaError (its text names the
// area, the file and the picture's upright size); content that is no PNG, GIF
// or JPEG still comes back as it is, for the check to refuse. The note then
// speaks of the chosen part.
FittedPicture FitPicture(std::vector<std::uint8_t> source, const std::string& fileName, PictureSize target,
                         TColor background, const std::optional<PictureArea>& area = std::nullopt);

// A picture as the crop dialog shows it.
struct DisplayPicture {
  Bitmap32 image;    // upright, opaque (flattened as a fit flattens), the picture's shape
  PictureSize size;  // the upright picture's own size: the pixels areas are given in
};

// The picture file data[0, size), named fileName (for messages), turned upright and scaled down (never up) to
// fit inside maxSize, the way a fit reads it: a JPEG decoded at the smallest
// DCT scale that still gives the size, a PNG or GIF row by row, so a 24 MP
// photo takes a fraction of its full decoding and memory. Nothing for content
// that is no PNG, GIF or JPEG (the import then refuses it with its message).
// A damaged picture throws ImageError; maxSize below 1x1 throws
// std::invalid_argument. ImageFileInfo is not touched.
std::optional<DisplayPicture> LoadDisplayPicture(const std::uint8_t* data, std::size_t size,
                                                 const std::string& fileName, PictureSize maxSize,
                                                 TColor background);

}  // namespace velmora
