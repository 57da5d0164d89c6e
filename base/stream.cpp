#include "base/stream.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <algorithm>
#include <memory>
#include <new>
#include <random>

namespace velmora {

namespace {
std::string SystemReason() { return std::strerror(errno); }

// The file errors in a form a window translates; the reason stays as given.
StreamError OpenError(const std::string& path, const std::string& reason) {
  return StreamError(MessageText{
      kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "Cannot open file \"%1\". %2"), {path, reason}});
}
// A file that changed under the reader; the reason is marked so a window
// can translate it as well.
SourceChangedError ReadError(const std::string& path, const char* reason) {
  return SourceChangedError(MessageText{kMessagesContext,
                                        VELMORA_TRANSLATE_NOOP("Messages", "Cannot read file \"%1\". %2"),
                                        {path, reason},
                                        2u});
}
StreamError CreateError(const std::string& path, const std::string& reason) {
  return StreamError(MessageText{
      kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "Cannot create file \"%1\". %2"), {path, reason}});
}
}  // namespace

const char* NotAPlainFile(unsigned mode) {
  if (S_ISREG(mode)) return nullptr;
  if (S_ISDIR(mode)) return "It is a folder, not a file";
  if (S_ISFIFO(mode)) return "It is a FIFO (named pipe), not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "It is a device, not a file";
  if (S_ISSOCK(mode)) return "It is a socket, not a file";
  return "It is not a plain file";
}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  if (count != 0 && Read(buffer, count) != count)
    throw StreamError(
        MessageText{kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "Stream read error"), {}});
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (count != 0 && Write(buffer, count) != count)
    throw StreamError(
        MessageText{kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "Stream write error"), {}});
}

void TStream::CopyFrom(TStream& source, std::int64_t count) {
  if (count < 0) count = std::max<std::int64_t>(0, source.Remaining());
  std::uint8_t buf[65536];
  while (count > 0) {
    const std::size_t n = static_cast<std::size_t>(std::min<std::int64_t>(count, sizeof buf));
    source.ReadBuffer(buf, n);
    WriteBuffer(buf, n);
    count -= static_cast<std::int64_t>(n);
  }
}

// --- memory ------------------------------------------------------------------

TMemoryStream::TMemoryStream(const void* data, std::size_t size)
    : data_(static_cast<const std::uint8_t*>(data), static_cast<const std::uint8_t*>(data) + size) {}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  if (pos_ >= Size()) return 0;
  const std::size_t n = std::min<std::size_t>(count, static_cast<std::size_t>(Size() - pos_));
  std::memcpy(buffer, data_.data() + pos_, n);
  pos_ += static_cast<std::int64_t>(n);
  return n;
}

std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return 0;
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  const std::size_t at = static_cast<std::size_t>(pos_);
  if (at > data_.size()) data_.resize(at);  // a gap after a far seek reads as zeros
  // What lies past the end is appended, not zero-filled first and then
  // overwritten: saves write most of their bytes this way.
  const std::size_t over = std::min(count, data_.size() - at);
  if (over > 0) std::memcpy(data_.data() + at, bytes, over);  // an empty vector's data() may be null
  data_.insert(data_.end(), bytes + over, bytes + count);
  pos_ = static_cast<std::int64_t>(at + count);
  return count;
}

void TMemoryStream::SetPosition(std::int64_t pos) { pos_ = std::max<std::int64_t>(0, pos); }

void TMemoryStream::SetSize(std::size_t size) {
  data_.resize(size);
  pos_ = std::min<std::int64_t>(pos_, static_cast<std::int64_t>(size));
}

void TMemoryStream::LoadFromFile(const std::string& path) {
  TFileStream f(path, TFileStream::Mode::Read);
  Clear();
  const std::int64_t size = f.Size();
  data_.resize(static_cast<std::size_t>(size));
  f.ReadBuffer(data_.data(), data_.size());
}

// --- view --------------------------------------------------------------------

std::size_t TMemoryView::Read(void* buffer, std::size_t count) {
  if (pos_ >= size_) return 0;
  const std::size_t n = std::min<std::size_t>(count, static_cast<std::size_t>(size_ - pos_));
  std::memcpy(buffer, data_ + pos_, n);
  pos_ += static_cast<std::int64_t>(n);
  return n;
}

// --- file --------------------------------------------------------------------

TFileStream::TFileStream(const std::string& path, Mode mode) : path_(path) {
  // Non-blocking, so that a FIFO without a writer is judged, not waited on.
  fd_ = mode == Mode::Read ? ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                           : ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    if (mode == Mode::Read) throw OpenError(path, SystemReason());
    throw CreateError(path, SystemReason());
  }
  if (mode == Mode::Read) {
    struct stat st {};
    std::string reason;
    if (::fstat(fd_, &st) != 0)
      reason = SystemReason();
    else if (const char* kind = NotAPlainFile(st.st_mode))
      reason = kind;
    else if (::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK) != 0)
      reason = SystemReason();
    if (!reason.empty()) {
      ::close(fd_);
      fd_ = -1;
      throw OpenError(path, reason);
    }
  }
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  if (!pending_.empty() && !FlushWrites()) return 0;
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      lastError_ = n < 0 ? errno : 0;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::size_t TFileStream::Write(const void* buffer, std::size_t count) {
  if (bufferSize_ == 0) return WriteThrough(buffer, count);
  if (pending_.size() + count > bufferSize_) {
    if (!FlushWrites()) return 0;
    // More than a buffer's worth goes straight on.
    if (count >= bufferSize_) return WriteThrough(buffer, count);
  }
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  pending_.insert(pending_.end(), bytes, bytes + count);
  return count;
}

void TFileStream::SetWriteBuffer(std::size_t bytes) {
  FlushWrites();
  bufferSize_ = bytes;
  pending_.clear();
  pending_.reserve(bytes);
}

bool TFileStream::FlushWrites() {
  if (pending_.empty()) return true;
  const std::size_t done = WriteThrough(pending_.data(), pending_.size());
  const bool whole = done == pending_.size();
  // What the file did not take is dropped with the rest: the caller learns
  // of the short write and abandons the file.
  pending_.clear();
  return whole;
}

std::size_t TFileStream::WriteThrough(const void* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      lastError_ = n < 0 ? errno : 0;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::int64_t TFileStream::Size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return 0;
  // Buffered writes stand at the position and may reach past the end.
  return std::max<std::int64_t>(st.st_size, Position());
}

std::int64_t TFileStream::Position() const {
  return ::lseek(fd_, 0, SEEK_CUR) + static_cast<std::int64_t>(pending_.size());
}

void TFileStream::SetPosition(std::int64_t pos) {
  FlushWrites();
  ::lseek(fd_, std::max<std::int64_t>(0, pos), SEEK_SET);
}

void TFileStream::Flush() {
  if (!FlushWrites())
    throw StreamError(MessageText{kMessagesContext,
                                  VELMORA_TRANSLATE_NOOP("Messages", "Cannot write file \"%1\". %2"),
                                  {path_, std::strerror(lastError_ != 0 ? lastError_ : EIO)}});
  if (::fsync(fd_) != 0)
    throw StreamError(MessageText{kMessagesContext,
                                  VELMORA_TRANSLATE_NOOP("Messages", "Cannot write file \"%1\". %2"),
                                  {path_, SystemReason()}});
}

// --- source file -------------------------------------------------------------

TSourceFile::TSourceFile(const std::string& path) : file_(path, TFileStream::Mode::Read) { NoteState(); }

TSourceFile::TSourceFile(const TFileStream& written, const std::string& path)
    : file_(::fcntl(written.Handle(), F_DUPFD_CLOEXEC, 0), path) {
  if (file_.Handle() < 0) throw StreamError("Cannot open file \"" + path + "\". " + SystemReason());
  NoteState();
}

void TSourceFile::NoteState() {
  identity_ = FileIdentity::OfHandle(file_.Handle());
  if (!identity_.Known()) throw StreamError("Cannot open file \"" + Path() + "\". " + SystemReason());
  size_ = identity_.size;
}

TSourceFile::~TSourceFile() {
  if (bytes_) ::munmap(bytes_, mapped_);
}

void TSourceFile::ReadWhole() {
  if (inMemory_) return;
  const auto size = static_cast<std::size_t>(size_);
  if (size > 0) {
    // Memory of its own rather than the heap's: the system zeroes it in
    // huge pages where it has them, which takes a few faults for a file of
    // tens of megabytes instead of thousands (each costly in a virtual
    // machine); without them it is ordinary memory.
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(p, size, MADV_HUGEPAGE);
#endif
    bytes_ = static_cast<std::uint8_t*>(p);
    mapped_ = size;
    try {
      ReadAt(0, bytes_, size);
      // A file written to while it was read may hold a mix of old and new.
      CheckUnchanged();
    } catch (...) {
      ::munmap(bytes_, mapped_);
      bytes_ = nullptr;
      mapped_ = 0;
      throw;
    }
  }
  memory_ = TMemoryView(bytes_, size);
  inMemory_ = true;
}

void TSourceFile::ThrowShort() const {
  throw ReadError(Path(), VELMORA_TRANSLATE_NOOP("Reasons", "It is shorter than when it was opened"));
}

void TSourceFile::CheckUnchanged() const {
  if (inMemory_) return;
  const FileIdentity now = FileIdentity::OfHandle(file_.Handle());
  if (!now.Known()) throw StreamError("Cannot read file \"" + Path() + "\". " + SystemReason());
  if (now.size < size_) ThrowShort();
  if (now != identity_)
    throw ReadError(
        Path(), VELMORA_TRANSLATE_NOOP("Reasons", "It was changed by another program after it was opened"));
}

void TSourceFile::ReadAt(std::int64_t offset, void* buffer, std::size_t count) const {
  if (inMemory_) {
    if (offset < 0 || static_cast<std::int64_t>(count) > size_ - offset) ThrowShort();
    if (count > 0) std::memcpy(buffer, bytes_ + offset, count);
    return;
  }
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::pread(file_.Handle(), static_cast<char*>(buffer) + done, count - done,
                              static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw StreamError("Cannot read file \"" + Path() + "\". " + SystemReason());
    if (n == 0) ThrowShort();
    done += static_cast<std::size_t>(n);
  }
}

void TSourceFile::CopyTo(TStream& dest, std::int64_t offset, std::int64_t count) const {
  if (count <= 0) return;
  if (offset < 0 || count > size_ - offset) ThrowShort();
  if (inMemory_) {
    dest.WriteBuffer(bytes_ + offset, static_cast<std::size_t>(count));
    return;
  }
  std::int64_t at = offset;
  const std::int64_t end = offset + count;
#ifdef __linux__
  // File to file: the kernel copies (or shares) the blocks without passing
  // them through this process.
  if (auto* file = dynamic_cast<TFileStream*>(&dest)) {
    if (!file->FlushWrites()) throw StreamError("Stream write error");
    while (at < end) {
      off_t from = static_cast<off_t>(at);
      const auto chunk = static_cast<std::size_t>(std::min<std::int64_t>(end - at, std::int64_t{1} << 30));
      const ssize_t n = ::copy_file_range(file_.Handle(), &from, file->Handle(), nullptr, chunk, 0);
      if (n > 0) {
        at += n;
        continue;
      }
      if (n == 0) ThrowShort();
      if (errno == EINTR) continue;
      // Not between these two files (other file systems, an old kernel):
      // the rest goes through the buffer below.
      if (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL || errno == EBADF)
        break;
      if (errno == EIO) throw StreamError("Cannot read file \"" + Path() + "\". " + SystemReason());
      file->lastError_ = errno;
      throw StreamError("Stream write error");
    }
  }
#endif
  std::vector<std::uint8_t> buffer;
  if (at < end) buffer.resize(static_cast<std::size_t>(std::min<std::int64_t>(end - at, 1 << 20)));
  while (at < end) {
    const auto n =
        static_cast<std::size_t>(std::min<std::int64_t>(end - at, static_cast<std::int64_t>(buffer.size())));
    ReadAt(at, buffer.data(), n);
    dest.WriteBuffer(buffer.data(), n);
    at += static_cast<std::int64_t>(n);
  }
}

// --- atomic replace ----------------------------------------------------------

namespace {

// A name beside path that is free right now.
std::string FreeTempName(const std::string& path) {
  static std::mt19937_64 rng{std::random_device{}()};
  const auto slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temp;
  for (int attempt = 0;; ++attempt) {
    temp = dir + "." + base + "." + std::to_string(rng() % 1000000000ULL) + ".tmp";
    struct stat st {};
    if (::lstat(temp.c_str(), &st) != 0 || attempt > 20) break;
  }
  return temp;
}

// The file a path names once its symbolic links are followed, so that a save
// through a link replaces the file it points to and the link stays. A link
// whose target does not exist yet gives that target, as writing through it
// would create it.
std::string FollowLinks(const std::string& path) {
  std::string target = path;
  for (int hops = 0; hops < 40; ++hops) {  // the system's own limit for lookups
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    std::string link(4096, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n > 0 && static_cast<std::size_t>(n) >= link.size()) errno = ENAMETOOLONG;
    if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) throw CreateError(path, SystemReason());
    link.resize(static_cast<std::size_t>(n));
    const auto slash = target.find_last_of('/');
    target = link[0] == '/' || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
  }
  errno = ELOOP;
  throw CreateError(path, SystemReason());
}

}  // namespace

TAtomicFileWriter::TAtomicFileWriter(const std::string& path) : path_(path) {
  target_ = FollowLinks(path);
  // Renaming over a folder, a FIFO or a device would replace it, or fail
  // only once everything was written.
  if (struct stat st{}; ::stat(target_.c_str(), &st) == 0)
    if (const char* kind = NotAPlainFile(st.st_mode)) throw CreateError(path, kind);
  temp_ = FreeTempName(target_);
#ifdef O_TMPFILE
  // An unnamed file in the target's folder, linked in only by Commit. Naming
  // it later goes through /proc, so without /proc the named temporary is used.
  if (::access("/proc/self/fd", X_OK) == 0) {
    const auto slash = target_.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target_.substr(0, slash);
    const int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
    if (fd >= 0) {
      file_ = std::make_unique<TFileStream>(fd, temp_);
      unnamed_ = true;
      return;
    }
    // Not supported here (or not allowed): the named file says why, if anything.
  }
#endif
  try {
    file_ = std::make_unique<TFileStream>(temp_, TFileStream::Mode::Create);
  } catch (const StreamError&) {
    throw CreateError(path, SystemReason());
  }
}

TAtomicFileWriter::~TAtomicFileWriter() {
  file_.reset();
  if (!committed_ && !unnamed_) ::unlink(temp_.c_str());
}

void TAtomicFileWriter::Commit() {
  file_->Flush();
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0) {
    // Keep the owner and group of the file being replaced where this process
    // may set them (root may set any; others their own groups), then its
    // permissions, which a change of owner may have cleared in part.
    const int fd = file_->Handle();
    const bool kept =
        ::fchown(fd, st.st_uid, st.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) == 0;
    (void)kept;  // otherwise the new file is this process's, as any new file is
    ::fchmod(file_->Handle(), st.st_mode & 07777);
  }
  identity_ = FileIdentity::OfHandle(file_->Handle());
  if (unnamed_) {
    const std::string self = "/proc/self/fd/" + std::to_string(file_->Handle());
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp_.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      const std::string reason = SystemReason();
      file_.reset();
      committed_ = true;
      throw CreateError(path_, reason);
    }
    unnamed_ = false;  // from here on a named file, removed if the rename fails
  }
  file_.reset();
  // As late as it can be: a file another program put there or changed while
  // this one was written is left alone.
  if (expected_ && FileIdentity::OfPath(target_) != *expected_) {
    ::unlink(temp_.c_str());
    committed_ = true;
    throw StreamError("Cannot replace file \"" + path_ +
                      "\". Another program changed it after it was read; it was left as it is");
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    const std::string reason = SystemReason();
    ::unlink(temp_.c_str());
    committed_ = true;
    throw CreateError(path_, reason);
  }
  committed_ = true;
}

}  // namespace velmora
