// The theme remembers the file it was read from or written to, tells when
// another program has changed it since, and replaces it only while it is the
// one expected; a theme file written to while a save copied from it is never
// taken for whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/messages.h"
#include "tests/support/files.h"
#include "tests/support/recording_messages.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const std::string kDescription =
    "<?xml version=\"1.0\"?>\n<Sony_Ericsson_theme version=\"4.6\">"
    "<Media_portrait_background_image Source=\"p.png\"/></Sony_Ericsson_theme>";

std::string Song(std::size_t size, char salt) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3) ^ salt;
  return bytes;
}

std::string ThemeBytes(char salt = 0) {
  return ArchiveBytes({{"Theme.xml", kDescription, ""},
                       {"p.png", PngBytes(240, 320), ""},
                       {"song.mp3", Song(300000, salt), ""}});
}

void Later(const std::string& path) {
  fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
}

class ThemeFileStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetElementState();
    SetMessageSink(&messages);
    WriteFile(path, ThemeBytes());
  }
  void TearDown() override { SetMessageSink(nullptr); }
  void Load(std::int64_t readWholeBytes = kReadWholeThemeBytes) {
    ResetElementState();
    theme.NewTheme();
    theme.LoadFromFile(path, readWholeBytes);
    ASSERT_TRUE(theme.HasFile());
  }
  std::vector<std::string> DirFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tmp_.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  RecordingMessages messages;
  TTheme theme;
  TempDir tmp_{"velmora_file_state_"};
  const std::string path = tmp_.Path("t.thm");
};

TEST_F(ThemeFileStateTest, TellsWhenTheFileOnDiskChangedSinceItWasReadOrWritten) {
  EXPECT_FALSE(theme.FileState().Known());  // a new theme has no file
  EXPECT_FALSE(theme.FileChangedOnDisk());
  const struct {
    const char* what;
    void (*change)(const std::string& path);
  } changes[] = {
      {"touched", [](const std::string& p) { Later(p); }},
      {"rewritten in place, same size",
       [](const std::string& p) {
         const auto time = fs::last_write_time(p);
         WriteFile(p, ThemeBytes(1));
         fs::last_write_time(p, time + std::chrono::seconds(1));
       }},
      {"another file moved over it",
       [](const std::string& p) {
         WriteFile(p + ".new", ThemeBytes());
         fs::rename(p + ".new", p);
       }},
      {"removed", [](const std::string& p) { fs::remove(p); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    WriteFile(path, ThemeBytes());
    Load();
    EXPECT_EQ(theme.FileState(), FileIdentity::OfPath(path));
    EXPECT_FALSE(theme.FileChangedOnDisk());
    c.change(path);
    EXPECT_TRUE(theme.FileChangedOnDisk());
    // A save makes the file the theme's again.
    theme.SaveToFile(path);
    EXPECT_EQ(theme.FileState(), FileIdentity::OfPath(path));
    EXPECT_FALSE(theme.FileChangedOnDisk());
  }
  // Save As: the new file is the one watched.
  theme.SaveToFile(tmp_.Path("other.thm"));
  Later(path);
  EXPECT_FALSE(theme.FileChangedOnDisk());
  Later(tmp_.Path("other.thm"));
  EXPECT_TRUE(theme.FileChangedOnDisk());
  // A theme taken back from a copy knows its file's state only when told.
  const FileIdentity before = theme.FileState();
  theme.SetFileName(path);
  EXPECT_FALSE(theme.FileState().Known());
  EXPECT_FALSE(theme.FileChangedOnDisk());
  theme.SetFileState(before);
  EXPECT_TRUE(theme.FileChangedOnDisk());  // path is not the file `before` describes
  theme.NewTheme();
  EXPECT_FALSE(theme.FileState().Known());
}

TEST_F(ThemeFileStateTest, SaveWithAnExpectedFileReplacesOnlyThatFile) {
  Load();
  SetElementColor(2, 0x123456);
  theme.WriteColor(2);
  const FileIdentity read = theme.FileState();
  // Another window saved over it meanwhile.
  WriteFile(path + ".new", ThemeBytes(2));
  fs::rename(path + ".new", path);
  const std::string theirs = ReadFile(path);
  try {
    theme.SaveToFile(path, &read);
    ADD_FAILURE() << "replaced";
  } catch (const StreamError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot replace file \"" + path +
                  "\". Another program changed it after it was read; it was left as it is");
  }
  EXPECT_EQ(ReadFile(path), theirs);
  EXPECT_EQ(DirFiles(), std::vector<std::string>{"t.thm"});  // no temporary left
  EXPECT_EQ(theme.FileState(), read);

  // Expecting the file as it is now, or no file where there is none, saves.
  const FileIdentity now = FileIdentity::OfPath(path);
  theme.SaveToFile(path, &now);
  EXPECT_NE(ReadFile(path), theirs);
  const FileIdentity none;
  EXPECT_THROW(theme.SaveToFile(path, &none), StreamError);
  theme.SaveToFile(tmp_.Path("new.thm"), &none);
  EXPECT_EQ(theme.GetFileName(), tmp_.Path("new.thm"));
}

// A source that lets another program write to its file halfway through
// copying the first large part: a save then holds a mix of old and new.
class WrittenToDuringTheCopy : public TSourceFile {
 public:
  using TSourceFile::TSourceFile;
  void CopyTo(TStream& dest, std::int64_t offset, std::int64_t count) const override {
    if (done_ || count < 100000) return TSourceFile::CopyTo(dest, offset, count);
    done_ = true;
    TSourceFile::CopyTo(dest, offset, count / 2);
    {
      // The same size, other bytes, where the copy goes on.
      const int fd = ::open(Path().c_str(), O_WRONLY);
      const std::string other = Song(1000, 7);
      EXPECT_EQ(::pwrite(fd, other.data(), other.size(), offset + count / 2 + 10), 1000);
      ::close(fd);
    }
    Later(Path());
    TSourceFile::CopyTo(dest, offset + count / 2, count - count / 2);
  }

 private:
  mutable bool done_ = false;
};

TEST_F(ThemeFileStateTest, ThemeFileWrittenToDuringTheCopyIsNotSaved) {
  for (const bool sameFile : {false, true}) {
    SCOPED_TRACE(sameFile ? "over itself" : "to another file");
    WriteFile(path, ThemeBytes());
    fs::remove(tmp_.Path("out.thm"));
    WriteFile(tmp_.Path("out.thm"), "old");
    const std::string target = sameFile ? path : tmp_.Path("out.thm");
    ResetElementState();
    theme.NewTheme();
    // Read on demand, as a theme over 32 MB is.
    theme.LoadFromSource(std::make_shared<WrittenToDuringTheCopy>(path));
    ASSERT_TRUE(theme.HasFile());
    SetElementColor(2, 0x123456);
    theme.WriteColor(2);
    try {
      theme.SaveToFile(target);
      ADD_FAILURE() << "saved a torn copy";
    } catch (const StreamError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot read file \"" + path + "\". It was changed by another program after it was opened");
    }
    EXPECT_EQ(ReadFile(tmp_.Path("out.thm")), "old");
    EXPECT_EQ(DirFiles(), (std::vector<std::string>{"out.thm", "t.thm"}));
  }
}

// A save replaces the file with a new one: root saving a user's theme gives
// it back to that user and group, with its permissions.
TEST_F(ThemeFileStateTest, SaveKeepsTheOwnerGroupAndPermissionsOfTheFileReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  Load();
  theme.SaveToFile(path);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace velmora
