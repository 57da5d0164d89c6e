// A theme loaded from a file keeps its files' data in that file: the saves
// copy them across, over the file itself or elsewhere, and refuse when
// another program changed the file since the load.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/messages.h"
#include "picture/image_file_info.h"
#include "tests/support/files.h"
#include "tests/support/raw_tar.h"
#include "tests/support/recording_messages.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"
#include "theme/theme_change.h"
#include "theme/theme_model.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const std::string kDescription =
    "<?xml version=\"1.0\"?>\n<Sony_Ericsson_theme version=\"4.6\">"
    "<Media_portrait_background_image Source=\"p.png\"/><Media_icon Color=\"0x00FF00\"/>"
    "</Sony_Ericsson_theme>";

// Not a multiple of the block size, and not the same byte everywhere.
std::string Filler(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
  return bytes;
}

// A description, its picture, a file Velmora only carries along, a symbolic
// link (kept as its header) and, last, a file of a kind Velmora does not use
// whose final block the archive ends inside (no zero fill, no end block).
std::string ThemeArchive(bool endsInsideACarriedEntry) {
  std::string bytes = ArchiveBytes(
      {{"Theme.xml", kDescription, ""}, {"p.png", PngBytes(240, 320), ""}, {"song.mp3", Filler(100001), ""}});
  bytes.resize(bytes.size() - 512);  // the end block
  bytes += RawTar({"link.png", '2', "", "p.png"});
  if (endsInsideACarriedEntry) {
    const std::string fifoish = RawTar({"odd.bin", 'Z', Filler(700)});
    bytes += fifoish.substr(0, 512 + 700);
  } else {
    bytes += std::string(1024, '\0');
  }
  return bytes;
}

class ThemeSourceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetElementState();
    ResetImageFileInfo();
    SetMessageSink(&messages);
  }
  void TearDown() override { SetMessageSink(nullptr); }
  void LoadFile(const std::string& path) {
    ResetElementState();
    theme.NewTheme();
    // Kept in the file whatever its size, as a large theme is.
    theme.LoadFromFile(path, 0);
    ASSERT_TRUE(theme.HasFile()) << (messages.texts.empty() ? "" : messages.texts[0]);
  }
  std::vector<std::string> DirFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  const TThemeFileEntry& Entry(const std::string& name) const {
    const TThemeFileEntry* e = theme.Files().FindByName(name);
    if (!e) throw std::runtime_error("no entry " + name);
    return *e;
  }

  RecordingMessages messages;
  TTheme theme;
  TempDir tmp_{"velmora_theme_source_"};
  const std::string dir = tmp_.path();
};

TEST_F(ThemeSourceFileTest, SavesFromTheFileWriteWhatASaveFromMemoryWrites) {
  for (const bool endsInside : {false, true}) {
    SCOPED_TRACE(endsInside ? "ends inside a carried entry" : "whole");
    const std::string bytes = ThemeArchive(endsInside);
    const std::string path = dir + "/t.thm";
    WriteFile(path, bytes);

    TTheme inMemory;
    TMemoryStream stream(bytes.data(), bytes.size());
    ResetElementState();
    inMemory.LoadFromStream(stream);
    ASSERT_TRUE(inMemory.HasFile());
    SetElementColor(2, 0x123456);
    inMemory.WriteColor(2);
    TMemoryStream want;
    inMemory.SaveToStream(want);

    LoadFile(path);
    // Only the description is held; the rest stays in the file.
    EXPECT_FALSE(Entry("Theme.xml").InSource());
    for (const char* name : {"p.png", "song.mp3", "link.png"}) {
      EXPECT_TRUE(Entry(name).InSource()) << name;
      EXPECT_EQ(Entry(name).Data.Size(), 0) << name;
    }
    EXPECT_EQ(Entry("song.mp3").DataSize(), 100001);
    SetElementColor(2, 0x123456);
    theme.WriteColor(2);
    // Over itself, then again from the file that the first save replaced,
    // and to another file.
    theme.SaveToFile(path);
    theme.SaveToFile(path);
    theme.SaveToFile(dir + "/copy.thm");
    for (const std::string& saved : {path, dir + "/copy.thm"}) {
      const std::string got = ReadFile(saved);
      ASSERT_EQ(got.size(), static_cast<std::size_t>(want.Size())) << saved;
      // Header times may differ by a second; names, owners and data may not
      // (the carried entries' headers come back as read, owner included).
      const std::string wantBytes(want.Bytes().begin(), want.Bytes().end());
      const std::vector<Member> a = ArchiveMembers(got), b = ArchiveMembers(wantBytes);
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].data, b[i].data) << a[i].name;
        EXPECT_EQ(a[i].user, b[i].user);
      }
    }
    EXPECT_EQ(DirFiles(), (std::vector<std::string>{"copy.thm", "t.thm"}));
    EXPECT_TRUE(messages.texts.empty());
    fs::remove(dir + "/copy.thm");
  }
}

// The bytes of p.png in the theme file at path; empty when it has none.
std::string SavedPicture(const std::string& path) {
  for (const Member& m : ArchiveMembers(ReadFile(path)))
    if (m.name == "p.png") return m.data;
  return {};
}

TEST_F(ThemeSourceFileTest, AfterASaveTheFilesAreReadFromTheFileWritten) {
  const std::string path = dir + "/t.thm", copy = dir + "/copy.thm";
  WriteFile(path, ThemeArchive(true));
  LoadFile(path);
  theme.SaveToFile(copy);
  // The theme is copy.thm's now: t.thm may be overwritten in place (as cp
  // does) or removed without harm to it.
  WriteFile(path, ArchiveBytes({{"Theme.xml", kDescription, ""}}));
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
  const std::string saved = ReadFile(copy);
  SetElementColor(2, 0x123456);
  theme.WriteColor(2);
  theme.SaveToFile(copy);
  const std::vector<Member> before = ArchiveMembers(saved), after = ArchiveMembers(ReadFile(copy));
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 1; i < before.size(); ++i) EXPECT_EQ(before[i].data, after[i].data) << before[i].name;
  EXPECT_EQ(ReadFile(copy).size(), saved.size());
}

TEST_F(ThemeSourceFileTest, UndoAndRedoAcrossASaveFindTheFilesTheyChanged) {
  const std::string path = dir + "/t.thm";
  WriteFile(path, ThemeArchive(false));
  LoadFile(path);
  TThemeChange change(theme);
  theme.RemoveBackground(0, true);
  change.Finish(theme);
  ASSERT_EQ(theme.Files().FindByName("p.png"), nullptr);
  // The save moves the other files to the file it wrote; the picture the
  // change took out is still read from the first one.
  theme.SaveToFile(path);
  change.Undo(theme);
  ASSERT_NE(theme.Files().FindByName("p.png"), nullptr);
  EXPECT_TRUE(Entry("p.png").InSource());
  const int count = theme.Files().Count();
  theme.SaveToFile(path);
  EXPECT_EQ(SavedPicture(path), PngBytes(240, 320));
  change.Redo(theme);
  EXPECT_EQ(theme.Files().Count(), count - 1);
  EXPECT_EQ(theme.Files().FindByName("p.png"), nullptr);
  change.Undo(theme);
  EXPECT_EQ(theme.Files().Count(), count);
}

TEST_F(ThemeSourceFileTest, ThemeFileChangedSinceTheLoadIsNeverSavedFrom) {
  const std::string path = dir + "/t.thm";
  const struct {
    const char* what;
    void (*change)(const std::string& path);
    const char* reason;
  } cases[] = {
      {"cut short", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) / 2); },
       "It is shorter than when it was opened"},
      {"grown", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) + 512); },
       "It was changed by another program after it was opened"},
      {"rewritten in place",
       [](const std::string& p) {
         const auto time = fs::last_write_time(p);
         std::string bytes = ReadFile(p);
         bytes[bytes.size() - 2048] ^= 1;  // inside song.mp3
         {
           TFileStream f(p, TFileStream::Mode::Create);
           f.WriteBuffer(bytes.data(), bytes.size());
         }
         fs::last_write_time(p, time + std::chrono::seconds(1));
       },
       "It was changed by another program after it was opened"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(path, ThemeArchive(false));
    LoadFile(path);
    SetElementColor(2, 0x123456);
    theme.WriteColor(2);
    c.change(path);
    const std::string changed = ReadFile(path);
    const std::string message = "Cannot read file \"" + path + "\". " + c.reason;
    for (const std::string& target : {path, dir + "/other.thm"}) {
      try {
        theme.SaveToFile(target);
        ADD_FAILURE() << "saved to " << target;
      } catch (const SourceChangedError& e) {  // the editor explains this one
        EXPECT_EQ(e.what(), message);
      }
    }
    TMemoryStream copy;
    EXPECT_THROW(theme.SaveCopyToStream(copy), StreamError);
    // Nothing written anywhere, nothing replaced, the theme still its file's.
    EXPECT_EQ(ReadFile(path), changed);
    EXPECT_EQ(DirFiles(), std::vector<std::string>{"t.thm"});
    EXPECT_EQ(theme.GetFileName(), path);
  }
}

// The files copied for writing elsewhere (a recovery copy on its own
// thread) write the theme as it was when copied, whatever changes after, and
// still refuse a theme file changed meanwhile.
TEST_F(ThemeSourceFileTest, FilesCopiedForSavingWriteTheThemeAsItWas) {
  const std::string path = dir + "/t.thm";
  WriteFile(path, ThemeArchive(false));
  LoadFile(path);
  EXPECT_TRUE(theme.Files().ReadsOnDemand());
  SetElementColor(2, 0x123456);
  theme.WriteColor(2);
  TMemoryStream expected;
  theme.SaveCopyToStream(expected);
  std::unique_ptr<TThemeFileList> files = theme.CopyFilesForSaving();

  // Changed after the copy was taken: a colour, a file gone.
  SetElementColor(2, 0x654321);
  theme.WriteColor(2);
  theme.Files().Delete(theme.Files().IndexOfName("song.mp3"));
  theme.StoreDocument();
  TMemoryStream written;
  files->SaveToStream(written);
  // Only the headers' times may differ.
  const auto members = [](const TMemoryStream& m) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Member& e : ArchiveMembers(std::string(m.Bytes().begin(), m.Bytes().end())))
      out.emplace_back(e.name, e.data);
    return out;
  };
  ASSERT_EQ(written.Bytes().size(), expected.Bytes().size());
  EXPECT_EQ(members(written), members(expected));

  fs::resize_file(path, fs::file_size(path) + 512);
  TMemoryStream refused;
  EXPECT_THROW(files->SaveToStream(refused), SourceChangedError);

  // A theme read whole reads nothing on demand.
  TTheme whole;
  whole.LoadFromFile(path);
  EXPECT_FALSE(whole.Files().ReadsOnDemand());
}

// A theme of everyday size is read whole, so a file cut short in place
// after the load still leaves the edits savable, with every file.
TEST_F(ThemeSourceFileTest, ThemeReadWholeIsSavedAfterItsFileWasCut) {
  const std::string path = dir + "/t.thm";
  WriteFile(path, ThemeArchive(false));
  ResetElementState();
  theme.NewTheme();
  theme.LoadFromFile(path);
  ASSERT_TRUE(theme.HasFile());
  const int count = theme.Files().Count();
  SetElementColor(2, 0x123456);
  theme.WriteColor(2);
  fs::resize_file(path, 512);
  theme.SaveToFile(path);
  ResetElementState();
  TTheme reread;
  reread.LoadFromFile(path);
  ASSERT_TRUE(reread.HasFile());
  EXPECT_EQ(reread.Files().Count(), count);
  EXPECT_EQ(GetElementColor(2), 0x123456u);
}

// Every archive of the fixtures, whole, cut or forged, reads from its file
// as from memory: the same entries, the same failure, and the same archive
// saved from it.
TEST(ThemeFileListSourceTest, ArchivesReadFromTheirFileAsFromMemory) {
  for (const auto& fixture : fs::directory_iterator(std::string(VELMORA_FIXTURES) + "/tar")) {
    if (fixture.path().extension() != ".tar") continue;
    const std::string path = fixture.path().string();
    SCOPED_TRACE(path);
    const std::string bytes = ReadFile(path);
    TMemoryStream stream(bytes.data(), bytes.size());
    TThemeFileList inMemory, inFile;
    EXPECT_EQ(inFile.LoadFromSource(std::make_shared<TSourceFile>(path)), inMemory.LoadFromStream(stream));
    EXPECT_EQ(inFile.CutShortName(), inMemory.CutShortName());
    EXPECT_EQ(inFile.DamagedName(), inMemory.DamagedName());
    ASSERT_EQ(inFile.Count(), inMemory.Count());
    if (inFile.Count() == 0) continue;
    for (int i = 0; i < inFile.Count(); ++i) {
      EXPECT_EQ(inFile[i].ArchiveName(), inMemory[i].ArchiveName());
      EXPECT_EQ(inFile[i].DataSize(), inMemory[i].Data.Size());
      EXPECT_EQ(inFile[i].Carried(), inMemory[i].Carried());
    }
    TMemoryStream a, b;
    inFile.SaveToStream(a);
    inMemory.SaveToStream(b);
    const std::string x(a.Bytes().begin(), a.Bytes().end()), y(b.Bytes().begin(), b.Bytes().end());
    ASSERT_EQ(x.size(), y.size());
    const std::vector<Member> got = ArchiveMembers(x), want = ArchiveMembers(y);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].name, want[i].name);
      EXPECT_EQ(got[i].data, want[i].data);
    }
  }
}

}  // namespace
}  // namespace velmora
