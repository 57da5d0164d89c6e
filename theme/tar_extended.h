#pragma once
// The entries of a tar archive as other tools write them. pax extended
// headers ('x') and GNU long-name and long-link records ('L', 'K') are read
// as the name, link name and attributes of the entry that follows, not as
// entries of their own. Entries of kinds Velmora does not use (links,
// devices, FIFOs, directories, sparse files, volume headers, unknown kinds)
// are found as whole runs of blocks, so they can be written back unchanged;
// so are folders of old (v7) archives, regular entries whose name ends in a
// slash. Every header must add up to its checksum.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/stream.h"
#include "theme/tar_archive.h"

namespace velmora {

// A header that does not add up to its checksum, or whose size is none:
// nothing after it can be trusted to start where it says. Name is the name
// the header holds, as far as it can be read.
struct TarHeaderError : StreamError {
  explicit TarHeaderError(std::string name)
      : StreamError("Damaged header of " + name), Name(std::move(name)) {}
  std::string Name;
};

struct TTarEntry {
  TTarDirRec Header;      // the entry's own header, as TTarArchive reads it
  std::string Name;       // pax path, GNU long name, ustar prefix/name, or the header's name
  std::string LinkName;   // pax linkpath, GNU long link, or the header's link name
  std::string OwnerName;  // pax uname, or the header's
  char TypeFlag = '0';
  // A kind Velmora does not use: its blocks are carried over, its data
  // never read as a file of the theme.
  bool Carried = false;
  std::int64_t Start = 0;      // the first block: an extension record or the header
  std::int64_t DataStart = 0;  // after the header (and a sparse file's map blocks)
  std::int64_t DataSize = 0;   // pax size or the header's; 0 for kinds without data
};

class TTarEntryReader {
 public:
  // Keeps the stream (not owned) and rewinds it.
  explicit TTarEntryReader(TStream& stream);
  TTarEntryReader(const TTarEntryReader&) = delete;
  TTarEntryReader& operator=(const TTarEntryReader&) = delete;

  // The next entry; false at the end of the archive. A pax global header
  // ('g') met on the way is kept for GlobalRecords. Throws
  // StreamError("Stream read error") when the stream ends inside a record,
  // TarHeaderError at a damaged header (its record's or its own).
  bool Next(TTarEntry& entry);
  // The data of the current entry (one Velmora uses); the same error when
  // the stream holds less than promised, with nothing copied.
  void ReadData(TStream& dest);
  // Every block of the current entry, from its first extension record to
  // its last data block. The same error when its data are cut short.
  std::vector<std::uint8_t> ReadBlocks();
  // Reads nothing, but throws what ReadData would when the stream holds less
  // of the current entry's data than promised: for data left in the file
  // and read from there later (TTarEntry's DataStart and DataSize).
  void CheckData() const;

  // The name in a header the stream ended inside, as TTarArchive saw it.
  const std::string& CutHeaderName() const { return FArchive.CutHeaderName(); }
  // The pax global headers read so far, each whole, in archive order.
  const std::vector<std::uint8_t>& GlobalRecords() const { return FGlobals; }

 private:
  // Moves the stream to where the archive reader, which still skips the
  // data it was told of, lands on the record after the current entry.
  void PositionAfterCurrent();

  TStream& FStream;
  TTarArchive FArchive;
  TTarEntry FCurrent;
  bool FHaveCurrent = false;
  bool FDataRead = false;
  std::int64_t FArchiveSkip = 0;  // data bytes the archive reader will still skip
  std::vector<std::uint8_t> FGlobals;
};

}  // namespace velmora
