#include "render/readability.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

#include "theme/element_catalogue.h"
#include "theme/element_names.h"

namespace velmora {

namespace {

// Each channel's share of the WCAG 2 relative luminance by its 8-bit value,
// times 20: the ratio (L1 + 0.05) / (L2 + 0.05) is then (a + 1) / (b + 1),
// and white comes to 20 exactly, so white on black is 21, not a hair less.
struct LuminanceTable {
  std::array<float, 256> red{}, green{}, blue{};
  float operator()(std::uint32_t p) const {
    return red[(p >> 16) & 0xFFu] + green[(p >> 8) & 0xFFu] + blue[p & 0xFFu];
  }
};

const LuminanceTable& LuminanceTables() {
  static const LuminanceTable table = [] {
    LuminanceTable t;
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      const double linear = 20 * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
      const auto at = static_cast<std::size_t>(i);
      t.red[at] = static_cast<float>(0.2126 * linear);
      t.green[at] = static_cast<float>(0.7152 * linear);
      t.blue[at] = static_cast<float>(0.0722 * linear);
    }
    t.blue[255] = 20.0f - (t.red[255] + t.green[255]);
    return t;
  }();
  return table;
}

inline float Ratio(float a, float b) { return (std::max(a, b) + 1.0f) / (std::min(a, b) + 1.0f); }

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

// BlendColor over n pixels: out[i] := src[i] over out[i], the alpha bytes
// left undefined. Two pixels at a time in 16-bit lanes, where the blend of
// every alpha (0 and 255 included) comes out as Bitmap32's, so no pixel
// needs a branch.
void BlendSpan(const std::uint32_t* src, std::uint32_t* out, std::size_t n) {
  using Bytes = std::uint8_t __attribute__((vector_size(8)));
  using Lanes = std::uint16_t __attribute__((vector_size(16)));
  std::size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    Bytes sb, db;
    std::memcpy(&sb, src + i, sizeof sb);
    std::memcpy(&db, out + i, sizeof db);
    const Lanes s = __builtin_convertvector(sb, Lanes), d = __builtin_convertvector(db, Lanes);
    const Lanes a = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
    Lanes x = s * a + d * (255 - a);
    x = (x + 1 + (x >> 8)) >> 8;
    const Bytes r = __builtin_convertvector(x, Bytes);
    std::memcpy(out + i, &r, sizeof r);
  }
  for (; i < n; ++i) out[i] = BlendColor(src[i], out[i]);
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

// The pixels a text covers (its pixels with alpha 128 or more) with the
// screen position of the text, and the steps of the measure over them. Every
// step is one long loop over all of them rather than a short one per run of
// pixels, as a text's runs are mostly a pixel or two long.
class CoveredPixels {
 public:
  // px in the text's own coordinates, the text's top-left corner at (dx, dy)
  // and wholly on a width x height screen.
  CoveredPixels(const HalfOpaquePixels& px, int dx, int dy) : px_(px), dx_(dx), dy_(dy) {}

  std::size_t Count() const { return px_.x.size(); }

  // out[k] := p's pixel at each covered pixel; p covers them all.
  void Gather(const Placed& p, std::uint32_t* out) const {
    for (std::size_t r = 0; r < px_.rowY.size(); ++r) {
      const std::uint32_t* row = Row(p, r);
      for (std::size_t k = px_.rowStart[r]; k < px_.rowStart[r + 1]; ++k) out[k] = row[px_.x[k]];
    }
  }

  // Draws p over out at the covered pixels it reaches, as Bitmap32 draws it,
  // colour only. scratch holds a row's pixels of p while they are blended.
  void DrawOver(const Placed& p, std::uint32_t* out, std::uint32_t* scratch) const {
    const auto first = std::lower_bound(px_.rowY.begin(), px_.rowY.end(), p.top - dy_);
    const auto last = std::lower_bound(first, px_.rowY.end(), p.bottom - dy_);
    const int left = p.left - dx_, right = p.right - dx_;
    for (auto r = static_cast<std::size_t>(first - px_.rowY.begin());
         r < static_cast<std::size_t>(last - px_.rowY.begin()); ++r) {
      const std::uint32_t* row = Row(p, r);
      std::size_t k0 = px_.rowStart[r], k1 = px_.rowStart[r + 1];
      while (k0 < k1 && px_.x[k0] < left) ++k0;
      while (k1 > k0 && px_.x[k1 - 1] >= right) --k1;
      if (p.opaque) {
        for (std::size_t k = k0; k < k1; ++k) out[k] = row[px_.x[k]];
        continue;
      }
      for (std::size_t k = k0; k < k1; ++k) scratch[k - k0] = row[px_.x[k]];
      BlendSpan(scratch, out + k0, k1 - k0);
    }
  }

 private:
  // Row r of the covered pixels in p, indexed by the text's own columns.
  const std::uint32_t* Row(const Placed& p, std::size_t r) const {
    return p.bitmap->ScanLine(px_.rowY[r] + dy_ - p.top) + (dx_ - p.left);
  }

  const HalfOpaquePixels& px_;
  int dx_, dy_;
};

// The part of px that lies on a width x height screen when its top-left
// corner is at (dx, dy), into out.
void ClipToScreen(const HalfOpaquePixels& px, int dx, int dy, int width, int height, HalfOpaquePixels& out) {
  out.x.clear();
  out.rowY.clear();
  out.rowStart.clear();
  out.oneColour = px.oneColour;
  for (std::size_t r = 0; r < px.rowY.size(); ++r) {
    const int y = px.rowY[r] + dy;
    if (y < 0 || y >= height) continue;
    const std::size_t start = out.x.size();
    for (std::size_t k = px.rowStart[r]; k < px.rowStart[r + 1]; ++k)
      if (px.x[k] + dx >= 0 && px.x[k] + dx < width) out.x.push_back(px.x[k]);
    if (out.x.size() > start) {
      out.rowY.push_back(px.rowY[r]);
      out.rowStart.push_back(start);
    }
  }
  out.rowStart.push_back(out.x.size());
}

// The luminance of each of n pixels, looked up once for a run of equal ones.
void LuminancesOf(const LuminanceTable& lum, const std::uint32_t* pixels, std::size_t n, float* out) {
  std::uint32_t last = pixels[0] & 0x00FFFFFFu;
  float value = lum(last);
  for (std::size_t k = 0; k < n; ++k) {
    const std::uint32_t c = pixels[k] & 0x00FFFFFFu;
    if (c != last) value = lum(last = c);
    out[k] = value;
  }
}

// The ratio that 90 % of the values reach or exceed (the 10th percentile
// from the bottom).
float NinetyPercentReach(float* ratios, std::size_t n) {
  const std::size_t k = n - (9 * n + 9) / 10;
  std::nth_element(ratios, ratios + k, ratios + n);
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

double RelativeLuminance(std::uint32_t pixel) { return LuminanceTables()(pixel) / 20.0; }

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
      v.pixels = &screen.HalfOpaque(i);
    view.layers.push_back(v);
  }
  return view;
}

int HaloElement(int element) {
  switch (element) {
    case 3:
      return 4;  // Media_text: Media_text_background
    case 6:
      return 7;  // Media_highlight_text: Media_highlight_text_background
    default:
      return -1;
  }
}

double LayerContrast(const ScreenView& view, int layer) {
  const LuminanceTable& lum = LuminanceTables();
  const ScreenLayerView& me = view.layers.at(static_cast<std::size_t>(layer));
  if (!me.bitmap || me.bitmap->Empty()) return kMaxContrast;
  const Placed self = Place(me);
  // The text's own halo, when it lies directly under the text: the ground is
  // then also taken without it, and the better ratio counts.
  const ScreenLayerView* haloView = nullptr;
  if (layer > 0) {
    const ScreenLayerView& under = view.layers[static_cast<std::size_t>(layer - 1)];
    if (under.element >= 0 && under.element == HaloElement(me.element) && under.bitmap &&
        !under.bitmap->Empty())
      haloView = &under;
  }
  const int groundLayers = haloView ? layer - 1 : layer;
  // Only the layers under this one that reach into it take part, and the
  // ground is composed only at the pixels the text covers, so the cost
  // follows the text's pixels rather than the screen's. Kept between calls:
  // the check runs on every redraw.
  thread_local std::vector<Placed> below;
  below.clear();
  for (int j = 0; j < groundLayers; ++j) {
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
  const bool withHalo = haloView && Overlaps(Place(*haloView), self);
  const Placed halo = withHalo ? Place(*haloView) : Placed{};

  // The pixels it covers, found once by the stack or here by a scan.
  thread_local HalfOpaquePixels scanned, clipped;
  const HalfOpaquePixels* px = me.pixels;
  if (!px) {
    HalfOpaquePixelsOf(*self.bitmap, scanned);
    px = &scanned;
  }
  if (self.left < 0 || self.top < 0 || self.right > view.width || self.bottom > view.height) {
    ClipToScreen(*px, self.left, self.top, view.width, view.height, clipped);
    px = &clipped;
  }
  const CoveredPixels covered(*px, self.left, self.top);
  const std::size_t n = covered.Count();
  if (n == 0) return kMaxContrast;
  thread_local std::vector<std::uint32_t> ground, haloed, scratch;
  thread_local std::vector<float> foreLum, groundLum, haloedLum;
  if (ground.size() < n) {
    for (auto* v : {&ground, &haloed, &scratch}) v->resize(n);
    for (auto* v : {&foreLum, &groundLum, &haloedLum}) v->resize(n);
  }
  // The text's own colour, as it is where it covers fully.
  if (px->oneColour) {
    const std::uint32_t* row = self.bitmap->ScanLine(px->rowY.front());
    std::fill(foreLum.data(), foreLum.data() + n, lum(row[px->x.front()]));
  } else {
    covered.Gather(self, ground.data());
    LuminancesOf(lum, ground.data(), n, foreLum.data());
  }
  // The ground: the last layer under the text that covers it all opaquely,
  // or the fill, then every layer above that in order.
  std::size_t first = 0;
  if (!below.empty() && below.front().opaque && below.front().left <= self.left &&
      below.front().top <= self.top && below.front().right >= self.right &&
      below.front().bottom >= self.bottom) {
    covered.Gather(below.front(), ground.data());
    first = 1;
  } else {
    std::fill(ground.data(), ground.data() + n, view.fill);
  }
  for (std::size_t j = first; j < below.size(); ++j)
    covered.DrawOver(below[j], ground.data(), scratch.data());
  LuminancesOf(lum, ground.data(), n, groundLum.data());
  float* gl = groundLum.data();
  const float* fl = foreLum.data();
  if (withHalo) {
    std::copy(ground.data(), ground.data() + n, haloed.data());
    covered.DrawOver(halo, haloed.data(), scratch.data());
    LuminancesOf(lum, haloed.data(), n, haloedLum.data());
    const float* hl = haloedLum.data();
    for (std::size_t k = 0; k < n; ++k) gl[k] = std::max(Ratio(fl[k], gl[k]), Ratio(fl[k], hl[k]));
  } else {
    for (std::size_t k = 0; k < n; ++k) gl[k] = Ratio(fl[k], gl[k]);
  }
  return NinetyPercentReach(gl, n);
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

MessageText ShortfallMessage(const ElementReadability& result, std::string name) {
  //: %1 is the name of a colour, as its panel shows it.
  static constexpr const char* kSources[kScreenCount] = {
      VELMORA_TRANSLATE_NOOP("Readability", "%1, on the portrait screen: contrast %2, needs %3"),
      VELMORA_TRANSLATE_NOOP("Readability", "%1, on the landscape screen: contrast %2, needs %3"),
      VELMORA_TRANSLATE_NOOP("Readability", "%1, on the search screen: contrast %2, needs %3"),
  };
  return {kReadabilityContext,
          kSources[static_cast<int>(result.screen)],
          {std::move(name), ContrastText(result.contrast), ContrastText(result.threshold)}};
}

std::string ShortfallText(const ElementReadability& result, const TextTranslator& translate) {
  return ShortfallMessage(result, ReadableElementName(result.element, translate)).Translated(translate);
}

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
