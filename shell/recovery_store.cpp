/*
 * Keeps recovery slots on disk: an id whose lock file marks the process holding it, with up to
 * three data files beside it. Create makes a fresh slot; Claim takes an existing id only when its
 * lock can be taken, which is how LeftoverCopies gathers copies no running editor holds. Every
 * write goes to a temporary file committed over the old one, record and state before the copy.
 */
#include "shell/recovery_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

namespace velmora {

namespace {

std::string Local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Only the lock's owner being alive keeps a lock: an editor runs for days.
std::unique_ptr<QLockFile> TryLock(const QString& path) {
  auto lock = std::make_unique<QLockFile>(path);
  lock->setStaleLockTime(0);
  // A zero timeout means no waiting: a held lock fails at once.
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

}  // namespace

QString RecoveryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery");
}

RecoveryCopy::RecoveryCopy(QString folder, QString id, std::unique_ptr<QLockFile> lock)
    : folder_(std::move(folder)), id_(std::move(id)), lock_(std::move(lock)) {}

RecoveryCopy::~RecoveryCopy() = default;

std::unique_ptr<RecoveryCopy> RecoveryCopy::Create(const QString& folder) {
  if (!QDir().mkpath(folder)) throw StreamError("Cannot create folder \"" + Local(folder) + "\".");
  // A random uuid names the slot; the lock taken next marks it as this process's.
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString lockPath = folder + QLatin1Char('/') + id + QStringLiteral(".lock");
  std::unique_ptr<QLockFile> lock = TryLock(lockPath);
  if (!lock) throw StreamError("Cannot create file \"" + Local(lockPath) + "\".");
  return std::unique_ptr<RecoveryCopy>(new RecoveryCopy(folder, id, std::move(lock)));
}

std::unique_ptr<RecoveryCopy> RecoveryCopy::Claim(const QString& folder, const QString& id) {
  std::unique_ptr<QLockFile> lock = TryLock(folder + QLatin1Char('/') + id + QStringLiteral(".lock"));
  // Null rather than a throw, so LeftoverCopies simply skips slots it cannot claim.
  if (!lock) return nullptr;
  return std::unique_ptr<RecoveryCopy>(new RecoveryCopy(folder, id, std::move(lock)));
}

QString RecoveryCopy::File(const char* extension) const {
  return folder_ + QLatin1Char('/') + id_ + QLatin1String(extension);
}

QString RecoveryCopy::CopyPath() const { return File(".thm"); }

QString RecoveryCopy::RecordPath() const { return File(".path"); }

QString RecoveryCopy::StatePath() const { return File(".state"); }

bool RecoveryCopy::HasCopy() const { return QFileInfo::exists(CopyPath()); }

QString RecoveryCopy::ThemePath() const {
  QFile record(RecordPath());
  // A path is short; anything longer is not a record we wrote.
  if (!record.open(QIODevice::ReadOnly)) return {};
  // At most 64 KiB is read and decoded as UTF-8; bytes past that are ignored.
  return QString::fromUtf8(record.read(64 * 1024));
}

std::optional<FileIdentity> RecoveryCopy::FileState() const {
  QFile state(StatePath());
  if (!state.open(QIODevice::ReadOnly)) return std::nullopt;
  // At most 256 bytes, trimmed of surrounding whitespace, go to FileIdentity::FromText.
  return FileIdentity::FromText(state.read(256).trimmed().toStdString());
}

QDateTime RecoveryCopy::Written() const { return QFileInfo(CopyPath()).lastModified(); }

void RecoveryCopy::WriteRecord(const QString& themePath, const FileIdentity& fileState) {
  // The record first: a kill before the copy leaves the old copy under a
  // record that still names its theme (the path and the state only change
  // with a save, which removes the copy).
  const auto put = [](const QString& path, const QByteArray& bytes) {
    TAtomicFileWriter file(Local(path));
    file.Stream().WriteBuffer(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Each file is committed on its own, so the record can be new while the state is old if a kill
    // falls between.
    file.Commit();
  };
  put(RecordPath(), themePath.toUtf8());
  put(StatePath(), QByteArray::fromStdString(fileState.Text()));
}

std::unique_ptr<TAtomicFileWriter> RecoveryCopy::StartCopy() const {
  return std::make_unique<TAtomicFileWriter>(Local(CopyPath()));
}

void RecoveryCopy::Write(const QString& themePath, const std::function<void(TStream&)>& save,
                         const FileIdentity& fileState) {
  WriteRecord(themePath, fileState);
  // Record and state are already committed here: a throwing save leaves them new beside the
  // previous copy.
  std::unique_ptr<TAtomicFileWriter> copy = StartCopy();
  save(copy->Stream());
  copy->Commit();
}

void RecoveryCopy::Remove() {
  // Results are ignored, so missing files count as removed; lock_ stays held.
  QFile::remove(CopyPath());
  QFile::remove(RecordPath());
  QFile::remove(StatePath());
}

QString RecoveryCopy::SetAside() {
  const QString aside = folder_ + QStringLiteral("/set-aside");
  const QString target = aside + QLatin1Char('/') + id_ + QStringLiteral(".thm");
  // When the copy cannot be moved, record and state stay too; once it has moved, their renames'
  // results are ignored.
  if (!QDir().mkpath(aside) || !QFile::rename(CopyPath(), target)) return CopyPath();
  QFile::rename(RecordPath(), aside + QLatin1Char('/') + id_ + QStringLiteral(".path"));
  QFile::rename(StatePath(), aside + QLatin1Char('/') + id_ + QStringLiteral(".state"));
  return target;
}

std::vector<std::unique_ptr<RecoveryCopy>> LeftoverCopies(const QString& folder) {
  std::vector<std::unique_ptr<RecoveryCopy>> copies;
  const QDir dir(folder);
  // Time sorts newest first; Reversed makes the list oldest first.
  const QFileInfoList found =
      dir.entryInfoList({QStringLiteral("*.thm")}, QDir::Files, QDir::Time | QDir::Reversed);
  for (const QFileInfo& file : found)
    if (std::unique_ptr<RecoveryCopy> copy = RecoveryCopy::Claim(folder, file.completeBaseName()))
      copies.push_back(std::move(copy));
  // A record or state whose copy exists is kept, claimed or not. One without a copy is removed
  // only if its slot can be claimed, so a running editor's record, written before its copy,
  // survives.
  for (const QFileInfo& record :
       dir.entryInfoList({QStringLiteral("*.path"), QStringLiteral("*.state")}, QDir::Files)) {
    if (QFileInfo::exists(folder + QLatin1Char('/') + record.completeBaseName() + QStringLiteral(".thm")))
      continue;
    if (std::unique_ptr<RecoveryCopy> orphan = RecoveryCopy::Claim(folder, record.completeBaseName()))
      orphan->Remove();
  }
  return copies;
}

}  // namespace velmora
