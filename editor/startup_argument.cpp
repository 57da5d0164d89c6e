#include "editor/startup_argument.h"

#include <QFileInfo>

namespace velmora {

std::optional<QString> StartupThemeArgument(const QStringList& arguments, QString& note) {
  note.clear();
  const QStringList given = arguments.mid(1);
  if (given.isEmpty()) return std::nullopt;
  // Absolute, as the file dialog gives it, so Save As proposes the full path.
  if (given.size() == 1 && !given.front().startsWith(QLatin1Char('-')))
    return QFileInfo(given.front()).absoluteFilePath();
  note = QStringLiteral("velmora: ignoring the command line (") + given.join(QLatin1Char(' ')) +
         QStringLiteral("); it takes one theme file and no options");
  return std::nullopt;
}

}  // namespace velmora
