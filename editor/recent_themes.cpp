#include "editor/recent_themes.h"

#include <algorithm>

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

QString RecentThemeCaption(int position, const QString& path) {
  QString name = QFileInfo(path).fileName();
  name.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return QLatin1Char('&') + QString::number(position) + QLatin1Char(' ') + name;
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
