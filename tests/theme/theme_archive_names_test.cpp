// Which file of an archive is the description, and how the pictures it names
// are found when other tools packed the theme: beside other .xml files, in a
// folder, with hard links to its pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/messages.h"
#include "picture/image_file_info.h"
#include "tests/support/raw_tar.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"

namespace velmora {
namespace {

// Messages with the reason the command line would print.
class Lines : public MessageSink {
 public:
  void ShowMessage(MessageKind, const std::string& text) override { lines.push_back(text); }
  void ShowMessageWithReason(MessageKind, const std::string&, const std::string& line) override {
    lines.push_back(line);
  }
  std::vector<std::string> lines;
};

std::string Theme(const std::string& rootContent) {
  return "<?xml version=\"1.0\"?>\n<Sony_Ericsson_theme version=\"4.6\">" + rootContent +
         "</Sony_Ericsson_theme>";
}

class ThemeArchiveNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetElementState();
    ResetImageFileInfo();
    SetMessageSink(&messages);
  }
  void TearDown() override { SetMessageSink(nullptr); }
  void Load(const std::string& bytes) {
    ResetElementState();
    theme.NewTheme();
    TMemoryStream in(bytes.data(), bytes.size());
    theme.LoadFromStream(in);
  }
  // The saved archive's members, in archive order.
  std::vector<Member> Saved() {
    TMemoryStream out;
    theme.SaveToStream(out);
    return ArchiveMembers(std::string(out.Bytes().begin(), out.Bytes().end()));
  }

  Lines messages;
  TTheme theme;
};

TEST_F(ThemeArchiveNamesTest, DescriptionIsTheFirstXmlFileWithAThemeRoot) {
  const std::string about = "<about>notes</about>";
  Load(ArchiveBytes({{"About.xml", about}, {"Theme.xml", Theme("<Media_icon Color=\"0xFF0000\"/>")}}));
  ASSERT_TRUE(theme.HasFile());
  EXPECT_TRUE(messages.lines.empty());
  EXPECT_EQ(GetElementColor(2), 0x0000FFu);
  EXPECT_EQ(theme.Files()[0].FileName(), "Theme.xml");
  const std::vector<Member> saved = Saved();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].name, "Theme.xml");
  EXPECT_NE(saved[0].data.find("<Media_icon Color=\"0xff0000\"/>"), std::string::npos);
  EXPECT_EQ(saved[1].data, about);

  // None has one: the first one's fault is told, as ever.
  Load(ArchiveBytes({{"a.xml", "<a"}, {"b.xml", "<other/>"}}));
  EXPECT_FALSE(theme.HasFile());
  EXPECT_EQ(messages.lines.back(), "Error in XML file : a.xml is not well-formed XML");
}

// A picture may be called a.xml; the description still gets the text.
TEST_F(ThemeArchiveNamesTest, PictureNamedLikeADescriptionNeverTakesItsPlace) {
  ResetElementState();
  theme.NewTheme();
  const std::string png = PngBytes(240, 320);
  TMemoryStream picture(png.data(), png.size());
  std::string info;
  Bitmap32 image;
  ASSERT_TRUE(theme.ImportBackground(0, picture, "a.xml", info, image));
  const std::vector<Member> saved = Saved();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].name, "Theme.xml");
  EXPECT_NE(saved[0].data.find("Source=\"a.xml\""), std::string::npos);
  EXPECT_EQ(saved[1].data, png);
}

// A description packed inside a folder names the pictures beside it; a new
// picture is stored where its Source cannot be taken for one of those.
TEST_F(ThemeArchiveNamesTest, DescriptionInAFolderNamesThePicturesBesideIt) {
  const std::string beside = PngBytes(240, 320, 0xFF0000FFu), top = PngBytes(240, 320, 0xFFFF0000u);
  Load(ArchiveBytes({{"skin/Theme.xml", Theme("<Media_portrait_background_image Source=\"bg.png\"/>")},
                     {"skin/bg.png", beside},
                     {"bg.png", top},
                     {"skin/new.png", "not this one"}}));
  ASSERT_TRUE(theme.HasFile());
  EXPECT_EQ(GetImageFileName(0), "skin/bg.png");
  ASSERT_EQ(messages.lines.size(), 1u);
  EXPECT_EQ(
      messages.lines[0],
      "The theme description skin/Theme.xml is inside a folder of the theme file.\rA phone looks for it at "
      "the top of the theme file.");
  EXPECT_EQ(theme.FreeBackgroundName(1, "new.png"), "new_2.png");

  std::string info;
  Bitmap32 image;
  const std::string landscape = PngBytes(320, 240);
  TMemoryStream picture(landscape.data(), landscape.size());
  ASSERT_TRUE(theme.ImportBackground(1, picture, "new.png", info, image));
  const std::vector<Member> saved = Saved();
  EXPECT_NE(saved[0].data.find("<Media_portrait_background_image Source=\"bg.png\"/>"), std::string::npos);
  EXPECT_NE(saved[0].data.find("<Media_landscape_background_image Source=\"new+AF8-2.png\"/>"),
            std::string::npos)
      << saved[0].data;
}

// Hard links name a file by its name: that file stays, under that name,
// whatever happens to the background it shows.
TEST_F(ThemeArchiveNamesTest, FileAHardLinkNamesStaysUnderItsName) {
  const std::string png = PngBytes(240, 320);
  std::string bytes = ArchiveBytes(
      {{"Theme.xml", Theme("<Media_portrait_background_image Source=\"my_bg.png\"/>")}, {"my_bg.png", png}});
  bytes.resize(bytes.size() - 512);  // the end block
  bytes += RawTar({"copy.png", '1', "", "my_bg.png"}) + std::string(1024, '\0');
  Load(bytes);
  ASSERT_TRUE(theme.HasFile());
  // Not renamed my+AF8-bg.png, which the link would no longer find.
  ASSERT_NE(theme.Files().FindByName("my_bg.png"), nullptr);
  EXPECT_EQ(theme.Files().FindByName("my_bg.png")->ArchiveName(), "my_bg.png");
  theme.RemoveBackground(0, true);
  std::vector<std::string> names;
  for (const Member& m : Saved()) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Theme.xml", "my_bg.png", "copy.png"}));
}

}  // namespace
}  // namespace velmora
