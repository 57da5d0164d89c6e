/*
 * Records a file's device, inode, size and modification time from stat or fstat, and writes them
 * as text and reads them back. A failed call gives the default identity, whose size of -1 makes it
 * not Known. FromText takes only the exact five-number form or "none", so Text's output parses
 * back to an equal identity.
 */
#include "base/file_identity.h"

#include <sys/stat.h>

#include <charconv>

namespace velmora {

namespace {

FileIdentity FromStat(const struct stat& st) {
  FileIdentity id;
  id.device = static_cast<std::uint64_t>(st.st_dev);
  id.inode = static_cast<std::uint64_t>(st.st_ino);
  id.size = static_cast<std::int64_t>(st.st_size);
  id.modSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
  id.modNanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  return id;
}

template <typename T>
bool TakeNumber(std::string_view& text, T& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number must be present and fit its type; from_chars accepts a minus sign only for the signed
  // fields.
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

}  // namespace

FileIdentity FileIdentity::OfPath(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return FromStat(st);
}

FileIdentity FileIdentity::OfHandle(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return {};
  return FromStat(st);
}

std::string FileIdentity::Text() const {
  if (!Known()) return "none";
  return std::to_string(device) + ' ' + std::to_string(inode) + ' ' + std::to_string(size) + ' ' +
         std::to_string(modSeconds) + ' ' + std::to_string(modNanoseconds);
}

std::optional<FileIdentity> FileIdentity::FromText(std::string_view text) {
  if (text == "none") return FileIdentity{};
  FileIdentity id;
  const auto space = [&text] {
    if (text.empty() || text.front() != ' ') return false;
    text.remove_prefix(1);
    return true;
  };
  if (!TakeNumber(text, id.device) || !space() || !TakeNumber(text, id.inode) || !space() ||
      !TakeNumber(text, id.size) || !space() || !TakeNumber(text, id.modSeconds) || !space() ||
      !TakeNumber(text, id.modNanoseconds) || !text.empty() || id.size < 0)
    return std::nullopt;
  return id;
}

}  // namespace velmora
