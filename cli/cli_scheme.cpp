/*
 * Builds a colour scheme from the kept portrait and landscape pictures, writes every colour
 * element into the theme, then lists on stderr the elements that no colour made readable.
 */
#include "cli/cli_scheme.h"

#include "cli/commands.h"
#include "render/color_scheme.h"
#include "theme/element_names.h"

namespace velmora::cli {

bool ApplySchemeFromPicture(TTheme& theme, const KeptBackgrounds& pictures) {
  // Checked before anything is set, so a missing picture leaves every colour as it was.
  if (!HasSchemePicture(pictures.Images[0], pictures.Images[1])) {
    PrintError("edit", MissingSchemePictureText());
    return false;
  }
  TScreenStacks screens;
  screens.Setup();
  const ColorScheme scheme = SchemeFromBackground(screens, pictures.Images[0], pictures.Images[1]);
  // Every index below kColorElementCount is set and then written, so the theme holds the new
  // values.
  for (int i = 0; i < kColorElementCount; ++i) {
    SetElementColor(i, scheme.colors[static_cast<std::size_t>(i)]);
    theme.WriteColor(i);
  }
  if (!scheme.unmet.empty()) {
    // Readable words first; the XML name is what --color takes.
    PrintError("edit", SchemeShortfallHeading().English());
    for (const ElementReadability& r : scheme.unmet)
      PrintError("edit",
                 ShortfallMessage(r, ReadableElementName(r.element) + " (" + ElementName(r.element) + ")")
                     .English());
  }
  return true;
}

}  // namespace velmora::cli
