/*
 * Keeps a theme's files as entries owned by a list and moves them between memory and a tar
 * archive. Load walks the archive record by record and makes one entry per record. Given a source
 * file, it leaves the data there as a span (FSource, FSourceStart, FSourceSize), which
 * LoadSourceData or DataStream read later. SortEntries reorders the entries and renumbers them.
 * SaveToStream writes every entry and notes in FSavedAt where the copied spans landed, so that
 * ReadFrom can point those entries at the written file. Add, Renumber and Clear empty FSavedAt, so
 * ReadFrom only acts when nothing changed between the save and the call.
 */
#include "theme/theme_file_list.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "base/text_util.h"
#include "base/utf7.h"
#include "theme/tar_archive.h"
#include "theme/tar_extended.h"
#include "theme/tar_writer.h"

namespace velmora {

namespace {

// The file part of a name: after its last backslash or colon.
std::string AfterLastSeparator(const std::string& name, const char* separators) {
  // Any one of the separator characters counts: "a\\b:c.png" gives "c.png"; a name with none comes
  // back whole.
  const auto at = name.find_last_of(separators);
  return at == std::string::npos ? name : name.substr(at + 1);
}

// Byte-wise comparison by character codes (unsigned).
int CompareCodes(const std::string& a, const std::string& b) {
  const int c = a.compare(b);  // char_traits<char>::compare works on unsigned char
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Shared by every list and thread, hence atomic; the first id handed out is 1.
std::uint64_t NextSpanId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// True when s is empty or holds only spaces, control characters and DEL; bytes from 128 up count
// as visible, so a UTF-8 owner name is kept.
bool StartsBlankOrEmpty(const std::string& s) {
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c > ' ' && c != 127) return false;
  }
  return true;
}

// The name as a user knows it: decoded when it is a UTF-7 name, as read
// (bytes that are no UTF-8 taken as Latin-1) otherwise.
std::string ShownName(const std::string& raw) {
  // An empty decode, which also comes from an empty raw name, falls back to the raw bytes.
  const std::string name = Utf7Decode(raw);
  return name.empty() ? BytesToUtf8(raw) : name;
}

}  // namespace

std::string_view WithoutDotSlash(std::string_view name) {
  // "././a" and ".//a" both give "a"; a lone "." or a leading "/" is left as is.
  while (name.starts_with("./")) {
    name.remove_prefix(2);
    // "./" written as ".//" by some tools.
    while (name.starts_with('/')) name.remove_prefix(1);
  }
  return name;
}

// --- entry -------------------------------------------------------------------

void TThemeFileEntry::LoadFromStream(TStream& source, const std::string& name, std::uint8_t origin) {
  // Carried state, source span, type flag and link name are all reset, so the entry is written as
  // a plain file with flag '0' from now on.
  Data.Clear();
  FBlocks.clear();
  FCarried = false;
  FSource.reset();
  FTypeFlag = '0';
  FLinkName.clear();
  source.SetPosition(0);
  const std::int64_t size = source.Size();
  // Sized to what the source claims (a negative size counts as 0), then trimmed to what was really
  // read; an empty buffer is not read into at all.
  Data.SetSize(static_cast<std::size_t>(std::max<std::int64_t>(0, size)));
  const std::size_t got = Data.Bytes().empty() ? 0 : source.Read(Data.Bytes().data(), Data.Bytes().size());
  Data.SetSize(got);
  Data.SetPosition(0);
  SetName(name);
  FOrigin = origin;
  // Loaded is only set here, never cleared, and only when every byte arrived.
  if (Data.Size() == size) FLoaded = true;
}

void TThemeFileEntry::LoadSourceData() {
  if (!FSource) return;
  if (FCarried) {
    // The buffer starts as FBlocksSize zeros and only FSourceSize bytes are read into it, so the
    // fill lost at the file's end stays zero: for a header at 1024, a padded end at 2560 and a
    // file of 2300 bytes, 1276 bytes are read into a 1536-byte buffer.
    std::vector<std::uint8_t> blocks(static_cast<std::size_t>(FBlocksSize), 0);
    FSource->ReadAt(FSourceStart, blocks.data(), static_cast<std::size_t>(FSourceSize));
    FBlocks = std::move(blocks);
  } else {
    TMemoryStream data;
    data.SetSize(static_cast<std::size_t>(FSourceSize));
    FSource->ReadAt(FSourceStart, data.Bytes().data(), static_cast<std::size_t>(FSourceSize));
    Data = std::move(data);
  }
  // Without a source the entry reports InSource false and DataSize comes from Data.
  FSource.reset();
}

TMemoryStream& TThemeFileEntry::DataStream(TMemoryStream& scratch) {
  // A carried entry has no data of its own, so it gets the empty Data, rewound.
  if (!FSource || FCarried) {
    Data.SetPosition(0);
    return Data;
  }
  scratch.Clear();
  scratch.SetSize(static_cast<std::size_t>(FSourceSize));
  FSource->ReadAt(FSourceStart, scratch.Bytes().data(), static_cast<std::size_t>(FSourceSize));
  scratch.SetPosition(0);
  return scratch;
}

void TThemeFileEntry::SetData(const void* bytes, std::size_t size) {
  // Dropped first so DataSize and DataStream use the new bytes rather than the span.
  FSource.reset();
  Data.Clear();
  Data.WriteBuffer(bytes, size);
  Data.SetPosition(0);
}

std::unique_ptr<TThemeFileEntry> TThemeFileEntry::Clone() const {
  // FOwner and FIndex keep their defaults, so the copy belongs to no list until Add; FSource is
  // shared, so both entries read the same file.
  auto copy = std::make_unique<TThemeFileEntry>();
  copy->Data.Bytes() = Data.Bytes();
  copy->FStoredName = FStoredName;
  copy->FOrigin = FOrigin;
  copy->FLoaded = FLoaded;
  copy->FUtf7Name = FUtf7Name;
  copy->FRawName = FRawName;
  copy->FBlocks = FBlocks;
  copy->FCarried = FCarried;
  copy->FDescription = FDescription;
  copy->FTypeFlag = FTypeFlag;
  copy->FLinkName = FLinkName;
  copy->FSource = FSource;
  copy->FSourceStart = FSourceStart;
  copy->FSourceSize = FSourceSize;
  copy->FBlocksSize = FBlocksSize;
  copy->FSpanId = FSpanId;
  return copy;
}

// Spans are compared by id, without reading the file. A carried entry's FSourceSize becomes
// FBlocksSize after ReadFrom, so only FBlocksSize is compared for it.
bool TThemeFileEntry::SameAs(const TThemeFileEntry& other) const {
  return FStoredName == other.FStoredName && FOrigin == other.FOrigin && FLoaded == other.FLoaded &&
         FUtf7Name == other.FUtf7Name && FRawName == other.FRawName && Data.Bytes() == other.Data.Bytes() &&
         FBlocks == other.FBlocks && FCarried == other.FCarried && FDescription == other.FDescription &&
         !FSource == !other.FSource &&
         // The same span read is the same bytes, wherever they are now.
         (!FSource || (FSpanId == other.FSpanId && FBlocksSize == other.FBlocksSize &&
                       (FCarried || FSourceSize == other.FSourceSize)));
}

void TThemeFileEntry::SetName(const std::string& name) {
  FStoredName = name;
  // Without the raw name, ArchiveName is built from FileName from now on.
  FRawName.clear();
}

void TThemeFileEntry::SetUtf7Name(bool utf7) {
  // A carried entry's header is written back as read, so its name form cannot change.
  if (Carried()) return;
  FUtf7Name = utf7;
  FRawName.clear();
}

std::string TThemeFileEntry::FileName() const {
  if (!FLoaded) return std::string();
  // An archive name keeps its folder part ("img/a.png"); names from elsewhere lose their path:
  // "C:\\pics/a.png" gives "a.png".
  if (FOrigin == kOriginArchive) return FStoredName;
  // '/' as well: outside files come with this system's paths.
  return AfterLastSeparator(FStoredName, "\\:/");
}

std::string TThemeFileEntry::ArchiveName() const {
  if (!FRawName.empty()) return FRawName;
  return FUtf7Name ? Utf7Encode(FileName()) : FileName();
}

// --- list --------------------------------------------------------------------

TThemeFileEntry& TThemeFileList::Items(int index) const {
  // Negative indexes are caught here too, before the unsigned cast.
  if (index < 0 || index >= Count()) {
    char text[64];
    std::snprintf(text, sizeof text, "List index out of bounds (%d)", index);
    throw std::out_of_range(text);
  }
  return *FItems[static_cast<std::size_t>(index)];
}

TThemeFileEntry& TThemeFileList::Add(std::unique_ptr<TThemeFileEntry> entry) {
  // Rejected before the list changes.
  if (!entry) throw std::invalid_argument("TThemeFileList::Add: no entry");
  entry->FOwner = this;
  // Count before the push, so the index equals the new position.
  entry->FIndex = Count();
  // The list no longer matches the last save, so ReadFrom must not act on it.
  FSavedAt.clear();
  FItems.push_back(std::move(entry));
  return *FItems.back();
}

void TThemeFileList::Delete(int index) {
  // Thrown here, nothing has been erased yet.
  Items(index);  // range check
  FItems.erase(FItems.begin() + index);
  // Sorting renumbers the entries after the erase and puts any hard link behind its target again.
  SortEntries();
}

void TThemeFileList::Clear() {
  FItems.clear();
  FSavedAt.clear();
  FCutShortName.clear();
  FDamagedName.clear();
  // UserName stays as it was.
  FGlobalRecords.clear();
}

int TThemeFileList::IndexOfName(const std::string& name) const {
  // Only backslash and colon are cut, not '/', so "img/a.png" still matches an archive entry of
  // that folder.
  const std::string wanted = AfterLastSeparator(name, "\\:");
  for (int i = 0; i < Count(); ++i) {
    const TThemeFileEntry& e = *FItems[static_cast<std::size_t>(i)];
    if (SameText(e.FileName(), wanted) || SameText(e.ArchiveName(), wanted)) return i;
  }
  // A name as written matches first; then one that differs only by "./".
  const std::string_view bare = WithoutDotSlash(wanted);
  // A name that is only "./" would otherwise match every entry whose name is empty, such as one
  // not Loaded.
  if (bare.empty()) return -1;
  for (int i = 0; i < Count(); ++i) {
    const TThemeFileEntry& e = *FItems[static_cast<std::size_t>(i)];
    if (SameText(WithoutDotSlash(e.FileName()), bare) || SameText(WithoutDotSlash(e.ArchiveName()), bare))
      return i;
  }
  return -1;
}

bool TThemeFileList::IsLinkTarget(const TThemeFileEntry& entry) const {
  // Only carried hard links count; bytes are compared exactly, case included, after "./" is
  // stripped on both sides, and the entry never counts as its own target.
  const std::string name = entry.ArchiveName();
  for (const auto& e : FItems)
    if (e->Carried() && e->FTypeFlag == '1' && e.get() != &entry &&
        WithoutDotSlash(e->FLinkName) == WithoutDotSlash(name))
      return true;
  return false;
}

TThemeFileEntry* TThemeFileList::FindByName(const std::string& name) const {
  const int i = IndexOfName(name);
  return i < 0 ? nullptr : FItems[static_cast<std::size_t>(i)].get();
}

void TThemeFileList::SortEntries() {
  struct Key {
    std::string name, stem;
    bool description, xml;
  };
  std::vector<std::pair<Key, std::unique_ptr<TThemeFileEntry>>> keyed;
  keyed.reserve(FItems.size());
  // Keys are worked out once per entry, so FileName is not called in every comparison.
  for (auto& item : FItems) {
    Key k;
    k.name = LowerAscii(item->FileName());
    const auto ext = ExtensionStart(k.name);
    k.stem = ext == std::string::npos ? k.name : k.name.substr(0, ext);
    // A carried entry never counts as .xml, so the first entry a load checks is a real file.
    k.xml = !item->Carried() && HasXmlExtension(k.name);
    k.description = item->FDescription;
    keyed.emplace_back(std::move(k), std::move(item));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
    const Key& a = x.first;
    const Key& b = y.first;
    if (a.description != b.description) return a.description;
    if (a.xml != b.xml) return a.xml;
    // Stem first: "a.png" sorts before "a-b.png", though by whole name '-' comes before '.' and
    // would put "a-b.png" first.
    if (const int c = CompareCodes(a.stem, b.stem)) return c < 0;
    return CompareCodes(a.name, b.name) < 0;
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) FItems[i] = std::move(keyed[i].second);
  // A hard link must come after the file it names, or tar cannot extract it.
  // Only files that are no hard links themselves count, so each moves once.
  for (std::size_t i = 0; i < FItems.size();) {
    const TThemeFileEntry& link = *FItems[i];
    std::size_t target = FItems.size();
    if (link.Carried() && link.FTypeFlag == '1')
      for (std::size_t j = i + 1; j < FItems.size() && target == FItems.size(); ++j)
        if (FItems[j]->FTypeFlag != '1' && FItems[j]->ArchiveName() == link.FLinkName) target = j;
    if (target == FItems.size()) {
      ++i;
      continue;
    }
    // Moves the link to just behind its target and shifts the entries between them down one: [L to
    // a.png, b, a.png] becomes [b, a.png, L]. i stays, so the entry now at i is examined next.
    std::rotate(FItems.begin() + static_cast<std::ptrdiff_t>(i),
                FItems.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                FItems.begin() + static_cast<std::ptrdiff_t>(target) + 1);
  }
  // Each FIndex must match its place again after the moves.
  Renumber();
}

void TThemeFileList::Renumber() {
  // Positions of the last save no longer line up once the order changes.
  FSavedAt.clear();
  for (std::size_t i = 0; i < FItems.size(); ++i) FItems[i]->FIndex = static_cast<int>(i);
}

// No source, so every record's data are read into memory.
int TThemeFileList::LoadFromStream(TStream& stream) { return Load(stream, nullptr); }

int TThemeFileList::LoadFromSource(const std::shared_ptr<TSourceFile>& source) {
  return Load(source->Stream(), source);
}

// Entries are appended to those already in the list; only the two problem names are reset per
// call.
int TThemeFileList::Load(TStream& stream, const std::shared_ptr<TSourceFile>& source) {
  int added = 0;
  FCutShortName.clear();
  FDamagedName.clear();
  std::string reading;   // the entry whose data are being read
  bool archive = false;  // a header with a good checksum was met
  try {
    TTarEntryReader tar(stream);
    TTarEntry rec;
    std::size_t globalsTaken = 0;
    while (tar.Next(rec)) {
      // One valid checksum anywhere is enough to treat the input as an archive.
      archive = archive || rec.Header.ChecksumValid;
      auto entry = std::make_unique<TThemeFileEntry>();
      // A name that decodes to nothing (a '+' never closed, as in "C++ x.txt")
      // is not a UTF-7 name: the entry keeps the name as read.
      const std::string name = ShownName(rec.Name);
      reading = name;
      entry->FCarried = rec.Carried;
      // A plain file with no data gets no span; its Data simply stays empty.
      if (source && (rec.Carried || rec.DataSize > 0)) {
        // Left in the file, checked as a read would check it.
        tar.CheckData();
        entry->FSource = source;
        entry->FSpanId = NextSpanId();
        if (rec.Carried) {
          // The span runs from the header through the padded data. The stored size is cut at the
          // stream's end but FBlocksSize is not, so the missing fill can be written as zeros.
          const std::int64_t end = rec.DataStart + TarPaddedSize(rec.DataSize);
          entry->FSourceStart = rec.Start;
          entry->FSourceSize = std::min(end, stream.Size()) - rec.Start;
          entry->FBlocksSize = end - rec.Start;
        } else {
          // Only the data: the header of an ordinary file is rebuilt on save.
          entry->FSourceStart = rec.DataStart;
          entry->FSourceSize = rec.DataSize;
        }
      } else if (rec.Carried) {
        entry->FBlocks = tar.ReadBlocks();
      } else {
        tar.ReadData(entry->Data);
      }
      // Cleared once the data are read, so a later failure names no file as cut short.
      reading.clear();
      entry->Data.SetPosition(0);
      entry->FStoredName = name;
      entry->FOrigin = kOriginArchive;
      entry->FLoaded = true;
      entry->FUtf7Name = true;
      entry->FTypeFlag = rec.TypeFlag;
      entry->FLinkName = rec.LinkName;
      // The last header with a visible owner name wins; it goes into every header on save.
      if (!StartsBlankOrEmpty(rec.OwnerName)) UserName = rec.OwnerName;
      // When re-encoding the shown name does not give the header bytes back, such as a name kept
      // as read after a failed decode, the entry is not stored in UTF-7 form.
      if (Utf7Encode(name) != rec.Name) entry->FUtf7Name = false;
      // Written back byte for byte until renamed, whatever the decoding did.
      entry->FRawName = rec.Name;
      Add(std::move(entry));
      ++added;
      // The reader's global records grow across the walk; globalsTaken counts those already
      // copied, so each is appended once.
      const auto& globals = tar.GlobalRecords();
      FGlobalRecords.insert(FGlobalRecords.end(), globals.begin() + static_cast<std::ptrdiff_t>(globalsTaken),
                            globals.end());
      globalsTaken = globals.size();
    }
    // Cut inside a header: that file is lost as surely as one cut in its
    // data. Not so in a file of another kind read as an archive, which
    // mostly ends in a part block too.
    if (archive && !tar.CutHeaderName().empty()) {
      FCutShortName = ShownName(tar.CutHeaderName());
      // The entries read before the cut stay in the list.
      return -1;
    }
  } catch (const TarHeaderError& e) {
    // Its size cannot be trusted, so neither can where the next header is:
    // reading stops here, as at a file cut short.
    FDamagedName = ShownName(e.Name);
    return -1;
  } catch (const std::exception&) {
    // Empty when the failure came between entries.
    FCutShortName = reading;
    return -1;
  }
  return added;
}

void TThemeFileList::ReadFrom(const std::shared_ptr<const TSourceFile>& saved) {
  // A size mismatch means the list changed since that save, or there was none.
  if (FSavedAt.size() != FItems.size()) return;
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    TThemeFileEntry& e = *FItems[i];
    // Spans of a file read whole stay where they are; so do entries the save did not copy from a
    // file (-1).
    if (!e.FSource || e.FSource->InMemory() || FSavedAt[i] < 0) continue;
    e.FSource = saved;
    e.FSourceStart = FSavedAt[i];
    if (e.FCarried) e.FSourceSize = e.FBlocksSize;  // written with its zero fill
  }
  // A second ReadFrom without a new save does nothing.
  FSavedAt.clear();
}

void TThemeFileList::CheckSave() const {
  CheckSourcesUnchanged();
  for (const auto& e : FItems)
    if (!e->Carried()) TTarWriter::CheckEntry(e->ArchiveName(), e->DataSize());
}

void TThemeFileList::CheckSourcesUnchanged() const {
  // Entries often share one file; each file is checked once.
  std::vector<const TSourceFile*> checked;
  for (const auto& e : FItems) {
    if (e->FSource && std::find(checked.begin(), checked.end(), e->FSource.get()) == checked.end()) {
      e->FSource->CheckUnchanged();
      checked.push_back(e->FSource.get());
    }
  }
}

std::unique_ptr<TThemeFileList> TThemeFileList::Copy() const {
  auto copy = std::make_unique<TThemeFileList>();
  // Add sets each copy's owner and index; cut-short and damaged names are not carried over.
  for (const auto& e : FItems) copy->Add(e->Clone());
  copy->UserName = UserName;
  copy->FGlobalRecords = FGlobalRecords;
  return copy;
}

bool TThemeFileList::ReadsOnDemand() const {
  return std::any_of(FItems.begin(), FItems.end(),
                     [](const auto& e) { return e->FSource && !e->FSource->InMemory(); });
}

std::int64_t TThemeFileList::SaveToStream(TStream& stream) {
  if (FItems.empty()) return -1;
  // Refuse the whole archive up front rather than leave half of one behind.
  CheckSave();
  // One block for the end marker, plus the global records. A 150-byte name with 1000 bytes of data
  // adds a long-name header and one name block, then a header and two data blocks.
  std::int64_t total = kTarBlockSize + static_cast<std::int64_t>(FGlobalRecords.size());
  for (const auto& e : FItems) {
    if (e->Carried()) {
      total += e->FSource ? e->FBlocksSize : static_cast<std::int64_t>(e->FBlocks.size());
      continue;
    }
    const std::string name = e->ArchiveName();
    total += kTarBlockSize + TarPaddedSize(e->DataSize());
    if (name.size() > 100) total += kTarBlockSize + TarPaddedSize(static_cast<std::int64_t>(name.size()) + 1);
  }
  if (auto* mem = dynamic_cast<TMemoryStream*>(&stream))
    mem->Reserve(static_cast<std::size_t>(mem->Position() + total));

  TTarWriter writer(stream);
  writer.AccessBits = {TTarPermission::ReadByOwner, TTarPermission::WriteByOwner, TTarPermission::ReadByGroup,
                       TTarPermission::ReadByOther};
  writer.OwnerId = 0;
  writer.GroupId = 0;
  writer.SpecialBits = {};
  writer.MagicText = "ustar";
  writer.OwnerName = UserName.empty() ? "W910" : UserName;
  writer.OwnerGroup = "nogroup";
  // Global records go out first, raw, before any entry.
  if (!FGlobalRecords.empty()) stream.WriteBuffer(FGlobalRecords.data(), FGlobalRecords.size());
  // Only entries whose data are copied from a file get a position below.
  FSavedAt.assign(FItems.size(), -1);
  for (std::size_t i = 0; i < FItems.size(); ++i) {
    const auto& e = FItems[i];
    if (e->Carried()) {
      if (e->FSource) {
        // The header's own position, since a carried span starts at the header.
        FSavedAt[i] = stream.Position();
        e->FSource->CopyTo(stream, e->FSourceStart, e->FSourceSize);
        // Zeros for the part of the last block the source file did not hold.
        const std::vector<std::uint8_t> fill(static_cast<std::size_t>(e->FBlocksSize - e->FSourceSize), 0);
        stream.WriteBuffer(fill.data(), fill.size());
      } else {
        stream.WriteBuffer(e->FBlocks.data(), e->FBlocks.size());
      }
      continue;
    }
    const std::string name = e->ArchiveName();
    const TDateTime now = CurrentUtcTime();
    if (name.size() > 100) writer.AddLongNameRecord(name, now);
    if (e->FSource) {
      // Read after any long-name record, so only the entry's own header lies between this position
      // and its data.
      FSavedAt[i] = stream.Position() + kTarBlockSize;
      writer.AddEntryFromSource(*e->FSource, e->FSourceStart, e->FSourceSize, name, now);
    } else {
      // Rewound because earlier reads may have moved it.
      e->Data.SetPosition(0);
      writer.AddEntryFromStream(e->Data, name, now);
    }
  }
  writer.WriteEndMarker();
  // The whole stream's size, including whatever it held before the archive.
  return stream.Size();
}

}  // namespace velmora
