#pragma once
// The steps of the main window's Undo and Redo: a committed colour change,
// and an import or removal of a background picture. Each step is pushed once
// its action has been done the usual way, so its first redo does nothing;
// later undos and redos go through an UndoTarget (the main window, or a fake
// in the tests), which updates everything that shows the value as the action
// itself did.
#include <memory>
#include <string>

#include <QString>
#include <QUndoCommand>

#include "base/color_value.h"
#include "picture/bitmap32.h"

namespace velmora {

class TTheme;
class TThemeChange;

// A background page's document values: the picture it shows and the file
// it came from. Without a picture the page keeps its bitmap (filled with its
// own background colour) and names no file.
struct BackgroundPicture {
  Bitmap32 picture;
  std::string fileName;
  bool present = false;
};

// What the steps act on.
class UndoTarget {
 public:
  virtual ~UndoTarget() = default;
  virtual TTheme& Theme() = 0;
  // The element takes the colour, and everything that shows it follows.
  virtual void ApplyColor(int index, TColor color) = 0;
  virtual BackgroundPicture Background(int imageIndex) const = 0;
  // The page of image index shows the picture again, and the screens follow.
  virtual void ApplyBackground(int imageIndex, const BackgroundPicture& background) = 0;
};

// A colour element's name for a user to read: "Media background" for
// Media_background, in the user's language; empty for any other index.
QString ElementDisplayName(int index);

// The step's caption for a colour element, in the words of its panel:
// "Default gallery colour (Media line)", or "History bar colour" for a
// panel's only "Color" slot.
QString ColorStepText(int index);
// "Import Portrait Image", "Import and Fit Portrait Image", "Remove Landscape Image".
QString BackgroundStepText(int imageIndex, bool import, bool fitted = false);

// A step pushed after its action was done: the first redo, which
// QUndoStack::push runs, does nothing.
class TCommittedStep : public QUndoCommand {
 public:
  void redo() final;

 protected:
  explicit TCommittedStep(const QString& text) { setText(text); }
  virtual void Redo() = 0;

 private:
  bool FDone = true;
};

class TColorStep final : public TCommittedStep {
 public:
  TColorStep(UndoTarget& target, int index, TColor before, TColor after);
  void undo() override;

 protected:
  void Redo() override;

 private:
  UndoTarget& FTarget;
  int FIndex;
  TColor FBefore;
  TColor FAfter;
};

class TBackgroundStep final : public TCommittedStep {
 public:
  // Notes the theme and the page of image index before the action.
  // Named "Import and Fit ..." for a fitted import.
  TBackgroundStep(UndoTarget& target, int imageIndex, bool import, bool fitted = false);
  ~TBackgroundStep() override;
  // Notes them after the action; false when the action changed nothing (a
  // refused picture), and then the step is not worth keeping.
  bool Finish();
  void undo() override;

 protected:
  void Redo() override;

 private:
  UndoTarget& FTarget;
  int FIndex;
  std::unique_ptr<TThemeChange> FChange;
  BackgroundPicture FBefore;
  BackgroundPicture FAfter;
};

}  // namespace velmora
