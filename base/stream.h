#pragma once
// A small seekable byte stream: the archive, the codecs and the theme all read
// and write through it, so memory and files are handled alike.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/file_identity.h"
#include "base/messages.h"

namespace velmora {

// Raised for short reads and writes and for files that cannot be opened.
struct StreamError : std::runtime_error, TranslatableError {
  using std::runtime_error::runtime_error;
  explicit StreamError(const MessageText& form)
      : std::runtime_error(form.English()), TranslatableError(form) {}
};

// A file read on demand was rewritten or cut short by another program after
// it was opened: what is still in it can no longer be copied.
struct SourceChangedError : StreamError {
  using StreamError::StreamError;
};

class TStream {
 public:
  virtual ~TStream() = default;
  // Reads up to count bytes; returns how many were read.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  // Writes count bytes; returns how many were written.
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  virtual std::int64_t Size() const = 0;
  virtual std::int64_t Position() const = 0;
  virtual void SetPosition(std::int64_t pos) = 0;

  // Exactly count bytes or StreamError("Stream read error").
  void ReadBuffer(void* buffer, std::size_t count);
  // Exactly count bytes or StreamError("Stream write error").
  void WriteBuffer(const void* buffer, std::size_t count);
  void Seek(std::int64_t delta) { SetPosition(Position() + delta); }
  std::int64_t Remaining() const { return Size() - Position(); }
  // Copies count bytes from source's position (all that remain when count < 0).
  void CopyFrom(TStream& source, std::int64_t count = -1);
};

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : data_(std::move(bytes)) {}
  TMemoryStream(const void* data, std::size_t size);

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Size() const override { return static_cast<std::int64_t>(data_.size()); }
  std::int64_t Position() const override { return pos_; }
  void SetPosition(std::int64_t pos) override;

  void Clear() {
    data_.clear();
    pos_ = 0;
  }
  void SetSize(std::size_t size);
  void Reserve(std::size_t size) { data_.reserve(size); }
  const std::vector<std::uint8_t>& Bytes() const { return data_; }
  std::vector<std::uint8_t>& Bytes() { return data_; }
  const std::uint8_t* Data() const { return data_.data(); }
  void LoadFromFile(const std::string& path);

 private:
  std::vector<std::uint8_t> data_;
  std::int64_t pos_ = 0;
};

// Reads bytes held elsewhere, which must outlive it; takes no writes.
class TMemoryView : public TStream {
 public:
  TMemoryView() = default;
  TMemoryView(const void* data, std::size_t size)
      : data_(static_cast<const std::uint8_t*>(data)), size_(static_cast<std::int64_t>(size)) {}

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void*, std::size_t) override { return 0; }
  std::int64_t Size() const override { return size_; }
  std::int64_t Position() const override { return pos_; }
  void SetPosition(std::int64_t pos) override { pos_ = pos < 0 ? 0 : pos; }

 private:
  const std::uint8_t* data_ = nullptr;
  std::int64_t size_ = 0;
  std::int64_t pos_ = 0;
};

// Why a file of this st_mode is neither read nor replaced as a file ("It is
// a folder, not a file"); null for a plain file.
const char* NotAPlainFile(unsigned mode);

// A file opened for reading, or created (truncated) for writing. Reading
// refuses at once, without blocking, anything but a plain file (a folder, a
// FIFO, a device), naming it and what it is.
class TFileStream : public TStream {
 public:
  enum class Mode { Read, Create };
  // Throws StreamError naming the path and the system's reason.
  TFileStream(const std::string& path, Mode mode);
  // Takes over an open descriptor; path is only for messages.
  TFileStream(int fd, const std::string& path) : path_(path), fd_(fd) {}
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Size() const override;
  std::int64_t Position() const override;
  void SetPosition(std::int64_t pos) override;
  // Flushes to the disk (fsync); throws StreamError on failure.
  void Flush();
  const std::string& Path() const { return path_; }
  // The descriptor; writes still in the buffer are not in the file yet.
  int Handle() const { return fd_; }
  // The system's error number of the last read or write that fell short; 0
  // when it gave none (the end of a file).
  int LastError() const { return lastError_; }

  // From now on writes gather in a buffer of this many bytes and reach the
  // file in large writes (0: every write goes straight to the file). A write
  // the file takes less of shows as a short Write when the buffer is passed
  // on. What is still buffered is lost unless FlushWrites or Flush passes it
  // on: the stream never writes from its destructor.
  void SetWriteBuffer(std::size_t bytes);
  // Passes the buffered writes to the file; false (LastError says why) when
  // it takes less.
  bool FlushWrites();

 private:
  friend class TSourceFile;

  std::size_t WriteThrough(const void* buffer, std::size_t count);

  std::string path_;
  int fd_ = -1;
  int lastError_ = 0;
  std::vector<std::uint8_t> pending_;  // buffered writes, at the file position
  std::size_t bufferSize_ = 0;
};

// A file whose parts are read on demand long after it was opened: a theme's
// files stay on disk until a save copies them across. Its size and
// modification time are noted at opening and every read must get all it
// asks for, so a file that another program cut short or rewrote since gives
// a clear error, never a cut or mixed copy. A file read whole (ReadWhole)
// serves every read from memory from then on, whatever happens on disk.
class TSourceFile {
 public:
  // Opens as TFileStream's Read mode does, with the same messages.
  explicit TSourceFile(const std::string& path);
  // The file open in `written` as it is now, through a descriptor of its own
  // (a file just saved, read from once it replaced path, which the
  // messages name).
  TSourceFile(const TFileStream& written, const std::string& path);
  virtual ~TSourceFile();
  TSourceFile(const TSourceFile&) = delete;
  TSourceFile& operator=(const TSourceFile&) = delete;

  // Reads the whole file into memory, then checks that it did not change
  // meanwhile (CheckUnchanged's error, or a read error).
  void ReadWhole();
  bool InMemory() const { return inMemory_; }

  // For reading in order from the start (an archive's headers); the reads
  // below leave its position alone.
  TStream& Stream() { return inMemory_ ? static_cast<TStream&>(memory_) : file_; }
  const std::string& Path() const { return file_.Path(); }
  std::int64_t OpenedSize() const { return size_; }
  // The file as it was at opening.
  const FileIdentity& Identity() const { return identity_; }
  // Throws StreamError when the file's size or modification time is not what
  // it was at opening; never once the file was read whole.
  void CheckUnchanged() const;
  // Exactly count bytes from offset, or StreamError.
  void ReadAt(std::int64_t offset, void* buffer, std::size_t count) const;
  // Writes count bytes from offset to dest at its position. The kernel copies
  // them between files where it can; otherwise they pass through a small
  // buffer. Throws StreamError naming this file when it holds less than
  // asked, or "Stream write error" (dest's LastError says why) when dest
  // takes less.
  virtual void CopyTo(TStream& dest, std::int64_t offset, std::int64_t count) const;

 private:
  [[noreturn]] void ThrowShort() const;
  void NoteState();

  TFileStream file_;
  std::int64_t size_ = 0;
  FileIdentity identity_;
  bool inMemory_ = false;
  // The file read whole: its own mapping, so that filling it costs a few
  // page faults rather than one for every 4 KiB.
  std::uint8_t* bytes_ = nullptr;
  std::size_t mapped_ = 0;
  TMemoryView memory_;
};

// Writes a file so that a failure never leaves a broken or missing file where
// a good one stood: write into Stream(), then Commit() flushes and renames the
// temporary file over the target. Without Commit() the temporary is removed.
// Where the system allows it the temporary has no name until Commit, so even
// a process killed mid-save leaves no stray file behind. A path that is a
// symbolic link replaces the file the link points to (the temporary goes in
// that file's folder); a folder, FIFO or device is refused before anything
// is written. The new file keeps the permissions of the one it replaces, and
// its owner and group as far as the system lets this process set them.
class TAtomicFileWriter {
 public:
  explicit TAtomicFileWriter(const std::string& path);
  ~TAtomicFileWriter();
  TAtomicFileWriter(const TAtomicFileWriter&) = delete;
  TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;
  TFileStream& Stream() { return *file_; }
  // Commit replaces the file only while the one at path is still `expected`
  // (not Known: while there is none); otherwise it throws StreamError and
  // leaves it as it is. Checked last thing before the rename.
  void ExpectTarget(const FileIdentity& expected) { expected_ = expected; }
  void Commit();
  // The file written, as Commit left it.
  const FileIdentity& Identity() const { return identity_; }

 private:
  std::string path_;    // as given, for the messages
  std::string target_;  // path with its links followed: the file replaced
  std::string temp_;
  std::unique_ptr<TFileStream> file_;
  bool committed_ = false;
  bool unnamed_ = false;  // file_ has no name until Commit links it
  std::optional<FileIdentity> expected_;
  FileIdentity identity_;
};

}  // namespace velmora
