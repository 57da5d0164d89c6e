#include "theme/tar_archive.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace velmora {

namespace {

using Block = std::uint8_t[kTarBlockSize];

// Bytes up to the first NUL, no further than the field's width.
std::string FieldText(const Block& b, int offset, int width) {
  const char* p = reinterpret_cast<const char*>(b + offset);
  const void* nul = std::memchr(p, 0, static_cast<std::size_t>(width));
  const std::size_t len =
      nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - p) : static_cast<std::size_t>(width);
  return std::string(p, len);
}

bool IsBlankOrControl(unsigned char c) { return c <= ' ' || c == 127; }

std::string Trimmed(const std::string& s) {
  std::size_t begin = 0, end = s.size();
  while (begin < end && IsBlankOrControl(static_cast<unsigned char>(s[begin]))) ++begin;
  while (end > begin && IsBlankOrControl(static_cast<unsigned char>(s[end - 1]))) --end;
  return s.substr(begin, end - begin);
}

// A numeric field. GNU tar and bsdtar write values too large for the octal
// digits (sizes from 8 GiB, large ids, times before 1970 or far ahead) in
// base 256: the first byte's top bit marks it, its next bit is the sign, and
// the rest of the field is the number, big-endian, in two's complement.
// Otherwise: trimmed, then octal digits up to the first character that is
// not one, so a field of junk reads as the digits before it, or 0 (12 octal
// digits never overflow). Nothing when a base-256 value does not fit.
std::optional<std::int64_t> FieldNumber(const Block& b, int offset, int width) {
  const std::uint8_t first = b[offset];
  if (first & 0x80) {
    std::int64_t value = (first & 0x3F) - ((first & 0x40) ? 0x40 : 0);
    for (int i = 1; i < width; ++i) {
      constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 256;
      if (value > kLimit || value < -kLimit - 1) return std::nullopt;
      value = value * 256 + b[offset + i];
    }
    return value;
  }
  const std::string text = Trimmed(FieldText(b, offset, width));
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '7') break;
    value = value * 8 + (c - '0');
  }
  return value;
}

// Ids are 32 bits here; one out of that range (or unreadable) reads as 0.
std::uint32_t FieldId(const Block& b, int offset, int width) {
  const auto value = FieldNumber(b, offset, width);
  return value && *value >= 0 && *value <= 0xFFFFFFFF ? static_cast<std::uint32_t>(*value) : 0;
}

}  // namespace

TTarArchive::TTarArchive(TStream& stream) : FStream(stream) { Rewind(); }

void TTarArchive::Rewind() {
  FStream.SetPosition(0);
  FBytesLeft = 0;
  FCutHeaderName.clear();
}

bool TTarArchive::ReadNextHeader(TTarDirRec& rec) {
  if (FBytesLeft > 0) {
    FStream.Seek(TarPaddedSize(FBytesLeft));
    FBytesLeft = 0;
  }
  const std::int64_t pos = FStream.Position();
  if (pos + kTarBlockSize > FStream.Size()) {
    NoteCutHeader(pos);
    return false;
  }
  Block b;
  FStream.ReadBuffer(b, sizeof b);
  if (b[0] == 0) return false;

  rec = TTarDirRec{};
  rec.HeaderPos = pos;
  rec.EntryName = FieldText(b, 0, 100);
  const std::uint32_t mode = FieldId(b, 100, 8);
  rec.AccessBits = TarPermissionsFromMode(mode);
  rec.SpecialBits = TarSpecialsFromMode(mode);
  rec.OwnerId = FieldId(b, 108, 8);
  rec.GroupId = FieldId(b, 116, 8);
  // A size that is negative or past 63 bits reads as -1: no size at all.
  const auto size = FieldNumber(b, 124, 12);
  rec.DataSize = size && *size >= 0 ? *size : -1;
  // Read whole: dates after January 2038 need more than 32 bits.
  rec.ModTime = UnixToDateTime(FieldNumber(b, 136, 12).value_or(0));
  const std::int64_t stored = FieldNumber(b, 148, 8).value_or(-1);
  rec.Kind = TarKindFromTypeFlag(static_cast<char>(b[156]));
  rec.LinkTarget = FieldText(b, 157, 100);
  rec.MagicText = Trimmed(FieldText(b, 257, 8));
  rec.OwnerName = FieldText(b, 265, 32);
  rec.OwnerGroup = FieldText(b, 297, 32);
  rec.DeviceMajor = FieldId(b, 329, 8);
  rec.DeviceMinor = FieldId(b, 337, 8);

  // The whole block counts, the checksum field as spaces, as every tar since
  // POSIX sums it; some old ones summed the bytes as signed.
  std::int64_t unsignedSum = 0, signedSum = 0;
  for (int i = 0; i < kTarBlockSize; ++i) {
    const std::uint8_t byte = (i >= 148 && i < 156) ? ' ' : b[i];
    unsignedSum += byte;
    signedSum += static_cast<std::int8_t>(byte);
  }
  rec.ChecksumValid = stored == unsignedSum || stored == signedSum;

  FBytesLeft = TarKindHasData(rec.Kind) ? std::max<std::int64_t>(0, rec.DataSize) : 0;
  return true;
}

void TTarArchive::NoteCutHeader(std::int64_t pos) {
  // Less than a block left: the end, unless what is left starts a header
  // (a zero byte would end the archive), which the file was then cut inside.
  FCutHeaderName.clear();
  if (pos >= FStream.Size()) return;
  char name[100];
  const auto got = static_cast<std::size_t>(std::min<std::int64_t>(sizeof name, FStream.Size() - pos));
  FStream.SetPosition(pos);
  FStream.ReadBuffer(name, got);
  FCutHeaderName.assign(name, static_cast<std::size_t>(std::find(name, name + got, '\0') - name));
}

std::string TarNoEntryReason(TStream& stream) {
  if (stream.Size() == 0) return VELMORA_TRANSLATE_NOOP("Reasons", "the file is empty");
  if (stream.Size() < kTarBlockSize) {
    // No checksum to go by: only a header's magic tells a cut archive from
    // a short file of another kind.
    char magic[5] = {};
    stream.SetPosition(257);
    if (stream.Read(magic, sizeof magic) == sizeof magic && std::memcmp(magic, "ustar", 5) == 0) {
      TTarArchive tar(stream);
      TTarDirRec rec;
      tar.ReadNextHeader(rec);
      if (!tar.CutHeaderName().empty()) return "the file ends inside " + tar.CutHeaderName();
    }
    return VELMORA_TRANSLATE_NOOP("Reasons", "not a tar archive");
  }
  Block first;
  stream.SetPosition(0);
  stream.ReadBuffer(first, sizeof first);
  TTarArchive tar(stream);
  TTarDirRec rec;
  if (!tar.ReadNextHeader(rec)) {
    for (std::uint8_t byte : first)
      if (byte != 0) return VELMORA_TRANSLATE_NOOP("Reasons", "not a tar archive");
    return VELMORA_TRANSLATE_NOOP("Reasons", "the archive holds no files");
  }
  // A header that says it is one but does not add up is a damaged archive;
  // a block without that is some other kind of file.
  if (!rec.ChecksumValid)
    return std::memcmp(first + 257, "ustar", 5) == 0 ? "the header of " + rec.EntryName + " is damaged"
                                                     : "not a tar archive";
  if (rec.DataSize < 0) return "the header of " + rec.EntryName + " is damaged";
  return "the file ends inside " + rec.EntryName;
}

bool TarStartsWithHeader(TStream& stream) {
  TTarArchive tar(stream);
  TTarDirRec rec;
  return tar.ReadNextHeader(rec) && rec.ChecksumValid;
}

void TTarArchive::ReadEntryData(TStream& dest) {
  if (FBytesLeft <= 0) return;
  // Checked before anything is copied or allocated: the size field is outside
  // input and may claim gigabytes the stream does not hold.
  if (FBytesLeft > FStream.Remaining()) throw StreamError("Stream read error");
  const std::int64_t size = FBytesLeft;
  auto* mem = dynamic_cast<TMemoryStream*>(&dest);
  if (auto* from = dynamic_cast<TMemoryStream*>(&FStream); mem && from && from != mem) {
    // Memory to memory: one copy, appended without zero-filling first.
    mem->WriteBuffer(from->Data() + from->Position(), static_cast<std::size_t>(size));
    from->SetPosition(from->Position() + size);
  } else if (mem) {
    // Straight into the destination's buffer: one copy of the data.
    const std::int64_t at = mem->Position();
    if (at + size > mem->Size()) mem->SetSize(static_cast<std::size_t>(at + size));
    mem->SetPosition(at);
    FStream.ReadBuffer(mem->Bytes().data() + at, static_cast<std::size_t>(size));
    mem->SetPosition(at + size);
  } else {
    dest.CopyFrom(FStream, size);
  }
  FStream.Seek(TarPaddedSize(size) - size);
  FBytesLeft = 0;
}

}  // namespace velmora
