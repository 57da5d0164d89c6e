#pragma once
// Tells running editors apart from each other's open themes: an editor holds a
// lock file for the theme it has open, beside the recovery copies, named after
// the theme's canonical path. A lock left by an editor that is no longer
// running counts as free and is taken over.
#include <memory>

#include <QString>

class QLockFile;

namespace velmora {

class ThemeLock {
 public:
  explicit ThemeLock(QString folder);
  ~ThemeLock();
  ThemeLock(const ThemeLock&) = delete;
  ThemeLock& operator=(const ThemeLock&) = delete;

  // Whether another running editor (or another window of this one) has the
  // theme at `path` open.
  bool HeldElsewhere(const QString& path) const;
  // Holds the lock of `path` from now on, letting go of the one held before;
  // false when another editor holds it, and then none is held. An empty path
  // holds nothing.
  bool Hold(const QString& path);
  void Release();
  // The canonical path whose lock is held; empty when none is.
  const QString& HeldPath() const { return heldPath_; }

  // The lock file of the theme at `path` in `folder`.
  static QString LockFileFor(const QString& folder, const QString& path);

 private:
  QString folder_;
  QString heldPath_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace velmora
