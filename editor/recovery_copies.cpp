// What the window keeps in the user's state folder: the recovery copy of
// unsaved edits, offered again after a crash, and the lock that tells other
// running editors which theme this one has open.
#include <QCoreApplication>
#include <exception>

#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QUndoStack>

#include "editor/main_form.h"
#include "shell/command_guard.h"
#include "shell/recovery_keeper.h"
#include "shell/recovery_store.h"
#include "shell/theme_lock.h"
#include "theme/theme_document.h"
#include "theme/theme_model.h"

namespace velmora {

namespace {

QString DecodedPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// "Blue.thm (in /home/me/themes)", or "untitled".
QString ThemeDescription(const QString& themePath) {
  if (themePath.isEmpty()) return QCoreApplication::translate("velmora::TMainForm", "untitled");
  const QFileInfo info(themePath);
  return QCoreApplication::translate("velmora::TMainForm", "%1 (in %2)")
      .arg(info.fileName(), info.absolutePath());
}

}  // namespace

void TMainForm::CreateRecovery() {
  const QString folder = RecoveryFolder();
  FThemeLock = std::make_unique<ThemeLock>(folder);
  RecoveryKeeper::Document document;
  document.save = [this](TStream& stream) { FTheme->SaveCopyToStream(stream); };
  document.themePath = [this] { return DecodedPath(FTheme->GetFileName()); };
  FRecovery = std::make_unique<RecoveryKeeper>(folder, std::move(document));
  FRecovery->OnFailure([this](const QString& reason) {
    ShowStatusNote(tr("No recovery copy of the unsaved changes can be kept: %1").arg(reason));
  });
  // Undo and redo change the document without passing through SetModified
  // while it stays modified.
  connect(UndoStack, &QUndoStack::indexChanged, this, [this] {
    if (FModified) FRecovery->Changed();
  });
}

void TMainForm::DocumentStateChanged(bool modified) {
  if (!FRecovery) return;  // still being built
  if (modified) {
    FRecovery->Changed();
    return;
  }
  // Saved, new, loaded or back to the saved state: nothing to recover, and
  // the lock follows the theme's file.
  FRecovery->Clean();
  FThemeLock->Hold(DecodedPath(FTheme->GetFileName()));
}

bool TMainForm::ConfirmOpenHere(const QString& path) {
  if (!FThemeLock || !FThemeLock->HeldElsewhere(path)) return true;
  return FDialogs.AskYesNo(
      MessageKind::Warning,
      tr("%1 is open in another Velmora window. Open it here as well?").arg(QFileInfo(path).fileName()));
}

void TMainForm::ShowStatusNote(const QString& text) { statusBar()->showMessage(text); }

void TMainForm::OfferRecoveryCopies() {
  RunCommand(FDialogs, [this] {
    const QStringList buttons = {tr("Restore"), tr("Discard"), tr("Decide Later")};
    for (std::unique_ptr<RecoveryCopy>& copy : LeftoverCopies(RecoveryFolder())) {
      const QChar cr(13);
      const QString text =
          tr("Velmora closed before these changes were saved:") + cr + ThemeDescription(copy->ThemePath()) +
          cr + tr("Last kept: %1").arg(copy->Written().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
      const int answer = FDialogs.AskChoice(MessageKind::Warning, text, buttons);
      if (answer == 1) copy->Remove();
      // The window holds one theme: copies after a restored one wait for the
      // next start, as after Decide Later.
      if (answer == 0 && RestoreRecoveryCopy(std::move(copy))) return;
    }
  });
}

bool TMainForm::RestoreRecoveryCopy(std::unique_ptr<RecoveryCopy> copy) {
  const QString themePath = copy->ThemePath();
  bool restored = false;
  FMessages.Run([&] {
    ClearHistory();
    try {
      restored = LoadThemeDocument(*FTheme, QFile::encodeName(copy->CopyPath()).toStdString());
    } catch (...) {
      FMessages.Show(MessageKind::Error, CommandErrorText(std::current_exception()));
    }
    if (restored) FTheme->SetFileName(QFile::encodeName(themePath).toStdString());
    RefreshPanels();
    SetModified(false);
    if (!restored) {
      const QString kept = copy->SetAside();
      FMessages.Show(MessageKind::Error, tr("The recovery copy of %1 could not be read.\rIt is kept as %2.")
                                             .arg(ThemeDescription(themePath), kept));
      return;
    }
    // The restored edits are this window's unsaved changes now: the copy is
    // its own, and no undo step leads back to an unmodified state.
    FRecovery->Adopt(std::move(copy));
    UndoStack->resetClean();
    SetModified(true);
    UpdateTitle();
  });
  return restored;
}

}  // namespace velmora
