#pragma once
// Which file a path names and how it stood: enough to tell later whether
// another program replaced it (another file now stands there), rewrote it in
// place (its size or modification time moved) or removed it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = -1;  // -1: no file
  std::int64_t modSeconds = 0;
  std::int64_t modNanoseconds = 0;

  // A file was there.
  bool Known() const { return size >= 0; }
  // The same file (device and inode), whatever happened to its content.
  bool SameFile(const FileIdentity& other) const {
    return Known() && other.Known() && device == other.device && inode == other.inode;
  }
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

  // The file at path now, its symbolic links followed; not Known when there
  // is none or it cannot be looked at.
  static FileIdentity OfPath(const std::string& path);
  // The file open as fd.
  static FileIdentity OfHandle(int fd);

  // Five decimal numbers separated by spaces (device, inode, size, seconds,
  // nanoseconds), for keeping beside a copy; "none" when not Known.
  std::string Text() const;
  // Text's form back; nothing for any other text.
  static std::optional<FileIdentity> FromText(std::string_view text);
};

}  // namespace velmora
