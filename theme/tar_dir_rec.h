#pragma once
// One tar header, decoded, and the small types its fields use.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/date_time.h"

namespace velmora {

// Headers and data are laid out in blocks of this many bytes.
inline constexpr std::int64_t kTarBlockSize = 512;

// The block-rounded length of size data bytes.
constexpr std::int64_t TarPaddedSize(std::int64_t size) {
  return (size / kTarBlockSize + (size % kTarBlockSize != 0 ? 1 : 0)) * kTarBlockSize;
}

// A set of up to 16 flags of an enum whose values count from 0.
template <typename E>
class TFlagSet {
 public:
  constexpr TFlagSet() = default;
  constexpr TFlagSet(std::initializer_list<E> flags) {
    for (E f : flags) Include(f);
  }
  constexpr bool Has(E f) const { return (bits_ >> static_cast<unsigned>(f)) & 1u; }
  constexpr void Include(E f) {
    bits_ = static_cast<std::uint16_t>(bits_ | (1u << static_cast<unsigned>(f)));
  }
  constexpr void Exclude(E f) {
    bits_ = static_cast<std::uint16_t>(bits_ & ~(1u << static_cast<unsigned>(f)));
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr std::uint16_t Bits() const { return bits_; }
  friend constexpr bool operator==(TFlagSet a, TFlagSet b) { return a.bits_ == b.bits_; }

 private:
  std::uint16_t bits_ = 0;
};

enum class TTarPermission : std::uint8_t {
  ReadByOwner,
  WriteByOwner,
  ExecuteByOwner,
  ReadByGroup,
  WriteByGroup,
  ExecuteByGroup,
  ReadByOther,
  WriteByOther,
  ExecuteByOther,
};
using TTarPermissions = TFlagSet<TTarPermission>;

enum class TTarSpecial : std::uint8_t { SetUserId, SetGroupId, Sticky };
using TTarSpecials = TFlagSet<TTarSpecial>;

enum class TTarKind : std::uint8_t {
  Regular = 0,
  Link,
  SymbolicLink,
  CharFile,
  BlockFile,
  Directory,
  FIFO,
  Contiguous,
  DirDump,
  Multivol,
  VolumeHeader,
};

inline constexpr TTarPermissions kAllTarPermissions{
    TTarPermission::ReadByOwner, TTarPermission::WriteByOwner, TTarPermission::ExecuteByOwner,
    TTarPermission::ReadByGroup, TTarPermission::WriteByGroup, TTarPermission::ExecuteByGroup,
    TTarPermission::ReadByOther, TTarPermission::WriteByOther, TTarPermission::ExecuteByOther};

// Mode bits <-> flags; bits outside the twelve known ones are ignored.
std::uint32_t TarModeBits(TTarPermissions access, TTarSpecials special);
TTarPermissions TarPermissionsFromMode(std::uint32_t mode);
TTarSpecials TarSpecialsFromMode(std::uint32_t mode);

// Type flag <-> kind; unknown flags (and NUL) read as Regular.
TTarKind TarKindFromTypeFlag(char flag);
char TarTypeFlag(TTarKind kind);
// The system's display name of a kind ("Regular", "Symbolic Link", ...).
const char* TarKindName(TTarKind kind);
// Whether data blocks follow a header of this kind.
bool TarKindHasData(TTarKind kind);

struct TTarDirRec {
  std::string EntryName;      // raw header bytes, up to the first NUL
  std::int64_t DataSize = 0;  // -1 for a size field that holds no size (negative, too large)
  TDateTime ModTime = 0;
  TTarPermissions AccessBits;
  TTarKind Kind = TTarKind::Regular;
  std::string LinkTarget;
  std::uint32_t OwnerId = 0;
  std::uint32_t GroupId = 0;
  std::string OwnerName;
  std::string OwnerGroup;
  bool ChecksumValid = false;  // the whole block adds up to the stored checksum
  TTarSpecials SpecialBits;
  std::string MagicText;
  std::uint32_t DeviceMajor = 0;
  std::uint32_t DeviceMinor = 0;
  std::int64_t HeaderPos = 0;
};

}  // namespace velmora
