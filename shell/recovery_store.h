#pragma once
// Recovery copies: what an editor with unsaved edits keeps in the user's
// state folder, so a crash or a killed process costs at most a few seconds of
// work. Each copy is up to four files in the folder, named by an id:
//   <id>.thm   the theme as Save would write it
//   <id>.path  its record: the theme's own path in UTF-8, empty for an
//              untitled theme
//   <id>.state how the theme's own file stood when it was loaded or last
//              saved (FileIdentity::Text); copies kept by older versions
//              have none
//   <id>.lock  held by the running editor the copy belongs to
// A copy whose lock no running editor holds was left behind by one that
// ended without saving, and is offered at the next start.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "base/file_identity.h"
#include "base/stream.h"

class QLockFile;

namespace velmora {

// <the user's state folder>/recovery
QString RecoveryFolder();

class RecoveryCopy {
 public:
  // A new, empty slot for this editor, its lock held. Throws StreamError when
  // the folder cannot be made or the lock cannot be taken.
  static std::unique_ptr<RecoveryCopy> Create(const QString& folder);
  // The slot `id` when no running editor holds it (a lock left by a dead
  // one is taken over); null when one does or the lock cannot be taken.
  static std::unique_ptr<RecoveryCopy> Claim(const QString& folder, const QString& id);
  ~RecoveryCopy();
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  const QString& Id() const { return id_; }
  QString CopyPath() const;
  QString RecordPath() const;
  QString StatePath() const;
  bool HasCopy() const;
  // The theme's own path from the record; empty for an untitled theme or
  // when there is no readable record.
  QString ThemePath() const;
  // How the theme's own file stood when the copy's theme was loaded or last
  // saved; nothing when the copy keeps no state (an older version's) or it
  // cannot be read. Not Known when the theme had no such state.
  std::optional<FileIdentity> FileState() const;
  // When the copy was last written.
  QDateTime Written() const;

  // Writes the record and the file's state, then the copy through `save`,
  // each into a temporary file renamed over the old one: a kill at any
  // moment leaves the previous copy whole. Throws StreamError (or what
  // `save` throws).
  void Write(const QString& themePath, const std::function<void(TStream&)>& save,
             const FileIdentity& fileState = {});
  // Write in two halves, for a copy written elsewhere: the record and state
  // now, and a writer whose Commit puts the copy in place.
  void WriteRecord(const QString& themePath, const FileIdentity& fileState);
  std::unique_ptr<TAtomicFileWriter> StartCopy() const;
  // Deletes the copy, its record and state; the slot stays held.
  void Remove();
  // Moves the copy and its record into the folder's "set-aside" folder and
  // returns where the copy is now (its old place when it could not be moved).
  QString SetAside();

 private:
  RecoveryCopy(QString folder, QString id, std::unique_ptr<QLockFile> lock);
  QString File(const char* extension) const;

  QString folder_;
  QString id_;
  std::unique_ptr<QLockFile> lock_;
};

// Every copy in `folder` that no running editor holds, the oldest first, each
// claimed for this editor. Records and states left without a copy hold no
// edits and are removed.
std::vector<std::unique_ptr<RecoveryCopy>> LeftoverCopies(const QString& folder);

}  // namespace velmora
