#include "editor/document_actions.h"

#include <exception>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QUndoStack>

#include "base/stream.h"
#include "editor/message_sink_qt.h"
#include "editor/properties_form.h"
#include "editor/recent_themes.h"
#include "editor/theme_session.h"
#include "shell/command_guard.h"
#include "shell/recovery_store.h"
#include "shell/settings_store.h"
#include "theme/theme_file_name.h"
#include "theme/theme_model.h"
#include "theme/theme_properties.h"
#include "widgets/masked_edit.h"

namespace velmora {

namespace {

// Translated where used: a translator is installed after static set-up.
const char* const kThemeFilter =
    QT_TRANSLATE_NOOP("velmora::DocumentActions", "Sony Ericsson themes (*.thm)|*.thm");

const QList<QKeySequence> kUndoKeys = {QKeySequence(Qt::CTRL | Qt::Key_Z)};
const QList<QKeySequence> kRedoKeys = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                       QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z)};

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// "Blue.thm (in /home/me/themes)", or "untitled".
QString ThemeDescription(const QString& themePath) {
  if (themePath.isEmpty()) return DocumentActions::tr("untitled");
  const QFileInfo info(themePath);
  return DocumentActions::tr("%1 (in %2)").arg(info.fileName(), info.absolutePath());
}

// A line edit claims Ctrl+Z and friends for its own text undo before the
// window's shortcuts are looked at. The colour edits commit whole colours
// only, so the history must get these keys wherever the focus is; but typing
// not yet committed is the newest change, and Ctrl+Z takes that back first.
class UndoKeysToWindow : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    auto* typing = qobject_cast<MaskedEdit*>(watched);
    if (kUndoKeys.contains(pressed) && typing && typing->Modified()) {
      // Accepting the override keeps the shortcut off and sends the key here.
      if (type == QEvent::ShortcutOverride)
        event->accept();
      else
        typing->RevertTyping();
      return true;
    }
    if (type == QEvent::ShortcutOverride && (kUndoKeys.contains(pressed) || kRedoKeys.contains(pressed))) {
      event->ignore();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

QAction* AddAction(QWidget* window, const char* name, const QString& caption,
                   const QKeySequence& shortcut = {}) {
  auto* action = new QAction(caption, window);
  action->setObjectName(QLatin1String(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

}  // namespace

DocumentActions::DocumentActions(ThemeSession& session, Dialogs& dialogs, HeldMessagesQt& messages,
                                 const SettingsStore& store, QWidget* window)
    : QObject(window),
      session_(session),
      dialogs_(dialogs),
      messages_(messages),
      store_(store),
      window_(window) {
  CreateActions(window);
  connect(&session_, &ThemeSession::modifiedChanged, this, [this] { UpdateStates(); });
  connect(&session_, &ThemeSession::documentReplaced, this, [this] { UpdateStates(); });
  UpdateStates();
}

void DocumentActions::CreateActions(QWidget* window) {
  //: menu: File
  mfNew = AddAction(window, "mfNew", tr("Create &New"), QKeySequence(Qt::CTRL | Qt::Key_N));
  //: menu: File
  mfLoad = AddAction(window, "mfLoad", tr("&Load Theme ..."), QKeySequence(Qt::CTRL | Qt::Key_O));
  //: menu: File
  mfSave = AddAction(window, "mfSave", tr("&Save Theme"), QKeySequence(Qt::CTRL | Qt::Key_S));
  mfSaveAs = AddAction(window, "mfSaveAs",
                       //: menu: File
                       tr("Save Theme &As ..."), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S));
  //: menu: File
  Properties1 = AddAction(window, "Properties1", tr("&Properties ..."));
  const std::pair<QAction*, void (DocumentActions::*)()> commands[] = {
      {mfNew, &DocumentActions::mfNewClick},
      {mfLoad, &DocumentActions::mfLoadClick},
      {mfSave, &DocumentActions::mfSaveClick},
      {mfSaveAs, &DocumentActions::mfSaveAsClick},
      {Properties1, &DocumentActions::Properties1Click}};
  for (const auto& [action, handler] : commands)
    connect(action, &QAction::triggered, this, Guarded(dialogs_, [this, run = handler] { (this->*run)(); }));

  QUndoStack* history = session_.UndoStack();
  // Our own actions rather than the stack's, whose captions glue "Undo" to
  // the step's text: each language says it as one sentence.
  //: menu: Edit
  meUndo = new QAction(tr("&Undo"), window);
  meUndo->setObjectName(QStringLiteral("meUndo"));
  meUndo->setShortcuts(kUndoKeys);
  //: menu: Edit
  meRedo = new QAction(tr("&Redo"), window);
  meRedo->setObjectName(QStringLiteral("meRedo"));
  meRedo->setShortcuts(kRedoKeys);
  const auto follow = [this, history] {
    const QString undo = history->undoText(), redo = history->redoText();
    meUndo->setText(undo.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undo));
    meRedo->setText(redo.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redo));
    meUndo->setEnabled(history->canUndo());
    meRedo->setEnabled(history->canRedo());
  };
  follow();
  connect(history, &QUndoStack::indexChanged, this, follow);
  connect(history, &QUndoStack::cleanChanged, this, follow);
  connect(history, &QUndoStack::canUndoChanged, this, follow);
  connect(history, &QUndoStack::canRedoChanged, this, follow);
  connect(history, &QUndoStack::undoTextChanged, this, follow);
  connect(history, &QUndoStack::redoTextChanged, this, follow);
  // A step that fails is reported like any command.
  connect(meUndo, &QAction::triggered, this, Guarded(dialogs_, [history] { history->undo(); }));
  connect(meRedo, &QAction::triggered, this, Guarded(dialogs_, [history] { history->redo(); }));

  //: menu: File
  mfRecent = new QMenu(tr("Recent &Themes"), window);
  mfRecent->setObjectName(QStringLiteral("mfRecent"));
  mfRecent->setToolTipsVisible(true);
  RebuildRecentThemes();
}

void DocumentActions::RouteUndoKeys(QWidget* window) {
  auto* keys = new UndoKeysToWindow(this);
  for (QLineEdit* edit : window->findChildren<QLineEdit*>()) edit->installEventFilter(keys);
}

void DocumentActions::UpdateStates() {
  mfSave->setEnabled(session_.Modified());
  Properties1->setEnabled(!session_.Theme().Root().Empty());
}

bool DocumentActions::ConfirmDiscard(const QString& action) {
  QString name = session_.BaseName();
  if (!session_.Theme().HasFile()) name = tr("untitled");
  const QChar cr(13);
  const QString text = tr("WARNING! The document '%1' has changed.").arg(name) + cr +
                       tr("All your edits will be lost if you'll continue.") + cr + cr +
                       tr("Would you like to %1?").arg(action) + cr + cr +
                       tr("Press NO if you want to save edits before continue");
  return dialogs_.AskYesNo(MessageKind::Warning, text);
}

// --- New, Load, Save, Save As, Properties ------------------------------------------

void DocumentActions::mfNewClick() {
  if (session_.Modified() && !ConfirmDiscard(tr("start a new theme"))) return;
  session_.New();
}

void DocumentActions::mfLoadClick() {
  if (session_.Modified() && !ConfirmDiscard(tr("load another theme"))) return;
  FileDialogOptions& dialog = session_.openDlg;
  dialog.filter = tr(kThemeFilter);
  // Not the ".png" an import may have left: a typed name means a theme.
  dialog.defaultExt = QStringLiteral("thm");
  // The last theme folder, and no name left over from a picture or an
  // earlier theme.
  dialog.initialDir = !session_.themeFolder.isEmpty() ? session_.themeFolder
                      : session_.Theme().HasFile()    ? FolderOf(session_.FilePath())
                                                      : QString();
  dialog.fileName.clear();
  if (const std::optional<QString> chosen = dialogs_.OpenFile(dialog)) LoadThemeFile(*chosen);
}

void DocumentActions::LoadThemeFile(const QString& path) {
  if (!ConfirmOpenHere(path)) return;
  session_.themeFolder = FolderOf(path);
  messages_.Run(
      [&] {
        // A file that cannot be read is told like any load error; either way the
        // open theme stays as it was.
        bool loaded = false;
        try {
          loaded = session_.Load(LocalPath(path));
        } catch (...) {
          messages_.Show(MessageKind::Error, CommandErrorText(std::current_exception()));
        }
        if (loaded) RememberRecentTheme();
      },
      true);
}

void DocumentActions::OpenThemeFile(const QString& path) {
  RunCommand(dialogs_, [&] {
    if (session_.Modified() && !ConfirmDiscard(tr("load another theme"))) return;
    LoadThemeFile(path);
  });
}

void DocumentActions::mfSaveClick() {
  if (session_.Theme().HasFile() && !session_.Theme().GetFileName().empty()) {
    bool replaceChanged = false;
    if (session_.FileChangedOnDisk()) {
      // Another program (or window) saved there since: its work is not
      // overwritten without asking.
      const QChar cr(13);
      const int answer = dialogs_.AskChoice(MessageKind::Warning,
                                            tr("%1 was changed by another program after it was opened.")
                                                    .arg(QFileInfo(session_.FilePath()).fileName()) +
                                                cr + tr("Replacing it loses what the other program saved."),
                                            {tr("Replace"), tr("Save As ..."), tr("Cancel")});
      if (answer == 1) mfSaveAs->trigger();
      if (answer != 0) return;
      replaceChanged = true;
    }
    if (!SaveOrExplain([&] { session_.Save(replaceChanged); })) return;
    RememberRecentTheme();
    TellSaved();
  } else {
    mfSaveAs->trigger();
  }
}

void DocumentActions::mfSaveAsClick() {
  FileDialogOptions& dialog = session_.saveDlg;
  dialog.filter = tr(kThemeFilter);
  dialog.filterIndex = 1;
  // A name typed without an extension still ends up a theme file.
  dialog.defaultExt = QStringLiteral("thm");
  dialog.fileName = session_.Theme().HasFile() && !session_.Theme().GetFileName().empty()
                        ? session_.FilePath()
                        : tr("untitled.thm");
  const std::optional<QString> chosen = dialogs_.SaveFile(dialog);
  if (!chosen) return;
  // The dialog appends ".thm" only to a name without any extension.
  const QString path = QFile::decodeName(WithThemeExtension(LocalPath(*chosen)).c_str());
  // The dialog asked about the name typed, not about this one.
  if (path != *chosen && QFileInfo::exists(path) &&
      !dialogs_.AskYesNo(
          MessageKind::Warning,
          tr("%1 already exists.\rDo you want to replace it?").arg(QFileInfo(path).fileName())))
    return;
  dialog.fileName = path;
  session_.themeFolder = FolderOf(path);
  if (!SaveOrExplain([&] { session_.SaveAs(LocalPath(path)); })) return;
  RememberRecentTheme();
  TellSaved();
}

bool DocumentActions::SaveOrExplain(const std::function<void()>& save) {
  try {
    save();
    return true;
  } catch (const SourceChangedError&) {
    dialogs_.ShowMessage(
        MessageKind::Error,
        CommandErrorText(std::current_exception()) + QChar(13) +
            tr("The theme can no longer be saved whole, but your colours are kept in this window: load "
               "the file again and set them there; XML Lines shows them to copy or export."));
    return false;
  }
}

void DocumentActions::TellSaved() {
  emit statusNote(tr("Saved %1").arg(QFileInfo(session_.FilePath()).fileName()));
}

void DocumentActions::Properties1Click() {
  TPropertiesForm form(GetThemeProperties(session_.Theme()), window_);
  form.exec();
}

// --- Recent Themes --------------------------------------------------------------

void DocumentActions::RebuildRecentThemes() {
  mfRecent->clear();
  const QStringList list = ReadRecentThemes(store_);
  for (qsizetype i = 0; i < list.size(); ++i) {
    QAction* item = mfRecent->addAction(RecentThemeCaption(static_cast<int>(i) + 1, list[i], list));
    item->setToolTip(list[i]);
    connect(item, &QAction::triggered, this,
            Guarded(dialogs_, [this, path = list[i]] { RecentThemeClick(path); }));
  }
  mfRecent->addSeparator();
  //: menu: Recent Themes
  mfClearRecent = mfRecent->addAction(tr("&Clear List"));
  mfClearRecent->setObjectName(QStringLiteral("mfClearRecent"));
  mfClearRecent->setEnabled(!list.isEmpty());
  connect(mfClearRecent, &QAction::triggered, this, Guarded(dialogs_, [this] {
            WriteRecentThemes(store_, {});
            RebuildRecentThemes();
          }));
}

void DocumentActions::RememberRecentTheme() {
  if (!session_.Theme().HasFile() || session_.Theme().GetFileName().empty()) return;
  const QString path = session_.FilePath();
  RunCommand(dialogs_, [&] {
    // Written at once, so a crash later does not lose it.
    WriteRecentThemes(store_, WithRecentTheme(ReadRecentThemes(store_), QFileInfo(path).absoluteFilePath()));
    RebuildRecentThemes();
  });
}

void DocumentActions::RecentThemeClick(const QString& path) {
  if (!QFileInfo::exists(path)) {
    // Told with the text Load gives for a file it cannot open, and without
    // putting the document at risk: it stays as it is.
    try {
      TFileStream probe(LocalPath(path), TFileStream::Mode::Read);
    } catch (...) {
      ReportCommandError(dialogs_, std::current_exception());
      QStringList list = ReadRecentThemes(store_);
      list.removeAll(path);
      WriteRecentThemes(store_, list);
      RebuildRecentThemes();
      return;
    }
  }
  OpenThemeFile(path);
}

// --- recovery copies and the theme lock ---------------------------------------------

bool DocumentActions::ConfirmOpenHere(const QString& path) {
  if (!session_.HeldElsewhere(path)) return true;
  return dialogs_.AskYesNo(
      MessageKind::Warning,
      tr("%1 is open in another Velmora window. Open it here as well?").arg(QFileInfo(path).fileName()));
}

void DocumentActions::OfferRecoveryCopies() {
  RunCommand(dialogs_, [this] {
    const QStringList buttons = {tr("Restore"), tr("Discard"), tr("Decide Later")};
    for (std::unique_ptr<RecoveryCopy>& copy : LeftoverCopies(RecoveryFolder())) {
      const QChar cr(13);
      const QString text =
          tr("Velmora closed before these changes were saved:") + cr + ThemeDescription(copy->ThemePath()) +
          cr + tr("Last kept: %1").arg(copy->Written().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
      const int answer = dialogs_.AskChoice(MessageKind::Warning, text, buttons);
      if (answer == 1) copy->Remove();
      // The window holds one theme: copies after a restored one wait for the
      // next start, as after Decide Later.
      if (answer == 0 && RestoreRecoveryCopy(std::move(copy))) return;
    }
  });
}

bool DocumentActions::RestoreRecoveryCopy(std::unique_ptr<RecoveryCopy> copy) {
  const QString themePath = copy->ThemePath();
  bool restored = false;
  messages_.Run([&] {
    try {
      restored = session_.Restore(copy);
    } catch (...) {
      messages_.Show(MessageKind::Error, CommandErrorText(std::current_exception()));
    }
    if (restored) return;
    const QString kept = copy->SetAside();
    messages_.Show(MessageKind::Error, tr("The recovery copy of %1 could not be read.\rIt is kept as %2.")
                                           .arg(ThemeDescription(themePath), kept));
  });
  return restored;
}

}  // namespace velmora
