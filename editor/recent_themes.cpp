#include "editor/recent_themes.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "shell/settings_store.h"

namespace velmora {

namespace {

// Paths name the same file alike only where the file system says so.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

}  // namespace

QStringList WithRecentTheme(QStringList list, const QString& path) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const QString& p) { return p.compare(path, kPathCase) == 0; }),
             list.end());
  list.prepend(path);
  while (list.size() > kRecentThemeCount) list.removeLast();
  return list;
}

namespace {

QStringList FolderParts(const QString& path) {
  return QFileInfo(path).absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The last folders of path that no other path's folder ends with; the whole
// folder (the home folder as ~) when nothing shorter will do.
QString ShortFolder(const QString& path, const QStringList& others) {
  const QStringList parts = FolderParts(path);
  for (qsizetype n = 1; n < parts.size(); ++n) {
    const QStringList tail = parts.mid(parts.size() - n);
    const bool shared = std::any_of(others.begin(), others.end(), [&](const QString& other) {
      const QStringList o = FolderParts(other);
      return o.size() >= n && QStringList(o.mid(o.size() - n))
                                      .join(QLatin1Char('/'))
                                      .compare(tail.join(QLatin1Char('/')), kPathCase) == 0;
    });
    if (!shared) return QStringLiteral("\u2026/") + tail.join(QLatin1Char('/'));
  }
  QString folder = QFileInfo(path).absolutePath();
  const QString home = QDir::homePath();
  if (folder.startsWith(home + QLatin1Char('/')) || folder == home)
    folder = QLatin1Char('~') + folder.mid(home.size());
  return folder;
}

}  // namespace

QString RecentThemeCaption(int position, const QString& path, const QStringList& list) {
  const QString name = QFileInfo(path).fileName();
  QStringList clashing;
  for (const QString& other : list)
    if (other.compare(path, kPathCase) != 0 &&
        QFileInfo(other).fileName().compare(name, Qt::CaseInsensitive) == 0)
      clashing << other;
  QString caption = name;
  if (!clashing.isEmpty()) caption += QStringLiteral(" (") + ShortFolder(path, clashing) + QLatin1Char(')');
  caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return QLatin1Char('&') + QString::number(position) + QLatin1Char(' ') + caption;
}

QStringList ReadRecentThemes(const SettingsStore& store) {
  QStringList list;
  // A list edited by hand may repeat or run long; show it as we would keep it.
  const QStringList stored = store.ReadList(QString::fromLatin1(kRecentThemes));
  for (auto it = stored.rbegin(); it != stored.rend(); ++it) list = WithRecentTheme(list, *it);
  return list;
}

void WriteRecentThemes(const SettingsStore& store, const QStringList& list) {
  store.WriteList(QString::fromLatin1(kRecentThemes), list);
}

}  // namespace velmora
