#pragma once
// A small seekable byte stream: the archive, the codecs and the theme all read
// and write through it, so memory and files are handled alike.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/messages.h"

namespace velmora {

// Raised for short reads and writes and for files that cannot be opened.
struct StreamError : std::runtime_error, TranslatableError {
  using std::runtime_error::runtime_error;
  explicit StreamError(const MessageText& form)
      : std::runtime_error(form.English()), TranslatableError(form) {}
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
  int Handle() const { return fd_; }

 private:
  std::string path_;
  int fd_ = -1;
};

// Writes a file so that a failure never leaves a broken or missing file where
// a good one stood: write into Stream(), then Commit() flushes and renames the
// temporary file over the target. Without Commit() the temporary is removed.
// Where the system allows it the temporary has no name until Commit, so even
// a process killed mid-save leaves no stray file behind. A path that is a
// symbolic link replaces the file the link points to (the temporary goes in
// that file's folder); a folder, FIFO or device is refused before anything
// is written.
class TAtomicFileWriter {
 public:
  explicit TAtomicFileWriter(const std::string& path);
  ~TAtomicFileWriter();
  TAtomicFileWriter(const TAtomicFileWriter&) = delete;
  TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;
  TStream& Stream() { return *file_; }
  void Commit();

 private:
  std::string path_;    // as given, for the messages
  std::string target_;  // path with its links followed: the file replaced
  std::string temp_;
  std::unique_ptr<TFileStream> file_;
  bool committed_ = false;
  bool unnamed_ = false;  // file_ has no name until Commit links it
};

}  // namespace velmora
