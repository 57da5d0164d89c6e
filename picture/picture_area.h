#pragma once
// The part of a picture the user chooses to fill a screen: a rectangle in the
// pixels of the picture as it stands upright (a photo turned by its EXIF
// orientation), brought to the screen's shape the same way wherever it comes
// from, so the crop dialog and `edit --area` store the same picture.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "picture/image_check.h"

namespace velmora {

struct PictureArea {
  int x = 0;  // left edge, in upright picture pixels
  int y = 0;  // top edge
  int width = 0;
  int height = 0;

  bool operator==(const PictureArea&) const = default;
};

// "X,Y,W,H", the form `edit --area` takes: "10,20,300,400".
std::string AreaText(const PictureArea& area);

// An area that is empty or does not lie inside its picture.
struct PictureAreaError : std::out_of_range {
  using std::out_of_range::out_of_range;
};

// The size of the picture file data[0, size) as it stands upright: the
// declared size of a PNG or JPEG (sides swapped when its EXIF orientation
// turns it a quarter), the first frame's size of a GIF (what a fit uses).
// Nothing when the content is no PNG, GIF or JPEG or its size cannot be read
// (a damaged or cut file, which the decoder then refuses).
std::optional<PictureSize> UprightPictureSize(const std::uint8_t* data, std::size_t size);

// The area brought to the screen's shape: one narrower than screen is
// widened, one flatter heightened, around its own centre, to whole pixels.
// Where that would not fit in picture it becomes the largest area of the
// screen's shape the picture holds, as near the centre as the edges allow.
// An area already of the shape (to the pixel) is kept as it is, so a result
// passed in again comes back unchanged. Nothing when the area is empty or
// does not lie inside picture (negative edges included).
std::optional<PictureArea> ScreenShapedArea(const PictureArea& area, PictureSize picture, PictureSize screen);

// The area a fit without a chosen area fills the screen from: the largest of
// the screen's shape, in the middle of the picture. The crop dialog opens on
// it; fitting exactly this area gives the plain fit, byte for byte.
PictureArea DefaultFitArea(PictureSize picture, PictureSize screen);

// The upright area in the pixels of the picture as stored (stored is the
// stored size): orientation 2 to 8 mirrors and turns it back.
PictureArea StoredArea(const PictureArea& upright, PictureSize stored, int orientation);

}  // namespace velmora
