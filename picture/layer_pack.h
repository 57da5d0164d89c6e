#pragma once
// Layer pictures as the program keeps them: the visible part of the picture
// (the smallest rectangle holding every pixel with alpha above 0), run-length
// coded. The build packs every layer picture this way, so starting the editor
// copies runs instead of inflating and scanning full-screen pictures.
#include <cstdint>
#include <span>
#include <vector>

#include "picture/bitmap32.h"

namespace velmora {

struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// Empty (all zero) when no pixel has alpha above 0.
PixelRect VisibleBoundsOf(const Bitmap32& picture);
// The pixels inside r (which lies inside the picture), with its draw mode.
Bitmap32 CutOut(const Bitmap32& picture, const PixelRect& r);

// Words of the packed form, row after row: a word with the top bit set is a
// run (its low 31 bits count the copies of the next word), any other word
// counts the literal pixels that follow it.
std::vector<std::uint32_t> PackPixels(const Bitmap32& picture);
// Fills picture (already of its size) from packed words; false when the words
// do not cover it exactly.
bool UnpackPixels(std::span<const std::uint32_t> words, Bitmap32& picture);

}  // namespace velmora
