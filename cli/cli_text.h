#pragma once
// Names and texts read from a theme, made safe to print on a terminal.
#include <string>
#include <string_view>

namespace velmora::cli {

// text with every control character (C0, DEL and C1, whether UTF-8 encoded or
// a raw byte) written as a backslash and three octal digits per byte, ESC as
// \033: a name in a theme file must not retitle or clear the user's terminal.
// Other bytes pass unchanged.
std::string EscapeControls(std::string_view text);

}  // namespace velmora::cli
