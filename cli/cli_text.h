#pragma once
// Names and texts read from a theme, made safe to print on a terminal.
#include <string>
#include <string_view>

namespace velmora::cli {

// text with every control character (C0, DEL and C1, UTF-8 encoded) and
// every byte that is no part of valid UTF-8 written as a backslash and three
// octal digits per byte, ESC as \033, and the backslash itself as two: a name
// in a theme file must not retitle or clear the user's terminal, and a name
// holding the four characters \033 must print unlike one holding ESC. Other
// characters pass unchanged.
std::string EscapeControls(std::string_view text);

}  // namespace velmora::cli
