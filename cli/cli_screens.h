#pragma once
// The three screens of a theme file as the editor draws them, for the
// commands that render pictures.
#include <string>

#include "cli/cli_theme.h"
#include "render/screen_stack.h"

namespace velmora::cli {

// Loads the theme like the editor, builds the stacks and draws them with the
// theme's background pictures when showImages is on. False when the theme was
// refused or cut short (its message has been shown).
bool DrawThemeScreens(const std::string& path, bool showImages, TScreenStacks& screens);

}  // namespace velmora::cli
