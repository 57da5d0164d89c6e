#pragma once
// Background pictures made in code for the readability and scheme tests:
// each a kind of picture users import, deterministic to the pixel.
#include <cstdint>

#include "picture/bitmap32.h"

namespace velmora {

inline std::uint32_t Argb(int r, int g, int b) {
  const auto c = [](int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
  return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

// Small fixed noise, -n..n, like a photo's grain.
inline int Grain(int x, int y, int n) {
  const std::uint32_t h =
      static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
  return static_cast<int>((h >> 7) % static_cast<std::uint32_t>(2 * n + 1)) - n;
}

// A landscape photo: a sky fading from `top` to `horizon` over the upper two
// thirds, a ground of `ground` below, all with grain.
inline Bitmap32 GradientPicture(int w, int h, std::uint32_t top, std::uint32_t horizon,
                                std::uint32_t ground) {
  const auto ch = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFFu); };
  Bitmap32 b(w, h);
  const int sky = h * 2 / 3;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int g = Grain(x, y, 12);
      if (y < sky) {
        const auto mix = [&](int shift) {
          return ch(top, shift) + (ch(horizon, shift) - ch(top, shift)) * y / sky + g;
        };
        b.SetPixel(x, y, Argb(mix(16), mix(8), mix(0)));
      } else {
        b.SetPixel(x, y, Argb(ch(ground, 16) + g, ch(ground, 8) + g + x * 20 / w, ch(ground, 0) + g));
      }
    }
  return b;
}

// A sunset: deep blue sky to a bright orange horizon over dark ground. Light
// and dark both lie under the landscape texts.
inline Bitmap32 SunsetPicture(int w, int h) { return GradientPicture(w, h, 0x1E3CA0u, 0xFA9628u, 0x193C1Eu); }
// Dusk: dark blue to dull purple; a beach: pale sky to sand.
inline Bitmap32 DuskPicture(int w, int h) { return GradientPicture(w, h, 0x101A50u, 0x6A3C70u, 0x141E14u); }
inline Bitmap32 BeachPicture(int w, int h) { return GradientPicture(w, h, 0xB4D2F0u, 0xF0F0E6u, 0xE6D2A0u); }

// Uniform with grain: level 20 gives a dark picture, 235 a light one.
inline Bitmap32 GreyPicture(int w, int h, int level, int tint = 0) {
  Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int g = Grain(x, y, 15);
      b.SetPixel(x, y, Argb(level + g + tint, level + g, level + g - tint));
    }
  return b;
}

// Left half one colour, right half the other.
inline Bitmap32 TwoColourPicture(int w, int h, std::uint32_t left, std::uint32_t right) {
  Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, x < w / 2 ? left : right);
  return b;
}

}  // namespace velmora
