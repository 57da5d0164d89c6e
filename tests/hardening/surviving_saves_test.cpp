// Saves that survive faults: a theme or picture save killed at any moment
// leaves the complete old file or the complete new one; a save onto a folder
// it may not write, or onto a full disk, reports its error, keeps the old
// file and leaves no temporary file behind.
#include <gtest/gtest.h>

#include <dirent.h>
#include <grp.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/messages.h"
#include "picture/bitmap32.h"
#include "picture/image_file_info.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"
#include "tests/hardening/child_process.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"

using namespace velmora;
using velmora::testing::RunInChild;

namespace {

class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/velmora-saves-XXXXXX";
    path_ = mkdtemp(pattern) ? pattern : "";
  }
  ~TempDir() {
    chmod(path_.c_str(), 0700);
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    if (DIR* d = opendir(path_.c_str())) {
      while (dirent* e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
      closedir(d);
    }
    return names;
  }

 private:
  std::string path_;
};

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  TMemoryStream m;
  m.LoadFromFile(path);
  return m.Bytes();
}

void WriteAll(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  TFileStream f(path, TFileStream::Mode::Create);
  f.WriteBuffer(bytes.data(), bytes.size());
}

struct QuietSink : MessageSink {
  void ShowMessage(MessageKind, const std::string&) override {}
};

// A new theme with an extra file of size bytes of noise.
void MakeTheme(TTheme& theme, std::size_t size, std::uint32_t seed) {
  ResetElementState();
  theme.NewTheme();
  std::vector<std::uint8_t> noise(size);
  std::mt19937 rng(seed);
  for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
  TMemoryStream source(std::move(noise));
  auto entry = std::make_unique<TThemeFileEntry>();
  entry->LoadFromStream(source, "noise.bin", kOriginMemory);
  theme.Files().Add(std::move(entry));
}

// The entries a theme file holds, names and data.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Entries(
    const std::vector<std::uint8_t>& archive) {
  TMemoryStream stream(archive);
  TThemeFileList list;
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> out;
  if (list.LoadFromStream(stream) < 0) return out;
  for (int i = 0; i < list.Count(); ++i) out.emplace_back(list[i].ArchiveName(), list[i].Data.Bytes());
  return out;
}

Bitmap32 Noise(int width, int height, std::uint32_t seed) {
  Bitmap32 b(width, height);
  std::mt19937 rng(seed);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, 0xFF000000u | (rng() & 0xFFFFFFu));
  return b;
}

// Starts save in a child, kills it with SIGKILL after delay, and returns once
// the child is gone.
void KillDuringSave(const std::function<void()>& save, std::chrono::microseconds delay) {
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(go[0]);
    const char ready = 1;
    if (write(go[1], &ready, 1) != 1) _exit(3);
    try {
      save();
    } catch (...) {
      _exit(2);
    }
    _exit(0);
  }
  close(go[1]);
  char ready = 0;
  ASSERT_EQ(read(go[0], &ready, 1), 1);
  close(go[0]);
  std::this_thread::sleep_for(delay);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
      << "the save failed on its own";
}

// Kills save at moments spread over [0, 1.3 x its own duration], restoring
// the old file before each run. isOld/isNew classify the file left behind.
void KillAtManyMoments(const TempDir& dir, const std::string& target,
                       const std::vector<std::uint8_t>& oldBytes, const std::function<void()>& save,
                       const std::function<bool(const std::vector<std::uint8_t>&)>& isNew) {
  // The duration of a whole save, in a child like the killed ones.
  WriteAll(target, oldBytes);
  const auto start = std::chrono::steady_clock::now();
  const auto timed = RunInChild(
      [&] {
        save();
        return std::string("saved");
      },
      300, false);
  const auto whole =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  ASSERT_EQ(timed.text, "saved") << timed.Describe();
  ASSERT_TRUE(isNew(ReadAll(target)));

  const int kMoments = 40;
  int oldSeen = 0, newSeen = 0, leftovers = 0;
  // On a loaded machine one timed save says little about the next: when a
  // sweep saw only one outcome, the moments are stretched or squeezed and the
  // sweep runs again, a few times at most.
  double scale = 1.0;
  int sweeps = 0;
  for (; sweeps < 4 && (sweeps == 0 || oldSeen == 0 || newSeen == 0); ++sweeps) {
    if (sweeps > 0) scale *= newSeen == 0 ? 2.0 : 0.5;
    oldSeen = newSeen = 0;
    for (int i = 0; i <= kMoments; ++i) {
      WriteAll(target, oldBytes);
      const auto delay = std::chrono::microseconds(
          static_cast<std::int64_t>(static_cast<double>(whole.count()) * scale * 1.3 * i / kMoments));
      KillDuringSave(save, delay);
      const std::vector<std::uint8_t> now = ReadAll(target);
      if (now == oldBytes) {
        ++oldSeen;
      } else {
        ASSERT_TRUE(isNew(now)) << "killed after " << delay.count()
                                << " us: the file is neither the old nor the new one (" << now.size()
                                << " bytes)";
        ++newSeen;
      }
      // Clear away anything a kill left, so the next run starts clean.
      for (const std::string& name : dir.Names())
        if (dir.File(name) != target) {
          ++leftovers;
          unlink(dir.File(name).c_str());
        }
    }
  }
  // Both outcomes must have happened, or the moments missed the save.
  EXPECT_GT(oldSeen, 0);
  EXPECT_GT(newSeen, 0);
  // The temporary has no name until the two calls that link it and rename it
  // over the target; only a kill between those two can leave it behind, at
  // most once a sweep.
  EXPECT_LE(leftovers, sweeps);
  ::testing::Test::RecordProperty("old", oldSeen);
  ::testing::Test::RecordProperty("new", newSeen);
  ::testing::Test::RecordProperty("temporaries_left_by_kills", leftovers);
}

TEST(SurvivingSaves, ThemeKilledAtAnyMoment) {
  QuietSink quiet;
  SetMessageSink(&quiet);
  TempDir dir;
  ASSERT_FALSE(dir.Path().empty());
  const std::string target = dir.File("big.thm");

  TTheme old;
  MakeTheme(old, 4096, 1);
  old.SaveToFile(target);
  const std::vector<std::uint8_t> oldBytes = ReadAll(target);

  TTheme fresh;
  MakeTheme(fresh, 24u << 20, 2);
  TMemoryStream expected;
  fresh.SaveToStream(expected);
  const auto newEntries = Entries(expected.Bytes());
  ASSERT_EQ(newEntries.size(), 2u);

  KillAtManyMoments(
      dir, target, oldBytes, [&] { fresh.SaveToFile(target); },
      [&](const std::vector<std::uint8_t>& bytes) {
        return bytes.size() == expected.Bytes().size() && Entries(bytes) == newEntries;
      });
  SetMessageSink(nullptr);
}

TEST(SurvivingSaves, PicturesKilledAtAnyMoment) {
  TempDir dir, jpegDir;
  ASSERT_FALSE(dir.Path().empty());
  ASSERT_FALSE(jpegDir.Path().empty());
  const Bitmap32 oldPicture = Noise(20, 10, 3);
  const Bitmap32 newPicture = Noise(1600, 1200, 4);
  ImageFileInfo.JPEGQuality = 90;

  const std::string png = dir.File("screen.png");
  SavePNGToFile(oldPicture, png, false);
  TMemoryStream newPng;
  SavePNGToStream(newPicture, newPng, false);
  KillAtManyMoments(
      dir, png, ReadAll(png), [&] { SavePNGToFile(newPicture, png, false); },
      [&](const std::vector<std::uint8_t>& bytes) { return bytes == newPng.Bytes(); });

  const std::string jpeg = jpegDir.File("screen.jpg");
  SaveJPEGToFile(oldPicture, jpeg);
  TMemoryStream newJpeg;
  SaveJPEGToStream(newPicture, newJpeg);
  KillAtManyMoments(
      jpegDir, jpeg, ReadAll(jpeg), [&] { SaveJPEGToFile(newPicture, jpeg); },
      [&](const std::vector<std::uint8_t>& bytes) { return bytes == newJpeg.Bytes(); });
}

TEST(SurvivingSaves, TheTemporaryHasNoNameUntilCommit) {
  TempDir dir;
  const std::string target = dir.File("a.thm");
  WriteAll(target, {'o', 'l', 'd'});
  {
    TAtomicFileWriter writer(target);
    writer.Stream().WriteBuffer("new", 3);
    // Nothing a kill could leave behind while the data is being written.
    EXPECT_EQ(dir.Names(), std::set<std::string>{"a.thm"});
    writer.Commit();
  }
  EXPECT_EQ(ReadAll(target), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
  EXPECT_EQ(dir.Names(), std::set<std::string>{"a.thm"});
  {
    TAtomicFileWriter abandoned(target);
    abandoned.Stream().WriteBuffer("xyz", 3);
  }
  EXPECT_EQ(ReadAll(target), (std::vector<std::uint8_t>{'n', 'e', 'w'}));
  EXPECT_EQ(dir.Names(), std::set<std::string>{"a.thm"});
}

// --- saves that fail -------------------------------------------------------------

// In the child: the disk is full after limit bytes of any file.
void FillDiskAfter(rlim_t limit) {
  signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
  const rlimit l{limit, limit};
  setrlimit(RLIMIT_FSIZE, &l);
}

// In the child: give up root, whose writes ignore permissions.
bool DropRoot() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

struct FailingSave {
  const char* name;
  std::function<void(const std::string& target)> save;
};

std::vector<FailingSave> FailingSaves() {
  // A theme file of its own folder, made here in the test's process: a
  // theme read from it copies its files from it as it saves.
  static const TempDir sources;
  static const std::string source = [] {
    TTheme theme;
    MakeTheme(theme, 1u << 20, 8);
    theme.SaveToFile(sources.File("source.thm"));
    chmod(sources.Path().c_str(), 0755);  // readable once a child gives up root
    return sources.File("source.thm");
  }();
  return {
      {"theme",
       [](const std::string& target) {
         QuietSink quiet;
         SetMessageSink(&quiet);
         TTheme theme;
         MakeTheme(theme, 1u << 20, 5);
         theme.SaveToFile(target);
       }},
      {"theme read from a file",
       [](const std::string& target) {
         QuietSink quiet;
         SetMessageSink(&quiet);
         TTheme theme;
         theme.LoadFromFile(source, 0);
         theme.SaveToFile(target);
       }},
      {"png", [](const std::string& target) { SavePNGToFile(Noise(600, 500, 6), target, false); }},
      {"jpeg",
       [](const std::string& target) {
         ImageFileInfo.JPEGQuality = 100;
         SaveJPEGToFile(Noise(600, 500, 7), target);
       }},
  };
}

TEST(SurvivingSaves, FullDiskKeepsTheOldFile) {
  for (const FailingSave& s : FailingSaves()) {
    SCOPED_TRACE(s.name);
    TempDir dir;
    const std::string target = dir.File("old.file");
    const std::vector<std::uint8_t> old(70000, 'o');
    WriteAll(target, old);
    const auto outcome = RunInChild([&] {
      FillDiskAfter(64 * 1024);
      s.save(target);
      return std::string("saved");
    });
    ASSERT_TRUE(outcome.reported) << outcome.Describe();
    // The error names the file and the reason (the file size limit stands in
    // for the full disk here).
    EXPECT_EQ(outcome.text.rfind("exception: Cannot write file \"" + target + "\". ", 0), 0u) << outcome.text;
    EXPECT_EQ(ReadAll(target), old);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"old.file"});
  }
}

TEST(SurvivingSaves, ReadOnlyFolderKeepsTheOldFile) {
  for (const FailingSave& s : FailingSaves()) {
    SCOPED_TRACE(s.name);
    TempDir dir;
    const std::string target = dir.File("old.file");
    const std::vector<std::uint8_t> old(1000, 'o');
    WriteAll(target, old);
    ASSERT_EQ(chmod(target.c_str(), 0644), 0);
    ASSERT_EQ(chmod(dir.Path().c_str(), 0555), 0);
    const auto outcome = RunInChild([&] {
      if (!DropRoot()) return std::string("cannot drop root");
      s.save(target);
      return std::string("saved");
    });
    ASSERT_TRUE(outcome.reported) << outcome.Describe();
    EXPECT_EQ(outcome.text.rfind("exception: Cannot create file \"" + target + "\". ", 0), 0u)
        << outcome.text;
    EXPECT_EQ(ReadAll(target), old);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"old.file"});
  }
}

}  // namespace
