#pragma once
// ThemeSession: the open theme and what belongs to it rather than to a
// window: the TTheme, its undo history (whose clean state is the unmodified
// state), the two decoded background pictures, the recovery copy, the lock
// on its file and the folders last used. The window's parts call the
// operations here and follow the signals; every change is an undo command
// whose redo() makes it (session_changes.h), so a panel, a paste, the colour
// dialog, undo and redo and the scheme all take one road.
//
// The theme's own messages (load errors, refused pictures) go to the
// process-wide message sink; a file that cannot be read or written throws.
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

#include "base/color_value.h"
#include "picture/bitmap32.h"
#include "picture/picture_area.h"
#include "shell/dialogs.h"
#include "theme/background_sink.h"
#include "theme/other_elements.h"

class QUndoStack;

namespace velmora {

class RecoveryCopy;
class RecoveryKeeper;
class TLoadedPictures;
class TTheme;
class ThemeLock;

// A background picture as the session holds it: the picture, the line that
// describes its file, and whether the slot holds one. Without a picture the
// bitmap keeps its size, filled with the picture controls' own colour.
struct BackgroundPicture {
  Bitmap32 picture;
  std::string fileName;
  bool present = false;
};

class ThemeSession : public QObject, public BackgroundSink {
  Q_OBJECT

 public:
  // Keeps its recovery copies and locks in `stateFolder`.
  explicit ThemeSession(const QString& stateFolder, QObject* parent = nullptr);
  ~ThemeSession() override;

  TTheme& Theme() { return *theme_; }
  const TTheme& Theme() const { return *theme_; }
  QUndoStack* UndoStack() const { return undo_; }
  bool Modified() const;
  // Marks the document modified, or unmodified here (undoing back to this
  // point makes it unmodified again).
  void SetModified(bool modified);
  // The theme's file, as the user sees it; empty for a theme never saved.
  QString FilePath() const;
  // The file name without folder and extension; empty for a theme never saved.
  QString BaseName() const;

  const BackgroundPicture& Background(int imageIndex) const { return pictures_[Slot(imageIndex)]; }
  const Bitmap32& Picture(int imageIndex) const { return pictures_[Slot(imageIndex)].picture; }

  // --- the document as a whole ---------------------------------------------
  // A new theme: default colours, a new Theme.xml, no pictures, no history.
  void New();
  // Reads the theme at path into a fresh document and takes it only when it
  // loads: on failure (the theme's own message shown, false returned) the
  // open theme, its edits, history and pictures stay. A file that cannot be
  // read throws, likewise changing nothing.
  bool Load(const std::string& path);
  // Whether another program replaced, changed or removed the theme's file
  // since it was loaded or saved.
  bool FileChangedOnDisk() const;
  // Writes the theme to its own file, or to path (Save As); then unmodified.
  // Save replaces the file only while it is the one loaded, or, with
  // replaceChanged, the one on disk now (the user agreed to replace it); a
  // file changed meanwhile is refused (StreamError) and stays.
  void Save(bool replaceChanged = false);
  void SaveAs(const std::string& path);
  // Opens a recovery copy as the unsaved theme it was, named after its own
  // theme file, whose state then is the one the copy kept (FileChangedOnDisk
  // tells whether another program changed the file since; for a copy that
  // kept none, whether a file is there at all); the copy becomes this
  // session's. False (nothing changed)
  // when the copy cannot be read; a copy that cannot be opened throws.
  bool Restore(std::unique_ptr<RecoveryCopy>& copy);

  // --- changes, each one undo step -----------------------------------------
  // The colour element takes the colour; no step when it already has it.
  void SetColor(int index, TColor color);
  // All 21 colours as one step named `text`.
  void ApplyScheme(const std::array<TColor, 21>& colors, const QString& text);
  // Import: checks the picture and makes it the background of image index.
  // False when refused (its message shown); a damaged picture throws. Both
  // leave everything as it was.
  bool ImportBackground(int imageIndex, const std::string& path);
  // Import and Fit: scaled and cropped to fill the screen, flattened onto
  // the current Media_background colour. `note` receives the fit's note.
  // `area`: the part of the upright picture chosen to fill the screen; none
  // keeps the middle.
  bool ImportFittedBackground(int imageIndex, const std::string& path, std::string& note,
                              const std::optional<PictureArea>& area = std::nullopt);
  void RemoveBackground(int imageIndex);

  // --- the other elements' colours and pictures (other_elements.h) ---------
  // Each is one step naming the element; none when nothing changes.
  void SetOtherColor(ElementRef ref, TColor color);
  // Import: a picture of the same size as ref's, or for one Velmora cannot
  // decode a file of the same kind. False when refused (its message shown);
  // a damaged picture or an unreadable file throws. Both change nothing.
  bool ImportOtherPicture(ElementRef ref, const std::string& path);
  // Import and Fit: to the size of ref's picture, flattened onto the current
  // Media_background colour, from `area` when given.
  bool ImportFittedOtherPicture(ElementRef ref, const std::string& path, std::string& note,
                                const std::optional<PictureArea>& area = std::nullopt);
  // Back to the file ref had when the theme was loaded.
  bool RevertOtherPicture(ElementRef ref);
  // Whether ref had a picture when loaded, and whether it still has that one.
  bool CanRevertOtherPicture(ElementRef ref) const;

  // --- what the undo steps call --------------------------------------------
  void ApplyColor(int index, TColor color);
  void ApplyBackground(int imageIndex, const BackgroundPicture& background);
  // An other element's change was made, undone or redone.
  void OtherElementApplied(ElementRef ref);

  // BackgroundSink: the theme hands over and takes away its pictures (a
  // load, a new theme).
  void SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) override;
  void ClearBackgroundImage(int index) override;

  // --- around the document --------------------------------------------------
  // Whether another editor has the theme at path open.
  bool HeldElsewhere(const QString& path) const;
  RecoveryKeeper& Recovery() { return *recovery_; }
  // The folders the theme and picture dialogs open in, each kept apart.
  QString themeFolder;
  QString pictureFolder;
  // The file dialogs' shared settings: each command sets what it needs and
  // the rest (such as the last file name) carries over, as one dialog would.
  FileDialogOptions openDlg;
  FileDialogOptions saveDlg;

 signals:
  void colorChanged(int index);
  void backgroundChanged(int imageIndex);
  // A picture was put in by an import or a load (not by undo or redo).
  void backgroundArrived(int imageIndex);
  // An other element's colour or picture changed (place, ElementPart).
  void otherElementChanged(int place, int part);
  // New, Load and Restore: everything may differ.
  void documentReplaced();
  void modifiedChanged(bool modified);
  void fileNameChanged();
  // The recovery copy cannot be written; told once.
  void recoveryTrouble(const QString& reason);

 private:
  friend class BackgroundChange;

  static std::size_t Slot(int imageIndex) { return imageIndex == 1 ? 1 : 0; }
  // Runs a background change as a step; rethrows what its first run threw.
  bool PushBackgroundChange(int imageIndex, const QString& text,
                            const std::function<bool(BackgroundPicture&)>& change);
  // Saved, new or loaded: nothing to recover, the lock follows the file.
  void Settle();
  void TakeTheme(std::unique_ptr<TTheme> theme);
  void ClearHistory();
  // Pushes a change the core has made already, as a step named `text`.
  bool PushOtherChange(std::optional<TElementChange> change, const QString& text);

  std::unique_ptr<TTheme> theme_;
  QUndoStack* undo_ = nullptr;
  std::array<BackgroundPicture, 2> pictures_;
  // The other elements' pictures as the theme was loaded, for Revert.
  std::unique_ptr<TLoadedPictures> loadedPictures_;
  std::unique_ptr<ThemeLock> lock_;
  std::unique_ptr<RecoveryKeeper> recovery_;
  // What a background change's first run threw, for the caller.
  std::exception_ptr changeFailure_;
  bool changeRefused_ = false;
  // Restored from a copy that kept no state of the theme's file.
  bool fileStateUnknown_ = false;
};

}  // namespace velmora
