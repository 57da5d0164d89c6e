#pragma once
// The steps of the main window's Undo and Redo: a committed colour change,
// and an import or removal of a background picture. Each step is pushed once
// its action has been done the usual way, so its first redo does nothing;
// later undos and redos go through the main window's Apply* operations,
// which update the theme, the element state, the panels, the screens and the
// XML lines as the action itself did.
#include <memory>

#include <QString>
#include <QUndoCommand>

#include "picture/bitmap32.h"
#include "theme/element_catalogue.h"

namespace velmora {

class TMainForm;
class TThemeChange;

// The step's caption for a colour element, in the words of its panel:
// "Default gallery colour (Media line)", or "History bar colour" for a
// panel's only "Color" slot.
QString ColorStepText(int index);
// "Import Portrait Image", "Import and Fit Portrait Image", "Remove Landscape Image".
QString BackgroundStepText(int imageIndex, bool import, bool fitted = false);

class TColorStep : public QUndoCommand {
 public:
  TColorStep(TMainForm& form, int index, TColor before, TColor after);
  void undo() override;
  void redo() override;

 private:
  TMainForm& form_;
  int index_;
  TColor before_;
  TColor after_;
  bool done_ = true;  // pushed after the change was made
};

// What a background page shows: its picture, its file line and whether its
// Remove button is enabled.
struct TBackgroundView {
  Bitmap32 picture;
  QString fileLine;
  bool removable = false;
};

class TBackgroundStep : public QUndoCommand {
 public:
  // Notes the theme and the page of image index before the action.
  TBackgroundStep(TMainForm& form, int imageIndex, bool import);
  ~TBackgroundStep() override;
  // Notes them after the action; false when the action changed nothing (a
  // refused picture), and then the step is not worth keeping.
  bool Finish();
  void undo() override;
  void redo() override;

 private:
  TMainForm& form_;
  int index_;
  std::unique_ptr<TThemeChange> change_;
  TBackgroundView before_;
  TBackgroundView after_;
  bool done_ = true;
};

}  // namespace velmora
