#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/raw_tar.h"
#include "tests/support/theme_archives.h"
#include "theme/tar_archive.h"
#include "theme/tar_writer.h"
#include "theme/theme_file_list.h"

namespace velmora {
namespace {

std::unique_ptr<TThemeFileEntry> Entry(const std::string& name, const std::string& data = "data",
                                       std::uint8_t origin = kOriginMemory) {
  auto e = std::make_unique<TThemeFileEntry>();
  TMemoryStream s(data.data(), data.size());
  s.SetPosition(data.size());  // the entry reads from the start whatever the position
  e->LoadFromStream(s, name, origin);
  return e;
}

std::vector<std::string> FileNames(const TThemeFileList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i) names.push_back(list[i].FileName());
  return names;
}

TMemoryStream Archive(const std::vector<Member>& members) {
  TMemoryStream out;
  WriteArchive(out, members);
  return out;
}

std::vector<TTarDirRec> Headers(TMemoryStream& archive, std::vector<std::string>* data = nullptr) {
  std::vector<TTarDirRec> recs;
  TTarArchive tar(archive);
  TTarDirRec rec;
  while (tar.ReadNextHeader(rec)) {
    recs.push_back(rec);
    TMemoryStream d;
    tar.ReadEntryData(d);
    if (data) data->emplace_back(reinterpret_cast<const char*>(d.Data()), static_cast<std::size_t>(d.Size()));
  }
  return recs;
}

TEST(ThemeFileList, SortsDescriptionsFirstThenByNameWithoutExtension) {
  TThemeFileList list;
  for (const char* n :
       {"Theme.xml", "a.png", "B.png", "icons.xml", "a-b.png", "b.jpg", "noext", "dir.x\\file"})
    list.Add(Entry(n));
  list.SortEntries();
  // "a" < "a-b" decides before the whole names would ('-' < '.').
  EXPECT_EQ(FileNames(list), (std::vector<std::string>{"icons.xml", "Theme.xml", "a.png", "a-b.png", "b.jpg",
                                                       "B.png", "file", "noext"}));
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list[i].Index(), i);
    EXPECT_EQ(list[i].Owner(), &list);
  }
}

TEST(ThemeFileList, EntriesAndTheirNames) {
  TThemeFileEntry fresh;
  EXPECT_FALSE(fresh.Loaded());
  EXPECT_TRUE(fresh.Utf7Name());
  EXPECT_EQ(fresh.Owner(), nullptr);
  fresh.SetName("x.png");
  EXPECT_EQ(fresh.FileName(), "");  // nothing until loaded
  fresh.SetLoaded(true);
  EXPECT_EQ(fresh.FileName(), "x.png");

  auto outside = Entry("C:\\pics\\my_bg.png", "png", kOriginFile);
  EXPECT_TRUE(outside->Loaded());
  EXPECT_EQ(outside->StoredName(), "C:\\pics\\my_bg.png");
  EXPECT_EQ(outside->FileName(), "my_bg.png");
  EXPECT_EQ(outside->ArchiveName(), "my+AF8-bg.png");
  EXPECT_EQ(Entry("/home/u/bg 1.png", "", kOriginFile)->FileName(), "bg 1.png");
  EXPECT_EQ(Entry("a:b.png")->FileName(), "b.png");
  outside->SetUtf7Name(false);
  EXPECT_EQ(outside->ArchiveName(), "my_bg.png");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(outside->Data.Data()), 3), "png");
}

TEST(ThemeFileList, ListOperations) {
  TThemeFileList list;
  list.UserName = "C902";
  list.Add(Entry("b.png"));
  TThemeFileEntry& a = list.Add(Entry("a.png"));
  EXPECT_EQ(a.Index(), 1);  // Add does not sort
  try {
    list.Items(2);
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (2)");
  }
  EXPECT_THROW(list[-1], std::out_of_range);
  list.Add(Entry("Theme.xml"));
  list.Delete(0);  // b.png goes, the rest is sorted
  EXPECT_EQ(FileNames(list), (std::vector<std::string>{"Theme.xml", "a.png"}));
  EXPECT_EQ(a.Index(), 1);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.UserName, "C902");
  TMemoryStream out;
  EXPECT_EQ(list.SaveToStream(out), -1);
  EXPECT_EQ(out.Size(), 0);
}

TEST(ThemeFileList, FindsByFileOrArchiveNameIgnoringCaseAndFolders) {
  TThemeFileList list;
  list.Add(Entry("Theme.xml"));
  list.Add(Entry("my_bg.png"));
  list.Add(Entry("bg.png"));
  const struct {
    const char* name;
    int index;
  } cases[] = {
      {"my_bg.png", 1}, {"MY+af8-BG.PNG", 1}, {"folder\\bg.png", 2}, {"c:bg.png", 2},
      {"BG.PNG", 2},    {"theme.XML", 0},     {"missing.png", -1},   {"", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(list.IndexOfName(c.name), c.index) << c.name;
    EXPECT_EQ(list.FindByName(c.name), c.index < 0 ? nullptr : &list[c.index]) << c.name;
  }
}

// How each archive name loads and is written back.
TEST(ThemeFileList, LoadsNamesAndWritesThemBackByteForByte) {
  const struct {
    std::string raw, fileName;
    bool utf7;
  } cases[] = {
      {"Theme.xml", "Theme.xml", true},
      {"my_bg.png", "my_bg.png", false},
      {"my+AF8-bg.png", "my_bg.png", true},
      {"a+b.png", "a+b.png", false},  // decodes to nothing: keeps the name as read
      {"C++ notes.txt", "C++ notes.txt", false},
      {"a+b-c.png", "ac.png", false},                 // a run that decodes to nothing
      {"caf\xE9.png", "caf\xC3\xA9.png", false},      // Latin-1 from another tool
      {"caf\xC3\xA9.png", "caf\xC3\xA9.png", false},  // UTF-8 from another tool
      {"caf+AOk-.png", "caf\xC3\xA9.png", true},
      {"dup.png", "dup.png", true},
      {"dup.png", "dup.png", true},  // both copies kept and written
  };
  std::vector<Member> members;
  for (const auto& c : cases) members.push_back({c.raw, "<" + c.raw + ">", ""});
  TMemoryStream archive = Archive(members);
  TThemeFileList list;
  ASSERT_EQ(list.LoadFromStream(archive), static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const TThemeFileEntry& e = list[static_cast<int>(i)];
    EXPECT_EQ(e.FileName(), cases[i].fileName) << cases[i].raw;
    EXPECT_EQ(e.Utf7Name(), cases[i].utf7) << cases[i].raw;
    EXPECT_EQ(e.ArchiveName(), cases[i].raw);
    EXPECT_EQ(e.Origin(), kOriginArchive);
    EXPECT_TRUE(e.Loaded());
    EXPECT_GE(list.IndexOfName(cases[i].raw), 0) << cases[i].raw;
  }
  EXPECT_EQ(list.IndexOfName("my_bg.png"), 1);  // the first in list order wins
  EXPECT_EQ(list.IndexOfName("my+AF8-bg.png"), 2);
  EXPECT_EQ(list.UserName, "");

  TMemoryStream saved;
  const std::int64_t size = list.SaveToStream(saved);
  EXPECT_EQ(size, saved.Size());
  std::vector<std::string> data;
  const auto recs = Headers(saved, &data);
  ASSERT_EQ(recs.size(), std::size(cases));
  for (std::size_t i = 0; i < recs.size(); ++i) {
    EXPECT_EQ(recs[i].EntryName, cases[i].raw);
    EXPECT_EQ(data[i], "<" + cases[i].raw + ">");
    EXPECT_EQ(recs[i].Kind, TTarKind::Regular);
    EXPECT_EQ(TarModeBits(recs[i].AccessBits, recs[i].SpecialBits), 0644u);
    EXPECT_EQ(recs[i].OwnerName, "W910");
    EXPECT_EQ(recs[i].OwnerGroup, "nogroup");
    EXPECT_EQ(recs[i].OwnerId, 0u);
    EXPECT_TRUE(recs[i].ChecksumValid);
    EXPECT_NEAR(recs[i].ModTime, CurrentUtcTime(), 1.0 / 24);
  }
}

TEST(ThemeFileList, RenamingOrChoosingTheNameFormDropsTheNameAsRead) {
  TMemoryStream archive =
      Archive({{"my_bg.png", "1", ""}, {"a+b-c.png", "2", ""}, {"old_name.png", "3", ""}});
  TThemeFileList list;
  ASSERT_EQ(list.LoadFromStream(archive), 3);
  list[0].SetUtf7Name(true);  // as the theme does for a background it uses
  list[1].SetUtf7Name(false);
  list[2].SetName("new name.png");
  EXPECT_EQ(list[2].Utf7Name(), false);
  TMemoryStream saved;
  list.SaveToStream(saved);
  const auto recs = Headers(saved);
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[0].EntryName, "my+AF8-bg.png");
  EXPECT_EQ(recs[1].EntryName, "ac.png");
  EXPECT_EQ(recs[2].EntryName, "new name.png");
}

TEST(ThemeFileList, UserNameOfTheLastHeaderThatHasOne) {
  TMemoryStream archive = Archive({{"a", "", "W910"}, {"b", "", " C902"}, {"c", "", "  "}, {"d", "", ""}});
  TThemeFileList list;
  list.UserName = "before";
  ASSERT_EQ(list.LoadFromStream(archive), 4);
  EXPECT_EQ(list.UserName, " C902");  // as read, untrimmed
  TMemoryStream saved;
  list.SaveToStream(saved);
  for (const auto& rec : Headers(saved)) EXPECT_EQ(rec.OwnerName, " C902");
}

TEST(ThemeFileList, LoadAppendsAndKeepsWhatWasReadBeforeAFailure) {
  TMemoryStream good =
      Archive({{"one.png", std::string(1000, '1'), ""}, {"two.png", std::string(1000, '2'), ""}});
  TThemeFileList list;
  list.Add(Entry("already.png"));
  ASSERT_EQ(list.LoadFromStream(good), 2);
  EXPECT_EQ(list.CutShortName(), "");
  EXPECT_EQ(list.Count(), 3);
  TMemoryStream cut(good.Data(), 512 + 1024 + 512 + 900);  // two.png cut short
  EXPECT_EQ(list.LoadFromStream(cut), -1);
  EXPECT_EQ(list.CutShortName(), "two.png");
  EXPECT_EQ(FileNames(list), (std::vector<std::string>{"already.png", "one.png", "two.png", "one.png"}));
  EXPECT_EQ(list[3].Data.Size(), 1000);
  EXPECT_EQ(list[3].Data.Position(), 0);
}

// A file cut inside a header loses that entry as surely as one cut in its
// data; a cut where a header would start, or inside the end block, loses none.
TEST(ThemeFileList, ArchiveCutInsideAHeaderNamesTheFileLost) {
  const TMemoryStream good =
      Archive({{"one.png", std::string(1000, '1'), ""}, {"my+AF8-bg.png", std::string(10, '2'), ""}});
  const std::size_t second = 512 + 1024;  // where the second header starts
  const struct {
    std::size_t length;
    int read;
    const char* cutShort;
  } cases[] = {
      {second + 1, -1, "m"},  // all the name there is
      {second + 52, -1, "my_bg.png"},
      {second + 300, -1, "my_bg.png"},
      {second + 511, -1, "my_bg.png"},
      {second, 1, ""},                    // no end block, nothing lost
      {second + 512 + 512 + 100, 2, ""},  // cut inside the end block
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    TMemoryStream cut(good.Data(), c.length);
    TThemeFileList list;
    EXPECT_EQ(list.LoadFromStream(cut), c.read);
    EXPECT_EQ(list.CutShortName(), c.cutShort);
    ASSERT_GE(list.Count(), 1);
    EXPECT_EQ(list[0].FileName(), "one.png");
    EXPECT_EQ(list[0].Data.Size(), 1000);
  }

  // Text read as an archive ends in a part block as well: no file is named.
  const std::string notes(2000, 'n');
  TMemoryStream text(notes.data(), notes.size());
  TThemeFileList list;
  list.LoadFromStream(text);
  EXPECT_EQ(list.CutShortName(), "");
}

// `tar -cf x.thm -C folder .` names every file "./name"; such a name
// answers to its bare form, after a name that matches as written.
TEST(ThemeFileList, NamesAfterALeadingDotSlashAnswerToTheirBareNames) {
  TMemoryStream archive = Archive({{"./Theme.xml", "", ""},
                                   {"././bg.png", "", ""},
                                   {".//my+AF8-bg.png", "", ""},
                                   {"skin/c.png", "", ""},
                                   {"./x.png", "", ""},
                                   {"x.png", "", ""}});
  TThemeFileList list;
  ASSERT_EQ(list.LoadFromStream(archive), 6);
  const struct {
    const char* name;
    int index;
  } cases[] = {
      {"Theme.xml", 0},     {"bg.png", 1}, {"./BG.png", 1}, {"my_bg.png", 2},
      {"my+AF8-bg.png", 2}, {"x.png", 5},   // the name as written first
      {"./x.png", 4},       {"c.png", -1},  // a real folder is no "./"
      {"./", -1},           {".", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(list.IndexOfName(c.name), c.index) << c.name;
  EXPECT_EQ(list[1].FileName(), "././bg.png");  // the entry keeps its own name
}

// An old archive's folder is a regular entry whose name ends in a slash:
// written back as read, not as a file (tar would make it a folder without
// its permissions).
TEST(ThemeFileList, FolderOfAnOldArchiveIsWrittenBackAsRead) {
  const std::string folder = RawTar({"skin/", '\0', "", "", false});
  const std::string bytes = ArchiveBytes({{"Theme.xml", "<x/>", ""}});
  const std::string archive = folder + bytes;
  TMemoryStream in(archive.data(), archive.size());
  TThemeFileList list;
  ASSERT_EQ(list.LoadFromStream(in), 2);
  EXPECT_TRUE(list[0].Carried());
  TMemoryStream out;
  list.SaveToStream(out);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.Data()), 512), folder);
}

// A header whose checksum does not add up ends the load there, naming it:
// its size cannot be trusted, so neither can anything after it.
TEST(ThemeFileList, DamagedHeaderEndsTheLoadAndIsNamed) {
  const std::string good = ArchiveBytes(
      {{"one.png", std::string(1000, '1'), ""}, {"my+AF8-bg.png", "2", ""}, {"three.png", "3", ""}});
  for (const std::size_t at :
       {std::size_t{136}, std::size_t{148}, std::size_t{400}}) {  // mtime, sum, past 344
    SCOPED_TRACE(at);
    std::string bytes = good;
    bytes[512 + 1024 + at] ^= 1;
    TMemoryStream in(bytes.data(), bytes.size());
    TThemeFileList list;
    EXPECT_EQ(list.LoadFromStream(in), -1);
    EXPECT_EQ(list.DamagedName(), "my_bg.png");
    EXPECT_EQ(list.CutShortName(), "");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].FileName(), "one.png");
  }
}

TEST(ThemeFileList, SaveRefusesEntriesTheArchiveCannotHoldBeforeWriting) {
  TThemeFileList list;
  list.Add(Entry("ok.png"));
  list.Add(std::make_unique<TThemeFileEntry>());  // never loaded: no name
  TMemoryStream out;
  EXPECT_THROW(list.SaveToStream(out), TarError);
  EXPECT_EQ(out.Size(), 0);
}

}  // namespace
}  // namespace velmora
