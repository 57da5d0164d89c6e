/*
 * Debounces edits into writes of one recovery copy. Changed restarts a single-shot timer whose
 * timeout runs Keep. Keep writes through save on this thread or, given a detached writer, writes
 * the record now and the copy on a worker thread. Finished, posted back to this object's thread,
 * joins that thread and commits unless dropped_ was set meanwhile, then runs Keep again if again_
 * is set.
 */
#include "shell/recovery_keeper.h"

#include <utility>

#include "shell/command_guard.h"

namespace velmora {

RecoveryKeeper::RecoveryKeeper(QString folder, Document document, int delayMs, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), document_(std::move(document)) {
  timer_.setSingleShot(true);
  timer_.setInterval(delayMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Keep(); });
}

RecoveryKeeper::~RecoveryKeeper() {
  timer_.stop();
  // The thread is joined and its uncommitted writer destroyed before the copy's files are removed.
  DropWriting();
  if (copy_) copy_->Remove();
}

void RecoveryKeeper::Changed() { timer_.start(); }

void RecoveryKeeper::Clean() {
  timer_.stop();
  again_ = false;
  if (Writing()) dropped_ = true;
  if (copy_) copy_->Remove();
}

FileIdentity RecoveryKeeper::FileState() const {
  return document_.fileState ? document_.fileState() : FileIdentity{};
}

void RecoveryKeeper::Fail(std::exception_ptr error) {
  // failureTold_ is never reset, so at most one failure reaches failed_; while failed_ is unset,
  // failures pass untold and leave failureTold_ false.
  if (!failureTold_ && failed_) {
    failureTold_ = true;
    failed_(CommandErrorText(error));
  }
}

bool RecoveryKeeper::WriteNow() {
  timer_.stop();
  // Written here, it is newer than what the thread writes.
  if (Writing()) dropped_ = true;
  again_ = false;
  try {
    if (!copy_) copy_ = RecoveryCopy::Create(folder_);
    copy_->Write(document_.themePath(), document_.save, FileState());
    return true;
  } catch (...) {
    Fail(std::current_exception());
    return false;
  }
}

void RecoveryKeeper::Keep() {
  if (Writing()) {
    // One copy at a time: this change is written once that one is done.
    again_ = true;
    return;
  }
  Writer writer;
  try {
    if (document_.detach) writer = document_.detach();
    if (!writer) {
      WriteNow();
      return;
    }
    if (!copy_) copy_ = RecoveryCopy::Create(folder_);
    copy_->WriteRecord(document_.themePath(), FileState());
    writing_ = copy_->StartCopy();
  } catch (...) {
    Fail(std::current_exception());
    return;
  }
  // Reset only once the record and writer exist: a throw above starts no thread.
  dropped_ = false;
  writeError_ = nullptr;
  TFileStream* stream = &writing_->Stream();
  worker_ = std::thread([this, stream, writer = std::move(writer)] {
    try {
      writer(*stream);
      // On the disk here, so that putting it in place is quick.
      stream->Flush();
    } catch (...) {
      writeError_ = std::current_exception();
    }
    // Queued with this as context, so Finished runs on this object's thread, never on the worker.
    QMetaObject::invokeMethod(
        this, [this] { Finished(); }, Qt::QueuedConnection);
  });
}

void RecoveryKeeper::Finished() {
  if (!Writing()) return;
  worker_.join();
  std::unique_ptr<TAtomicFileWriter> written = std::move(writing_);
  if (!dropped_) {
    try {
      if (writeError_) std::rethrow_exception(writeError_);
      written->Commit();
    } catch (...) {
      Fail(std::current_exception());
    }
  }
  written.reset();  // a copy not put in place leaves no file behind
  writeError_ = nullptr;
  dropped_ = false;
  // A change that came during the write starts the next write now, from the document as it stands.
  if (std::exchange(again_, false)) Keep();
}

void RecoveryKeeper::DropWriting() {
  if (!Writing()) return;
  worker_.join();
  writing_.reset();
  writeError_ = nullptr;
  dropped_ = false;
  again_ = false;
}

void RecoveryKeeper::Adopt(std::unique_ptr<RecoveryCopy> copy) {
  if (Writing()) dropped_ = true;
  if (copy_) copy_->Remove();
  copy_ = std::move(copy);
}

}  // namespace velmora
