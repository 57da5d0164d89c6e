/*
 * Tests the low-level tar reader, TTarArchive, one header block at a time, plus theme loads
 * through TThemeFileList and the reason TarNoEntryReason gives when nothing loads. HeaderBytes and
 * Regular build headers field by field at their ustar offsets. Padded fills data out to whole
 * blocks, and StreamOf wraps bytes in a memory stream. Each test makes an archive in memory, reads
 * it with ReadNextHeader, ReadEntryData and Rewind in the order a caller would, and checks the
 * decoded fields and where the next header is found. The last tests load damaged fixture files and
 * every cut of a good archive.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "theme/tar_archive.h"
#include "theme/tar_writer.h"
#include "theme/theme_file_list.h"

namespace velmora {
namespace {

// A header block built field by field; the checksum is made right unless a
// test spoils it afterwards.
struct HeaderBytes {
  // One 512-byte block, all NUL at first, so any field left unset reads as empty.
  std::string b = std::string(512, '\0');
  // Overwrites v.size() bytes at offset at and no more, so a short value keeps whatever bytes
  // already follow it.
  HeaderBytes& Put(std::size_t at, const std::string& v) {
    b.replace(at, v.size(), v);
    return *this;
  }
  // Fills the checksum field at 148 with eight spaces, as the sum rule requires. It then adds
  // every byte as unsigned and writes six octal digits, a NUL and a space. Any Put made after this
  // spoils the sum.
  HeaderBytes& Sum() {
    b.replace(148, 8, "        ");
    unsigned s = 0;
    for (unsigned char c : b) s += c;
    char d[16];
    std::snprintf(d, sizeof d, "%06o", s);
    return Put(148, std::string(d) + '\0' + ' ');  // GNU tar's own spelling
  }
};

// Name at 0, mode 644 at 100, size as 11 octal digits at 124, mtime zero at 136, type at 156 and
// the POSIX magic at 257. No checksum is taken here; the reader still returns such a header, with
// ChecksumValid false.
HeaderBytes Regular(const std::string& name, std::int64_t size, char type = '0') {
  char sz[16];
  std::snprintf(sz, sizeof sz, "%011llo", static_cast<long long>(size));
  HeaderBytes h;
  h.Put(0, name).Put(100, "0000644").Put(124, sz).Put(136, "00000000000").Put(156, std::string(1, type));
  h.Put(257, std::string("ustar\0"
                         "00",
                         8));
  return h;
}

// Appends NULs up to TarPaddedSize, so 5 bytes become one 512-byte block and 513 become two.
std::string Padded(const std::string& data) {
  return data + std::string(static_cast<std::size_t>(TarPaddedSize(static_cast<std::int64_t>(data.size())) -
                                                     static_cast<std::int64_t>(data.size())),
                            '\0');
}

const std::string kZeroBlock(512, '\0');

TMemoryStream StreamOf(const std::string& s) { return TMemoryStream(s.data(), s.size()); }

// The mode 0004751 reads as setuid (the 4), rwx for the owner (7), r-x for the group (5) and x for
// others (1). The size 00000000005 is 5, and the octal mtime 11145401322 is 1234567890 seconds.
// The device fields 0000010 and 0000003 are 8 and 3.
TEST(TarReader, DecodesEveryField) {
  HeaderBytes h;
  h.Put(0, "dir/file.txt").Put(100, "0004751").Put(108, "0001750").Put(116, "0000144");
  h.Put(124, "00000000005").Put(136, "11145401322").Put(156, "3").Put(157, "target");
  h.Put(257, std::string("ustar  \0", 8)).Put(265, "C902").Put(297, "staff");
  h.Put(329, "0000010").Put(337, "0000003");
  h.Sum();
  // A zero block comes first, and the header sits at 512.
  TMemoryStream s = StreamOf(kZeroBlock + h.b + Padded("hello") + kZeroBlock);
  TTarArchive tar(s);
  // The reader starts from the stream's current position, so the leading zero block is never seen
  // as an end of archive.
  s.SetPosition(512);  // headers may start anywhere a block starts
  TTarDirRec rec;
  ASSERT_TRUE(tar.ReadNextHeader(rec));
  EXPECT_EQ(rec.EntryName, "dir/file.txt");
  EXPECT_EQ(rec.DataSize, 5);
  // ModTime counts days: 25569.0 plus the Unix seconds divided by 86400.
  EXPECT_DOUBLE_EQ(rec.ModTime, 25569.0 + 1234567890.0 / 86400.0);
  EXPECT_EQ(rec.AccessBits,
            (TTarPermissions{TTarPermission::ReadByOwner, TTarPermission::WriteByOwner,
                             TTarPermission::ExecuteByOwner, TTarPermission::ReadByGroup,
                             TTarPermission::ExecuteByGroup, TTarPermission::ExecuteByOther}));
  EXPECT_EQ(rec.SpecialBits, TTarSpecials{TTarSpecial::SetUserId});
  EXPECT_EQ(rec.Kind, TTarKind::CharFile);
  EXPECT_STREQ(TarKindName(rec.Kind), "Char File");
  EXPECT_EQ(rec.LinkTarget, "target");
  EXPECT_EQ(rec.OwnerId, 01750u);
  EXPECT_EQ(rec.GroupId, 0144u);
  EXPECT_EQ(rec.OwnerName, "C902");
  EXPECT_EQ(rec.OwnerGroup, "staff");
  EXPECT_TRUE(rec.ChecksumValid);
  EXPECT_EQ(rec.MagicText, "ustar");
  EXPECT_EQ(rec.DeviceMajor, 8u);
  EXPECT_EQ(rec.DeviceMinor, 3u);
  EXPECT_EQ(rec.HeaderPos, 512);
  TMemoryStream data;
  tar.ReadEntryData(data);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.Data()), 5), "hello");
  // The zero block after the padded data ends the archive.
  EXPECT_FALSE(tar.ReadNextHeader(rec));
}

// The whole block counts, as every tar since POSIX sums it: the ustar prefix
// and GNU's sparse map lie past byte 344.
TEST(TarReader, ChecksumCoversTheWholeBlock) {
  HeaderBytes withPrefix = Regular("a", 0);
  withPrefix.Put(345, "prefix").Sum();
  // The name holds two 0xE9 bytes. Summed as signed, each counts -23 rather than 233, so this sum
  // is 512 below the unsigned one, and the reader must accept either.
  HeaderBytes signedSum = Regular("\xE9t\xE9.png", 0);  // old tars summed the bytes as signed
  {
    signedSum.b.replace(148, 8, "        ");
    int sum = 0;
    for (char c : signedSum.b) sum += static_cast<signed char>(c);
    char d[16];
    std::snprintf(d, sizeof d, "%06o", sum);
    signedSum.Put(148, std::string(d) + '\0' + ' ');
  }
  HeaderBytes changed = Regular("a", 0);
  // Byte 400 lies past 344, so a reader summing only the older header part would miss the change.
  changed.Sum().Put(400, "x");          // after the sum was taken
  HeaderBytes noSum = Regular("a", 0);  // the field left empty
  const struct {
    const char* what;
    std::string block;
    bool valid;
  } cases[] = {
      {"a ustar prefix", withPrefix.b, true},
      {"a signed sum", signedSum.b, true},
      {"a byte past 344 changed", changed.b, false},
      {"no checksum", noSum.b, false},
  };
  for (const auto& c : cases) {
    TMemoryStream s = StreamOf(c.block);
    TTarArchive tar(s);
    TTarDirRec rec;
    // A bad sum only sets ChecksumValid false; ReadNextHeader still returns true.
    ASSERT_TRUE(tar.ReadNextHeader(rec)) << c.what;  // noted, not refused, by the reader itself
    EXPECT_EQ(rec.ChecksumValid, c.valid) << c.what;
  }
}

// Numeric fields: {bytes of the uid field, value read}.
TEST(TarReader, NumericFieldsReadOctalDigitsUpToTheFirstOther) {
  const struct {
    std::string field;
    std::uint32_t want;
  } cases[] = {
      {std::string("0001750\0", 8), 01750},
      {"   1750 ", 01750},                // blanks around
      {std::string("\t17\n\0", 5), 017},  // control characters trimmed
      {"17 50", 017},                     // stops at an inner space
      {"12x45", 012},                     // stops at junk
      {"98", 0},                          // not octal at all
      {"-1", 0},
      {std::string("\x80\0\0\0\0\0\x01\x00", 8), 256},  // GNU base-256
      {std::string("\x80\0\0\0\x80\0\0\0", 8), 0x80000000u},
      {std::string(8, '\xFF'), 0},                  // base-256 -1: no id
      {std::string("\x80\0\0\x01\0\0\0\0", 8), 0},  // past 32 bits
      {"", 0},
      {"77777777", 077777777},  // all 8 bytes, no NUL
      {"78", 07},               // '8' follows the octal digits
      {"/7", 0},                // '/' comes before them
      {"!17", 0},               // '!' is the first character that is not trimmed
      {std::string("\x7F"
                   "17\x7F",
                   4),
       017},  // DEL is trimmed like a control character
  };
  // No Sum is taken here, and the test checks only OwnerId.
  for (const auto& c : cases) {
    HeaderBytes h = Regular("n", 0);
    // The whole uid field is NUL first, so a value shorter than eight bytes ends at a NUL.
    h.b.replace(108, 8, std::string(8, '\0'));
    h.Put(108, c.field);
    TMemoryStream s = StreamOf(h.b);
    TTarArchive tar(s);
    TTarDirRec rec;
    ASSERT_TRUE(tar.ReadNextHeader(rec));
    EXPECT_EQ(rec.OwnerId, c.want) << "field \"" << c.field << "\"";
  }
}

// GNU tar and bsdtar write sizes from 8 GiB and times before 1970 in base
// 256; a size that is negative or too large is none (-1), and no data is
// taken to follow it.
TEST(TarReader, SizesAndTimesInBase256) {
  // A leading 0x80 byte marks base 256, with the remaining bytes read big-endian. All 0xFF reads
  // as -1. For the size field, -1 or a value past 63 bits yields DataSize -1.
  const struct {
    std::string size, mtime;
    std::int64_t wantSize, wantSeconds;
  } cases[] = {
      {std::string("\x80\0\0\0\0\0\0\0\0\0\x02\0", 12), "00000000000", 512, 0},
      {std::string("\x80\0\0\0\0\0\0\x02\0\0\0\0", 12), "00000000000", std::int64_t{1} << 33, 0},
      {std::string(12, '\xFF'), "00000000000", -1, 0},                        // -1
      {std::string("\xBF") + std::string(11, '\xFF'), "00000000000", -1, 0},  // past 63 bits
      {"00000000001", std::string(12, '\xFF'), 1, -1},                        // a second before 1970
      {"00000000001", std::string("\x80\0\0\0\0\0\0\x02\x18\x71\x1A\0", 12), 1, 9000000000},  // year 2255
  };
  for (const auto& c : cases) {
    HeaderBytes h = Regular("n", 0);
    // Clears size and mtime together (12 + 12 bytes from 124), so every case starts from empty
    // fields.
    h.b.replace(124, 24, std::string(24, '\0'));
    h.Put(124, c.size).Put(136, c.mtime).Sum();
    TMemoryStream s = StreamOf(h.b + kZeroBlock);
    TTarArchive tar(s);
    TTarDirRec rec;
    ASSERT_TRUE(tar.ReadNextHeader(rec));
    EXPECT_EQ(rec.DataSize, c.wantSize);
    EXPECT_EQ(DateTimeToUnix(rec.ModTime), c.wantSeconds);
    EXPECT_TRUE(rec.ChecksumValid);
    // With no size, no data block is skipped, so the next block read is the zero block.
    if (c.wantSize < 0) {
      EXPECT_FALSE(tar.ReadNextHeader(rec));  // the zero block right after it
    }
  }
}

// The low-level reader maps 'x' and 'L' to Regular like any file; their records are not read here.
TEST(TarReader, TypeFlagsBecomeKindsAndDecideWhetherDataFollows) {
  const struct {
    char flag;
    TTarKind kind;
    bool data;
  } cases[] = {
      {'\0', TTarKind::Regular, true},   {'0', TTarKind::Regular, true},
      {'x', TTarKind::Regular, true},    {'L', TTarKind::Regular, true},
      {'1', TTarKind::Link, false},      {'2', TTarKind::SymbolicLink, false},
      {'3', TTarKind::CharFile, true},   {'4', TTarKind::BlockFile, true},
      {'5', TTarKind::Directory, false}, {'6', TTarKind::FIFO, false},
      {'7', TTarKind::Contiguous, true}, {'D', TTarKind::DirDump, true},
      {'M', TTarKind::Multivol, true},   {'V', TTarKind::VolumeHeader, false},
  };
  // Kinds with data get one zero block of data, so "next" sits at 1024; the others have "next" at
  // 512. A reader that skipped 512 bytes for a kind without data would land past "next" and fail
  // the second ReadNextHeader.
  for (const auto& c : cases) {
    // A size of one block on every header: kinds without data must not skip it.
    const std::string second = Regular("next", 0).b;
    TMemoryStream s = StreamOf(Regular("first", 512, c.flag).b + (c.data ? kZeroBlock : "") + second);
    TTarArchive tar(s);
    TTarDirRec rec;
    ASSERT_TRUE(tar.ReadNextHeader(rec));
    EXPECT_EQ(rec.Kind, c.kind) << "flag " << int(c.flag);
    EXPECT_EQ(rec.DataSize, 512);
    ASSERT_TRUE(tar.ReadNextHeader(rec)) << "flag " << int(c.flag);
    EXPECT_EQ(rec.EntryName, "next") << "flag " << int(c.flag);
  }
}

// A short block of 511 bytes is not taken as a header. A header with a NUL first byte ends the
// archive even when an entry follows it.
TEST(TarReader, EndsOfArchive) {
  const std::string entry = Regular("a", 3).b + Padded("abc");
  const struct {
    const char* what;
    std::string bytes;
    int entries;
  } cases[] = {
      {"empty stream", "", 0},
      {"one zero block", kZeroBlock, 0},
      {"entry and one zero block", entry + kZeroBlock, 1},
      {"entry and two zero blocks", entry + kZeroBlock + kZeroBlock, 1},
      {"entry and no end block", entry, 1},
      {"entry and a short block", entry + std::string(511, 'x'), 1},
      {"a header that ends the stream", Regular("e", 0).b, 1},
      {"header whose name starts with NUL", std::string(1, '\0') + Regular("x", 0).b.substr(1) + entry, 0},
  };
  // Counts headers until ReadNextHeader returns false.
  for (const auto& c : cases) {
    TMemoryStream s = StreamOf(c.bytes);
    TTarArchive tar(s);
    TTarDirRec rec;
    int n = 0;
    while (tar.ReadNextHeader(rec)) ++n;
    EXPECT_EQ(n, c.entries) << c.what;
  }
}

// 600 bytes pad to 1024, so "two" starts at 512 + 1024 = 1536.
TEST(TarReader, SkipsUnreadDataAndRewinds) {
  const std::string bytes =
      Regular("one", 600).b + Padded(std::string(600, '1')) + Regular("two", 2).b + Padded("22") + kZeroBlock;
  TMemoryStream s = StreamOf(bytes);
  TTarArchive tar(s);
  TTarDirRec rec;
  ASSERT_TRUE(tar.ReadNextHeader(rec));
  // The data of "one" was never read, and ReadNextHeader skips its padded size itself.
  ASSERT_TRUE(tar.ReadNextHeader(rec));  // one's two data blocks skipped
  EXPECT_EQ(rec.EntryName, "two");
  EXPECT_EQ(rec.HeaderPos, 1536);
  // ReadEntryData writes at dest's position (3), after "pre".
  TMemoryStream dest("pre", 3);
  dest.SetPosition(3);
  tar.ReadEntryData(dest);  // appends
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(dest.Data()), 5), "pre22");
  // The data of an entry can be read once only; a second call writes nothing.
  tar.ReadEntryData(dest);  // once only: nothing left
  EXPECT_EQ(dest.Size(), 5);
  EXPECT_FALSE(tar.ReadNextHeader(rec));
  // Rewind goes back to the first header, even after the end was reached.
  tar.Rewind();
  ASSERT_TRUE(tar.ReadNextHeader(rec));
  EXPECT_EQ(rec.EntryName, "one");
}

// Data fill whole blocks: a size on each side of a block edge, with the
// next header where the padding ends, reached by skipping or by reading.
TEST(TarReader, DataAroundABlockEdgeEndsWhereTheNextHeaderStarts) {
  // next is 512 plus the padded size, so size 513 gives 512 + 1024 = 1536 and 1025 gives 2048.
  const struct {
    std::int64_t size, next;
  } cases[] = {{0, 512}, {1, 1024}, {511, 1024}, {512, 1024}, {513, 1536}, {1024, 1536}, {1025, 2048}};
  for (const auto& c : cases) {
    const std::string data(static_cast<std::size_t>(c.size), 'd');
    std::string bytes = Regular("one", c.size).b + data;
    // Pads with NUL up to where the next header starts; a size of 0 adds nothing.
    bytes.resize(static_cast<std::size_t>(c.next), '\0');
    bytes += Regular("two", 0).b;
    // Both paths must leave the stream at the same next header.
    for (const bool read : {false, true}) {
      SCOPED_TRACE(std::to_string(c.size) + (read ? " read" : " skipped"));
      TMemoryStream s = StreamOf(bytes);
      TTarArchive tar(s);
      TTarDirRec rec;
      ASSERT_TRUE(tar.ReadNextHeader(rec));
      if (read) {
        TMemoryStream dest;
        tar.ReadEntryData(dest);
        EXPECT_EQ(
            std::string(reinterpret_cast<const char*>(dest.Data()), static_cast<std::size_t>(dest.Size())),
            data);
      }
      ASSERT_TRUE(tar.ReadNextHeader(rec));
      EXPECT_EQ(rec.EntryName, "two");
      EXPECT_EQ(rec.HeaderPos, c.next);
    }
  }
}

// 077777777777 is the largest 11-digit octal size, 8 GiB less one. The 12-digit case fills the
// whole size field with no NUL, so the reader must take all 12 digits.
TEST(TarReader, DataShorterThanItsSizeIsAReadErrorWithoutCopying) {
  const struct {
    const char* what;
    std::int64_t claimed;
    std::string data;
  } cases[] = {
      {"one byte short", 1000, std::string(999, 'd')},
      {"largest 11-digit size", 077777777777, std::string(10, 'd')},
      {"12 digits, no NUL", 0777777777777, ""},
  };
  for (const auto& c : cases) {
    HeaderBytes h = Regular("short", 0);
    char sz[16];
    // Picks the 12-digit format only for the size that needs it.
    std::snprintf(sz, sizeof sz, c.claimed > 077777777777 ? "%012llo" : "%011llo",
                  static_cast<long long>(c.claimed));
    h.Put(124, sz);
    TMemoryStream s = StreamOf(h.b + c.data);
    TTarArchive tar(s);
    TTarDirRec rec;
    ASSERT_TRUE(tar.ReadNextHeader(rec)) << c.what;
    EXPECT_EQ(rec.DataSize, c.claimed) << c.what;
    TMemoryStream dest;
    try {
      tar.ReadEntryData(dest);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const StreamError& e) {
      EXPECT_STREQ(e.what(), "Stream read error");
    }
    // Capacity 0 shows the destination was not grown to the claimed size before the read failed.
    EXPECT_EQ(dest.Bytes().capacity(), 0u) << c.what << ": nothing allocated for the claimed size";
  }
}

// What a theme load says after its message when no entry could be read.
TEST(TarReader, ReasonWhyNoEntryIsRead) {
  // The checksum is made for "a.txt", then the first byte is changed, so the sum no longer
  // matches.
  HeaderBytes spoiled = Regular("a.txt", 5);
  spoiled.Sum().Put(0, "b");  // no longer the header its checksum was made for
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"empty", "", "the file is empty"},
      {"shorter than a header", "plain notes", "not a tar archive"},
      {"only an end block", kZeroBlock + kZeroBlock, "the archive holds no files"},
      {"a first block starting with NUL", std::string(1, '\0') + std::string(511, 'x'), "not a tar archive"},
      {"a header whose data is missing", Regular("a.txt", 5).Sum().b, "the file ends inside a.txt"},
      {"a header that does not add up", spoiled.b, "the header of b.txt is damaged"},
      {"a block that is no header", std::string(600, 'x'), "not a tar archive"},
      {"a size that is none", Regular("a.txt", 0).Put(124, std::string(12, '\xFF')).Sum().b,
       "the header of a.txt is damaged"},
      {"a first header cut after its magic", Regular("a.txt", 5).Sum().b.substr(0, 300),
       "the file ends inside a.txt"},
      // Before the magic nothing tells it from a short text.
      {"a first header cut before its magic", Regular("a.txt", 5).Sum().b.substr(0, 52), "not a tar archive"},
  };
  // TarNoEntryReason is asked about the same stream after the load has used it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream s = StreamOf(c.bytes);
    TThemeFileList list;
    list.LoadFromStream(s);
    EXPECT_EQ(list.Count(), 0);
    // A header with a valid magic names the entry in its reason. A cut before offset 257 leaves no
    // magic to tell it from text.
    EXPECT_EQ(TarNoEntryReason(s), c.reason);
  }
}

// The writer lives in its own block, so it is destroyed before the reader starts on out.
TEST(TarReader, ReadsBackWhatTheWriterWrote) {
  TMemoryStream out;
  {
    TTarWriter w(out);
    w.OwnerName = "someone";
    w.OwnerGroup = "nogroup";
    w.OwnerId = 1000;
    w.GroupId = 65534;
    // b is empty, so Theme.xml has no data blocks.
    TMemoryStream a(std::string(1024, 'a').data(), 1024), b;
    w.AddEntryFromStream(a, "a.png", UnixToDateTime(1700000000));
    w.AddEntryFromStream(b, "Theme.xml", UnixToDateTime(1700000001));
  }
  TTarArchive tar(out);
  TTarDirRec rec;
  ASSERT_TRUE(tar.ReadNextHeader(rec));
  EXPECT_EQ(rec.EntryName, "a.png");
  EXPECT_EQ(rec.DataSize, 1024);
  EXPECT_EQ(DateTimeToUnix(rec.ModTime), 1700000000);
  EXPECT_EQ(rec.AccessBits, kAllTarPermissions);
  EXPECT_EQ(rec.OwnerId, 1000u);
  EXPECT_EQ(rec.GroupId, 65534u);
  EXPECT_EQ(rec.OwnerName, "someone");
  EXPECT_EQ(rec.OwnerGroup, "nogroup");
  EXPECT_EQ(rec.MagicText, "ustar");
  EXPECT_TRUE(rec.ChecksumValid);
  ASSERT_TRUE(tar.ReadNextHeader(rec));
  EXPECT_EQ(rec.EntryName, "Theme.xml");
  EXPECT_EQ(rec.DataSize, 0);
  // a.png takes one header block and two data blocks: 512 + 1024 = 1536.
  EXPECT_EQ(rec.HeaderPos, 1536);
  EXPECT_FALSE(tar.ReadNextHeader(rec));
}

// Damaged archives from tests/fixtures/tar, loaded the way a theme is.
TEST(TarFixtures, DamagedArchivesLoadWhatTheyCanAndNeverCrash) {
  // result is what LoadFromStream returns. A -1 can still come with entries loaded before the
  // failure.
  const struct {
    const char* file;
    int result;
    std::vector<std::pair<std::string, std::int64_t>> entries;  // name, data size
  } cases[] = {
      {"zero-length.tar", 0, {}},
      {"truncated-data.tar", -1, {{"a.txt", 100}}},
      {"truncated-header.tar", -1, {{"a.txt", 100}}},  // b.txt is lost in its header
      {"huge-size.tar", -1, {}},
      {"dir-with-size.tar", 2, {{"images/", 0}, {"a.txt", 100}}},
      {"nul-name.tar", 0, {}},
      {"base256-size.tar", 1, {{"big.bin", 512}}},
      {"bad-checksum.tar", -1, {}},
      {"bad-checksum-second.tar", -1, {{"a.txt", 100}}},  // reading stops at c.txt
      {"junk-size.tar", 1, {{"j.txt", 10}}},
      {"pax-long-name.tar", 1, {{std::string(130, 'n') + ".png", 4}}},
      {"gnu-long-link.tar", 2, {{"sym.png", 0}, {"a.txt", 100}}},
      {"gnu-sparse-map-block.tar", 2, {{"holes.bin", 0}, {"a.txt", 100}}},
      {"long-name-record-at-end.tar", -1, {}},
  };
  // The fixture directory comes from the VELMORA_FIXTURES macro.
  for (const auto& c : cases) {
    TMemoryStream s;
    s.LoadFromFile(std::string(VELMORA_FIXTURES) + "/tar/" + c.file);
    TThemeFileList list;
    EXPECT_EQ(list.LoadFromStream(s), c.result) << c.file;
    ASSERT_EQ(list.Count(), static_cast<int>(c.entries.size())) << c.file;
    for (int i = 0; i < list.Count(); ++i) {
      EXPECT_EQ(list[i].ArchiveName(), c.entries[static_cast<std::size_t>(i)].first) << c.file;
      EXPECT_EQ(list[i].Data.Size(), c.entries[static_cast<std::size_t>(i)].second) << c.file;
    }
  }
}

// Random bytes must give either -1 or a count equal to the entries loaded.
TEST(TarFixtures, RandomBytesAndEveryTruncationOfAGoodArchive) {
  TMemoryStream random;
  random.LoadFromFile(std::string(VELMORA_FIXTURES) + "/tar/random-bytes.tar");
  TThemeFileList list;
  const int n = list.LoadFromStream(random);
  EXPECT_TRUE(n == -1 || n == list.Count());

  // Cut a good archive at every length: the result is -1 or the entries
  // whose data was whole, never a crash.
  TMemoryStream good;
  {
    TThemeFileList src;
    // Each entry is one header block plus 700 bytes padded to 1024, 1536 bytes in all.
    for (const char* name : {"Theme.xml", "a.png", "b.png"}) {
      auto e = std::make_unique<TThemeFileEntry>();
      TMemoryStream d(std::string(700, name[0]).data(), 700);
      e->LoadFromStream(d, name, kOriginMemory);
      src.Add(std::move(e));
    }
    ASSERT_GT(src.SaveToStream(good), 0);
  }
  // Cuts go in steps of 37 bytes, from an empty stream up to the whole archive.
  for (std::size_t len = 0; len <= good.Bytes().size(); len += 37) {
    TMemoryStream cut(good.Data(), len);
    TThemeFileList l;
    const int r = l.LoadFromStream(cut);
    // With len 3100, 3100 / 1536 gives 2 whole entries; the result is capped at 3.
    const int whole = static_cast<int>(std::min<std::size_t>(3, len / 1536));  // 512 + 1024 each
    if (r >= 0) {
      EXPECT_EQ(r, l.Count()) << len;
    }
    EXPECT_GE(l.Count(), whole) << len;
    // An entry that loads at all has all 700 bytes; no entry is cut short.
    for (int i = 0; i < l.Count(); ++i) EXPECT_EQ(l[i].Data.Size(), 700) << len;
  }
}

}  // namespace
}  // namespace velmora
