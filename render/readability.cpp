#include "render/readability.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

#include "theme/element_catalogue.h"

namespace velmora {

namespace {

const std::array<float, 256>& LinearChannel() {
  static const std::array<float, 256> table = [] {
    std::array<float, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      t[static_cast<std::size_t>(i)] =
          static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return t;
  }();
  return table;
}

inline float Luminance(const std::array<float, 256>& lin, std::uint32_t p) {
  return 0.2126f * lin[(p >> 16) & 0xFFu] + 0.7152f * lin[(p >> 8) & 0xFFu] + 0.0722f * lin[p & 0xFFu];
}

// floor(x / 255) for x up to 255 * 255, as the blend of Bitmap32 rounds.
inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The colour of s blended over d (alpha of the result is not needed).
inline std::uint32_t BlendColor(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24, ia = 255 - a;
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t c = Div255(((s >> shift) & 0xFFu) * a + ((d >> shift) & 0xFFu) * ia);
    out |= c << shift;
  }
  return out;
}

struct Placed {
  const Bitmap32* bitmap;
  int left, top, right, bottom;
  bool opaque;
};

Placed Place(const ScreenLayerView& layer) {
  const Bitmap32& b = *layer.bitmap;
  return {&b,
          layer.left,
          layer.top,
          layer.left + b.Width(),
          layer.top + b.Height(),
          b.GetDrawMode() == DrawMode::Opaque};
}

bool Overlaps(const Placed& a, const Placed& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The 10th percentile from the bottom: the ratio that 90 % of the values
// reach or exceed.
double NinetyPercentReach(std::vector<float>& ratios) {
  const std::size_t n = ratios.size();
  const std::size_t k = n - (9 * n + 9) / 10;
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(k), ratios.end());
  return ratios[k];
}

}  // namespace

double ContrastThreshold(int element) {
  switch (element) {
    case 3:
    case 6:
    case 13:
      return kTextContrast;
    case 18:
    case 20:
      return kSymbolContrast;
    default:
      return 0;
  }
}

double RelativeLuminance(std::uint32_t pixel) { return Luminance(LinearChannel(), pixel); }

double ContrastRatio(double luminance1, double luminance2) {
  const double hi = std::max(luminance1, luminance2), lo = std::min(luminance1, luminance2);
  return (hi + 0.05) / (lo + 0.05);
}

ScreenView ViewOfScreen(const TScreenStack& screen) {
  ScreenView view;
  view.width = screen.Width();
  view.height = screen.Height();
  view.fill = ColorToPixel(GetElementColor(0));
  for (int i = 0; i < screen.LayerCount(); ++i) {
    const LayerTint& tint = screen.Layout().layers[static_cast<std::size_t>(i)];
    const TScreenStack::Bounds& at = screen.VisibleBounds(i);
    view.layers.push_back(
        {&screen.Layer(i), at.left, at.top, tint.kind == TintKind::Element ? tint.element : -1});
  }
  return view;
}

double LayerContrast(const ScreenView& view, int layer, std::vector<float>& scratch) {
  const auto& lin = LinearChannel();
  const Placed self = Place(view.layers.at(static_cast<std::size_t>(layer)));
  // Only the layers under this one that reach into it take part; the
  // composition below is made per covered pixel, so the cost follows the
  // text's pixels rather than the screen's.
  Placed below[32];
  int belowCount = 0;
  for (int j = 0; j < layer; ++j) {
    const ScreenLayerView& v = view.layers[static_cast<std::size_t>(j)];
    if (!v.bitmap || v.bitmap->Empty()) continue;
    const Placed p = Place(v);
    if (!Overlaps(p, self)) continue;
    // An opaque layer hides everything under it wherever it covers.
    if (p.opaque && p.left <= self.left && p.top <= self.top && p.right >= self.right &&
        p.bottom >= self.bottom)
      belowCount = 0;
    if (belowCount == static_cast<int>(std::size(below))) return kMaxContrast;  // never so deep
    below[belowCount++] = p;
  }
  scratch.clear();
  const int x0 = std::max(self.left, 0), y0 = std::max(self.top, 0);
  const int x1 = std::min(self.right, view.width), y1 = std::min(self.bottom, view.height);
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* row = self.bitmap->ScanLine(y - self.top) - self.left;
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t s = row[x];
      if (s < 0x80000000u) continue;  // under half opacity
      std::uint32_t under = view.fill;
      for (int j = 0; j < belowCount; ++j) {
        const Placed& p = below[j];
        if (x < p.left || x >= p.right || y < p.top || y >= p.bottom) continue;
        const std::uint32_t q = p.bitmap->Pixel(x - p.left, y - p.top);
        under = p.opaque ? q : BlendColor(q, under);
      }
      const std::uint32_t with = self.opaque ? s : BlendColor(s, under);
      const float a = Luminance(lin, with), b = Luminance(lin, under);
      scratch.push_back((std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f));
    }
  }
  if (scratch.empty()) return kMaxContrast;
  return NinetyPercentReach(scratch);
}

std::vector<ElementReadability> MeasureReadability(const TScreenStacks& screens) {
  std::vector<ElementReadability> results;
  std::vector<float> scratch;
  ScreenView views[kScreenCount];
  for (int s = 0; s < kScreenCount; ++s) views[s] = ViewOfScreen(screens[static_cast<ScreenId>(s)]);
  for (const int element : kReadableElements) {
    for (int s = 0; s < kScreenCount; ++s) {
      const ScreenView& view = views[s];
      bool shown = false;
      double lowest = kMaxContrast;
      for (int i = 0; i < static_cast<int>(view.layers.size()); ++i) {
        if (view.layers[static_cast<std::size_t>(i)].element != element) continue;
        shown = true;
        lowest = std::min(lowest, LayerContrast(view, i, scratch));
      }
      if (shown) results.push_back({element, static_cast<ScreenId>(s), lowest, ContrastThreshold(element)});
    }
  }
  return results;
}

std::vector<ElementReadability> HardToRead(const std::vector<ElementReadability>& results) {
  std::vector<ElementReadability> hard;
  for (const ElementReadability& r : results)
    if (!r.Readable()) hard.push_back(r);
  return hard;
}

std::string ContrastText(double contrast, int decimals) {
  const double scale = std::pow(10.0, decimals);
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, std::floor(contrast * scale + 1e-9) / scale);
  return text;
}

std::string HardToReadText(const ElementReadability& result) {
  return std::string("Hard to read on the ") + GetScreenSpec(result.screen).name + " screen: contrast " +
         ContrastText(result.contrast) + ", needs " + ContrastText(result.threshold);
}

std::string ReadabilitySummary(const std::vector<ElementReadability>& results) {
  std::set<int> elements;
  for (const ElementReadability& r : results)
    if (!r.Readable()) elements.insert(r.element);
  if (elements.empty()) return "All text readable";
  return std::to_string(elements.size()) + (elements.size() == 1 ? " colour" : " colours") + " hard to read";
}

}  // namespace velmora
