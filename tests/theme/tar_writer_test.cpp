/*
 * Tests TTarWriter by writing archives into a TMemoryStream and checking them byte for byte.
 * ExpectedHeader builds the reference 512-byte header, Bytes cuts slices out of the output, and
 * HexDiff lists the offsets where a header differs. The tests cover header fields, padding of data
 * blocks to whole 512-byte blocks, the single end block, clamping of the time field, name
 * truncation, short sources and refused entries. They also pin down when the destructor writes the
 * end block: it does when the archive is unfinished, not after WriteEndMarker, and not while an
 * exception unwinds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "theme/tar_archive.h"
#include "theme/tar_writer.h"

namespace velmora {
namespace {

// Copies count bytes from offset out of the stream's buffer, so slices compare as std::string.
std::string Bytes(const TMemoryStream& s, std::size_t offset, std::size_t count) {
  return std::string(reinterpret_cast<const char*>(s.Data()) + offset, count);
}

std::string HexDiff(const std::string& got, const std::string& want) {
  std::string out;
  char line[96];
  for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
    // A byte past the end of the shorter string counts as -1, which never equals a real byte value
    // from 0 to 255, so length differences are reported too.
    const int g = i < got.size() ? static_cast<unsigned char>(got[i]) : -1;
    const int w = i < want.size() ? static_cast<unsigned char>(want[i]) : -1;
    if (g != w) {
      std::snprintf(line, sizeof line, "  offset %zu: got %02x want %02x\n", i, g, w);
      out += line;
    }
  }
  return out;
}

// A header as the writer must make it, spelled out field by field.
std::string ExpectedHeader(const std::string& name, const std::string& mode, const std::string& size,
                           const std::string& mtime, const std::string& uname, const std::string& gname) {
  // Field offsets: name 0, mode 100, uid 108, gid 116, size 124, mtime 136, checksum 148, type
  // 156, magic 257, user 265, group 297, device numbers 329 and 337.
  std::string h(512, '\0');
  auto put = [&](std::size_t at, const std::string& v) { h.replace(at, v.size(), v); };
  put(0, name);
  put(100, mode + std::string(1, '\0'));
  put(108, std::string("0000000") + '\0');
  put(116, std::string("0000000") + '\0');
  put(124, size + '\0');
  put(136, mtime + '\0');
  // The checksum field counts as eight spaces while the sum is taken, and is then overwritten
  // below.
  put(148, "        ");
  put(156, "0");
  put(257, "ustar   ");
  put(265, uname);
  put(297, gname);
  put(329, std::string("0000000") + '\0');
  put(337, std::string("0000000") + '\0');
  unsigned sum = 0;
  for (unsigned char c : h) sum += c;
  char digits[9];
  // The sum of 512 bytes is at most 512 × 255 = 130560, which fits in the 7 octal digits printed
  // here.
  std::snprintf(digits, sizeof digits, "%07o", sum);
  put(148, std::string(digits, 7) + '\0');
  return h;
}

TEST(TarWriter, WritesGnuUstarHeaderDataBlocksAndOneEndBlock) {
  std::string payload(600, 'x');
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>('a' + i % 26);
  TMemoryStream source(payload.data(), payload.size());
  TMemoryStream out;
  {
    TTarWriter w(out);
    w.AccessBits = {TTarPermission::ReadByOwner, TTarPermission::WriteByOwner, TTarPermission::ReadByGroup,
                    TTarPermission::ReadByOther};
    w.OwnerName = "W910";
    w.OwnerGroup = "nogroup";
    w.AddEntryFromStream(source, "my+AF8-bg.png", UnixToDateTime(1234567890));
    w.WriteEndMarker();
  }
  // 600 bytes need two data blocks (1024), plus the header and one end block, for 2048 in total.
  ASSERT_EQ(out.Size(), 512 + 1024 + 512);
  const std::string want =
      ExpectedHeader("my+AF8-bg.png", "0000644", "00000001130", "11145401322", "W910", "nogroup");
  const std::string got = Bytes(out, 0, 512);
  EXPECT_EQ(got, want) << HexDiff(got, want);
  EXPECT_EQ(Bytes(out, 512, 600), payload);
  // Data ends at 512 + 600 = 1112, and the rest of the second block up to 1536 is zero fill.
  EXPECT_EQ(Bytes(out, 1112, 424), std::string(424, '\0'));  // 88 bytes in block 2, then fill
  EXPECT_EQ(Bytes(out, 1536, 512), std::string(512, '\0'));
}

TEST(TarWriter, DefaultsEmptySourceAndTimes) {
  TMemoryStream empty;
  TMemoryStream out;
  {
    TTarWriter w(out);                                        // all nine flags, ids 0, empty names, "ustar"
    w.AddEntryFromStream(empty, "e", UnixToDateTime(-5000));  // before 1970: 0
  }                                                           // destruction ends the archive
  // An empty source adds no data block, only the header and the end block that destruction writes.
  ASSERT_EQ(out.Size(), 1024);
  // With no flags set, the mode is 0777. A time before 1970 is written as zero.
  const std::string want = ExpectedHeader("e", "0000777", "00000000000", "00000000000", "", "");
  EXPECT_EQ(Bytes(out, 0, 512), want) << HexDiff(Bytes(out, 0, 512), want);
  EXPECT_EQ(Bytes(out, 512, 512), std::string(512, '\0'));
}

// Dates past January 2038 need more than 32 bits; the field holds 11 octal
// digits, and a time beyond them is written as the latest one, not wrapped.
TEST(TarWriter, TimesPast2038RoundTrip) {
  // Each case gives seconds in, the expected 12-byte mtime field, and the value TTarArchive reads
  // back.
  const struct {
    std::int64_t seconds;
    const char* field;
    std::int64_t readBack;
  } cases[] = {
      {2147483647, "17777777777", 2147483647},   // 2038-01-19 03:14:07, the last 32-bit second
      {2147483648, "20000000000", 2147483648},   // one second later
      {4102444800, "36441453400", 4102444800},   // 2100-01-01
      {7258118400, "66047414400", 7258118400},   // 2200-01-01, past 32 unsigned bits
      {8589934591, "77777777777", 8589934591},   // the last second the field holds
      {10000000000, "77777777777", 8589934591},  // beyond it: the latest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    TMemoryStream empty, out;
    {
      TTarWriter w(out);
      w.AddEntryFromStream(empty, "t", UnixToDateTime(c.seconds));
    }
    EXPECT_EQ(Bytes(out, 136, 12), std::string(c.field) + '\0');
    TTarArchive tar(out);
    TTarDirRec rec;
    ASSERT_TRUE(tar.ReadNextHeader(rec));
    EXPECT_EQ(DateTimeToUnix(rec.ModTime), c.readBack);
  }
}

TEST(TarWriter, SpecialFlagsAndSourcePosition) {
  TMemoryStream source("0123456789", 10);
  // Reading starts at position 4, so only the 6 bytes "456789" are stored and the size field says
  // 6.
  source.SetPosition(4);  // only the bytes from the position on
  TMemoryStream out;
  TTarWriter w(out);
  w.SpecialBits = {TTarSpecial::SetUserId, TTarSpecial::Sticky};
  w.AddEntryFromStream(source, "n", UnixToDateTime(0));
  w.WriteEndMarker();
  // SetUserId (04000) plus Sticky (01000) adds 05000 to the default 0777.
  EXPECT_EQ(Bytes(out, 100, 8), std::string("0005777") + '\0');
  EXPECT_EQ(Bytes(out, 124, 12), std::string("00000000006") + '\0');
  EXPECT_EQ(Bytes(out, 512, 6), "456789");
}

TEST(TarWriter, NamesOfHundredBytesAndMore) {
  const std::string hundred(100, 'n');
  TMemoryStream a, b, out;
  {
    TTarWriter w(out);
    w.AddEntryFromStream(a, hundred, 0);
    // The longer name is cut to its first 100 bytes, so both entries read back with the same name.
    w.AddEntryFromStream(b, hundred + "-cut-off.png", 0);
  }
  // A 100-byte name fills its field with no terminator, so byte 100 is the first '0' of the mode.
  EXPECT_EQ(Bytes(out, 0, 101), hundred + '0');  // no NUL: the mode field follows
  TTarArchive tar(out);
  TTarDirRec rec;
  ASSERT_TRUE(tar.ReadNextHeader(rec));
  EXPECT_EQ(rec.EntryName, hundred);
  ASSERT_TRUE(tar.ReadNextHeader(rec));
  EXPECT_EQ(rec.EntryName, hundred);
  EXPECT_TRUE(rec.ChecksumValid);
  EXPECT_FALSE(tar.ReadNextHeader(rec));
}

// Claims a size and yields fewer bytes, like a file cut while being read.
class ShortStream : public TStream {
 public:
  ShortStream(std::int64_t claimed, std::size_t real) : claimed_(claimed), real_(real) {}
  std::size_t Read(void* buffer, std::size_t count) override {
    // Subtracting min(real_, pos_) keeps the count from wrapping when a position past real_ has
    // been set. Once real_ bytes are used up, Read returns 0.
    const std::size_t n = std::min(count, real_ - std::min(real_, pos_));
    std::memset(buffer, 'r', n);
    pos_ += n;
    return n;
  }
  std::size_t Write(const void*, std::size_t) override { return 0; }
  std::int64_t Size() const override { return claimed_; }
  std::int64_t Position() const override { return static_cast<std::int64_t>(pos_); }
  void SetPosition(std::int64_t p) override { pos_ = static_cast<std::size_t>(p); }

 private:
  std::int64_t claimed_;
  std::size_t real_;
  std::size_t pos_ = 0;
};

TEST(TarWriter, ShortSourceStillWritesWholeBlocksAndKeepsItsSize) {
  ShortStream source(1000, 700);
  TMemoryStream out;
  TTarWriter w(out);
  w.AddEntryFromStream(source, "short", 0);
  w.WriteEndMarker();
  ASSERT_EQ(out.Size(), 512 + 1024 + 512);
  // The size field takes the claimed Size(), 1000 (octal 1750), not the 700 bytes actually read.
  EXPECT_EQ(Bytes(out, 124, 12), std::string("00000001750") + '\0');
  EXPECT_EQ(Bytes(out, 512, 700), std::string(700, 'r'));
  // The 300 bytes the source never supplied come out as zeros, padding the entry to two full data
  // blocks.
  EXPECT_EQ(Bytes(out, 1212, 324), std::string(324, '\0'));
}

TEST(TarWriter, RefusesWhatTheFormatCannotHoldBeforeWritingIt) {
  TMemoryStream out;
  {
    TTarWriter w(out);
    TMemoryStream data("x", 1);
    EXPECT_THROW(w.AddEntryFromStream(data, "", 0), TarError);
    EXPECT_THROW(w.AddEntryFromStream(data, std::string("\0x", 2), 0), TarError);
    // A claimed size one past the largest the 11-digit field holds, with no bytes behind it.
    ShortStream huge(TTarWriter::kMaxEntrySize + 1, 0);
    try {
      w.AddEntryFromStream(huge, "big.bin", 0);
      ADD_FAILURE() << "no error for a size of 8 GiB";
    } catch (const TarError& e) {
      EXPECT_NE(std::string(e.what()).find("big.bin"), std::string::npos) << e.what();
    }
    // Every refusal happens before any byte is written.
    EXPECT_EQ(out.Size(), 0);
    EXPECT_NO_THROW(TTarWriter::CheckEntry("ok", TTarWriter::kMaxEntrySize));  // 11 sevens fit
    w.WriteEndMarker();
  }
  // Only the explicit end block is present.
  EXPECT_EQ(out.Size(), 512);  // finished: destruction adds nothing
}

TEST(TarWriter, NoEndBlockWhileAnExceptionUnwinds) {
  TMemoryStream out;
  try {
    TTarWriter w(out);
    TMemoryStream data("abc", 3);
    w.AddEntryFromStream(data, "a", 0);
    // The writer is destroyed during unwinding and must not end the archive.
    throw std::runtime_error("disc full");
  } catch (const std::runtime_error&) {
  }
  // One header and one data block for the 3 bytes.
  EXPECT_EQ(out.Size(), 1024);  // header and data, no end block
}

}  // namespace
}  // namespace velmora
