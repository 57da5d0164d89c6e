// Themes packed by GNU tar and bsdtar the way people pack them, each with
// one thing Velmora used to lose without a word: names written "./name", a
// description in a folder or beside another .xml file, a damaged header, a
// size in base 256, hard links to a background, an old archive's folder.
// Every row runs with both tools; a tool that is missing is skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"

namespace velmora {
namespace {

// Runs the shell's `command -v`, which exits 0 only when the tool is found on PATH; both output
// streams are discarded, so a missing tool prints nothing.
bool HaveTool(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A version 4.6 description with one colour and a portrait background whose Source is the given
// text as passed, so a row can refer to a picture by a name other than the one its entry carries.
std::string Description(const std::string& portrait) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Sony_Ericsson_theme version=\"4.6\">\n"
         "  <Desktop_background Color=\"0x102030\"/>\n"
         "  <Media_portrait_background_image Source=\"" +
         portrait + "\"/>\n</Sony_Ericsson_theme>\n";
}

// Where the header of the entry called name starts in a tar archive; npos
// when none is.
std::size_t HeaderOf(const std::string& archive, const std::string& name) {
  // Only block starts are tried. A block matches when it begins with the name and its NUL and
  // carries the "ustar" magic at offset 257, so a header without that magic, such as a v7 one, is
  // never found.
  for (std::size_t at = 0; at + 512 <= archive.size(); at += 512)
    if (archive.compare(at, name.size() + 1, name + '\0') == 0 && archive.compare(at + 257, 5, "ustar") == 0)
      return at;
  return std::string::npos;
}

// The checksum of the header at `at` made right again, as tar writes it.
void Resum(std::string& archive, std::size_t at) {
  // The tar checksum is the byte sum of the whole header with its 8-byte field at offset 148
  // counted as spaces, so the field is blanked before summing.
  archive.replace(at + 148, 8, "        ");
  unsigned sum = 0;
  for (std::size_t i = 0; i < 512; ++i) sum += static_cast<unsigned char>(archive[at + i]);
  char field[8];
  // The largest possible sum, 512 × 255 = 130560, is 377000 in octal, so six octal digits always
  // fit; the field becomes those six digits, a NUL and a space.
  std::snprintf(field, sizeof field, "%06o", sum);
  archive.replace(at + 148, 8, std::string(field, 6) + std::string("\0 ", 2));
}

class CliForeignArchivesTest : public ::testing::Test {
 protected:
  RunResult Cli(const std::string& args) { return RunCli(args, tmp_.path()); }
  RunResult Shell(const std::string& command) {
    // Changing to the test folder makes relative names such as src, t.thm and x resolve there, and
    // tar runs under one fixed locale whatever the caller's environment.
    return RunShell("export LC_ALL=C.UTF-8; cd " + ShellQuote(tmp_.path()) + " && " + command, tmp_.path());
  }
  // The data of the member of the saved theme whose name ends with name.
  std::string Saved(const std::string& theme, const std::string& name) {
    // Matches by suffix, so asking for "p.png" also finds "./p.png" or "skin/p.png"; the first
    // match in archive order wins.
    for (const Member& m : ArchiveMembers(ReadFile(tmp_.Path(theme))))
      if (m.name.size() >= name.size() && m.name.compare(m.name.size() - name.size(), name.size(), name) == 0)
        return m.data;
    // No row's expected data equals this text, so a failing EXPECT_EQ names the absent member
    // instead of showing an empty string.
    return "(no " + name + ")";
  }
  // `tar -xf` of theme into a fresh folder.
  void Unpack(const std::string& theme, const std::string& folder) {
    // Recreating the folder keeps files from an earlier row, or from the earlier pass of the same
    // row, from passing as this unpack's result; folder goes unquoted, so callers pass plain
    // names.
    const RunResult r = Shell("rm -rf " + folder + " && mkdir " + folder + " && tar -xf " +
                              ShellQuote(theme) + " -C " + folder);
    EXPECT_EQ(r.status, 0) << "tar -xf " << theme << ": " << r.err;
  }

  TempDir tmp_{"velmora_cli_foreign_"};
};

TEST_F(CliForeignArchivesTest, ThemesOfOtherToolsLoseNothing) {
  const std::string picture = PngBytes(240, 320), other = PngBytes(240, 320, 0xFFCC3300u);
  const std::string cafe = "caf\xC3\xA9.png";
  // One case: the files and hard links put in src, the arguments tar packs with, an optional
  // change to the packed bytes, and the checks run against t.thm in the test folder.
  const struct Row {
    const char* what;
    // Files of the folder src (name, bytes); hard links made after them.
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::pair<std::string, std::string>> links;  // target, link
    // TOOL's arguments after "-cf t.thm", run in src; a v7 row uses bsdtar only.
    std::string pack;
    std::function<void(std::string&)> spoil;  // the archive's bytes changed afterwards, or none
    std::function<void()> check;
  } rows[] = {
      {"a folder packed as .: every name starts with ./",
       {{"Theme.xml", Description("p.png")}, {"p.png", picture}},
       {},
       ".",
       {},
       [&] {
         // Packing "." names every entry "./…", including the empty skin folder each row creates;
         // info must report the path as stored and warn about nothing.
         const RunResult info = Cli("info t.thm");
         EXPECT_EQ(info.status, 0) << info.err;
         EXPECT_EQ(info.err, "");
         EXPECT_NE(info.out.find("image\tportrait\t./p.png\n"), std::string::npos) << info.out;
         ASSERT_EQ(Cli("edit t.thm out.thm --color Media_line=123456").status, 0);
         // The entry keeps its name, the description its reference.
         EXPECT_EQ(Saved("out.thm", "./p.png"), picture);
         EXPECT_NE(Saved("out.thm", "./Theme.xml").find("Source=\"p.png\""), std::string::npos);
       }},
      {"a description inside a folder",
       {{"skin/Theme.xml", Description("p.png")}, {"skin/p.png", picture}},
       {},
       "skin",
       {},
       [&] {
         const RunResult info = Cli("info t.thm");
         EXPECT_EQ(info.status, 0) << info.err;
         EXPECT_NE(info.out.find("image\tportrait\tskin/p.png\n"), std::string::npos) << info.out;
         // A description inside a folder is accepted with a warning on stderr, and info still
         // exits 0.
         EXPECT_NE(info.err.find("The theme description skin/Theme.xml is inside a folder"),
                   std::string::npos)
             << info.err;
         ASSERT_EQ(Cli("edit t.thm out.thm --color Media_line=123456").status, 0);
         EXPECT_EQ(Saved("out.thm", "skin/p.png"), picture);
         EXPECT_NE(Saved("out.thm", "skin/Theme.xml").find("Source=\"p.png\""), std::string::npos);
       }},
      {"About.xml beside Theme.xml",
       {{"About.xml", "<about>made by hand</about>"},
        {"Theme.xml", Description("p.png")},
        {"p.png", picture}},
       {},
       "About.xml Theme.xml p.png",
       {},
       [&] {
         const RunResult info = Cli("info t.thm");
         EXPECT_EQ(info.status, 0) << info.err;
         EXPECT_NE(info.out.find("image\tportrait\tp.png\n"), std::string::npos) << info.out;
         ASSERT_EQ(Cli("edit t.thm out.thm --color Media_line=123456").status, 0);
         // The About.xml entry survives the edit byte for byte, and the colour lands in Theme.xml
         // even though About.xml comes first in the archive.
         EXPECT_EQ(Saved("out.thm", "About.xml"), "<about>made by hand</about>");
         EXPECT_NE(Saved("out.thm", "Theme.xml").find("<Media_line Color=\"0x123456\"/>"), std::string::npos);
       }},
      {"a header after the first damaged",
       {{"Theme.xml", Description("p.png")}, {"p.png", picture}, {"song.mp3", std::string(3000, 's')}},
       {},
       "Theme.xml p.png song.mp3",
       [](std::string& archive) {
         const std::size_t at = HeaderOf(archive, "song.mp3");
         ASSERT_NE(at, std::string::npos);
         // Offset 140 lies in the 12-byte modification time field that starts at 136; changing it
         // without Resum leaves only this header's checksum wrong.
         archive[at + 140] ^= 1;  // in the modification time; the checksum left as it was
       },
       [&] {
         const RunResult info = Cli("info t.thm");
         EXPECT_EQ(info.status, 1);
         EXPECT_NE(info.err.find("The theme file t.thm is damaged at the file song.mp3."), std::string::npos)
             << info.err;
         const RunResult list = Cli("list t.thm");
         EXPECT_EQ(list.status, 1);
         // list also exits 1 and must not print the entry whose header is damaged.
         EXPECT_EQ(list.out.find("song.mp3"), std::string::npos) << list.out;
         const RunResult edit = Cli("edit t.thm out.thm --color Media_line=123456");
         EXPECT_EQ(edit.status, 1);
         EXPECT_EQ(ReadFile(tmp_.Path("out.thm")), "");  // nothing written
       }},
      {"a size in base 256, as tar writes sizes from 8 GiB",
       {{"Theme.xml", Description("p.png")}, {"p.png", picture}, {"song.mp3", std::string(3000, 's')}},
       {},
       "Theme.xml p.png song.mp3",
       [&](std::string& archive) {
         const std::size_t at = HeaderOf(archive, "p.png");
         ASSERT_NE(at, std::string::npos);
         // Base 256 marks the 12-byte size field at offset 124 with 0x80 in its first byte and
         // stores the size big-endian in the rest, so a size of 0x1234 ends in 0x12, 0x34 with
         // zeros before them.
         std::string field(12, '\0');
         field[0] = '\x80';
         // Writes the lowest byte at index 11 and moves one byte left per shift of 8 until the
         // size is used up.
         for (std::size_t size = picture.size(), i = 11; size > 0; size >>= 8, --i)
           field[i] = static_cast<char>(size & 0xFF);
         archive.replace(at + 124, 12, field);
         // The size field is part of the summed header, so without a new checksum the header would
         // read as damaged.
         Resum(archive, at);
       },
       [&] {
         const RunResult info = Cli("info t.thm");
         EXPECT_EQ(info.status, 0) << info.err;
         EXPECT_EQ(info.err, "");  // the picture is whole
         ASSERT_EQ(Cli("edit t.thm out.thm --color Media_line=123456").status, 0);
         // Unpacking the saved theme with tar checks that the picture and song.mp3, which follows
         // it, both come through whole.
         Unpack("out.thm", "x");
         EXPECT_EQ(ReadFile(tmp_.Path("x/p.png")), picture);
         EXPECT_EQ(ReadFile(tmp_.Path("x/song.mp3")), std::string(3000, 's'));
       }},
      {"a hard link to the background replaced and removed",
       {{"Theme.xml", Description("p.png")}, {"p.png", picture}},
       {{"p.png", "hard.png"}},
       "Theme.xml p.png hard.png",
       {},
       [&] {
         WriteFile(tmp_.Path("new.png"), other);
         // Both changes start from the same t.thm. hard.png was packed as a link to p.png, so it
         // must still unpack to the original picture after p.png is replaced or removed.
         for (const char* change : {"--portrait new.png", "--no-portrait"}) {
           SCOPED_TRACE(change);
           ASSERT_EQ(Cli(std::string("edit t.thm out.thm ") + change).status, 0);
           Unpack("out.thm", "x");
           EXPECT_EQ(ReadFile(tmp_.Path("x/hard.png")), picture);
         }
       }},
      {"a hard link to a background named in UTF-8",
       {{"Theme.xml", Description(cafe)}, {cafe, picture}},
       {{cafe, "h.png"}},
       "Theme.xml " + cafe + " h.png",
       {},
       [&] {
         ASSERT_EQ(Cli("edit t.thm out.thm --color Media_line=123456").status, 0);
         Unpack("out.thm", "x");
         // The link and its UTF-8 named target must both unpack to the picture, so the target's
         // name has to survive the edit.
         EXPECT_EQ(ReadFile(tmp_.Path("x/h.png")), picture);
         EXPECT_EQ(ReadFile(tmp_.Path("x/" + cafe)), picture);
       }},
      {"an old (v7) archive's folder keeps its permissions",
       {{"Theme.xml", Description("skin/p.png")}, {"skin/p.png", picture}},
       {},
       "--format v7 Theme.xml skin",
       {},
       [&] {
         ASSERT_EQ(Cli("edit t.thm out.thm --color Media_line=123456").status, 0);
         const RunResult listed = Shell("tar -tvf out.thm");
         EXPECT_EQ(listed.status, 0) << listed.err;
         // src/skin was set to mode 750 before packing, so a folder that kept its permissions
         // lists as drwxr-x---.
         EXPECT_NE(listed.out.find("drwxr-x--- "), std::string::npos) << listed.out;
         Unpack("out.thm", "x");
         EXPECT_EQ(ReadFile(tmp_.Path("x/skin/p.png")), picture);
       }},
  };
  int ran = 0;
  for (const std::string tool : {"tar", "bsdtar"}) {
    if (!HaveTool(tool)) {
      std::printf("skipped: %s is not installed\n", tool.c_str());
      continue;
    }
    for (const Row& row : rows) {
      // rfind at position 0 matches only a prefix, so a row counts as v7 only when its arguments
      // start with "--format v7".
      const bool v7 = row.pack.rfind("--format v7", 0) == 0;
      if (v7 && tool != "bsdtar") continue;  // GNU tar's v7 folders carry their type
      SCOPED_TRACE(tool + ": " + row.what);
      // Each row starts from an empty src that holds a skin folder whether or not the row puts
      // files there, so the chmod below always has a target.
      ASSERT_EQ(Shell("rm -rf src x t.thm out.thm && mkdir -p src/skin").status, 0);
      for (const auto& [name, bytes] : row.files) WriteFile(tmp_.Path("src/" + name), bytes);
      for (const auto& [target, link] : row.links)
        ASSERT_EQ(Shell("cd src && ln " + ShellQuote(target) + " " + ShellQuote(link)).status, 0);
      ASSERT_EQ(Shell("chmod 750 src/skin").status, 0);
      // The archive is written one level up, as t.thm in the test folder, where the checks look
      // for it.
      const RunResult packed = Shell("cd src && " + tool + " -cf ../t.thm " + row.pack);
      ASSERT_EQ(packed.status, 0) << packed.err;
      // The spoiled bytes replace t.thm before the checks run; rows without spoil keep the archive
      // as the tool wrote it.
      if (row.spoil) {
        std::string bytes = ReadFile(tmp_.Path("t.thm"));
        row.spoil(bytes);
        WriteFile(tmp_.Path("t.thm"), bytes);
      }
      row.check();
      ++ran;
    }
  }
  // When both tools are missing, the test is reported as skipped instead of passing with nothing
  // checked.
  if (ran == 0) GTEST_SKIP() << "neither GNU tar nor bsdtar is installed";
}

}  // namespace
}  // namespace velmora
