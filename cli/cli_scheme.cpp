#include "cli/cli_scheme.h"

#include "cli/commands.h"
#include "render/color_scheme.h"

namespace velmora::cli {

bool ApplySchemeFromPicture(TTheme& theme, const KeptBackgrounds& pictures) {
  if (!HasSchemePicture(pictures.Images[0], pictures.Images[1])) {
    PrintError("edit", MissingSchemePictureText());
    return false;
  }
  TScreenStacks screens;
  screens.Setup();
  const ColorScheme scheme = SchemeFromBackground(screens, pictures.Images[0], pictures.Images[1]);
  for (int i = 0; i < kColorElementCount; ++i) {
    SetElementColor(i, scheme.colors[static_cast<std::size_t>(i)]);
    theme.WriteColor(i);
  }
  for (const ElementReadability& r : scheme.unmet)
    PrintError("edit",
               ElementName(r.element) + ": no colour is readable; kept the best found. " + HardToReadText(r));
  return true;
}

}  // namespace velmora::cli
