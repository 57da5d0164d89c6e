#pragma once
// Keeps the recovery copy of one editor's document: a few seconds after the
// last change the document is written as its copy (recovery_store.h), and
// a document that is saved, discarded or closed leaves none behind. A
// document too big to write while the window waits is written on a thread of
// its own, one copy at a time, the latest change written last.
#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include <QObject>
#include <QString>
#include <QTimer>

#include "base/file_identity.h"
#include "base/stream.h"
#include "shell/recovery_store.h"

namespace velmora {

class RecoveryKeeper : public QObject {
 public:
  using Writer = std::function<void(TStream&)>;
  struct Document {
    // The theme as Save would write it, without counting as saved.
    Writer save;
    // The theme's own path; empty for an untitled theme.
    std::function<QString()> themePath;
    // How the theme's own file stood when it was loaded or last saved, kept
    // beside the copy; unset: not known.
    std::function<FileIdentity()> fileState;
    // For a document too big to write on the window's thread: the theme as
    // it is now, as a writer that holds all it needs and may run on another
    // thread while the document changes. Unset or null: written by `save`.
    std::function<Writer()> detach;
  };
  static constexpr int kDelayMs = 3000;

  RecoveryKeeper(QString folder, Document document, int delayMs = kDelayMs, QObject* parent = nullptr);
  // The copy goes with the editor: an editor that ends normally has either
  // saved or been told it may lose the edits. A copy being written is
  // waited for and dropped.
  ~RecoveryKeeper() override;

  // The document has unsaved changes (again): its copy is written once no
  // change has come for the delay.
  void Changed();
  // The document is saved, new, or its edits were discarded: no copy.
  void Clean();
  // Writes the copy now, on this thread. Returns false, once having called
  // `failed` with the reason, when it cannot be written.
  bool WriteNow();
  // A copy left by an earlier run, restored into the document, is this
  // editor's copy from now on.
  void Adopt(std::unique_ptr<RecoveryCopy> copy);
  // Told the first time a copy cannot be written.
  void OnFailure(std::function<void(const QString&)> failed) { failed_ = std::move(failed); }

  const RecoveryCopy* Copy() const { return copy_.get(); }
  bool Pending() const { return timer_.isActive(); }
  // A copy is being written on its own thread.
  bool Writing() const { return worker_.joinable(); }

 private:
  // The timer's end: the copy written here, or started on its thread.
  void Keep();
  // The thread is done: its copy is put in place unless dropped meanwhile.
  void Finished();
  // Ends a write in progress, its copy not put in place.
  void DropWriting();
  void Fail(std::exception_ptr error);
  FileIdentity FileState() const;

  QString folder_;
  Document document_;
  QTimer timer_;
  std::unique_ptr<RecoveryCopy> copy_;
  std::function<void(const QString&)> failed_;
  bool failureTold_ = false;
  // The write in progress: its thread, its file and what it threw.
  std::thread worker_;
  std::unique_ptr<TAtomicFileWriter> writing_;
  std::exception_ptr writeError_;
  bool dropped_ = false;  // cleaned, adopted or written here meanwhile
  bool again_ = false;    // changes came while it was written
};

}  // namespace velmora
