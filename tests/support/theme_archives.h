#pragma once
// Small theme archives and pictures made in memory for the core tests.
#include <cstdint>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/stream.h"
#include "picture/bitmap32.h"
#include "picture/png_codec.h"
#include "theme/tar_archive.h"
#include "theme/tar_writer.h"

namespace velmora {

struct Member {
  std::string name;  // header bytes
  std::string data;
  std::string user = {};
};

// A tar archive of `members` in order, each dated 1970-01-01, with its end.
inline void WriteArchive(TStream& out, const std::vector<Member>& members) {
  TTarWriter w(out);
  for (const Member& m : members) {
    w.OwnerName = m.user;
    TMemoryStream d(m.data.data(), m.data.size());
    w.AddEntryFromStream(d, m.name, UnixToDateTime(0));
  }
  w.WriteEndMarker();
}

inline std::string ArchiveBytes(const std::vector<Member>& members) {
  TMemoryStream out;
  WriteArchive(out, members);
  return std::string(out.Bytes().begin(), out.Bytes().end());
}

inline void WriteArchiveFile(const std::string& path, const std::vector<Member>& members) {
  TFileStream f(path, TFileStream::Mode::Create);
  WriteArchive(f, members);
}

// Every entry of an archive, in archive order.
inline std::vector<Member> ArchiveMembers(const std::string& bytes) {
  TMemoryStream s(bytes.data(), bytes.size());
  TTarArchive tar(s);
  TTarDirRec rec;
  std::vector<Member> out;
  while (tar.ReadNextHeader(rec)) {
    TMemoryStream d;
    tar.ReadEntryData(d);
    out.push_back({rec.EntryName, std::string(d.Bytes().begin(), d.Bytes().end()), rec.OwnerName});
  }
  return out;
}

// A PNG of one colour (0xAARRGGBB), written without alpha.
inline std::string PngBytes(int w, int h, std::uint32_t pixel = 0xFF336699u) {
  Bitmap32 b(w, h);
  b.Fill(pixel);
  TMemoryStream s;
  SavePNGToStream(b, s, false);
  return std::string(s.Bytes().begin(), s.Bytes().end());
}

}  // namespace velmora
