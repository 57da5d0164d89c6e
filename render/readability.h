#pragma once
// How readable the player's texts and symbols are where they really land: a
// text's own colour against what lies behind it on the composed screen,
// background picture included, with the WCAG 2 contrast ratio.
//
// For every pixel a text or symbol layer covers with at least half opacity,
// the text side is the layer's own colour there (as it is where it covers
// fully: an anti-aliased edge is no colour of its own) and the ground is the
// pixel composed without the layer. A halo of the text's own drawn directly
// under it is there to part the text from what lies beyond it, so the ground
// is also taken without the halo, and the better ratio counts.
//
// A layer's contrast is the ratio that 90 % of those pixels reach: one stray
// pixel does not decide it, a bright patch under a word does. An element's
// contrast on a screen is the lowest of its layers there.
#include <cstdint>
#include <string>
#include <vector>

#include "base/messages.h"
#include "picture/bitmap32.h"
#include "render/screen_catalogue.h"
#include "render/screen_stack.h"

namespace velmora {

inline constexpr double kTextContrast = 4.5;    // WCAG 2 AA, normal text
inline constexpr double kSymbolContrast = 3.0;  // WCAG 2 AA, graphical objects
inline constexpr double kMaxContrast = 21.0;    // white on black

// The elements measured, in the order results are listed: Media_text,
// Media_highlight_text, Media_walkman_highlight (text), Media_wheel_icon,
// Media_walkman_mode_icon (symbols).
inline constexpr int kReadableElements[] = {3, 6, 13, 18, 20};

// 4.5 for the text elements, 3.0 for the symbols, 0 for any other element.
double ContrastThreshold(int element);

// WCAG 2 relative luminance of a pixel's colour (alpha ignored), 0 to 1.
double RelativeLuminance(std::uint32_t pixel);
// (lighter + 0.05) / (darker + 0.05), 1 to 21.
double ContrastRatio(double luminance1, double luminance2);

struct ElementReadability {
  int element = -1;
  ScreenId screen = ScreenId::Portrait;
  double contrast = kMaxContrast;
  double threshold = 0;
  bool Readable() const { return contrast >= threshold; }
};

// Every measured element on every screen it appears on (element order above,
// then portrait, landscape, search), from the stacks as last drawn: so it
// reflects the element colours, background pictures and Show Images of that
// redraw. The stacks must be set up.
std::vector<ElementReadability> MeasureReadability(const TScreenStacks& screens);

// Only the results that fall short.
std::vector<ElementReadability> HardToRead(const std::vector<ElementReadability>& results);

// A ratio as text, cut (never rounded up) to `decimals` places, so a ratio
// just short of its threshold never reads as the threshold: 4.49 -> "4.4".
std::string ContrastText(double contrast, int decimals = 1);
// "Hard to read on the landscape screen: contrast 2.1, needs 4.5", and the
// same in the form a window translates (context kReadabilityContext).
std::string HardToReadText(const ElementReadability& result);
MessageText HardToReadMessage(const ElementReadability& result);
inline constexpr char kReadabilityContext[] = "Readability";
// What falls short, named as a person reads it: "Player modes (equalizer,
// shuffle, loop), on the landscape screen: contrast 2.7, needs 3.0". `name`
// stands first as given (%1); the form a window translates.
MessageText ShortfallMessage(const ElementReadability& result, std::string name);
// The same with the element's readable name (theme/element_names.h), both in
// translate's language.
std::string ShortfallText(const ElementReadability& result,
                          const TextTranslator& translate = UntranslatedText);
// "All text readable", "1 colour hard to read", "2 colours hard to read":
// colours (elements) counted once, however many screens they fail on.
std::string ReadabilitySummary(const std::vector<ElementReadability>& results);
// The number of colours that summary counts.
int HardToReadCount(const std::vector<ElementReadability>& results);

// A screen as the measure composes it, the way RenderLayers flattens one: a
// fill, then every layer at (left, top) at its bitmap's own size in its draw
// mode. Made from a stack by ViewOfScreen, or by hand for small tests.
struct ScreenLayerView {
  const Bitmap32* bitmap = nullptr;
  int left = 0;
  int top = 0;
  int element = -1;  // the colour element that tints it, -1 for none
  // Where it has alpha 128 or more, when known; found by scanning otherwise.
  const HalfOpaquePixels* pixels = nullptr;
};
struct ScreenView {
  int width = 0;
  int height = 0;
  std::uint32_t fill = 0xFF000000u;
  std::vector<ScreenLayerView> layers;
};
ScreenView ViewOfScreen(const TScreenStack& screen);

// The element whose layer is a text's own halo: Media_text_background for
// Media_text, Media_highlight_text_background for Media_highlight_text; -1
// for every other element. It counts as the halo only where it is the layer
// directly under the text.
int HaloElement(int element);

// The contrast of layer `layer` of view (kMaxContrast when it covers no
// pixel with alpha 128 or more).
double LayerContrast(const ScreenView& view, int layer);

}  // namespace velmora
