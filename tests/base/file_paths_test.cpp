// Paths that are not plain files: reading refuses a folder, a FIFO or a
// device at once, and a save through a symbolic link replaces the file it
// points to while the link stays.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/stream.h"
#include "tests/support/files.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Writes the bytes through the atomic writer, and Commit puts them at the path; the tests check
// the folders afterwards for leftover files.
void Save(const std::string& path, const std::string& bytes) {
  TAtomicFileWriter writer(path);
  writer.Stream().WriteBuffer(bytes.data(), bytes.size());
  writer.Commit();
}

// Returns the message of the StreamError that work throws, or "no error" when it returns normally;
// any other exception escapes and fails the test.
std::string ErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const StreamError& e) {
    return e.what();
  }
  return "no error";
}

// Sorted, because directory_iterator gives no set order, so whole listings can be compared.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FilePaths, ReadingRefusesWhatIsNoPlainFileWithoutWaiting) {
  const TempDir dir("velmora_paths_");
  const std::string fifo = dir.Path("pipe.thm");
  // Both the FIFO and the folder carry a theme's extension, so only the file type can decide the
  // refusal.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(dir.Path("folder.thm"));
  // A FIFO without a writer would block a plain open for ever.
  ::alarm(30);
  const struct {
    std::string path, reason;
  } cases[] = {
      {fifo, "It is a FIFO (named pipe), not a file"},
      {dir.Path("folder.thm"), "It is a folder, not a file"},
      {"/dev/null", "It is a device, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Both the file stream and the memory stream's loader must refuse, with the same message
    // naming the path and the kind of file.
    EXPECT_EQ(ErrorOf([&] { TFileStream f(c.path, TFileStream::Mode::Read); }),
              "Cannot open file \"" + c.path + "\". " + c.reason);
    EXPECT_EQ(ErrorOf([&] { TMemoryStream().LoadFromFile(c.path); }),
              "Cannot open file \"" + c.path + "\". " + c.reason);
  }
  ::alarm(0);
  // A plain file still reads, blocking reads and all.
  WriteFile(dir.Path("plain"), "abc");
  TMemoryStream m;
  m.LoadFromFile(dir.Path("plain"));
  EXPECT_EQ(m.Size(), 3);
}

TEST(FilePaths, SavingThroughALinkReplacesTheFileItPointsTo) {
  const TempDir dir("velmora_paths_");
  fs::create_directory(dir.Path("themes"));
  fs::create_directory(dir.Path("links"));
  WriteFile(dir.Path("themes/Blue.thm"), "old");
  ::chmod(dir.Path("themes/Blue.thm").c_str(), 0640);
  // A relative target is resolved from the link's own folder, here links/, so the link points at
  // themes/Blue.thm.
  fs::create_symlink("../themes/Blue.thm", dir.Path("links/relative.thm"));
  // A link to a link, so the save must follow two hops to reach the file.
  fs::create_symlink(dir.Path("links/relative.thm"), dir.Path("links/chained.thm"));
  fs::create_symlink("../themes/New.thm", dir.Path("links/dangling.thm"));

  Save(dir.Path("links/relative.thm"), "first");
  EXPECT_EQ(ReadFile(dir.Path("themes/Blue.thm")), "first");
  Save(dir.Path("links/chained.thm"), "second");
  EXPECT_EQ(ReadFile(dir.Path("themes/Blue.thm")), "second");
  // The saved file still has the 0640 mode given to the original, so saving through links keeps
  // the permissions.
  EXPECT_EQ(fs::status(dir.Path("themes/Blue.thm")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A link to a file not there yet creates that file, as writing through it would.
  Save(dir.Path("links/dangling.thm"), "new");
  EXPECT_EQ(ReadFile(dir.Path("themes/New.thm")), "new");

  // Each link is still a link after being saved through.
  for (const char* link : {"links/relative.thm", "links/chained.thm", "links/dangling.thm"})
    EXPECT_TRUE(fs::is_symlink(dir.Path(link))) << link;
  // No temporary left in either folder.
  EXPECT_EQ(Names(dir.Path("links")),
            (std::vector<std::string>{"chained.thm", "dangling.thm", "relative.thm"}));
  EXPECT_EQ(Names(dir.Path("themes")), (std::vector<std::string>{"Blue.thm", "New.thm"}));

  // A link that points to itself cannot be resolved, and the system's error text for it is checked
  // as part of the message.
  fs::create_symlink("loop.thm", dir.Path("loop.thm"));
  EXPECT_NE(ErrorOf([&] { Save(dir.Path("loop.thm"), "x"); }).find("Too many levels of symbolic links"),
            std::string::npos);
}

TEST(FilePaths, SavingOntoWhatIsNoPlainFileIsRefusedBeforeWriting) {
  const TempDir dir("velmora_paths_");
  const std::string fifo = dir.Path("pipe.thm");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(dir.Path("folder.thm"));
  // A link to the FIFO is judged by what it points to, so it is refused like the FIFO itself.
  fs::create_symlink("pipe.thm", dir.Path("to-pipe.thm"));
  const struct {
    std::string path, reason;
  } cases[] = {
      {fifo, "It is a FIFO (named pipe), not a file"},
      {dir.Path("to-pipe.thm"), "It is a FIFO (named pipe), not a file"},
      {dir.Path("folder.thm"), "It is a folder, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ErrorOf([&] { Save(c.path, "data"); }), "Cannot create file \"" + c.path + "\". " + c.reason);
  }
  // The FIFO is still a FIFO, so the refusal came before anything could replace it.
  EXPECT_TRUE(fs::is_fifo(fifo));
  // The listing holds no temporary file either.
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"folder.thm", "pipe.thm", "to-pipe.thm"}));
}

}  // namespace
}  // namespace velmora
