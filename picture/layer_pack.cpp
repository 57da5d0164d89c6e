/*
 * Finds the smallest rectangle of pixels with alpha above zero, copies it out, and run-length
 * codes pixels into 32-bit words and back. PackPixels writes runs of three or more equal pixels as
 * a flagged count plus one value, and gathers everything else into counted literal groups.
 * UnpackPixels checks each count against both the pixels and the words still left before it
 * writes.
 */
#include "picture/layer_pack.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr std::uint32_t kRunBit = 0x80000000u;
// Shorter runs cost more as a run word and a value than as literals.
constexpr std::size_t kMinRun = 3;

}  // namespace

PixelRect VisibleBoundsOf(const Bitmap32& picture) {
  // Starting left and top past the far edges and right at -1 lets the first visible pixel set all
  // four bounds. bottom is simply the last row that had one.
  int left = picture.Width(), top = picture.Height(), right = -1, bottom = -1;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint32_t* row = picture.ScanLine(y);
    for (int x = 0; x < picture.Width(); ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

Bitmap32 CutOut(const Bitmap32& picture, const PixelRect& r) {
  // The copy assumes r lies inside picture; nothing here clips it.
  Bitmap32 part(r.width, r.height);
  for (int y = 0; y < r.height; ++y) {
    const std::uint32_t* s = picture.ScanLine(r.top + y) + r.left;
    std::copy(s, s + r.width, part.ScanLine(y));
  }
  part.SetDrawMode(picture.GetDrawMode());
  return part;
}

std::vector<std::uint32_t> PackPixels(const Bitmap32& picture) {
  std::vector<std::uint32_t> words;
  const std::uint32_t* p = picture.Bits();
  const std::size_t n = picture.PixelCount();
  std::size_t literalStart = 0;
  const auto flushLiterals = [&](std::size_t end) {
    if (end > literalStart) {
      words.push_back(static_cast<std::uint32_t>(end - literalStart));
      words.insert(words.end(), p + literalStart, p + end);
    }
  };
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i + 1;
    while (j < n && p[j] == p[i] && j - i < (kRunBit - 1)) ++j;
    // Pixels A A A B B give run word 0x80000003, then A, then literal word 2, B, B, because two Bs
    // are fewer than kMinRun.
    if (j - i >= kMinRun) {
      flushLiterals(i);
      words.push_back(kRunBit | static_cast<std::uint32_t>(j - i));
      words.push_back(p[i]);
      literalStart = j;
    }
    i = j;
  }
  flushLiterals(n);
  return words;
}

bool UnpackPixels(std::span<const std::uint32_t> words, Bitmap32& picture) {
  std::uint32_t* out = picture.Bits();
  const std::size_t n = picture.PixelCount();
  std::size_t at = 0, k = 0;
  while (k < words.size()) {
    const std::uint32_t head = words[k++];
    const std::size_t count = head & ~kRunBit;
    // Comparing with n - at rather than at + count keeps a huge count word from overflowing.
    if (count > n - at) return false;
    if (head & kRunBit) {
      if (k == words.size()) return false;
      std::fill_n(out + at, count, words[k++]);
    } else {
      // Literal count checked against the words left, so a cut-short stream fails instead of
      // reading past its end.
      if (count > words.size() - k) return false;
      std::copy_n(words.data() + k, count, out + at);
      k += count;
    }
    at += count;
  }
  // Words that run out before the picture is full also fail.
  return at == n;
}

}  // namespace velmora
