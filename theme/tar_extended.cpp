#include "theme/tar_extended.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

namespace velmora {

namespace {

using Block = std::uint8_t[kTarBlockSize];

// What a pax extended header says about the entry that follows.
struct PaxAttributes {
  std::optional<std::string> path, linkpath, uname;
  std::optional<std::int64_t> size;
  bool sparse = false;  // GNU's sparse files in pax form: their data is a map and pieces
};

// Names end at a NUL, as in a header field.
std::string UpToNul(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

std::optional<std::int64_t> DecimalSize(std::string_view text) {
  if (text.empty() || text.size() > 18) return std::nullopt;  // 18 digits never overflow
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Records "LEN KEY=VALUE\n", LEN counting the whole record. A malformed
// record ends the parse: what came before it still counts.
void ParsePax(std::string_view text, PaxAttributes& pax) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t i = at;
    std::size_t len = 0;
    while (i < text.size() && i - at < 12 && text[i] >= '0' && text[i] <= '9')
      len = len * 10 + static_cast<std::size_t>(text[i++] - '0');
    if (i == at || i >= text.size() || text[i] != ' ' || len <= i - at + 1 || len > text.size() - at) return;
    const std::string_view record = text.substr(i + 1, at + len - (i + 1));
    const std::size_t eq = record.find('=');
    if (record.empty() || record.back() != '\n' || eq == std::string_view::npos) return;
    const std::string_view key = record.substr(0, eq);
    const std::string_view value = record.substr(eq + 1, record.size() - eq - 2);
    // An empty value takes back what an earlier record said.
    auto textOrNone = [&]() { return value.empty() ? std::nullopt : std::optional(UpToNul(value)); };
    if (key == "path")
      pax.path = textOrNone();
    else if (key == "linkpath")
      pax.linkpath = textOrNone();
    else if (key == "uname")
      pax.uname = textOrNone();
    else if (key == "size")
      pax.size = DecimalSize(value);
    else if (key.starts_with("GNU.sparse."))
      pax.sparse = true;
    at += len;
  }
}

std::string FieldText(const Block& b, int offset, int width) {
  const auto* p = reinterpret_cast<const char*>(b + offset);
  return std::string(p, strnlen(p, static_cast<std::size_t>(width)));
}

// The kinds whose data Velmora reads as a file of the theme: regular files
// (NUL and '0') and contiguous files, which every tool treats as regular.
bool IsUsedTypeFlag(char flag) { return flag == '0' || flag == '\0' || flag == '7'; }

void AppendBlocks(std::vector<std::uint8_t>& to, const std::uint8_t* bytes, std::size_t size) {
  to.insert(to.end(), bytes, bytes + size);
  to.resize(to.size() + static_cast<std::size_t>(TarPaddedSize(static_cast<std::int64_t>(size))) - size, 0);
}

}  // namespace

TTarEntryReader::TTarEntryReader(TStream& stream) : FStream(stream), FArchive(stream) {}

bool TTarEntryReader::Next(TTarEntry& entry) {
  if (FHaveCurrent) PositionAfterCurrent();
  FHaveCurrent = false;
  PaxAttributes pax;
  std::optional<std::string> longName, longLink;
  std::int64_t start = -1;
  TTarDirRec rec;
  Block raw;
  for (;;) {
    if (!FArchive.ReadNextHeader(rec)) {
      // Records that name an entry the archive no longer holds: cut short.
      if (start >= 0) throw StreamError("Stream read error");
      return false;
    }
    if (!rec.ChecksumValid || rec.DataSize < 0) throw TarHeaderError(rec.EntryName);
    if (start < 0) start = rec.HeaderPos;
    // The archive reader decodes the fields; the type flag as written, the
    // ustar prefix and the sparse flag are read here from the block itself.
    FStream.SetPosition(rec.HeaderPos);
    FStream.ReadBuffer(raw, sizeof raw);
    const auto flag = static_cast<char>(raw[156]);
    if (flag != 'x' && flag != 'g' && flag != 'L' && flag != 'K') {
      entry = TTarEntry{};
      entry.Header = rec;
      entry.TypeFlag = flag;
      break;
    }
    // Checked against the bytes left before anything is allocated.
    TMemoryStream data;
    FArchive.ReadEntryData(data);
    const std::string_view text(reinterpret_cast<const char*>(data.Data()), data.Bytes().size());
    if (flag == 'x') {
      ParsePax(text, pax);
    } else if (flag == 'L') {
      longName = UpToNul(text);
    } else if (flag == 'K') {
      longLink = UpToNul(text);
    } else {
      // A global header says things about the archive, not about the entry
      // after it: it is kept whole and written back at the archive's start.
      AppendBlocks(FGlobals, raw, sizeof raw);
      AppendBlocks(FGlobals, data.Data(), data.Bytes().size());
      if (start == rec.HeaderPos) start = -1;
    }
  }

  entry.Start = start;
  const bool posixUstar = std::memcmp(raw + 257, "ustar\0", 6) == 0;
  const std::string prefix = posixUstar ? FieldText(raw, 345, 155) : std::string();
  if (pax.path && !pax.path->empty())
    entry.Name = *pax.path;
  else if (longName && !longName->empty())
    entry.Name = *longName;
  else
    entry.Name = prefix.empty() ? rec.EntryName : prefix + "/" + rec.EntryName;
  entry.LinkName = pax.linkpath ? *pax.linkpath : longLink ? *longLink : rec.LinkTarget;
  entry.OwnerName = pax.uname ? *pax.uname : rec.OwnerName;
  // An old archive's folder is a regular entry named with a final slash: a
  // file written under that name would come back as a folder without its
  // permissions.
  entry.Carried = !IsUsedTypeFlag(entry.TypeFlag) || pax.sparse || entry.Name.ends_with('/');

  // An old GNU sparse file keeps the rest of its map in blocks of its own
  // between the header and the data, each saying whether another follows.
  if (entry.TypeFlag == 'S' && raw[482] != 0) {
    for (;;) {
      if (FStream.Remaining() < kTarBlockSize) throw StreamError("Stream read error");
      FStream.ReadBuffer(raw, sizeof raw);
      if (raw[504] == 0) break;
    }
  }
  entry.DataStart = FStream.Position();
  const bool hasData = TarKindHasData(rec.Kind);
  FArchiveSkip = hasData ? rec.DataSize : 0;
  entry.DataSize = hasData ? pax.size.value_or(rec.DataSize) : 0;
  FCurrent = entry;
  FHaveCurrent = true;
  FDataRead = false;
  return true;
}

void TTarEntryReader::PositionAfterCurrent() {
  const std::int64_t end = FCurrent.DataStart + TarPaddedSize(FCurrent.DataSize);
  const std::int64_t at = end - TarPaddedSize(FArchiveSkip);
  if (at < 0) throw StreamError("Stream read error");
  FStream.SetPosition(at);
}

void TTarEntryReader::ReadData(TStream& dest) {
  if (!FHaveCurrent || FDataRead) return;
  FDataRead = true;
  FStream.SetPosition(FCurrent.DataStart);
  if (FCurrent.DataSize == FArchiveSkip) {
    FArchive.ReadEntryData(dest);
    FArchiveSkip = 0;
  } else {
    // A pax size other than the header's: read here, with the same check.
    if (FCurrent.DataSize > FStream.Size() - FCurrent.DataStart) throw StreamError("Stream read error");
    dest.CopyFrom(FStream, FCurrent.DataSize);
  }
}

void TTarEntryReader::CheckData() const {
  if (FHaveCurrent && FCurrent.DataSize > FStream.Size() - FCurrent.DataStart)
    throw StreamError("Stream read error");
}

std::vector<std::uint8_t> TTarEntryReader::ReadBlocks() {
  if (!FHaveCurrent) return {};
  if (FCurrent.DataSize > FStream.Size() - FCurrent.DataStart) throw StreamError("Stream read error");
  const std::int64_t end = FCurrent.DataStart + TarPaddedSize(FCurrent.DataSize);
  // The zero fill of the last block may be missing at the very end of a file.
  const std::int64_t have = std::min(end, FStream.Size());
  std::vector<std::uint8_t> blocks(static_cast<std::size_t>(end - FCurrent.Start), 0);
  FStream.SetPosition(FCurrent.Start);
  FStream.ReadBuffer(blocks.data(), static_cast<std::size_t>(have - FCurrent.Start));
  return blocks;
}

}  // namespace velmora
