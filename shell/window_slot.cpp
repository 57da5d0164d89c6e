#include "shell/window_slot.h"

#include <QDir>
#include <QLockFile>

namespace velmora {

WindowSlot::WindowSlot(const QString& folder, int count) {
  if (folder.isEmpty() || !QDir().mkpath(folder)) return;
  for (int i = 0; i < count; ++i) {
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("/window-%1.lock").arg(i));
    // Only a dead owner frees a slot.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
      lock_ = std::move(lock);
      index_ = i;
      return;
    }
  }
  // Every slot taken: the last offset is as good as any.
  index_ = count - 1;
}

WindowSlot::~WindowSlot() = default;

}  // namespace velmora
