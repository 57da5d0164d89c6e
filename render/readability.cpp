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

// Bitmap32's blend, colour only: two 8-bit products per word (red and
// blue, then green), each divided by 255 exactly and truncating.
inline std::uint32_t Div255Lanes(std::uint32_t x) {
  return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline std::uint32_t BlendColor(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24, ia = 255 - a;
  const std::uint32_t rb = (s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * ia;
  const std::uint32_t g = ((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * ia;
  return 0xFF000000u | Div255Lanes(rb) | (Div255Lanes(g) << 8);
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

// The ratio that 90 % of the values reach or exceed (the 10th percentile
// from the bottom).
float NinetyPercentReach(std::vector<float>& ratios) {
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

// Whether ANDing with tint keeps the set of pixels with alpha 128 or more.
bool KeepsHalfOpaque(const LayerTint& tint) {
  switch (tint.kind) {
    case TintKind::Element:
      return tint.alpha >= 0x80;
    case TintKind::Fixed:
      return tint.fixed >= 0x80000000u;
    case TintKind::None:
      break;
  }
  return true;
}

ScreenView ViewOfScreen(const TScreenStack& screen) {
  ScreenView view;
  view.width = screen.Width();
  view.height = screen.Height();
  view.fill = ColorToPixel(GetElementColor(0));
  for (int i = 0; i < screen.LayerCount(); ++i) {
    const LayerTint& tint = screen.Layout().layers[static_cast<std::size_t>(i)];
    const TScreenStack::Bounds& at = screen.VisibleBounds(i);
    const Bitmap32& layer = screen.Layer(i);
    ScreenLayerView v{&layer, at.left, at.top, tint.kind == TintKind::Element ? tint.element : -1};
    // Layer 0 may be a background picture rather than its source.
    if (i > 0 && KeepsHalfOpaque(tint) && layer.Width() == screen.Source(i).Width() &&
        layer.Height() == screen.Source(i).Height())
      v.runs = &screen.HalfOpaqueRuns(i);
    view.layers.push_back(v);
  }
  return view;
}

double LayerContrast(const ScreenView& view, int layer) {
  const auto& lin = LinearChannel();
  const ScreenLayerView& me = view.layers.at(static_cast<std::size_t>(layer));
  if (!me.bitmap || me.bitmap->Empty()) return kMaxContrast;
  const Placed self = Place(me);
  // Only the layers under this one that reach into it take part; the
  // composition below is made per covered pixel, so the cost follows the
  // text's pixels rather than the screen's.
  std::vector<Placed> below;
  for (int j = 0; j < layer; ++j) {
    const ScreenLayerView& v = view.layers[static_cast<std::size_t>(j)];
    if (!v.bitmap || v.bitmap->Empty()) continue;
    const Placed p = Place(v);
    if (!Overlaps(p, self)) continue;
    // An opaque layer hides everything under it wherever it covers.
    if (p.opaque && p.left <= self.left && p.top <= self.top && p.right >= self.right &&
        p.bottom >= self.bottom)
      below.clear();
    below.push_back(p);
  }
  // Kept between calls: the check runs on every redraw.
  thread_local std::vector<TScreenStack::Run> scanned;
  thread_local std::vector<float> ratios;
  const std::vector<TScreenStack::Run>* runs = me.runs;
  if (!runs) {
    HalfOpaqueRunsOf(*self.bitmap, scanned);
    runs = &scanned;
  }
  ratios.clear();
  struct RowLayer {
    const std::uint32_t* row;  // indexed by screen x
    int left, right;
    bool opaque;
  };
  std::vector<RowLayer> active;
  active.reserve(below.size());
  int activeRow = -1;
  for (const TScreenStack::Run& run : *runs) {
    const int y = self.top + run.y;
    if (y < 0 || y >= view.height) continue;
    if (y != activeRow) {
      activeRow = y;
      active.clear();
      for (const Placed& p : below)
        if (y >= p.top && y < p.bottom)
          active.push_back({p.bitmap->ScanLine(y - p.top) - p.left, p.left, p.right, p.opaque});
    }
    const std::uint32_t* row = self.bitmap->ScanLine(run.y) - self.left;
    const int x1 = std::min(self.left + run.right, view.width);
    for (int x = std::max(self.left + run.left, 0); x < x1; ++x) {
      const std::uint32_t s = row[x];
      std::uint32_t under = view.fill;
      for (const RowLayer& r : active) {
        if (x < r.left || x >= r.right) continue;
        const std::uint32_t q = r.row[x];
        if (r.opaque || q >= 0xFF000000u)
          under = q;
        else if (q >= 0x01000000u)
          under = BlendColor(q, under);
      }
      const std::uint32_t with = self.opaque ? s : BlendColor(s, under);
      const float a = Luminance(lin, with), b = Luminance(lin, under);
      ratios.push_back((std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f));
    }
  }
  if (ratios.empty()) return kMaxContrast;
  return NinetyPercentReach(ratios);
}

std::vector<ElementReadability> MeasureReadability(const TScreenStacks& screens) {
  std::vector<ElementReadability> results;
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
        lowest = std::min(lowest, LayerContrast(view, i));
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

MessageText HardToReadMessage(const ElementReadability& result) {
  // Whole sentences per screen, so a language can inflect the screen's name.
  static constexpr const char* kSources[kScreenCount] = {
      VELMORA_TRANSLATE_NOOP("Readability", "Hard to read on the portrait screen: contrast %1, needs %2"),
      VELMORA_TRANSLATE_NOOP("Readability", "Hard to read on the landscape screen: contrast %1, needs %2"),
      VELMORA_TRANSLATE_NOOP("Readability", "Hard to read on the search screen: contrast %1, needs %2"),
  };
  return {kReadabilityContext,
          kSources[static_cast<int>(result.screen)],
          {ContrastText(result.contrast), ContrastText(result.threshold)}};
}

std::string HardToReadText(const ElementReadability& result) { return HardToReadMessage(result).English(); }

int HardToReadCount(const std::vector<ElementReadability>& results) {
  std::set<int> elements;
  for (const ElementReadability& r : results)
    if (!r.Readable()) elements.insert(r.element);
  return static_cast<int>(elements.size());
}

std::string ReadabilitySummary(const std::vector<ElementReadability>& results) {
  const int count = HardToReadCount(results);
  if (count == 0) return "All text readable";
  return std::to_string(count) + (count == 1 ? " colour" : " colours") + " hard to read";
}

}  // namespace velmora
