#pragma once
// Writes regular-file entries and the end block of a tar archive, in the
// older GNU ustar layout ("ustar" and three spaces).
#include <cstdint>
#include <stdexcept>
#include <string>

#include "base/stream.h"
#include "theme/tar_dir_rec.h"

namespace velmora {

// The name of a GNU long-name or long-link record's own header.
inline constexpr char kTarLongLinkName[] = "././@LongLink";

// An entry the format cannot hold; raised before any byte of it is written.
struct TarError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TTarWriter {
 public:
  // The largest size that fits the 11 octal digits of the size field.
  static constexpr std::int64_t kMaxEntrySize = 077777777777;  // 8 GiB - 1
  // Likewise the latest modification time, in seconds since 1970 (the year 2242).
  static constexpr std::int64_t kMaxTime = 077777777777;

  // Keeps the stream (not owned).
  explicit TTarWriter(TStream& stream);
  // Writes the end block unless WriteEndMarker did, or an exception is
  // unwinding (a half-written archive gets no end that would make it look whole).
  ~TTarWriter();
  TTarWriter(const TTarWriter&) = delete;
  TTarWriter& operator=(const TTarWriter&) = delete;

  // One regular-file entry holding source's bytes from its position to its
  // end. Names longer than 100 bytes are cut. Throws TarError for an empty
  // name (the header would read as the end of the archive) or a size of
  // 8 GiB or more.
  void AddEntryFromStream(TStream& source, const std::string& name, TDateTime time);
  // The same entry with size bytes of source from offset, copied straight
  // across. Throws StreamError when source holds less than that (the entry is
  // then cut short: the caller drops what was written).
  void AddEntryFromSource(const TSourceFile& source, std::int64_t offset, std::int64_t size,
                          const std::string& name, TDateTime time);
  // GNU's long-name record ("././@LongLink", type 'L') for an entry whose
  // name passes the 100 bytes of a header; GNU tar, bsdtar and Python read
  // it as the whole name of the entry written next.
  void AddLongNameRecord(const std::string& name, TDateTime time);
  void WriteEndMarker();

  // The checks AddEntryFromStream makes, for callers that want to refuse a
  // whole archive before writing any of it.
  static void CheckEntry(const std::string& name, std::int64_t size);

  // Header values every entry gets.
  TTarPermissions AccessBits = kAllTarPermissions;
  std::uint32_t OwnerId = 0;
  std::uint32_t GroupId = 0;
  std::string OwnerName;
  std::string OwnerGroup;
  TTarSpecials SpecialBits;
  std::string MagicText = "ustar";

 private:
  void WriteHeader(const std::string& name, std::int64_t size, TDateTime time, char typeFlag);
  // size bytes of source in whole blocks, zero-filled after a short read.
  void WriteData(TStream& source, std::int64_t size);

  TStream& FStream;
  bool FFinished = false;
  int FUncaught;
};

}  // namespace velmora
