#include "theme/tar_writer.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace velmora {

namespace {

using Block = std::uint8_t[kTarBlockSize];

void PutText(Block& b, int offset, int width, const std::string& text) {
  std::memcpy(b + offset, text.data(), std::min<std::size_t>(text.size(), static_cast<std::size_t>(width)));
}

// width-1 zero-padded octal digits and a NUL; high digits that do not fit are lost.
void PutOctal(Block& b, int offset, int width, std::uint64_t value) {
  for (int i = width - 2; i >= 0; --i) {
    b[offset + i] = static_cast<std::uint8_t>('0' + (value & 7));
    value >>= 3;
  }
  b[offset + width - 1] = 0;
}

}  // namespace

TTarWriter::TTarWriter(TStream& stream) : FStream(stream), FUncaught(std::uncaught_exceptions()) {}

TTarWriter::~TTarWriter() {
  if (FFinished || std::uncaught_exceptions() != FUncaught) return;
  try {
    WriteEndMarker();
  } catch (...) {
    // A destructor cannot report it; a caller that cares calls WriteEndMarker.
  }
}

void TTarWriter::CheckEntry(const std::string& name, std::int64_t size) {
  if (name.empty() || name[0] == '\0') throw TarError("Cannot store a file without a name in a tar archive");
  if (size > kMaxEntrySize)
    throw TarError("File \"" + name + "\" is too large for a tar archive (" + std::to_string(size) +
                   " bytes; at most " + std::to_string(kMaxEntrySize) + ")");
}

void TTarWriter::WriteHeader(const std::string& name, std::int64_t size, TDateTime time, char typeFlag) {
  Block h{};
  PutText(h, 0, 100, name);
  PutOctal(h, 100, 8, TarModeBits(AccessBits, SpecialBits));
  PutOctal(h, 108, 8, OwnerId);
  PutOctal(h, 116, 8, GroupId);
  PutOctal(h, 124, 12, static_cast<std::uint64_t>(size));
  // Times before 1970 are written as 0, times past what 11 octal digits hold
  // (the year 2242) as the largest value, never wrapped to an earlier date.
  const std::int64_t seconds = std::clamp<std::int64_t>(DateTimeToUnix(time), 0, kMaxTime);
  PutOctal(h, 136, 12, static_cast<std::uint64_t>(seconds));
  h[156] = static_cast<std::uint8_t>(typeFlag);
  PutText(h, 257, 8, (MagicText + "        ").substr(0, 8));
  PutText(h, 265, 32, OwnerName);
  PutText(h, 297, 32, OwnerGroup);
  PutOctal(h, 329, 8, 0);
  PutOctal(h, 337, 8, 0);
  std::memset(h + 148, ' ', 8);
  std::uint32_t sum = 0;
  for (int i = 0; i < 345; ++i) sum += h[i];
  PutOctal(h, 148, 8, sum);
  FStream.WriteBuffer(h, sizeof h);
}

void TTarWriter::AddLongNameRecord(const std::string& name, TDateTime time) {
  CheckEntry(name, static_cast<std::int64_t>(name.size()) + 1);
  // GNU's form: the whole name and a NUL as the data of a record of its own.
  WriteHeader(kTarLongLinkName, static_cast<std::int64_t>(name.size()) + 1, time, 'L');
  TMemoryStream data(name.data(), name.size());
  WriteData(data, static_cast<std::int64_t>(name.size()) + 1);
}

void TTarWriter::AddEntryFromStream(TStream& source, const std::string& name, TDateTime time) {
  const std::int64_t size = std::max<std::int64_t>(0, source.Size() - source.Position());
  CheckEntry(name, size);
  WriteHeader(name, size, time, TarTypeFlag(TTarKind::Regular));
  WriteData(source, size);
}

void TTarWriter::AddEntryFromSource(const TSourceFile& source, std::int64_t offset, std::int64_t size,
                                    const std::string& name, TDateTime time) {
  CheckEntry(name, size);
  WriteHeader(name, size, time, TarTypeFlag(TTarKind::Regular));
  source.CopyTo(FStream, offset, size);
  const Block zero{};
  FStream.WriteBuffer(zero, static_cast<std::size_t>(TarPaddedSize(size) - size));
}

void TTarWriter::WriteData(TStream& source, std::int64_t size) {
  if (auto* memory = dynamic_cast<TMemoryStream*>(&source); memory && memory->Remaining() >= size) {
    // Already in memory: one write of the data and one of the fill.
    const Block zero{};
    FStream.WriteBuffer(memory->Data() + memory->Position(), static_cast<std::size_t>(size));
    memory->Seek(size);
    FStream.WriteBuffer(zero, static_cast<std::size_t>(TarPaddedSize(size) - size));
    return;
  }
  // A short read still writes whole blocks, zero-filled, so the archive
  // keeps the layout its size field promised.
  Block block;
  for (std::int64_t remaining = size; remaining > 0;) {
    const auto n = static_cast<std::size_t>(std::min<std::int64_t>(kTarBlockSize, remaining));
    const std::size_t got = source.Read(block, n);
    std::memset(block + got, 0, sizeof block - got);
    FStream.WriteBuffer(block, sizeof block);
    remaining -= static_cast<std::int64_t>(n);
  }
}

void TTarWriter::WriteEndMarker() {
  const Block zero{};
  FStream.WriteBuffer(zero, sizeof zero);
  FFinished = true;
}

}  // namespace velmora
