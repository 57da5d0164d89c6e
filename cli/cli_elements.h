#pragma once
// The colours and pictures of a theme's other elements on the command line:
// edit's --set and --picture, and the lines info --all adds.
#include <optional>
#include <string>
#include <vector>

#include "base/color_value.h"
#include "picture/picture_area.h"
#include "theme/theme_model.h"

namespace velmora::cli {

// One --set ELEMENT=COLOUR or --picture ELEMENT=FILE. ELEMENT is a name
// (letter case ignored), meaning every element of that name, or NAME[N], the
// N-th of them (from 1) as info --all numbers them.
struct ElementEdit {
  std::string name;      // without [N]
  int occurrence = 0;    // N; 0 for every element of the name
  bool picture = false;  // --picture, else --set
  TColor color = 0;
  std::string file;
  std::optional<PictureArea> area;  // --area after it: the part to fit
};

// The value of option (--set or --picture); UsageError when it is malformed.
// A colour may take any form a paste accepts: RRGGBB, #RRGGBB, 0xRRGGBB, #RGB.
ElementEdit ParseElementEdit(const std::string& option, const std::string& value);

// For a media-player element, its element index (--set) or image index
// (--picture), so that the edit goes the way of --color and --portrait or
// --landscape; -1 for any other element. UsageError for a media-player
// element without that kind of value.
int MediaIndex(const ElementEdit& edit);

// Looks up the element of every edit in the loaded theme: one the
// description lacks, or one without the colour or picture asked for, throws
// UsageError naming it. Called before the theme changes at all.
void CheckElementEdits(const TTheme& theme, const std::vector<ElementEdit>& edits);
// Applies the edits of other elements, in order, to the loaded theme (their
// elements checked again first); with fit each picture is fitted to the size
// of the one it replaces, its transparency flattened onto background. False
// when a picture was refused (its message has been shown).
bool ApplyElementEdits(TTheme& theme, const std::vector<ElementEdit>& edits, bool fit, TColor background);

// A line for every colour and picture of the other elements, TAB-separated:
//   color    NAME  RRGGBB
//   picture  NAME  FILE  BYTES  PNG|GIF|JPEG|-  WIDTHxHEIGHT|-
// NAME with [N] when the element occurs more than once.
void PrintOtherElements(const TTheme& theme);

}  // namespace velmora::cli
