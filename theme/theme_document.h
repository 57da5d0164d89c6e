#pragma once
// The steps around a theme document that the editor and velmora-cli share:
// starting a new theme and loading a file, with the shared element state and
// the theme's background sink kept in step.
#include <string>

#include "theme/theme_model.h"

namespace velmora {

// Default colours and no background file names in the element state, a new
// Theme.xml, and the theme's background sink (if any) told that both
// pictures are gone.
void ResetThemeDocument(TTheme& theme);

// ResetThemeDocument, then LoadFromFile(path), which hands the pictures to
// the theme's background sink. When the theme refuses the file (its message
// shown) or the file cannot be read, ResetThemeDocument again, so a new theme
// is in place either way. Returns HasFile(). A file that cannot be read
// throws StreamError, after that reset.
bool LoadThemeDocument(TTheme& theme, const std::string& path);

}  // namespace velmora
