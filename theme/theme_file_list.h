#pragma once
// The files of one theme and their reading from and writing to a tar
// archive. A theme read from a file keeps most of its files' data in that
// file until a save copies them across; what is made or changed is held in
// memory.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/stream.h"

namespace velmora {

class TThemeFileList;

// Where an entry's data came from.
enum : std::uint8_t { kOriginMemory = 0, kOriginFile = 1, kOriginArchive = 2 };

// name without its leading "./" (and any repeat of it): GNU tar and bsdtar
// name the files of a folder packed as "." so, and they unpack where the bare
// names would.
std::string_view WithoutDotSlash(std::string_view name);

class TThemeFileEntry {
 public:
  TThemeFileEntry() = default;
  TThemeFileEntry(const TThemeFileEntry&) = delete;
  TThemeFileEntry& operator=(const TThemeFileEntry&) = delete;

  // Replaces Data with the whole of source (read from its start); Loaded when
  // all of it could be read. A carried entry becomes an ordinary one.
  void LoadFromStream(TStream& source, const std::string& name, std::uint8_t origin);
  // Renames the entry: it is written under the new name from now on.
  void SetName(const std::string& name);
  // A copy that is written exactly as this entry is (names, name form, data),
  // belonging to no list. Data still in a file stay there, shared.
  std::unique_ptr<TThemeFileEntry> Clone() const;
  // True when both would be written alike and carry the same data.
  bool SameAs(const TThemeFileEntry& other) const;

  // UTF-8 text; empty while not Loaded. For an archive entry the decoded
  // archive name, otherwise the part after the last backslash or colon.
  std::string FileName() const;
  // The name written into the archive: for an archive entry that was neither
  // renamed nor switched to another name form, the header's bytes exactly as
  // read; otherwise FileName, in UTF-7 form when Utf7Name is set.
  std::string ArchiveName() const;

  const std::string& StoredName() const { return FStoredName; }
  std::uint8_t Origin() const { return FOrigin; }
  bool Loaded() const { return FLoaded; }
  void SetLoaded(bool loaded) { FLoaded = loaded; }
  bool Utf7Name() const { return FUtf7Name; }
  // Choosing the name form drops the archive name as read; a carried entry
  // keeps it, since its header is written back as read.
  void SetUtf7Name(bool utf7);
  // An entry of a kind Velmora does not use (a link, a device, a directory,
  // a sparse file, ...): written back as the blocks it was read from, byte
  // for byte; Data stays empty.
  bool Carried() const { return FCarried; }
  // The header's type flag ('0' for the entries Velmora makes).
  char TypeFlag() const { return FTypeFlag; }
  // A link's target, as the archive gives it; empty for other entries.
  const std::string& LinkName() const { return FLinkName; }
  // The entry holding the theme description: sorted first, whatever its name.
  bool Description() const { return FDescription; }
  void SetDescription(bool description) { FDescription = description; }
  // The header name the entry was read under (empty for other entries or
  // once renamed).
  const std::string& RawArchiveName() const { return FRawName; }
  TThemeFileList* Owner() const { return FOwner; }
  int Index() const { return FIndex; }

  // The size of the entry's data, in memory or still in its file; 0 for a
  // carried entry, whose blocks are no file of the theme.
  std::int64_t DataSize() const { return FSource && !FCarried ? FSourceSize : Data.Size(); }
  // Whether the data (or a carried entry's blocks) are still in the file the
  // archive was read from, or in the copy of it read whole; Data is empty
  // then.
  bool InSource() const { return FSource != nullptr; }
  // Reads data still in the file into Data (a carried entry's into its
  // blocks). Throws StreamError when the file no longer holds them.
  void LoadSourceData();
  // The data as a stream from its start: Data itself, or scratch filled from
  // the file, leaving the entry as it is. Throws as LoadSourceData.
  TMemoryStream& DataStream(TMemoryStream& scratch);
  // Replaces the data with size bytes held in memory from now on.
  void SetData(const void* bytes, std::size_t size);

  // Held in memory; empty while the data are still in the file (InSource).
  TMemoryStream Data;

 private:
  friend class TThemeFileList;

  std::string FStoredName;
  std::uint8_t FOrigin = kOriginMemory;
  bool FLoaded = false;
  TThemeFileList* FOwner = nullptr;
  int FIndex = -1;
  bool FUtf7Name = true;
  std::string FRawName;
  std::vector<std::uint8_t> FBlocks;
  bool FCarried = false;
  bool FDescription = false;
  char FTypeFlag = '0';
  std::string FLinkName;
  // Data, or a carried entry's blocks, left in the file read: FSourceSize
  // bytes at FSourceStart, which a carried entry pads with zeros up to
  // FBlocksSize (a file may end before the fill of its last block).
  std::shared_ptr<const TSourceFile> FSource;
  std::int64_t FSourceStart = 0;
  std::int64_t FSourceSize = 0;
  std::int64_t FBlocksSize = 0;
  // Names the bytes of one span as read, for SameAs: kept by copies of the
  // entry and when the span moves to the file a save wrote them to.
  std::uint64_t FSpanId = 0;
};

class TThemeFileList {
 public:
  TThemeFileList() = default;
  TThemeFileList(const TThemeFileList&) = delete;
  TThemeFileList& operator=(const TThemeFileList&) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  // Throws std::out_of_range("List index out of bounds (%d)").
  TThemeFileEntry& Items(int index) const;
  TThemeFileEntry& operator[](int index) const { return Items(index); }

  // Appends without sorting; returns the entry, now owned by the list.
  TThemeFileEntry& Add(std::unique_ptr<TThemeFileEntry> entry);
  // Removes and frees the entry at index, then sorts.
  void Delete(int index);
  // Frees every entry and forgets a cut-short file; UserName stays.
  void Clear();

  // Looks for the part of name after its last backslash or colon among the
  // entries' FileName and ArchiveName, ASCII case ignored; then the same
  // without a leading "./" on either side (WithoutDotSlash). -1 when absent.
  int IndexOfName(const std::string& name) const;
  TThemeFileEntry* FindByName(const std::string& name) const;
  // Whether a hard link of the archive names entry: entry must then stay,
  // under the name the link gives, or the link leads nowhere.
  bool IsLinkTarget(const TThemeFileEntry& entry) const;

  // The description entry (Description()) first, then the other .xml files,
  // then by lower-cased name without and then with extension. Equal names
  // keep their order; a hard link follows the file it names. A carried entry
  // is never a description, whatever its name.
  void SortEntries();

  // Appends every entry of the tar archive in stream; the number read, or
  // -1 when reading failed (the entries read before the failure stay).
  int LoadFromStream(TStream& stream);
  // The same from an archive file, whose entries' data stay in it (InSource)
  // and are read when needed; the file stays open while any entry or copy
  // of one reads from it.
  int LoadFromSource(const std::shared_ptr<TSourceFile>& source);
  // The name of the file the archive ended inside during the last
  // LoadFromStream (its header or its data cut short); empty when none was.
  const std::string& CutShortName() const { return FCutShortName; }
  // The name in the header found damaged during the last LoadFromStream (see
  // TarHeaderError), where reading stopped; empty when none was.
  const std::string& DamagedName() const { return FDamagedName; }
  // A list written exactly as this one is, for writing on another thread
  // while this one changes: the entries cloned (data still in a file stay
  // there, shared), the user name and pax global headers copied.
  std::unique_ptr<TThemeFileList> Copy() const;
  // Whether some entry's data are still in a file read on demand (not read
  // whole).
  bool ReadsOnDemand() const;
  // Writes all entries as a tar archive; the stream's size afterwards, or -1
  // for an empty list. Entries the archive cannot hold (no name, 8 GiB or
  // more) are refused with TarError before anything is written. A name over
  // 100 bytes gets a GNU long-name record in front; carried entries go out
  // as read, after the pax global headers that were read. Data still in a
  // file are copied from it, once CheckSave found it unchanged.
  std::int64_t SaveToStream(TStream& stream);
  // The refusals SaveToStream makes before writing anything: TarError for an
  // entry the archive cannot hold, StreamError when a file that entries
  // still read from was changed or cut short since it was opened.
  void CheckSave() const;
  // That last check alone: after a save it tells whether a file was changed
  // while its data were copied, which may have copied a mix of old and new.
  void CheckSourcesUnchanged() const;
  // The entries whose data are still in a file read them from `saved` from
  // now on, at the places the last SaveToStream wrote them to: saved is that
  // save's output, so the file they were read from can go (replaced, or
  // another theme's after a Save As). Nothing changes when the list is not
  // the one that save wrote; entries of a file read whole stay in memory.
  void ReadFrom(const std::shared_ptr<const TSourceFile>& saved);

  // The user name of every header written; "W910" when empty.
  std::string UserName;

 private:
  void Renumber();
  int Load(TStream& stream, const std::shared_ptr<TSourceFile>& source);

  std::vector<std::unique_ptr<TThemeFileEntry>> FItems;
  std::string FCutShortName;
  std::string FDamagedName;
  std::vector<std::uint8_t> FGlobalRecords;  // pax global headers, whole
  // Per entry, where the last SaveToStream put the data (a carried entry's
  // blocks) that it copied from a file; -1 for the others.
  std::vector<std::int64_t> FSavedAt;
};

}  // namespace velmora
