/*
 * Implements KeptBackgrounds, the sink that stores the background pictures a load hands over for
 * each slot, and the helpers that attach a sink before the editor's load.
 */
#include "cli/cli_theme.h"

#include "theme/theme_document.h"

namespace velmora::cli {

void KeptBackgrounds::SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) {
  // Indices other than 0 and 1 are ignored.
  if (index < 0 || index > 1) return;
  Images[index].Assign(image);
  Infos[index] = info;
  Handed[index] = true;
}

void KeptBackgrounds::ClearBackgroundImage(int index) {
  if (index < 0 || index > 1) return;
  Images[index].Clear();
  Infos[index].clear();
  Handed[index] = false;
}

bool LoadThemeLikeEditor(TTheme& theme, const std::string& path, BackgroundSink* sink) {
  theme.SetBackgroundSink(sink);
  return LoadThemeDocument(theme, path);
}

bool LoadWholeTheme(TTheme& theme, const std::string& path, BackgroundSink* sink) {
  // The cut-short and damaged checks run only after a load that kept the file, because of the
  // short-circuit order.
  return LoadThemeLikeEditor(theme, path, sink) && theme.CutShortFile().empty() &&
         theme.DamagedFile().empty();
}

}  // namespace velmora::cli
