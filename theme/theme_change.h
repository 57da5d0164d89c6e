#pragma once
// What one change of a theme's background pictures did: the archive entries
// it removed and added, the children of the description's root and the two
// image file names before and after. Kept so the change can be taken back
// and done again with every entry and every node exactly as it was.
//
//   TThemeChange change(theme);   // before
//   theme.ImportBackground(...);  // the change itself
//   change.Finish(theme);         // after
//   change.Undo(theme); change.Redo(theme); ...
//
// Only the entries that differ are kept, so a step costs the pictures it
// swapped, not the whole archive. Undo and Redo expect the theme to be in the
// state the change left it in, or the one it found (the editor's history
// guarantees that, and drops the steps whenever a theme is replaced).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "theme/theme_file_list.h"

namespace velmora {

class TTheme;
class XmlDocument;

class TThemeChange {
 public:
  explicit TThemeChange(const TTheme& theme);
  ~TThemeChange();
  TThemeChange(const TThemeChange&) = delete;
  TThemeChange& operator=(const TThemeChange&) = delete;

  void Finish(const TTheme& theme);
  // False when the change left the theme as it found it.
  bool Changed() const;

  void Undo(TTheme& theme) const;
  void Redo(TTheme& theme) const;

 private:
  struct State {
    std::unique_ptr<XmlDocument> root;  // copies of the root's children
    std::array<std::string, 2> imageNames;
  };
  static State Take(const TTheme& theme);
  static void Restore(TTheme& theme, const State& state,
                      const std::vector<std::unique_ptr<TThemeFileEntry>>& drop,
                      const std::vector<std::unique_ptr<TThemeFileEntry>>& bring);

  State before_;
  State after_;
  std::vector<std::unique_ptr<TThemeFileEntry>> removed_;  // until Finish: every entry before
  std::vector<std::unique_ptr<TThemeFileEntry>> added_;
  bool finished_ = false;
};

}  // namespace velmora
