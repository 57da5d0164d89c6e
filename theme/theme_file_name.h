#pragma once
// The file name a theme is saved under.
#include <string>
#include <string_view>

namespace velmora {

// The name with ".thm" appended, unless it already ends with ".thm" in any
// letter case: "My theme.v2" becomes "My theme.v2.thm", "Blue.THM" stays.
std::string WithThemeExtension(std::string_view name);

}  // namespace velmora
