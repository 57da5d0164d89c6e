/*
 * Tests velmora-cli's theme commands new, info, xml-lines, edit and elements, each run through Run
 * in the test's own temporary folder. Picture writes a solid PNG of a chosen size for edit to
 * take. Description pulls the description text out of a saved archive, so tests can check what
 * edit wrote. The refusal test records t.thm first and compares it after every case, so a rejected
 * command must leave its input untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/stream.h"
#include "picture/png_codec.h"
#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"
#include "theme/xml_document.h"

namespace velmora {
namespace {

class CliThemeTest : public ::testing::Test {
 protected:
  RunResult Run(const std::string& args) { return RunCli(args, tmp_.path()); }
  std::string Path(const std::string& name) const { return tmp_.Path(name); }
  void Picture(const std::string& name, int w, int h) {
    Bitmap32 b(w, h);
    b.Fill(0xFF204060u);
    SavePNGToFile(b, Path(name), false);
  }
  // The description text inside a saved theme.
  std::string Description(const std::string& name) {
    for (const Member& m : ArchiveMembers(ReadFile(Path(name))))
      if (m.name.size() > 4 && m.name.substr(m.name.size() - 4) == ".xml") return m.data;
    return "";
  }

  TempDir tmp_{"velmora_cli_theme_"};
};

TEST_F(CliThemeTest, NewThemeInfoAndXmlLines) {
  ASSERT_EQ(Run("new a.thm").status, 0);
  const std::string fixture = ReadFile(std::string(VELMORA_FIXTURES) + "/xml/new_theme.xml");
  // The new theme's description must match the stored fixture byte for byte.
  EXPECT_EQ(Description("a.thm"), fixture);

  const RunResult info = Run("info a.thm");
  ASSERT_EQ(info.status, 0) << info.err;
  const std::vector<std::string> lines = OutputLines(info.out);
  // 23 lines: version, user, then one colour line per element in upper-case hex without a prefix.
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], "version\t4.6");
  EXPECT_EQ(lines[1], "user\tW910");
  EXPECT_EQ(lines[2], "color\tMedia_background\t000000");
  EXPECT_EQ(lines[15], "color\tMedia_walkman_highlight\tFF4040");
  EXPECT_EQ(lines[22], "color\tMedia_walkman_mode_icon\tFFFFFF");

  const RunResult xml = Run("xml-lines a.thm");
  ASSERT_EQ(xml.status, 0) << xml.err;
  // Lines end in CRLF and use lower-case 0x hex. 38 is the length of a line such as
  // <Media_background Color="0x000000"/>: 36 characters plus \r\n.
  EXPECT_EQ(xml.out.substr(0, 38), "<Media_background Color=\"0x000000\"/>\r\n");
  EXPECT_EQ(xml.out.substr(xml.out.size() - 38), "<Media_wheel_icon Color=\"0xaaaaaa\"/>\r\n");
  EXPECT_EQ(OutputLines(xml.out).size(), 21u);
  ASSERT_EQ(Run("xml-lines a.thm lines.xml").status, 0);
  // Given an output name, xml-lines writes the same bytes it would print.
  EXPECT_EQ(ReadFile(Path("lines.xml")), xml.out);
}

TEST_F(CliThemeTest, EditColoursAndBackgroundsInPlace) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  Picture("my bg.png", 240, 320);
  Picture("land.png", 320, 240);
  RunResult r =
      Run("edit t.thm t.thm --color Media_icon=ff0000 --color media_text=12AB3c --portrait 'my bg.png' "
          "--landscape land.png");
  ASSERT_EQ(r.status, 0) << r.err;
  const RunResult info = Run("info t.thm");
  EXPECT_NE(info.out.find("color\tMedia_icon\tFF0000\n"), std::string::npos);
  EXPECT_NE(info.out.find("color\tMedia_text\t12AB3C\n"), std::string::npos);
  EXPECT_NE(info.out.find("image\tportrait\tmy bg.png\nimage\tlandscape\tland.png\n"), std::string::npos)
      << info.out;
  // info shows the picture's plain name, while the description holds the encoded form shown here.
  EXPECT_NE(Description("t.thm").find("<Media_portrait_background_image Source=\"my+ACA-bg.png\"/>"),
            std::string::npos);

  // Remove drops the element and the file.
  r = Run("edit t.thm u.thm --no-portrait");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Description("u.thm").find("Media_portrait"), std::string::npos);
  // The picture's entry leaves the archive along with its element.
  EXPECT_EQ(Run("list u.thm").out.find("my+ACA-bg.png"), std::string::npos);
  EXPECT_EQ(Run("info u.thm").out.find("image\tportrait"), std::string::npos);
}

// --color takes what a paste into a colour edit takes.
TEST_F(CliThemeTest, EditTakesTheColourFormsAPasteTakes) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  // Each form must give FF8800: bare, #, 0x or 0X prefixed, the three-digit #RGB form, and a
  // quoted value with spaces that get trimmed.
  for (const char* form : {"ff8800", "#FF8800", "0xff8800", "0XFF8800", "#f80", "' #ff8800 '"}) {
    SCOPED_TRACE(form);
    const RunResult r = Run(std::string("edit t.thm u.thm --color 'Media_line'=") + form);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(Run("info u.thm").out.find("color\tMedia_line\tFF8800\n"), std::string::npos);
  }
}

// The elements velmora-cli edits, for scripts and for finding a NAME.
TEST_F(CliThemeTest, ElementsListsNamesReadableNamesDefaultsAndScreens) {
  const RunResult r = Run("elements");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = OutputLines(r.out);
  ASSERT_EQ(lines.size(), 23u);
  for (int i = 0; i < kColorElementCount; ++i) {
    SCOPED_TRACE(i);
    const std::string& line = lines[static_cast<std::size_t>(i)];
    // Each of the first kColorElementCount lines starts with that element's name and a tab, and
    // carries its default colour between tabs.
    EXPECT_EQ(line.rfind(ElementName(i) + "\t", 0), 0u) << line;
    EXPECT_NE(line.find("\t" + ColorToColorText(DefaultElementColor(i)) + "\t"), std::string::npos) << line;
  }
  // Tab-separated columns: name, readable name, default colour or - for a picture, and the screens
  // that show it or - for none.
  EXPECT_EQ(lines[3], "Media_text\tMedia player text color: Text\tFFFFFF\tportrait,landscape,search");
  EXPECT_EQ(lines[11], "Media_particle\tFlying bubbles: Color\t000000\t-");
  EXPECT_EQ(lines[13], "Media_walkman_highlight\tSelected track: Color\tFF4040\tsearch");
  EXPECT_EQ(lines[21], "Media_portrait_background_image\tPortrait background picture\t-\tportrait,search");
  EXPECT_EQ(lines[22], "Media_landscape_background_image\tLandscape background picture\t-\tlandscape");

  // Any argument after elements is a usage error.
  EXPECT_EQ(Run("elements extra").status, 2);
  EXPECT_NE(Run("--help").out.find("velmora-cli elements lists the NAMEs"), std::string::npos);
}

TEST_F(CliThemeTest, EditStoresAPictureUnderAFreeNameAndLeavesTheOtherOne) {
  Picture("bg.png", 176, 220);
  // The theme already holds bg.png, a 176×220 wallpaper, before a portrait of the same name is
  // added.
  WriteArchiveFile(Path("t.thm"), {{"Theme.xml",
                                    "<Sony_Ericsson_theme version=\"4.7\">"
                                    "<Desktop_wallpaper Source=\"bg.png\"/></Sony_Ericsson_theme>"},
                                   {"bg.png", ReadFile(Path("bg.png"))}});
  const std::string wallpaper = ReadFile(Path("bg.png"));
  // Replaces the outside bg.png with a 240×320 picture after the wallpaper bytes were kept.
  Picture("bg.png", 240, 320);
  const RunResult r = Run("edit t.thm t.thm --portrait bg.png");
  ASSERT_EQ(r.status, 0) << r.err;
  // The name bg.png is taken in the archive, so the new picture is stored as bg_2.png, and the
  // description carries that name's encoded form.
  EXPECT_NE(Run("info t.thm").out.find("image\tportrait\tbg_2.png\n"), std::string::npos);
  const std::string description = Description("t.thm");
  EXPECT_NE(description.find("<Desktop_wallpaper Source=\"bg.png\"/>"), std::string::npos);
  EXPECT_NE(description.find("<Media_portrait_background_image Source=\"bg+AF8-2.png\"/>"),
            std::string::npos);
  for (const Member& m : ArchiveMembers(ReadFile(Path("t.thm")))) {
    if (m.name == "bg.png") {
      // The original bg.png entry must still hold the wallpaper bytes.
      EXPECT_EQ(m.data, wallpaper);
    }
  }
}

TEST_F(CliThemeTest, ThemeFileCutShortIsToldAndFailsInfoAndEdit) {
  Picture("p.png", 240, 320);
  const std::string whole = ArchiveBytes({{"Theme.xml",
                                           "<Sony_Ericsson_theme version=\"4.7\">"
                                           "<Media_portrait_background_image Source=\"p.png\"/>"
                                           "</Sony_Ericsson_theme>"},
                                          {"p.png", ReadFile(Path("p.png"))}});
  // rfind finds the last "p.png", the name field that begins that entry's header. Adding the
  // 512-byte header and 100 more bytes cuts the file inside the picture's data.
  WriteFile(Path("cut.thm"), whole.substr(0, whole.rfind("p.png") + 512 + 100));
  // Builds the exact two-line stderr for one command, each line carrying that command's prefix.
  const auto told = [](const std::string& command) {
    const std::string prefix = "velmora-cli " + command + ": ";
    return prefix + "The theme file cut.thm ends inside the file p.png.\n" + prefix +
           "That file could not be read and is missing from the theme.\n";
  };
  const RunResult info = Run("info cut.thm");
  EXPECT_EQ(info.status, 1);
  EXPECT_EQ(info.err, told("info"));
  // info still prints what it read before the cut, yet exits 1.
  EXPECT_NE(info.out.find("version\t4.7\n"), std::string::npos);
  const RunResult list = Run("list cut.thm");
  EXPECT_EQ(list.status, 1);
  EXPECT_EQ(list.err, told("list"));
  const RunResult edit = Run("edit cut.thm out.thm --color Media_icon=112233");
  EXPECT_EQ(edit.status, 1);
  EXPECT_EQ(edit.err, told("edit"));
  // edit fails without writing out.thm.
  EXPECT_EQ(ReadFile(Path("out.thm")), "");
}

TEST_F(CliThemeTest, BadArgumentsAndRefusalsWriteNothing) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  const std::string before = ReadFile(Path("t.thm"));
  Picture("wide.png", 320, 240);
  Picture("huge.png", 320, 240);
  // Grows the file to 256 MiB + 1 = 268435457 bytes, one past the limit, without writing the data;
  // the expected message is the size refusal, with or without --fit.
  std::filesystem::resize_file(Path("huge.png"), (std::uintmax_t{256} << 20) + 1);  // sparse
  const struct {
    const char* args;
    int status;
    const char* err;  // a part of stderr
  } cases[] = {
      {"edit t.thm t.thm --color Media_nothing=112233", 2,
       "unknown colour element 'Media_nothing'; velmora-cli elements lists them"},
      {"edit t.thm t.thm --color media_portrait_background_image=112233", 2,
       "Media_portrait_background_image is a background picture: give it with --portrait FILE"},
      {"edit t.thm t.thm --color Media_icon=12345", 2,
       "'12345' for Media_icon is not a colour: RRGGBB, #RRGGBB, 0xRRGGBB or #RGB"},
      {"edit t.thm t.thm --color Media_icon=0x1234", 2, "not a colour"},
      {"edit t.thm t.thm --color Media_icon=12345g", 2, "not a colour"},
      {"edit t.thm t.thm --color Media_icon=f80", 2, "not a colour"},
      {"edit t.thm t.thm --color 'Media_icon=rgb(1,2,3)'", 2, "not a colour"},
      {"edit t.thm t.thm --color Media_icon", 2, "--color needs NAME=RRGGBB, not 'Media_icon'"},
      {"edit t.thm t.thm --portrait wide.png --no-portrait", 2, "given twice"},
      {"edit t.thm", 2, "expects an input and an output"},
      {"edit t.thm t.thm --portrait wide.png", 1,
       "velmora-cli edit: ERROR! Image dimensions must be 240x320 pixels. The picture is 320x240; --fit "
       "scales and crops it to fill the screen.\n"},
      {"edit t.thm t.thm --fit", 2,
       "velmora-cli edit: --fit needs --portrait FILE, --landscape FILE or --picture ELEMENT=FILE\n"
       "velmora-cli edit: Usage: "},
      {"edit t.thm t.thm --fit --no-portrait", 2,
       "--fit needs --portrait FILE, --landscape FILE or --picture"},
      {"edit t.thm t.thm --landscape absent.png", 1, "absent.png"},
      {"edit t.thm t.thm --landscape huge.png", 1,
       "too large for a background picture (more than 256 MB)\nvelmora-cli edit: huge.png"},
      {"edit t.thm t.thm --landscape huge.png --fit", 1,
       "too large for a background picture (more than 256 MB)\nvelmora-cli edit: huge.png"},
      {"info", 2, "expects one theme file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    // Every refusal, usage error (2) or failed step (1), leaves t.thm as it was.
    EXPECT_EQ(ReadFile(Path("t.thm")), before);
  }
}

TEST_F(CliThemeTest, RefusedThemeAndBadPictureInATheme) {
  WriteArchiveFile(Path("old.thm"), {{"Theme.xml", "<Sony_Ericsson_theme version=\"4.5\"/>"}});
  for (const std::string cmd : {"info old.thm", "xml-lines old.thm out.txt", "edit old.thm out.thm"}) {
    const RunResult r = Run(cmd);
    EXPECT_EQ(r.status, 1) << cmd;
    // The prefix takes the command's first word, so info's messages start "velmora-cli info: ".
    const std::string prefix = "velmora-cli " + cmd.substr(0, cmd.find(' ')) + ": ";
    EXPECT_EQ(r.err, prefix + "You're trying to load the theme version 4.5\n" + prefix +
                         "The Velmora supports themes ver 4.6 and ver 4.7 only. \n");
    EXPECT_EQ(r.out, "");
  }
  // The refused commands created neither output file.
  EXPECT_EQ(ReadFile(Path("out.txt")), "");
  EXPECT_EQ(ReadFile(Path("out.thm")), "");

  WriteArchiveFile(
      Path("bad.thm"),
      {{"Theme.xml",
        "<Sony_Ericsson_theme version=\"4.7\"><Media_landscape_background_image Source=\"b.png\"/>"
        "</Sony_Ericsson_theme>"},
       {"b.png", "not a picture"}});
  const RunResult r = Run("info bad.thm");
  // A picture that doesn't decode is reported on stderr, but info still exits 0 and prints its
  // other lines, the picture's name among them.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "velmora-cli info: ERROR. The file format is not supported: b.png\n");
  EXPECT_NE(r.out.find("user\tC902\n"), std::string::npos);
  EXPECT_NE(r.out.find("image\tlandscape\tb.png\n"), std::string::npos);

  // A theme file that doesn't exist fails with status 1.
  EXPECT_EQ(Run("info missing.thm").status, 1);
}

}  // namespace
}  // namespace velmora
