// The archive reader through the theme file list. Whatever it read (all of
// it, or the entries before the damage) must save as an archive that reads
// back to the same entries.
#include <cstdint>
#include <string>

#include "base/stream.h"
#include "fuzz/fuzz_check.h"
#include "theme/theme_file_list.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TMemoryStream input(data, size);
  TThemeFileList list;
  const int read = list.LoadFromStream(input);
  FUZZ_CHECK(read == -1 || read == list.Count());
  if (list.Count() == 0) return 0;

  for (int i = 0; i < list.Count(); ++i) {
    const TThemeFileEntry& e = list[i];
    // A name starting with NUL ends the archive, so every entry read has one.
    FUZZ_CHECK(!e.ArchiveName().empty());
    FUZZ_CHECK(e.Data.Size() <= static_cast<std::int64_t>(size));
  }

  TMemoryStream saved;
  const std::int64_t written = list.SaveToStream(saved);
  FUZZ_CHECK(written == saved.Size());
  FUZZ_CHECK(written % 512 == 0);

  TThemeFileList again;
  FUZZ_CHECK(again.LoadFromStream(saved) == list.Count());
  // The user name is the last owner read; carried entries go back with their
  // own headers and owners, so it is only known when every header is ours.
  bool carried = false;
  for (int i = 0; i < list.Count(); ++i) carried = carried || list[i].Carried();
  if (!carried) FUZZ_CHECK(again.UserName == (list.UserName.empty() ? std::string("W910") : list.UserName));
  for (int i = 0; i < list.Count(); ++i) {
    const TThemeFileEntry& a = list[i];
    const TThemeFileEntry& b = again[i];
    FUZZ_CHECK(a.ArchiveName() == b.ArchiveName());
    FUZZ_CHECK(a.FileName() == b.FileName());
    FUZZ_CHECK(a.Utf7Name() == b.Utf7Name());
    FUZZ_CHECK(a.Data.Bytes() == b.Data.Bytes());
    FUZZ_CHECK(a.Carried() == b.Carried());
  }

  // Sorting and lookups on whatever names came in.
  list.SortEntries();
  for (int i = 0; i < list.Count(); ++i) {
    FUZZ_CHECK(list[i].Index() == i);
    const std::string name = list[i].ArchiveName();
    if (name.find_first_of("\\:") == std::string::npos) FUZZ_CHECK(list.IndexOfName(name) >= 0);
  }
  return 0;
}
