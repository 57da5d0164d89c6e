/*
 * Gives a save name the theme extension unless it already ends with it, ignoring ASCII case.
 */
#include "theme/theme_file_name.h"

namespace velmora {

std::string WithThemeExtension(std::string_view name) {
  constexpr std::string_view kExtension = ".thm";
  std::string out(name);
  if (name.size() >= kExtension.size()) {
    const std::string_view tail = name.substr(name.size() - kExtension.size());
    bool same = true;
    for (std::size_t i = 0; i < tail.size(); ++i) {
      // Only A–Z are lowered, so "Blue.ThM" matches. A name shorter than the extension always gets
      // it appended.
      const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
      same = same && c == kExtension[i];
    }
    if (same) return out;
  }
  return out + std::string(kExtension);
}

}  // namespace velmora
