#pragma once
// edit --scheme-from-picture: the 21 colours made from the theme's
// background pictures, written into the theme.
#include "cli/cli_theme.h"

namespace velmora::cli {

// Sets and writes the scheme made from pictures (the theme's backgrounds as
// they stand now). Tells on stderr, in readable words and with the XML name,
// which element and screen no colour could make readable (the best found is
// kept). False, with a message naming the missing pictures and the theme
// unchanged, when there is no picture.
bool ApplySchemeFromPicture(TTheme& theme, const KeptBackgrounds& pictures);

}  // namespace velmora::cli
