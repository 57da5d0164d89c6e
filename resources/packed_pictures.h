#pragma once
// Pictures the build packed (see render/layer_pack.h): the screens' layers,
// cut to their visible part (the bottom ones whole), and the device frames.
// For each: the picture's size, the rectangle kept and its packed words.
#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

struct PackedPicture {
  const char* name;  // lower case, no extension
  int pictureWidth, pictureHeight;
  int left, top, width, height;
  const std::uint32_t* words;
  std::size_t wordCount;
};

// Letter case ignored; null when the build packed no picture of that name.
const PackedPicture* FindPackedPicture(const std::string& name);

namespace detail {
extern const PackedPicture kPackedPictures[];  // ends with a null name
}  // namespace detail

}  // namespace velmora
