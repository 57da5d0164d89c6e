// Parts of a file read and copied long after it was opened: all of them or
// an error, whichever way they travel.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmora
