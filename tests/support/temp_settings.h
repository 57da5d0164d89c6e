#pragma once
// Points every user-scope QSettings of the process (and so the default
// SettingsStore), and the state folder of recovery copies and theme locks, at
// a fresh temporary folder for as long as it lives, so a test never reads or
// changes the real user's settings or state. Create it before the first
// window that restores or stores anything.
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace velmora {

class TempSettings {
 public:
  TempSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path()));
  }
  bool IsValid() const { return dir_.isValid(); }
  QString Path() const { return dir_.path(); }
  // A file of its own inside the folder, for a SettingsStore(QString).
  QString File(const QString& name = QStringLiteral("settings.ini")) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

}  // namespace velmora
