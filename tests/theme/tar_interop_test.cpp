// Archives made by GNU tar and bsdtar load exactly; archives we write are
// listed and extracted by both. Skipped when a tool is missing.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/stream.h"
#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "theme/tar_archive.h"
#include "theme/theme_file_list.h"

namespace velmora {
namespace {

bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

RunResult Shell(const std::string& command, const TempDir& tmp) {
  return RunShell("LC_ALL=C.UTF-8 " + command, tmp.path());
}

// Name (bytes) -> content; spaces, underscores, '+', non-ASCII letters and a
// name too long for one header.
std::map<std::string, std::string> Files(bool withLongName) {
  std::map<std::string, std::string> files = {
      {"Theme.xml", "<?xml version=\"1.0\"?>\n<Sony_Ericsson_theme/>\n"},
      {"my bg.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3000, '\x7f')},
      {"under_score.png", std::string(512, '\0')},
      {"plus+1.png", "+"},
      {"caf\xC3\xA9.png", std::string(1, '\xE9')},
      {"\xD0\x9C\xD1\x83\xD0\xB7 \xD0\xBA\xD0\xB0.gif", "GIF89a"},
      {"empty.txt", ""},
  };
  std::string bytes;
  for (int i = 0; i < 70000; ++i) bytes += static_cast<char>((i * 7919) >> 3);
  files["big_one.jpg"] = bytes;
  if (withLongName) files[std::string(120, 'L') + ".png"] = "long";
  return files;
}

std::string DataOf(const TThemeFileEntry& e) {
  return std::string(reinterpret_cast<const char*>(e.Data.Data()), static_cast<std::size_t>(e.Data.Size()));
}

TEST(TarInterop, ArchivesOfGnuTarAndBsdtarLoadExactly) {
  const struct {
    const char* tool;
    const char* format;
  } cases[] = {
      {"tar", "ustar"},    {"tar", "gnu"},       {"tar", "pax"},
      {"bsdtar", "ustar"}, {"bsdtar", "gnutar"}, {"bsdtar", "pax"},
  };
  std::string missing;  // the other tool still runs; the test then reports a skip
  for (const auto& c : cases) {
    if (!HaveTool(c.tool)) {
      if (missing.find(c.tool) == std::string::npos) missing += std::string(" ") + c.tool;
      continue;
    }
    SCOPED_TRACE(std::string(c.tool) + " --format " + c.format);
    TempDir tmp("velmora-tar-");
    const bool ustar = std::string(c.format) == "ustar";
    const auto files = Files(!ustar);  // ustar has no room for the long name
    std::string names;
    for (const auto& [name, bytes] : files) {
      WriteFile(tmp.path() + "/" + name, bytes);
      names += ' ';
      names += ShellQuote(name);
    }
    const std::string archive = tmp.path() + "/made.tar";
    const RunResult made = Shell(std::string(c.tool) + " --format " + c.format + " -cf " +
                                     ShellQuote(archive) + " -C " + ShellQuote(tmp.path()) + names,
                                 tmp);
    ASSERT_EQ(made.status, 0) << made.err;

    TFileStream in(archive, TFileStream::Mode::Read);
    TThemeFileList list;
    const int n = list.LoadFromStream(in);
    ASSERT_EQ(n, list.Count());
    std::map<std::string, int> found;
    for (int i = 0; i < list.Count(); ++i) {
      const TThemeFileEntry& e = list[i];
      const std::string name = e.ArchiveName();
      // pax and long-name records name the entry after them: every name is whole.
      const auto it = files.find(name);
      ASSERT_NE(it, files.end()) << "unexpected entry " << name;
      EXPECT_EQ(DataOf(e), it->second) << name;
      ++found[it->first];
    }
    for (const auto& [name, bytes] : files) EXPECT_EQ(found[name], 1) << name;
  }
  if (!missing.empty())
    GTEST_SKIP() << "not installed:" << missing
                 << " (scripts/install-deps installs tar and libarchive-tools)";
}

std::map<std::string, std::string> ReadTree(const std::string& dir) {
  std::map<std::string, std::string> files;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      files[name] = ReadFile(dir + "/" + name);
    }
    closedir(d);
  }
  return files;
}

TEST(TarInterop, ArchivesWeWriteAreListedAndExtractedByBothTools) {
  TempDir tmp("velmora-tar-");
  // Entries in memory (their names go out in UTF-7 form) and entries read
  // from an archive under names that are not UTF-7 (written back as read).
  TThemeFileList list;
  std::map<std::string, std::string> want;         // archive name -> bytes
  for (const auto& [name, bytes] : Files(true)) {  // the long name gets a record of its own
    auto e = std::make_unique<TThemeFileEntry>();
    TMemoryStream s(bytes.data(), bytes.size());
    e->LoadFromStream(s, name, kOriginMemory);
    want[e->ArchiveName()] = bytes;
    list.Add(std::move(e));
  }
  {
    TMemoryStream raw;
    TThemeFileList source;
    source.Add(std::make_unique<TThemeFileEntry>());
    TMemoryStream d("kept", 4);
    for (const char* name : {"raw name_1.png", "caf\xC3\xA9 raw.png"}) {
      auto e = std::make_unique<TThemeFileEntry>();
      e->LoadFromStream(d, name, kOriginMemory);
      e->SetUtf7Name(false);
      source.Add(std::move(e));
    }
    source.Delete(0);
    ASSERT_GT(source.SaveToStream(raw), 0);
    ASSERT_EQ(list.LoadFromStream(raw), 2);
    want["raw name_1.png"] = want["caf\xC3\xA9 raw.png"] = "kept";
  }
  list.SortEntries();
  const std::string archive = tmp.path() + "/ours.thm";
  {
    TFileStream out(archive, TFileStream::Mode::Create);
    ASSERT_GT(list.SaveToStream(out), 0);
  }

  std::string missing;
  for (const std::string tool : {"tar", "bsdtar"}) {
    if (!HaveTool(tool)) {
      missing += " " + tool;
      continue;
    }
    SCOPED_TRACE(tool);
    const bool gnu = tool == "tar";
    const RunResult listed = Shell(tool + " -tvf " + ShellQuote(archive), tmp);
    EXPECT_EQ(listed.status, 0) << listed.err;
    // The one note allowed: the archive ends with one zero block, not two.
    for (const std::string& line : OutputLines(listed.err))
      EXPECT_TRUE(gnu && line.find("A lone zero block") != std::string::npos) << line;
    const auto lines = OutputLines(listed.out);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(list.Count())) << listed.out;
    for (int i = 0; i < list.Count(); ++i) {
      const std::string& line = lines[static_cast<std::size_t>(i)];
      const std::string name = list[i].ArchiveName();
      EXPECT_EQ(line.substr(0, 10), "-rw-r--r--") << line;
      EXPECT_TRUE(line.size() > name.size() &&
                  line.compare(line.size() - name.size(), name.size(), name) == 0)
          << line << " should end with " << name;
      std::istringstream fields(line);
      std::string mode, a, b, c;
      fields >> mode >> a >> b >> c;
      if (gnu)  // GNU tar shows the ids of an old-GNU header
        EXPECT_TRUE(a == "0/0" || a == "W910/nogroup") << line;
      else  // bsdtar: mode, links, owner, group
        EXPECT_TRUE(b == "W910" && c == "nogroup") << line;
    }

    const std::string dir = tmp.path() + "/x-" + tool;
    ASSERT_EQ(Shell("mkdir " + ShellQuote(dir), tmp).status, 0);
    const RunResult extracted = Shell(tool + " -xf " + ShellQuote(archive) + " -C " + ShellQuote(dir), tmp);
    EXPECT_EQ(extracted.status, 0) << extracted.err;
    EXPECT_EQ(ReadTree(dir), want);
  }
  if (!missing.empty())
    GTEST_SKIP() << "not installed:" << missing
                 << " (scripts/install-deps installs tar and libarchive-tools)";
}

}  // namespace
}  // namespace velmora
