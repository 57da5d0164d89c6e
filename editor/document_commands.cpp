// The document commands of the File menu: New, Load, Save, Save As and
// Properties.
#include <exception>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "editor/main_form.h"
#include "editor/properties_form.h"
#include "shell/command_guard.h"
#include "theme/theme_document.h"
#include "theme/theme_file_name.h"
#include "theme/theme_model.h"
#include "theme/theme_properties.h"

namespace velmora {

namespace {

// Translated where used: a translator is installed after static set-up.
const char* const kThemeFilter =
    QT_TRANSLATE_NOOP("velmora::TMainForm", "Sony Ericsson themes (*.thm)|*.thm");

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

}  // namespace

void TMainForm::ConnectDocumentCommands() {
  ConnectGuarded(mfNew, &TMainForm::mfNewClick);
  ConnectGuarded(mfLoad, &TMainForm::mfLoadClick);
  ConnectGuarded(mfSave, &TMainForm::mfSaveClick);
  ConnectGuarded(mfSaveAs, &TMainForm::mfSaveAsClick);
  ConnectGuarded(Properties1, &TMainForm::Properties1Click);
  setAcceptDrops(true);  // a theme dropped on the window opens like Load
  // The read-only XML lines take no drops, but would catch a theme dropped
  // on them before the window sees it.
  Memo1->setAcceptDrops(false);
  Memo1->viewport()->setAcceptDrops(false);
}

void TMainForm::mfNewClick() {
  if (FModified && !ConfirmDiscard(tr("start a new theme"))) return;
  ResetDocument();
  SetModified(false);
  RefreshPanels();
  UpdateTitle();
}

void TMainForm::mfLoadClick() {
  if (FModified && !ConfirmDiscard(tr("load another theme"))) return;
  OpenDlg.filter = tr(kThemeFilter);
  // Not the ".png" an import may have left: a typed name means a theme.
  OpenDlg.defaultExt = QStringLiteral("thm");
  // The last theme folder, and no name left over from a picture or an
  // earlier theme.
  OpenDlg.initialDir = !FThemeFolder.isEmpty() ? FThemeFolder
                       : FTheme->HasFile()     ? FolderOf(QFile::decodeName(FTheme->GetFileName().c_str()))
                                               : QString();
  OpenDlg.fileName.clear();
  const std::optional<QString> chosen = FDialogs.OpenFile(OpenDlg);
  if (!chosen) {
    UpdateTitle();
    return;
  }
  LoadThemeFile(*chosen);
}

void TMainForm::LoadThemeFile(const QString& path) {
  if (!ConfirmOpenHere(path)) return;
  FThemeFolder = FolderOf(path);
  FMessages.Run([&] {
    // A file that cannot be read is told like any load error, and the editor
    // then shows a new theme, as after a theme it refuses: a state the user
    // can work from, rather than a reset document under the old panels.
    bool loaded = false;
    ClearHistory();
    try {
      loaded = LoadThemeDocument(*FTheme, LocalPath(path));
    } catch (...) {
      FMessages.Show(MessageKind::Error, CommandErrorText(std::current_exception()));
    }
    RefreshPanels();
    SetModified(false);
    if (loaded) RememberRecentTheme();
    UpdateTitle();
  });
}

void TMainForm::OpenThemeFile(const QString& path) {
  RunCommand(FDialogs, [&] {
    if (FModified && !ConfirmDiscard(tr("load another theme"))) return;
    LoadThemeFile(path);
  });
}

void TMainForm::mfSaveClick() {
  if (FTheme->HasFile() && !FTheme->GetFileName().empty()) {
    FTheme->SaveToFile(FTheme->GetFileName());
    SetModified(false);
    RememberRecentTheme();
  } else {
    mfSaveAs->trigger();
  }
}

void TMainForm::mfSaveAsClick() {
  SaveDlg.filter = tr(kThemeFilter);
  SaveDlg.filterIndex = 1;
  // A name typed without an extension still ends up a theme file.
  SaveDlg.defaultExt = QStringLiteral("thm");
  SaveDlg.fileName = FTheme->HasFile() && !FTheme->GetFileName().empty()
                         ? QFile::decodeName(QByteArray::fromStdString(FTheme->GetFileName()))
                         : tr("untitled.thm");
  const std::optional<QString> chosen = FDialogs.SaveFile(SaveDlg);
  if (!chosen) return;
  // The dialog appends ".thm" only to a name without any extension.
  const QString path = QFile::decodeName(WithThemeExtension(LocalPath(*chosen)).c_str());
  // The dialog asked about the name typed, not about this one.
  if (path != *chosen && QFileInfo::exists(path) &&
      !FDialogs.AskYesNo(
          MessageKind::Warning,
          tr("%1 already exists.\rDo you want to replace it?").arg(QFileInfo(path).fileName())))
    return;
  SaveDlg.fileName = path;
  FThemeFolder = FolderOf(path);
  FTheme->SaveToFile(LocalPath(path));
  SetModified(false);
  RememberRecentTheme();
  UpdateTitle();
}

void TMainForm::Properties1Click() {
  TPropertiesForm form(GetThemeProperties(*FTheme), this);
  form.exec();
}

}  // namespace velmora
