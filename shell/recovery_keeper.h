#pragma once
// Keeps the recovery copy of one editor's document: a few seconds after the
// last change the document is written as its copy (recovery_store.h), and
// a document that is saved, discarded or closed leaves none behind.
#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QTimer>

#include "base/stream.h"
#include "shell/recovery_store.h"

namespace velmora {

class RecoveryKeeper : public QObject {
 public:
  struct Document {
    // The theme as Save would write it, without counting as saved.
    std::function<void(TStream&)> save;
    // The theme's own path; empty for an untitled theme.
    std::function<QString()> themePath;
  };
  static constexpr int kDelayMs = 3000;

  RecoveryKeeper(QString folder, Document document, int delayMs = kDelayMs, QObject* parent = nullptr);
  // The copy goes with the editor: an editor that ends normally has either
  // saved or been told it may lose the edits.
  ~RecoveryKeeper() override;

  // The document has unsaved changes (again): its copy is written once no
  // change has come for the delay.
  void Changed();
  // The document is saved, new, or its edits were discarded: no copy.
  void Clean();
  // Writes the copy now. Returns false, once having called `failed` with the
  // reason, when it cannot be written.
  bool WriteNow();
  // A copy left by an earlier run, restored into the document, is this
  // editor's copy from now on.
  void Adopt(std::unique_ptr<RecoveryCopy> copy);
  // Told the first time a copy cannot be written.
  void OnFailure(std::function<void(const QString&)> failed) { failed_ = std::move(failed); }

  const RecoveryCopy* Copy() const { return copy_.get(); }
  bool Pending() const { return timer_.isActive(); }

 private:
  QString folder_;
  Document document_;
  QTimer timer_;
  std::unique_ptr<RecoveryCopy> copy_;
  std::function<void(const QString&)> failed_;
  bool failureTold_ = false;
};

}  // namespace velmora
