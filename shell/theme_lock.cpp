#include "shell/theme_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace velmora {

namespace {

// One name for one file, however it was reached (links, "..", relative).
QString CanonicalPath(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

std::unique_ptr<QLockFile> NewLock(const QString& file) {
  auto lock = std::make_unique<QLockFile>(file);
  // Only a dead owner frees a lock: an editor may keep a theme open for days.
  lock->setStaleLockTime(0);
  return lock;
}

}  // namespace

ThemeLock::ThemeLock(QString folder) : folder_(std::move(folder)) {}

ThemeLock::~ThemeLock() = default;

QString ThemeLock::LockFileFor(const QString& folder, const QString& path) {
  const QByteArray hash = QCryptographicHash::hash(CanonicalPath(path).toUtf8(), QCryptographicHash::Sha1);
  return folder + QStringLiteral("/theme-") + QString::fromLatin1(hash.toHex()) + QStringLiteral(".lock");
}

bool ThemeLock::HeldElsewhere(const QString& path) const {
  if (path.isEmpty()) return false;
  if (lock_ && CanonicalPath(path) == heldPath_) return false;
  const std::unique_ptr<QLockFile> probe = NewLock(LockFileFor(folder_, path));
  if (probe->tryLock(0)) return false;  // free, or left by a dead editor (unlocked again on return)
  // A folder that cannot be written tells nothing about other editors.
  return probe->error() == QLockFile::LockFailedError;
}

bool ThemeLock::Hold(const QString& path) {
  if (!path.isEmpty() && lock_ && CanonicalPath(path) == heldPath_) return true;
  Release();
  if (path.isEmpty()) return true;
  QDir().mkpath(folder_);
  std::unique_ptr<QLockFile> lock = NewLock(LockFileFor(folder_, path));
  if (!lock->tryLock(0)) return false;
  lock_ = std::move(lock);
  heldPath_ = CanonicalPath(path);
  return true;
}

void ThemeLock::Release() {
  lock_.reset();
  heldPath_.clear();
}

}  // namespace velmora
