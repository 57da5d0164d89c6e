#pragma once
// WindowSlot: which of the editor windows running at the same time this one
// is, so that a second window opens offset from the first instead of exactly
// on top of it (they share one stored placement). Each running window holds
// the lowest free numbered lock in a folder; a dead editor's lock is free.
#include <memory>

#include <QString>

class QLockFile;

namespace velmora {

class WindowSlot {
 public:
  // Takes the lowest free slot in `folder` below `count`; slot 0 without a
  // lock when the folder cannot be used (the window then opens in its place).
  explicit WindowSlot(const QString& folder, int count = 8);
  ~WindowSlot();
  WindowSlot(const WindowSlot&) = delete;
  WindowSlot& operator=(const WindowSlot&) = delete;

  // 0 for the first window.
  int Index() const { return index_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  int index_ = 0;
};

}  // namespace velmora
