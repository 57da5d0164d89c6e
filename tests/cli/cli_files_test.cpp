// Files from other programs through velmora-cli: a description written in
// UTF-16 comes back as UTF-8 that says so, a CMYK JPEG passes the check.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/files.h"
#include "tests/support/four_channel_jpeg.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"

namespace velmora {
namespace {

// Commands run inside a fresh temporary directory, so relative names resolve there.
class CliFilesTest : public ::testing::Test {
 protected:
  RunResult Run(const std::string& args) { return RunCli(args, tmp_.path()); }
  std::string Path(const std::string& name) const { return tmp_.Path(name); }
  TempDir tmp_{"velmora_cli_files_"};
};

// ASCII and Latin-1 text as UTF-16LE with its byte-order mark.
std::string Utf16(const std::string& latin1) {
  // The BOM comes first, then each byte is followed by a zero byte. This gives correct UTF-16LE
  // only for characters below 256.
  std::string out = "\xFF\xFE";
  for (char c : latin1) {
    out += c;
    out += '\0';
  }
  return out;
}

TEST_F(CliFilesTest, Utf16DescriptionIsSavedAsUtf8) {
  // The comment carries \xe9, a Latin-1 character outside ASCII, so the conversion of non-ASCII
  // text is checked too.
  WriteArchiveFile(
      Path("wide.thm"),
      {{"Theme.xml", Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!-- caf\xe9 -->"
                           "<Sony_Ericsson_theme version=\"4.7\"><Media_icon Color=\"0xff0000\"/>"
                           "</Sony_Ericsson_theme>")}});
  // Any edit rewrites the description, which is what the UTF-8 check needs.
  const RunResult r = Run("edit wide.thm out.thm --color Media_text=00ff00");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string description;
  for (const Member& m : ArchiveMembers(ReadFile(Path("out.thm"))))
    if (m.name == "Theme.xml") description = m.data;
  // The declaration must be rewritten to say UTF-8, the Latin-1 character must come out as the two
  // bytes C3 A9, and lines end in CRLF.
  EXPECT_EQ(description.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- caf\xc3\xa9 -->\r\n", 0),
            0u)
      << description;
  // Both the colour from the UTF-16 file and the new one must read back.
  const RunResult info = Run("info out.thm");
  EXPECT_NE(info.out.find("color\tMedia_icon\tFF0000\n"), std::string::npos) << info.out << info.err;
  EXPECT_NE(info.out.find("color\tMedia_text\t00FF00\n"), std::string::npos);
}

TEST_F(CliFilesTest, CmykJpegPassesTheBackgroundCheck) {
  // The check runs once without and once with the Adobe form, and each run overwrites cmyk.jpg.
  for (bool adobe : {false, true}) {
    const std::vector<std::uint8_t> jpeg = FourChannelJpeg(240, 320, {0, 255, 255, 0}, adobe, false);
    std::ofstream(Path("cmyk.jpg"), std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    const RunResult r = Run("check-image cmyk.jpg portrait");
    EXPECT_EQ(r.status, 0) << r.err;
    // The report starts with the file name, the kind and the 240x320 portrait size.
    EXPECT_EQ(r.out.rfind("cmyk.jpg (JPEG, 240x320, ", 0), 0u) << r.out;
  }
}

}  // namespace
}  // namespace velmora
