#pragma once
// Loading a theme the way the editor's Load does, for the commands that work
// on theme files. Messages of the load (a refused theme, a refused picture)
// go through the message sink, which in velmora-cli writes to stderr.
#include <string>

#include "picture/bitmap32.h"
#include "theme/background_sink.h"
#include "theme/theme_model.h"

namespace velmora::cli {

// Keeps the background pictures a loading theme hands over.
class KeptBackgrounds : public BackgroundSink {
 public:
  void SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) override;
  // Back to no picture for index, as after a new document.
  void ClearBackgroundImage(int index) override;

  // Per image index (0 portrait, 1 landscape). A picture that failed its
  // check is handed over and kept empty, with empty info.
  Bitmap32 Images[2];
  std::string Infos[2];
  bool Handed[2] = {false, false};
};

// LoadThemeDocument (the editor's load) with sink (may be null) receiving
// the pictures. Returns HasFile(): false when the theme was refused (its
// message has been shown and a new theme is in place). A file that cannot be
// opened throws StreamError.
bool LoadThemeLikeEditor(TTheme& theme, const std::string& path, BackgroundSink* sink);
// LoadThemeLikeEditor, but true only for a theme read whole: one cut short or
// damaged has told which file it lost, and whatever is made from it would
// lack that file.
bool LoadWholeTheme(TTheme& theme, const std::string& path, BackgroundSink* sink);

}  // namespace velmora::cli
