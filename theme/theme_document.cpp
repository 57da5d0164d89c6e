#include "theme/theme_document.h"

#include "theme/element_catalogue.h"

namespace velmora {

void ResetThemeDocument(TTheme& theme) {
  ResetElementState();
  theme.NewTheme();
  if (BackgroundSink* sink = theme.GetBackgroundSink()) {
    sink->ClearBackgroundImage(0);
    sink->ClearBackgroundImage(1);
  }
}

bool LoadThemeDocument(TTheme& theme, const std::string& path) {
  ResetThemeDocument(theme);
  try {
    theme.LoadFromFile(path);
  } catch (...) {
    // Pictures handed over before the failure go with the rest.
    ResetThemeDocument(theme);
    throw;
  }
  if (theme.HasFile()) return true;
  ResetThemeDocument(theme);
  return false;
}

}  // namespace velmora
