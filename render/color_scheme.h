#pragma once
// A colour scheme made from a theme's background pictures: the backgrounds
// from the pictures' dominant colours, the highlight and progress colours
// from their most saturated main colour (the accent), and every text and
// symbol colour chosen so the readability measure passes on every screen.
#include <array>
#include <string>
#include <vector>

#include "base/color_value.h"
#include "picture/bitmap32.h"
#include "render/readability.h"
#include "render/screen_stack.h"
#include "theme/element_catalogue.h"

namespace velmora {

struct ColorScheme {
  std::array<TColor, kColorElementCount> colors{};  // by element index
  // Every element and screen that no colour could make readable, as measured
  // with `colors` and the pictures shown: the scheme keeps the best it found
  // for them. Colours are chosen for the pictures as shown; with them hidden
  // (a flat ground of the dominant colour) they pass too wherever one colour
  // can serve both.
  std::vector<ElementReadability> unmet;
};

// Whether a background picture is there to make a scheme from: a slot whose
// file name is set and whose picture is not empty.
bool HasSchemePicture(const Bitmap32& portrait, const Bitmap32& landscape);

// The text a scheme gives when there is no picture, naming the missing ones.
std::string MissingSchemePictureText();

// What a scheme that falls short says: SchemeShortfallHeading ("No colour
// makes these readable; the scheme keeps the best it found:") and a
// ShortfallText line for each of unmet, joined by character 13 as a
// message's lines are; in translate's language.
MessageText SchemeShortfallHeading();
std::string SchemeShortfallText(const std::vector<ElementReadability>& unmet,
                                const TextTranslator& translate = UntranslatedText);

// Makes the scheme from the pictures of slots 0 (portrait) and 1 (landscape).
// screens must be set up; they are drawn over while colours are tried, so
// redraw them afterwards. The element state is left as it was found. Throws
// std::runtime_error with MissingSchemePictureText() when HasSchemePicture is
// false.
ColorScheme SchemeFromBackground(TScreenStacks& screens, const Bitmap32& portrait, const Bitmap32& landscape);

}  // namespace velmora
