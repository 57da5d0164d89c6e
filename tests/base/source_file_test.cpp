// Parts of a file read and copied long after it was opened: all of them or
// an error, whichever way they travel.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "base/stream.h"
#include "tests/support/files.h"

namespace velmora {
namespace {

// Bytes that differ from block to block, so a piece copied from the wrong
// place shows.
std::string Bytes(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 + (i >> 9));
  return bytes;
}

TEST(SourceFileTest, CopiesGiveEveryByteOrSayTheFileIsShorter) {
  TempDir tmp("velmora_source_file_");
  const std::string path = tmp.path() + "/source.bin";
  const std::string bytes = Bytes(3 << 20);
  const std::string shorter = "Cannot read file \"" + path + "\". It is shorter than when it was opened";
  for (const bool toFile : {true, false}) {  // the kernel's copy, the buffer's
    SCOPED_TRACE(toFile ? "to a file" : "to memory");
    WriteFile(path, bytes);
    TSourceFile source(path);
    EXPECT_EQ(source.OpenedSize(), static_cast<std::int64_t>(bytes.size()));
    auto copy = [&](std::int64_t offset, std::int64_t count) {
      std::unique_ptr<TStream> dest;
      if (toFile)
        dest = std::make_unique<TFileStream>(tmp.path() + "/copy.bin", TFileStream::Mode::Create);
      else
        dest = std::make_unique<TMemoryStream>();
      dest->WriteBuffer("x", 1);  // copied at the position, after what is there
      source.CopyTo(*dest, offset, count);
      std::string got(static_cast<std::size_t>(dest->Size()), '\0');
      dest->SetPosition(0);
      dest->ReadBuffer(got.data(), got.size());
      return got;
    };
    EXPECT_EQ(copy(777, 2 << 20), "x" + bytes.substr(777, 2 << 20));
    EXPECT_EQ(copy(0, static_cast<std::int64_t>(bytes.size())), "x" + bytes);
    source.CheckUnchanged();

    // Cut short by someone else after the opening: the copy of what is gone
    // fails, and so do a read and the check before a save.
    std::filesystem::resize_file(path, bytes.size() / 2);
    for (const std::int64_t offset : {std::int64_t{0}, static_cast<std::int64_t>(bytes.size()) - 10}) {
      try {
        copy(offset, 10 + (offset == 0 ? static_cast<std::int64_t>(bytes.size()) - 10 : 0));
        ADD_FAILURE() << "copied from " << offset;
      } catch (const StreamError& e) {
        EXPECT_EQ(e.what(), shorter);
      }
    }
    char byte = 0;
    EXPECT_THROW(source.ReadAt(static_cast<std::int64_t>(bytes.size()) - 1, &byte, 1), StreamError);
    EXPECT_THROW(source.CheckUnchanged(), StreamError);
    // A range the file never held is refused before anything is copied.
    TMemoryStream none;
    EXPECT_THROW(source.CopyTo(none, 1, static_cast<std::int64_t>(bytes.size())), StreamError);
    EXPECT_EQ(none.Size(), 0);
  }
}

// Read whole, a file serves every read and copy from memory, whatever
// happens to it on disk afterwards.
TEST(SourceFileTest, FileReadWholeIsReadFromMemory) {
  TempDir tmp("velmora_source_file_");
  const std::string path = tmp.path() + "/source.bin";
  const std::string bytes = Bytes(100000);
  WriteFile(path, bytes);
  TSourceFile source(path);
  source.ReadWhole();
  EXPECT_TRUE(source.InMemory());
  WriteFile(path, "gone");
  source.CheckUnchanged();
  std::string part(1000, '\0');
  source.ReadAt(5000, part.data(), part.size());
  EXPECT_EQ(part, bytes.substr(5000, 1000));
  TFileStream out(tmp.path() + "/copy.bin", TFileStream::Mode::Create);
  source.CopyTo(out, 0, static_cast<std::int64_t>(bytes.size()));
  EXPECT_EQ(ReadFile(tmp.path() + "/copy.bin"), bytes);
  std::string all(bytes.size(), '\0');
  source.Stream().ReadBuffer(all.data(), all.size());
  EXPECT_EQ(all, bytes);
  EXPECT_THROW(source.ReadAt(99999, part.data(), 2), StreamError);
}

// Buffered writes reach the file whole and in order, and a file that takes
// less says so when the buffer is passed on.
TEST(SourceFileTest, BufferedWritesReachTheFileInOrder) {
  TempDir tmp("velmora_source_file_");
  const std::string bytes = Bytes(20000);
  TFileStream out(tmp.path() + "/out.bin", TFileStream::Mode::Create);
  out.SetWriteBuffer(4096);
  std::size_t at = 0;
  for (const std::size_t n : {std::size_t{1}, std::size_t{511}, std::size_t{4000}, std::size_t{9000},
                              std::size_t{100}, std::size_t{6388}}) {
    out.WriteBuffer(bytes.data() + at, n);
    at += n;
    EXPECT_EQ(out.Position(), static_cast<std::int64_t>(at));
    EXPECT_EQ(out.Size(), static_cast<std::int64_t>(at));
  }
  ASSERT_EQ(at, bytes.size());
  // Reading and moving pass the buffer on first.
  out.SetPosition(0);
  std::string back(bytes.size(), '\0');
  out.ReadBuffer(back.data(), back.size());
  EXPECT_EQ(back, bytes);

  TFileStream full("/dev/full", TFileStream::Mode::Create);
  full.SetWriteBuffer(4096);
  EXPECT_EQ(full.Write(bytes.data(), 100), 100u);  // buffered
  EXPECT_FALSE(full.FlushWrites());
  EXPECT_EQ(full.LastError(), ENOSPC);
}

TEST(FileIdentityTest, NamesTheFileAndHowItStoodAndKeepsAsText) {
  TempDir tmp("velmora_source_file_");
  const std::string path = tmp.path() + "/a.bin";
  EXPECT_FALSE(FileIdentity::OfPath(path).Known());
  WriteFile(path, "abc");
  const FileIdentity id = FileIdentity::OfPath(path);
  ASSERT_TRUE(id.Known());
  EXPECT_EQ(id.size, 3);
  std::filesystem::create_hard_link(path, tmp.path() + "/b.bin");
  EXPECT_TRUE(id.SameFile(FileIdentity::OfPath(tmp.path() + "/b.bin")));
  EXPECT_EQ(FileIdentity::FromText(id.Text()), id);
  EXPECT_EQ(FileIdentity::FromText(FileIdentity().Text()), FileIdentity());
  for (const char* junk :
       {"", "1 2 3 4", "1 2 3 4 5 6", "1 2 -3 4 5", "a b c d e", "1  2 3 4 5", "1 2 3 4 5 "})
    EXPECT_FALSE(FileIdentity::FromText(junk)) << junk;
}

}  // namespace
}  // namespace velmora
