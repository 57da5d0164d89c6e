// The File menu's "Recent Themes".
#include <exception>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "base/stream.h"
#include "editor/main_form.h"
#include "editor/recent_themes.h"
#include "shell/command_guard.h"
#include "shell/settings_store.h"
#include "theme/theme_model.h"

namespace velmora {

void TMainForm::CreateRecentThemes() {
  mfRecent = new QMenu(tr("Recent &Themes"), mFile);
  mfRecent->setObjectName(QStringLiteral("mfRecent"));
  mfRecent->setToolTipsVisible(true);
  // Right after "Save Theme As ...".
  const QList<QAction*> items = mFile->actions();
  const qsizetype saveAs = items.indexOf(mfSaveAs);
  mFile->insertMenu(items.value(saveAs + 1), mfRecent)->setObjectName(QStringLiteral("mfRecentItem"));
  RebuildRecentThemes();
}

void TMainForm::RebuildRecentThemes() {
  mfRecent->clear();
  const QStringList list = ReadRecentThemes(FStore);
  for (qsizetype i = 0; i < list.size(); ++i) {
    QAction* item = mfRecent->addAction(RecentThemeCaption(static_cast<int>(i) + 1, list[i], list));
    item->setToolTip(list[i]);
    connect(item, &QAction::triggered, this,
            Guarded(FDialogs, [this, path = list[i]] { RecentThemeClick(path); }));
  }
  mfRecent->addSeparator();
  mfClearRecent = mfRecent->addAction(tr("&Clear List"));
  mfClearRecent->setObjectName(QStringLiteral("mfClearRecent"));
  mfClearRecent->setEnabled(!list.isEmpty());
  connect(mfClearRecent, &QAction::triggered, this, Guarded(FDialogs, [this] {
            WriteRecentThemes(FStore, {});
            RebuildRecentThemes();
          }));
}

void TMainForm::RememberRecentTheme() {
  if (!FTheme->HasFile() || FTheme->GetFileName().empty()) return;
  const QString path = QFile::decodeName(QByteArray::fromStdString(FTheme->GetFileName()));
  RunCommand(FDialogs, [&] {
    // Written at once, so a crash later does not lose it.
    WriteRecentThemes(FStore, WithRecentTheme(ReadRecentThemes(FStore), QFileInfo(path).absoluteFilePath()));
    RebuildRecentThemes();
  });
}

void TMainForm::RecentThemeClick(const QString& path) {
  if (!QFileInfo::exists(path)) {
    // Told with the text Load gives for a file it cannot open, and without
    // putting the document at risk: it stays as it is.
    try {
      TFileStream probe(QFile::encodeName(path).toStdString(), TFileStream::Mode::Read);
    } catch (...) {
      ReportCommandError(FDialogs, std::current_exception());
      QStringList list = ReadRecentThemes(FStore);
      list.removeAll(path);
      WriteRecentThemes(FStore, list);
      RebuildRecentThemes();
      return;
    }
  }
  OpenThemeFile(path);
}

}  // namespace velmora
