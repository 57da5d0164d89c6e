#pragma once
// Reads the entries of a tar archive held in a seekable stream.
#include <cstdint>
#include <string>

#include "base/stream.h"
#include "theme/tar_dir_rec.h"

namespace velmora {

class TTarArchive {
 public:
  // Keeps the stream (not owned) and rewinds it.
  explicit TTarArchive(TStream& stream);
  TTarArchive(const TTarArchive&) = delete;
  TTarArchive& operator=(const TTarArchive&) = delete;

  void Rewind();
  // Fills rec with the next header; false at the end of the archive (a zero
  // block, a header whose name starts with NUL, or less than one block left).
  // Skips the previous entry's data when it was not read. A damaged header is
  // only noted (ChecksumValid false, or a DataSize of -1 for a size that is
  // none); no data is taken to follow one whose size is none.
  bool ReadNextHeader(TTarDirRec& rec);
  // Appends the current entry's data to dest. Throws StreamError("Stream read
  // error") when the stream holds less than the header promised; nothing is
  // copied then, so a forged size never drives an allocation.
  void ReadEntryData(TStream& dest);
  // When the last ReadNextHeader found less than a block left and those bytes
  // begin a header, the name they hold (as far as they hold it): the stream
  // was cut inside that header. Empty otherwise.
  const std::string& CutHeaderName() const { return FCutHeaderName; }

 private:
  void NoteCutHeader(std::int64_t pos);

  TStream& FStream;
  std::int64_t FBytesLeft = 0;
  std::string FCutHeaderName;
};

// Why a stream from which no entry could be read gives none, in a user's
// words: "the file is empty", "not a tar archive" (shorter than a header, or
// a first block that is no header), "the archive holds no files" (it starts
// with its end block), "the header of NAME is damaged" (a ustar header whose
// checksum does not add up, or whose size is none), or "the file ends inside
// NAME" (a header whose data the stream does not hold, or a first header cut
// short). Moves the stream position.
std::string TarNoEntryReason(TStream& stream);
// Whether the stream starts with a tar header whose checksum matches: a file
// that does not is some other kind of file read as an archive. Moves the
// stream position.
bool TarStartsWithHeader(TStream& stream);

}  // namespace velmora
