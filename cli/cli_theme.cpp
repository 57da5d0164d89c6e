#include "cli/cli_theme.h"

#include "theme/element_catalogue.h"

namespace velmora::cli {

void KeptBackgrounds::SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) {
  if (index < 0 || index > 1) return;
  Images[index].Assign(image);
  Infos[index] = info;
  Handed[index] = true;
}

void KeptBackgrounds::Clear() {
  for (int i = 0; i < 2; ++i) {
    Images[i].Clear();
    Infos[i].clear();
    Handed[i] = false;
  }
}

bool LoadThemeLikeEditor(TTheme& theme, const std::string& path, BackgroundSink* sink) {
  ResetElementState();
  theme.NewTheme();
  theme.SetBackgroundSink(sink);
  theme.LoadFromFile(path);
  return theme.HasFile();
}

}  // namespace velmora::cli
