#pragma once
// DocumentActions: the commands on the document as a whole and their
// questions: New, Load, Save, Save As, Properties, Undo, Redo, Recent Themes,
// the recovery copies offered at start, and the warnings that protect
// unsaved edits and themes open in another editor. It owns their actions;
// the window puts them in its menus.
#include <functional>
#include <memory>

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace velmora {

class Dialogs;
class HeldMessagesQt;
class RecoveryCopy;
class SettingsStore;
class ThemeSession;

class DocumentActions : public QObject {
  Q_OBJECT

 public:
  // The actions and menus belong to `window`, the dialogs sit over it.
  DocumentActions(ThemeSession& session, Dialogs& dialogs, HeldMessagesQt& messages,
                  const SettingsStore& store, QWidget* window);

  QAction* NewAction() const { return mfNew; }
  QAction* LoadAction() const { return mfLoad; }
  QAction* SaveAction() const { return mfSave; }
  QAction* SaveAsAction() const { return mfSaveAs; }
  QAction* PropertiesAction() const { return Properties1; }
  QAction* UndoAction() const { return meUndo; }
  QAction* RedoAction() const { return meRedo; }
  QMenu* RecentMenu() const { return mfRecent; }
  // Ctrl+Z and Ctrl+Y reach the history from every line edit of `window`,
  // after a colour edit's unfinished typing.
  void RouteUndoKeys(QWidget* window);

  // Asks (warning, Yes/No) whether the edits may be lost; true for Yes.
  bool ConfirmDiscard(const QString& action);

  void mfNewClick();
  void mfLoadClick();
  void mfSaveClick();
  void mfSaveAsClick();
  void Properties1Click();
  // What Load does once a file is chosen. On any failure (the theme's own
  // message, or a file that cannot be read) the open theme stays. Its
  // messages are shown once the window shows the result.
  void LoadThemeFile(const QString& path);
  // Load of a theme named outside the dialog (start-up argument, drop): the
  // discard question first when the document is modified. Never throws.
  void OpenThemeFile(const QString& path);

  // Puts the theme's file at the top of "Recent Themes" and stores the list.
  // Never throws: a store that refuses the list is reported.
  void RememberRecentTheme();
  // A "Recent Themes" item: opens the file as Load does, or, when it is gone,
  // says so as Load would and drops it from the list.
  void RecentThemeClick(const QString& path);
  void RebuildRecentThemes();

  // At start: each copy left by an editor that ended without saving is
  // offered (Restore / Discard / Decide Later).
  void OfferRecoveryCopies();
  // Opens the copy as the unsaved theme it was; a copy that cannot be read
  // is set aside and the user told where. True when restored.
  bool RestoreRecoveryCopy(std::unique_ptr<RecoveryCopy> copy);

 signals:
  // A line for the status bar ("Saved NAME").
  void statusNote(const QString& text);

 private:
  void CreateActions(QWidget* window);
  void TellSaved();
  // Runs a save; false when it failed because the theme's own file was
  // rewritten in place under data still read from it, which is then told
  // with what the user can still do. Other failures pass on.
  bool SaveOrExplain(const std::function<void()>& save);
  // Asks before opening a theme another editor has open; true to go on.
  bool ConfirmOpenHere(const QString& path);
  void UpdateStates();

  ThemeSession& session_;
  Dialogs& dialogs_;
  HeldMessagesQt& messages_;
  const SettingsStore& store_;
  QWidget* window_;
  QAction* mfNew = nullptr;
  QAction* mfLoad = nullptr;
  QAction* mfSave = nullptr;
  QAction* mfSaveAs = nullptr;
  QAction* Properties1 = nullptr;
  QAction* meUndo = nullptr;
  QAction* meRedo = nullptr;
  QMenu* mfRecent = nullptr;
  QAction* mfClearRecent = nullptr;
};

}  // namespace velmora
