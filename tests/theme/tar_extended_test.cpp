// Archives as other tools write them: pax and GNU records read as the entry
// they stand in front of, kinds Velmora does not use carried over whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/stream.h"
#include "tests/support/raw_tar.h"
#include "theme/tar_extended.h"
#include "theme/theme_file_list.h"

namespace velmora {
namespace {

const std::string kEnd(1024, '\0');
const std::string kLong = std::string(130, 'n') + ".png";

struct Read {
  std::string name, link;
  char flag;
  bool carried;
  std::string data;    // used entries
  std::string blocks;  // carried entries
};

std::vector<Read> ReadAll(const std::string& archive) {
  TMemoryStream s(archive.data(), archive.size());
  TTarEntryReader tar(s);
  TTarEntry e;
  std::vector<Read> out;
  while (tar.Next(e)) {
    Read r{e.Name, e.LinkName, e.TypeFlag, e.Carried, {}, {}};
    if (e.Carried) {
      const auto b = tar.ReadBlocks();
      r.blocks.assign(b.begin(), b.end());
    } else {
      TMemoryStream d;
      tar.ReadData(d);
      r.data.assign(d.Bytes().begin(), d.Bytes().end());
    }
    out.push_back(r);
  }
  return out;
}

TEST(TarExtended, RecordsNameTheEntryAfterThem) {
  const std::string longLink = std::string(110, 't') + ".png";
  const std::string pax =
      RawTar({"./PaxHeaders/x", 'x', PaxRecord("path", kLong) + PaxRecord("mtime", "1.5")}) +
      RawTar({kLong.substr(0, 100), '0', "pax data"});
  const std::string gnuName = RawTar({"././@LongLink", 'L', kLong + '\0', {}, false}) +
                              RawTar({kLong.substr(0, 100), '0', "gnu data", {}, false});
  const std::string gnuLink = RawTar({"././@LongLink", 'K', longLink + '\0', {}, false}) +
                              RawTar({"sym.png", '2', "", longLink.substr(0, 100), false});
  const std::string prefix = RawTar({"file.png", '0', "in a folder", {}, true, "some/folder"});
  // An empty value takes back what an earlier record of the header said.
  const std::string takenBack =
      RawTar({"./PaxHeaders/y", 'x', PaxRecord("path", "other.png") + PaxRecord("path", "")}) +
      RawTar({"plain.png", '0', "plain"});
  const std::string global = RawTar({"pax_global_header", 'g', PaxRecord("comment", "made by hand")});
  const std::vector<Read> read = ReadAll(pax + gnuName + gnuLink + prefix + global + takenBack + kEnd);
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(read[0].name, kLong);
  EXPECT_EQ(read[0].data, "pax data");
  EXPECT_FALSE(read[0].carried);
  EXPECT_EQ(read[1].name, kLong);
  EXPECT_EQ(read[1].data, "gnu data");
  EXPECT_EQ(read[2].name, "sym.png");
  EXPECT_EQ(read[2].link, longLink);
  EXPECT_TRUE(read[2].carried);
  EXPECT_EQ(read[2].blocks, gnuLink);  // the long-link record travels with it
  EXPECT_EQ(read[3].name, "some/folder/file.png");
  EXPECT_EQ(read[3].data, "in a folder");
  EXPECT_EQ(read[4].name, "plain.png");
}

TEST(TarExtended, KindsVelmoraDoesNotUseAreCarriedWhole) {
  // A GNU sparse file whose map goes on in an extension block, the data
  // after that block.
  std::string sparse = RawTar({"holes.bin", 'S', std::string(700, 's'), {}, false});
  sparse[482] = 1;
  {
    unsigned sum = 0;
    sparse.replace(148, 8, "        ");
    for (int i = 0; i < 512; ++i) sum += static_cast<unsigned char>(sparse[static_cast<std::size_t>(i)]);
    char check[8];
    std::snprintf(check, sizeof check, "%06o", sum);
    sparse.replace(148, 8, std::string(check, 6) + std::string("\0 ", 2));
  }
  std::string extension(512, '\0');
  extension[0] = '1';
  sparse.insert(512, extension);
  // GNU's sparse files in pax form are type '0': only their records tell.
  const std::string paxSparse =
      RawTar({"./PaxHeaders/holes", 'x',
              PaxRecord("GNU.sparse.major", "1") + PaxRecord("GNU.sparse.name", "h")}) +
      RawTar({"./GNUSparseFile.0/h", '0', "1\n0\n3\nabc"});
  // A pax size beyond what the header's field holds decides where data ends.
  const std::string bigSize = RawTar({"./PaxHeaders/big", 'x', PaxRecord("size", "600")}) +
                              RawTar({"big.dat", '3', std::string(600, 'b'), {}, true, {}, "00000000000"});
  const std::vector<std::pair<std::string, char>> others = {
      {"hard.png", '1'}, {"dir/", '5'}, {"fifo", '6'}, {"tty", '3'}, {"VOLUME", 'V'}, {"what.png", 'Z'}};
  std::string archive = sparse + paxSparse + bigSize;
  for (const auto& [name, flag] : others) archive += RawTar({name, flag, ""});
  archive += RawTar({"after.png", '0', "still read"}) + kEnd;

  const std::vector<Read> read = ReadAll(archive);
  ASSERT_EQ(read.size(), 4 + others.size());
  EXPECT_EQ(read[0].blocks, sparse);
  EXPECT_EQ(read[1].blocks, paxSparse);
  EXPECT_EQ(read[2].blocks, bigSize);
  for (std::size_t i = 0; i < others.size(); ++i) {
    EXPECT_TRUE(read[3 + i].carried) << others[i].first;
    EXPECT_EQ(read[3 + i].blocks, RawTar({others[i].first, others[i].second, ""})) << others[i].first;
  }
  EXPECT_FALSE(read.back().carried);
  EXPECT_EQ(read.back().data, "still read");
}

TEST(TarExtended, RecordsCutShortAreAReadError) {
  const std::string record = RawTar({"././@LongLink", 'L', kLong + '\0', {}, false});
  for (std::size_t len : {std::size_t{600}, record.size() - 1}) {
    const std::string cut = record.substr(0, len);
    TMemoryStream s(cut.data(), cut.size());
    TThemeFileList list;
    EXPECT_EQ(list.LoadFromStream(s), -1) << len;
    EXPECT_EQ(list.Count(), 0);
  }
}

// Through the theme's file list: carried entries go back byte for byte in
// their sorted place, a long name of a rewritten entry gets a long-name
// record, a global header goes first.
TEST(TarExtended, FileListWritesCarriedEntriesAsReadAndLongNamesWhole) {
  const std::string link = RawTar({"a.xml", '2', "", "Theme.xml"});
  const std::string dir = RawTar({"pics/", '5', ""});
  const std::string global = RawTar({"pax_global_header", 'g', PaxRecord("comment", "kept")});
  const std::string archive = link + RawTar({"././@LongLink", 'L', kLong + '\0', {}, false}) +
                              RawTar({kLong.substr(0, 100), '0', "long", {}, false}) + global +
                              RawTar({"Theme.xml", '0', "<x/>"}) + dir + kEnd;
  TMemoryStream in(archive.data(), archive.size());
  TThemeFileList list;
  ASSERT_EQ(list.LoadFromStream(in), 4);
  list.SortEntries();
  // The symbolic link named .xml is no description: the real file comes first.
  EXPECT_EQ(list[0].FileName(), "Theme.xml");
  EXPECT_FALSE(list[0].Carried());
  EXPECT_TRUE(list[1].Carried());
  EXPECT_EQ(list[1].LinkName(), "Theme.xml");
  EXPECT_EQ(list[2].ArchiveName(), kLong);
  list[1].SetUtf7Name(false);  // a carried entry keeps its name as read

  TMemoryStream out;
  ASSERT_GT(list.SaveToStream(out), 0);
  const std::string saved(out.Bytes().begin(), out.Bytes().end());
  EXPECT_EQ(saved.substr(0, global.size()), global);
  std::size_t at = global.size() + 1024;  // after Theme.xml
  EXPECT_EQ(saved.substr(at, link.size()), link);
  at += link.size();
  EXPECT_EQ(saved.substr(at, 13), "././@LongLink");
  EXPECT_EQ(saved[at + 156], 'L');
  EXPECT_EQ(saved.substr(at + 512, kLong.size() + 1), kLong + '\0');
  EXPECT_EQ(saved.substr(saved.size() - 512 - dir.size(), dir.size()), dir);

  TThemeFileList again;
  TMemoryStream back(saved.data(), saved.size());
  ASSERT_EQ(again.LoadFromStream(back), 4);
  again.SortEntries();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(again[i].ArchiveName(), list[i].ArchiveName());
    EXPECT_EQ(again[i].Carried(), list[i].Carried());
    EXPECT_EQ(again[i].Data.Bytes(), list[i].Data.Bytes());
  }
}

TEST(TarExtended, HardLinksFollowTheFileTheyName) {
  const std::string archive = RawTar({"z.png", '0', "z"}) + RawTar({"a.png", '1', "", "z.png"}) +
                              RawTar({"b.png", '1', "", "a.png"}) + RawTar({"m.png", '0', "m"}) +
                              RawTar({"c.png", '2', "", "z.png"}) + kEnd;
  TMemoryStream in(archive.data(), archive.size());
  TThemeFileList list;
  ASSERT_EQ(list.LoadFromStream(in), 5);
  list.SortEntries();
  std::string order;
  for (int i = 0; i < list.Count(); ++i) order += list[i].FileName().substr(0, 1);
  // b links to a link, which names no file: it keeps its sorted place.
  EXPECT_EQ(order, "bcmza");
}

}  // namespace
}  // namespace velmora
