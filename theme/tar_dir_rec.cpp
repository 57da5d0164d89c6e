/*
 * Converts a tar header's numeric mode and type flag to and from the flag sets and kind enum of a
 * decoded entry, and names each kind. Every conversion walks a table indexed by enum value, so
 * each table must stay in its enum's order.
 */
#include "theme/tar_dir_rec.h"

namespace velmora {

namespace {
// Mode bit of each permission flag, in flag order.
constexpr std::uint32_t kPermissionBits[9] = {0400, 0200, 0100, 040, 020, 010, 04, 02, 01};
// In the order SetUserId, SetGroupId, Sticky: the setuid, setgid and sticky bits.
constexpr std::uint32_t kSpecialBits[3] = {04000, 02000, 01000};
constexpr char kTypeFlags[11] = {'0', '1', '2', '3', '4', '5', '6', '7', 'D', 'M', 'V'};
constexpr const char* kKindNames[11] = {"Regular",    "Link",      "Symbolic Link", "Char File",
                                        "Block File", "Directory", "FIFO File",     "Contiguous",
                                        "Dir Dump",   "Multivol",  "Volume Header"};
}  // namespace

// Example: {ReadByOwner, WriteByOwner, ReadByGroup} gives 0400 | 0200 | 040 = 0640.
std::uint32_t TarModeBits(TTarPermissions access, TTarSpecials special) {
  std::uint32_t mode = 0;
  for (unsigned i = 0; i < 9; ++i)
    if (access.Has(static_cast<TTarPermission>(i))) mode |= kPermissionBits[i];
  for (unsigned i = 0; i < 3; ++i)
    if (special.Has(static_cast<TTarSpecial>(i))) mode |= kSpecialBits[i];
  return mode;
}

TTarPermissions TarPermissionsFromMode(std::uint32_t mode) {
  TTarPermissions set;
  for (unsigned i = 0; i < 9; ++i)
    if (mode & kPermissionBits[i]) set.Include(static_cast<TTarPermission>(i));
  return set;
}

TTarSpecials TarSpecialsFromMode(std::uint32_t mode) {
  TTarSpecials set;
  for (unsigned i = 0; i < 3; ++i)
    if (mode & kSpecialBits[i]) set.Include(static_cast<TTarSpecial>(i));
  return set;
}

TTarKind TarKindFromTypeFlag(char flag) {
  // Starts at 1 because index 0 ('0') is Regular, which is also the fallback, so NUL and unknown
  // flags need no match.
  for (unsigned i = 1; i < 11; ++i)
    if (kTypeFlags[i] == flag) return static_cast<TTarKind>(i);
  return TTarKind::Regular;
}

char TarTypeFlag(TTarKind kind) {
  const auto i = static_cast<unsigned>(kind);
  // A kind value outside the table is written as '0', the regular-file flag.
  return i < 11 ? kTypeFlags[i] : '0';
}

const char* TarKindName(TTarKind kind) {
  const auto i = static_cast<unsigned>(kind);
  return i < 11 ? kKindNames[i] : kKindNames[0];
}

// Only the five kinds listed here have no data blocks; every other kind, including character and
// block devices, is taken to have them.
bool TarKindHasData(TTarKind kind) {
  switch (kind) {
    case TTarKind::Link:
    case TTarKind::SymbolicLink:
    case TTarKind::Directory:
    case TTarKind::FIFO:
    case TTarKind::VolumeHeader:
      return false;
    default:
      return true;
  }
}

}  // namespace velmora
