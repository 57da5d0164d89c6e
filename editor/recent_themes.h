#pragma once
// The File menu's "Recent Themes": the last themes opened or saved, most
// recent first, kept as full paths in the settings store.
#include <QString>
#include <QStringList>

namespace velmora {

class SettingsStore;

inline constexpr int kRecentThemeCount = 8;

// The list with path at its top, not repeated further down, at most
// kRecentThemeCount long.
QStringList WithRecentTheme(QStringList list, const QString& path);

// "&1 Blue night.thm": the position (from 1) as access key, then the file
// name, any & in it shown as itself. When another path of `list` has the
// same file name, the shortest tail of the folder that tells them apart
// follows: "&2 Blue night.thm (…/old/themes)".
QString RecentThemeCaption(int position, const QString& path, const QStringList& list = {});

QStringList ReadRecentThemes(const SettingsStore& store);
// Throws when the store refuses the list.
void WriteRecentThemes(const SettingsStore& store, const QStringList& list);

}  // namespace velmora
