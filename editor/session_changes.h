#pragma once
// The steps of the theme's undo history: a colour change, an import or
// removal of a background picture, and a change of another element's colour
// or picture. Each step's redo() makes its change
// through the session, which tells every view.
#include <functional>
#include <memory>
#include <string>

#include <QString>
#include <QUndoCommand>

#include "base/color_value.h"
#include "editor/theme_session.h"
#include "theme/other_elements.h"

namespace velmora {

class TThemeChange;

// A colour element's name for a user to read: "Media background" for
// Media_background, in the user's language; empty for any other index.
QString ElementDisplayName(int index);

// The step's caption for a colour element, in the words of its panel:
// "Default gallery colour (Media line)", or "History bar colour" for a
// panel's only "Color" slot.
QString ColorStepText(int index);
// "Import Portrait Image", "Import and Fit Portrait Image", "Remove Landscape Image".
QString BackgroundStepText(int imageIndex, bool import, bool fitted = false);

// The step's caption for a change of another element, named in words:
// "Colour: Standby text", "Import Picture: Standby background".
enum class OtherStep { Color, Import, ImportFitted, Revert };
QString OtherElementStepText(OtherStep step, const QString& element);

// A colour element takes a colour: redo() gives it the new one, undo() the
// one it had when the step was made.
class ColorChange final : public QUndoCommand {
 public:
  ColorChange(ThemeSession& session, int index, TColor after);
  void redo() override;
  void undo() override;

 private:
  ThemeSession& session_;
  int index_;
  TColor before_;
  TColor after_;
};

// A change of a background picture (import, fit, removal). The first redo()
// runs `change`, noting the theme and the picture before and after it; a
// change that is refused, or throws, marks the step obsolete so the stack
// drops it (the session passes the exception on). Later undos and redos put
// back the theme's entries and nodes and the picture exactly as they were.
class BackgroundChange final : public QUndoCommand {
 public:
  using Change = std::function<bool(BackgroundPicture& after)>;
  BackgroundChange(ThemeSession& session, int imageIndex, const QString& text, Change change);
  ~BackgroundChange() override;
  void redo() override;
  void undo() override;

 private:
  void First();

  ThemeSession& session_;
  int index_;
  Change change_;  // until the first redo
  std::unique_ptr<TThemeChange> themeChange_;
  BackgroundPicture before_;
  BackgroundPicture after_;
};

// A change of another element's colour or picture, made by the core before
// the step is pushed: the first redo() only tells the views; later undos and
// redos take it back and make it again exactly.
class OtherElementChange final : public QUndoCommand {
 public:
  OtherElementChange(ThemeSession& session, TElementChange change, const QString& text);
  void redo() override;
  void undo() override;

 private:
  ThemeSession& session_;
  TElementChange change_;
  bool made_ = true;  // until the first redo
};

}  // namespace velmora
