#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "render/png_codec.h"
#include "theme/stream.h"
#include "theme/tar_archive.h"
#include "theme/tar_writer.h"
#include "theme/xml_document.h"

namespace velmora {
namespace {

struct CliResult {
  int status = -1;
  std::string out, err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

class CliThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/velmora_cli_theme_XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

  CliResult Run(const std::string& args) {
    const std::string out = dir + "/.out", err = dir + "/.err";
    const int raw = std::system(("cd '" + dir + "' && " + VELMORA_CLI + " " + args + " >.out 2>.err").c_str());
    CliResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    std::remove(out.c_str());
    std::remove(err.c_str());
    return r;
  }
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  void Picture(const std::string& name, int w, int h) {
    Bitmap32 b(w, h);
    b.Fill(0xFF204060u);
    SavePNGToFile(b, Path(name), false);
  }
  // The description text inside a saved theme.
  std::string Description(const std::string& name) {
    TMemoryStream s;
    s.LoadFromFile(Path(name));
    TTarArchive tar(s);
    TTarDirRec rec;
    while (tar.ReadNextHeader(rec)) {
      TMemoryStream d;
      tar.ReadEntryData(d);
      if (rec.EntryName.size() > 4 && rec.EntryName.substr(rec.EntryName.size() - 4) == ".xml")
        return std::string(d.Bytes().begin(), d.Bytes().end());
    }
    return "";
  }
  std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::string dir;
};

TEST_F(CliThemeTest, NewThemeInfoAndXmlLines) {
  ASSERT_EQ(Run("new a.thm").status, 0);
  const std::string fixture = ReadFile(std::string(VELMORA_FIXTURES) + "/xml/new_theme.xml");
  EXPECT_EQ(Description("a.thm"), fixture);

  const CliResult info = Run("info a.thm");
  ASSERT_EQ(info.status, 0) << info.err;
  const std::vector<std::string> lines = Lines(info.out);
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], "version\t4.6");
  EXPECT_EQ(lines[1], "user\tW910");
  EXPECT_EQ(lines[2], "color\tMedia_background\t000000");
  EXPECT_EQ(lines[15], "color\tMedia_walkman_highlight\tFF4040");
  EXPECT_EQ(lines[22], "color\tMedia_walkman_mode_icon\tFFFFFF");

  const CliResult xml = Run("xml-lines a.thm");
  ASSERT_EQ(xml.status, 0) << xml.err;
  EXPECT_EQ(xml.out.substr(0, 38), "<Media_background Color=\"0x000000\"/>\r\n");
  EXPECT_EQ(xml.out.substr(xml.out.size() - 38), "<Media_wheel_icon Color=\"0xaaaaaa\"/>\r\n");
  EXPECT_EQ(Lines(xml.out).size(), 21u);
  ASSERT_EQ(Run("xml-lines a.thm lines.xml").status, 0);
  EXPECT_EQ(ReadFile(Path("lines.xml")), xml.out);
}

TEST_F(CliThemeTest, EditColoursAndBackgroundsInPlace) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  Picture("my bg.png", 240, 320);
  Picture("land.png", 320, 240);
  CliResult r = Run("edit t.thm t.thm --color Media_icon=ff0000 --color media_text=12AB3c --portrait 'my bg.png' "
                    "--landscape land.png");
  ASSERT_EQ(r.status, 0) << r.err;
  const CliResult info = Run("info t.thm");
  EXPECT_NE(info.out.find("color\tMedia_icon\tFF0000\n"), std::string::npos);
  EXPECT_NE(info.out.find("color\tMedia_text\t12AB3C\n"), std::string::npos);
  EXPECT_NE(info.out.find("image\tportrait\tmy bg.png\nimage\tlandscape\tland.png\n"), std::string::npos) << info.out;
  EXPECT_NE(Description("t.thm").find("<Media_portrait_background_image Source=\"my+ACA-bg.png\"/>"),
            std::string::npos);

  // Remove drops the element and the file.
  r = Run("edit t.thm u.thm --no-portrait");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Description("u.thm").find("Media_portrait"), std::string::npos);
  EXPECT_EQ(Run("list u.thm").out.find("my+ACA-bg.png"), std::string::npos);
  EXPECT_EQ(Run("info u.thm").out.find("image\tportrait"), std::string::npos);
}

TEST_F(CliThemeTest, BadArgumentsAndRefusalsWriteNothing) {
  ASSERT_EQ(Run("new t.thm").status, 0);
  const std::string before = ReadFile(Path("t.thm"));
  Picture("wide.png", 320, 240);
  const struct {
    const char* args;
    int status;
    const char* err;  // a part of stderr
  } cases[] = {
      {"edit t.thm t.thm --color Media_nothing=112233", 2, "unknown colour element 'Media_nothing'"},
      {"edit t.thm t.thm --color Media_icon=12345", 2, "not six hexadecimal digits"},
      {"edit t.thm t.thm --color Media_icon=0x1234", 2, "not six hexadecimal digits"},
      {"edit t.thm t.thm --color Media_icon=12345g", 2, "not six hexadecimal digits"},
      {"edit t.thm t.thm --color Media_icon", 2, "unknown colour element"},
      {"edit t.thm t.thm --portrait wide.png --no-portrait", 2, "given twice"},
      {"edit t.thm", 2, "expects an input and an output"},
      {"edit t.thm t.thm --portrait wide.png", 1, "ERROR! Image dimensions must be 240x320 pixels.\nChoose"},
      {"edit t.thm t.thm --landscape absent.png", 1, "absent.png"},
      {"info", 2, "expects one theme file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const CliResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(ReadFile(Path("t.thm")), before);
  }
}

TEST_F(CliThemeTest, RefusedThemeAndBadPictureInATheme) {
  {
    TFileStream f(Path("old.thm"), TFileStream::Mode::Create);
    TTarWriter w(f);
    const std::string xml = "<Sony_Ericsson_theme version=\"4.5\"/>";
    TMemoryStream d(xml.data(), xml.size());
    w.AddEntryFromStream(d, "Theme.xml", 0);
  }
  for (const char* cmd : {"info old.thm", "xml-lines old.thm out.txt", "edit old.thm out.thm"}) {
    const CliResult r = Run(cmd);
    EXPECT_EQ(r.status, 1) << cmd;
    EXPECT_EQ(r.err,
              "You're trying to load the theme version 4.5\nThe Velmora supports themes ver 4.6 and ver 4.7 only. \n");
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(ReadFile(Path("out.txt")), "");
  EXPECT_EQ(ReadFile(Path("out.thm")), "");

  {
    TFileStream f(Path("bad.thm"), TFileStream::Mode::Create);
    TTarWriter w(f);
    const std::string xml = "<Sony_Ericsson_theme version=\"4.7\"><Media_landscape_background_image Source=\"b.png\"/>"
                            "</Sony_Ericsson_theme>";
    TMemoryStream d(xml.data(), xml.size());
    w.AddEntryFromStream(d, "Theme.xml", 0);
    TMemoryStream p("not a picture", 13);
    w.AddEntryFromStream(p, "b.png", 0);
  }
  const CliResult r = Run("info bad.thm");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "ERROR. The file format is not supported\nb.png\n");
  EXPECT_NE(r.out.find("user\tC902\n"), std::string::npos);
  EXPECT_NE(r.out.find("image\tlandscape\tb.png\n"), std::string::npos);

  EXPECT_EQ(Run("info missing.thm").status, 1);
}

}  // namespace
}  // namespace velmora
