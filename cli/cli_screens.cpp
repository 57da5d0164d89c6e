/*
 * Loads a theme whole, keeping its backgrounds, and draws all its screens with them into the
 * caller's stacks.
 */
#include "cli/cli_screens.h"

namespace velmora::cli {

bool DrawThemeScreens(const std::string& path, bool showImages, TScreenStacks& screens) {
  TTheme theme;
  KeptBackgrounds backgrounds;
  if (!LoadWholeTheme(theme, path, &backgrounds)) return false;
  screens.Setup();
  screens.DrawAll(showImages, backgrounds.Images[0], backgrounds.Images[1]);
  return true;
}

}  // namespace velmora::cli
