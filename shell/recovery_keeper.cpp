#include "shell/recovery_keeper.h"

#include <exception>

#include "shell/command_guard.h"

namespace velmora {

RecoveryKeeper::RecoveryKeeper(QString folder, Document document, int delayMs, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), document_(std::move(document)) {
  timer_.setSingleShot(true);
  timer_.setInterval(delayMs);
  connect(&timer_, &QTimer::timeout, this, [this] { WriteNow(); });
}

RecoveryKeeper::~RecoveryKeeper() {
  timer_.stop();
  if (copy_) copy_->Remove();
}

void RecoveryKeeper::Changed() { timer_.start(); }

void RecoveryKeeper::Clean() {
  timer_.stop();
  if (copy_) copy_->Remove();
}

bool RecoveryKeeper::WriteNow() {
  timer_.stop();
  try {
    if (!copy_) copy_ = RecoveryCopy::Create(folder_);
    copy_->Write(document_.themePath(), document_.save);
    return true;
  } catch (...) {
    if (!failureTold_ && failed_) {
      failureTold_ = true;
      failed_(CommandErrorText(std::current_exception()));
    }
    return false;
  }
}

void RecoveryKeeper::Adopt(std::unique_ptr<RecoveryCopy> copy) {
  if (copy_) copy_->Remove();
  copy_ = std::move(copy);
}

}  // namespace velmora
