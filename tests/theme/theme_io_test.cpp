/*
 * Loads theme archives from bytes written to a temporary folder, then saves them to memory or to
 * disk and checks the description text, the archive members, the messages and the background
 * pictures handed out. The fixture resets element colours and picture file information, which are
 * held outside the theme object. It routes messages into RecordingMessages and pictures into
 * RecordingBackgrounds. Load repeats that reset and starts a new theme before each read.
 * SavedDescription returns only the first member of a saved archive, which the tests expect to be
 * the description.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/messages.h"
#include "picture/image_file_info.h"
#include "picture/png_codec.h"
#include "tests/support/files.h"
#include "tests/support/raw_tar.h"
#include "tests/support/recording_messages.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"
#include "theme/tar_archive.h"
#include "theme/tar_writer.h"
#include "theme/theme_document.h"
#include "theme/theme_model.h"
#include "theme/xml_lines.h"
#include "theme/xml_writer.h"

namespace velmora {
namespace {

// One hand-over of a picture to a background page: its index, its size and its info text; a width
// of 0 marks a picture handed over empty.
struct HandedOver {
  int index;
  int width, height;
  std::string info;
};

// Records, in call order, every picture given to a page and every page cleared; tests read and
// clear the vectors directly between steps.
class RecordingBackgrounds : public BackgroundSink {
 public:
  void SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) override {
    got.push_back({index, image.Width(), image.Height(), info});
  }
  void ClearBackgroundImage(int index) override { cleared.push_back(index); }
  std::vector<HandedOver> got;
  std::vector<int> cleared;
};

// The version defaults to 4.6, one of the two the loader accepts, and may be malformed on purpose,
// such as "4,7" or empty.
std::string Theme(const std::string& rootContent, const std::string& version = "4.6") {
  return "<?xml version=\"1.0\"?>\n<Sony_Ericsson_theme version=\"" + version + "\">" + rootContent +
         "</Sony_Ericsson_theme>";
}

// A description whose elements nest `levels` deep, the root being level 1.
std::string Nested(int levels) {
  std::string open, close;
  // Runs levels-1 times: Nested(3) puts <a><a></a></a> inside the root, three levels counting the
  // root.
  for (int i = 1; i < levels; ++i) {
    open += "<a>";
    close += "</a>";
  }
  return Theme(open + close);
}

// The 21 colour lines as the root's last children, with the current colours.
std::string ColorLines() {
  std::string s;
  // Each line is preceded by CRLF and two spaces, the indentation of a root child in a saved
  // description, in the order kXmlLineOrder gives.
  for (int i : kXmlLineOrder) s += "\r\n  " + ElementXmlLine(i);
  return s;
}

class ThemeIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Colours and picture information live outside the theme, so each test starts from their
    // defaults.
    ResetElementState();
    ResetImageFileInfo();
    SetMessageSink(&messages);
    theme.SetBackgroundSink(&backgrounds);
  }
  // The recorder dies with the fixture, so the message sink must not keep pointing at it.
  void TearDown() override { SetMessageSink(nullptr); }
  // Loads bytes the way the editor does: fresh element state, new theme, file.
  void Load(const std::string& bytes, const std::string& name = "t.thm") {
    // A real file is written because LoadFromFile records the path, and its messages use the file
    // name.
    WriteFile(dir + "/" + name, bytes);
    ResetElementState();
    theme.NewTheme();
    theme.LoadFromFile(dir + "/" + name);
  }
  std::string SavedDescription() {
    TMemoryStream out;
    theme.SaveToStream(out);
    // Only the first member is returned; the tests expect it to be the description.
    return ArchiveMembers(std::string(out.Bytes().begin(), out.Bytes().end()))[0].data;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    // Skips "." and "..": a name starting with a dot is kept only when its second character is
    // neither the end nor another dot, so a hidden temporary would still be counted.
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.' || (e->d_name[1] != 0 && e->d_name[1] != '.')) names.push_back(e->d_name);
    closedir(d);
    return names;
  }

  RecordingMessages messages;
  RecordingBackgrounds backgrounds;
  TTheme theme;
  TempDir tmp_{"velmora_theme_io_"};
  const std::string dir = tmp_.path();
};

TEST_F(ThemeIoTest, LoadedThemeIsWrittenBackWithItsMediaItemsAtTheEnd) {
  // The input varies the declaration quotes, the root name's case and the version spelling. It
  // adds comments, a processing instruction and a marker comment like the one a save writes, and
  // names one picture that is absent.
  const std::string description =
      "<?xml version='1.0' encoding=\"UTF-8\"?>\n"
      "<!-- top comment -->\n"
      "<Sony_ericsson_THEME version=\"4.60\" author=\"me\">\n"
      "  <!-- dropped -->\n"
      "  <Desktop_background Color=\"0x00FF00\"/>\n"
      "  <Media_icon id=\"7\" Color=\"0xFF0000\"/>\n"
      "  <Group><!-- kept --><Item a=\"1\"/>  some\n  text </Group>\n"
      "  <Media_portrait_background_image Source=\"bg_portrait.png\"/>\n"
      "  <Media_landscape_background_image Source=\"missing.png\"/>\n"
      "  <Plain/>\n"
      "  <Media_line/>\n"
      "  <?pi data?>\n"
      "  <!-- These lines added with Velmora -->\n"
      "  <media_TEXT Color=\"0x010203\"/>\n"
      "</Sony_ericsson_THEME>";
  Load(ArchiveBytes({{"Theme.xml", description, ""}, {"bg_portrait.png", PngBytes(240, 320), ""}}));
  ASSERT_TRUE(theme.HasFile()) << (messages.texts.empty() ? "" : messages.texts[0]);
  EXPECT_TRUE(messages.texts.empty());
  // The version is kept in hundredths: "4.60" gives 460.
  EXPECT_EQ(theme.Version(), 460);
  EXPECT_EQ(theme.GetFileName(), dir + "/t.thm");

  // The element colour holds the bytes in reverse of the text: Color 0xFF0000 reads as 0x0000FF.
  EXPECT_EQ(GetElementColor(ElementIndex("Media_icon")), 0x0000FFu);  // red 255
  // Element names match without regard to case: media_TEXT sets Media_text.
  EXPECT_EQ(GetElementColor(ElementIndex("Media_text")), 0x030201u);
  ASSERT_TRUE(theme.Colors().Find("Desktop_background"));
  EXPECT_EQ(theme.Colors().Find("Desktop_background")->Value(), 0x00FF00u);
  // The absent landscape picture leaves its name empty, while the present portrait keeps its plain
  // name.
  EXPECT_EQ(GetImageFileName(0), "bg_portrait.png");
  EXPECT_EQ(GetImageFileName(1), "");
  // Only the picture found is handed to a page; the absent one is not handed over at all.
  ASSERT_EQ(backgrounds.got.size(), 1u);
  EXPECT_EQ(backgrounds.got[0].index, 0);
  EXPECT_EQ(backgrounds.got[0].width, 240);
  EXPECT_EQ(backgrounds.got[0].info.rfind("bg_portrait.png (PNG, 240x320, ", 0), 0u)
      << backgrounds.got[0].info;

  // The expected text has CRLF line ends and a double-quoted declaration. Comments above the root
  // and inside nested elements stay. The root's own comments and the processing instruction go.
  // Whitespace in mixed text is trimmed and collapsed. The catalogue's colour elements and the
  // picture elements are rewritten after one marker comment, with the picture name in UTF-7 form
  // and the absent picture's element gone.
  std::string want =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<!-- top comment -->\r\n"
      "<Sony_ericsson_THEME version=\"4.60\" author=\"me\">\r\n"
      "  <Desktop_background Color=\"0x00FF00\"/>\r\n"
      "  <Group>\r\n"
      "    <!-- kept -->\r\n"
      "    <Item a=\"1\"/>some text</Group>\r\n"
      "  <Plain/>\r\n"
      "  <Media_line/>\r\n"
      "  <!-- These lines added with Velmora -->\r\n"
      "  <Media_portrait_background_image Source=\"bg+AF8-portrait.png\"/>" +
      ColorLines() + "\r\n</Sony_ericsson_THEME>";
  // A colour element is recreated under the name its colour was first read with.
  const std::string textLine = "<Media_text Color=\"0x010203\"/>";
  want.replace(want.find(textLine), textLine.size(), "<media_TEXT Color=\"0x010203\"/>");
  // Its other attributes come back after Color.
  const std::string iconLine = "<Media_icon Color=\"0xff0000\"/>";
  want.replace(want.find(iconLine), iconLine.size(), "<Media_icon Color=\"0xff0000\" id=\"7\"/>");
  TMemoryStream out;
  theme.SaveToStream(out);
  // The archive holds the description and the one picture found.
  const std::vector<Member> saved = ArchiveMembers(std::string(out.Bytes().begin(), out.Bytes().end()));
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].name, "Theme.xml");
  EXPECT_EQ(saved[0].data, want);
  // The loaded archive had no user name, so the default for version 4.6 is written.
  EXPECT_EQ(saved[0].user, "W910");
  // The picture member is stored under the same UTF-7 name the description now uses.
  EXPECT_EQ(saved[1].name, "bg+AF8-portrait.png");

  // Loading what was saved gives the same text again.
  const std::string once(out.Bytes().begin(), out.Bytes().end());
  Load(once);
  ASSERT_TRUE(theme.HasFile());
  EXPECT_EQ(SavedDescription(), want);
}

TEST_F(ThemeIoTest, NewThemeSurvivesSaveLoadSave) {
  // NewTheme does not reset element colours: the colour set before it is saved and read back
  // later.
  SetElementColor(5, 0xABCDEF);
  theme.NewTheme();
  const std::string path = dir + "/new.thm";
  theme.SaveToFile(path);
  EXPECT_TRUE(theme.HasFile());
  EXPECT_EQ(theme.GetFileName(), path);
  // This first save is the reference: saving the reloaded theme must give the same text.
  const std::string first = ArchiveMembers(ReadFile(path))[0].data;

  Load(ReadFile(path));
  ASSERT_TRUE(theme.HasFile());
  EXPECT_EQ(GetElementColor(5), 0xABCDEFu);
  theme.SaveToFile(path);
  EXPECT_EQ(ArchiveMembers(ReadFile(path))[0].data, first);
  EXPECT_EQ(Files(), (std::vector<std::string>{"new.thm", "t.thm"}));  // no temporary left over
}

TEST_F(ThemeIoTest, RefusedThemesShowTheirMessageAndEndEmpty) {
  // Version messages end with this fixed text; "\r" is the line break the messages use.
  const std::string tail = "\rThe Velmora supports themes ver 4.6 and ver 4.7 only. ";
  // Messages name the file without its folder. "not a tar" is shorter than one 512-byte block.
  // "nested 257 deep" is one level past the limit. "no version" spells the attribute Version,
  // which is not taken for version. A refused version is echoed exactly as found, even empty.
  const struct {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"empty file", "", "Error in theme file t.thm"},
      {"not a tar", "just some text, shorter than a tar block", "Error in theme file t.thm"},
      {"pictures only", ArchiveBytes({{"a.png", PngBytes(2, 2), ""}, {"b.gif", "GIF89a", ""}}),
       "No XML in the theme file t.thm"},
      {"no root", ArchiveBytes({{"Theme.xml", "<other version=\"4.6\"/>", ""}}), "Error in XML file t.thm"},
      {"root not at top", ArchiveBytes({{"Theme.xml", "<a><Sony_Ericsson_theme version=\"4.6\"/></a>", ""}}),
       "Error in XML file t.thm"},
      {"does not parse", ArchiveBytes({{"Theme.xml", "<Sony_Ericsson_theme version=\"4.6\"><a>", ""}}),
       "Error in XML file t.thm"},
      {"nested 257 deep", ArchiveBytes({{"Theme.xml", Nested(257), ""}}), "Error in XML file t.thm"},
      {"version 4.5", ArchiveBytes({{"Theme.xml", Theme("", "4.5"), ""}}),
       "You're trying to load the theme version 4.5" + tail},
      {"version 4,7", ArchiveBytes({{"Theme.xml", Theme("", "4,7"), ""}}),
       "You're trying to load the theme version 4,7" + tail},
      {"empty version", ArchiveBytes({{"Theme.xml", Theme("", ""), ""}}),
       "You're trying to load the theme version " + tail},
      {"no version", ArchiveBytes({{"Theme.xml", "<Sony_Ericsson_theme Version=\"4.6\"/>", ""}}),
       "You're trying to load the theme version " + tail},
  };
  // The recorders are cleared for each case, so exactly one error is expected each time.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.texts.clear();
    messages.kinds.clear();
    Load(c.bytes);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], c.message);
    EXPECT_EQ(messages.kinds[0], MessageKind::Error);
    EXPECT_FALSE(theme.HasFile());
    // A refused load leaves no file, no description, no members and version 0. GetFileName is
    // empty, yet FileName still gives the path that was tried.
    EXPECT_EQ(theme.GetFileName(), "");
    EXPECT_EQ(theme.FileName(), dir + "/t.thm");
    EXPECT_EQ(theme.Files().Count(), 0);
    EXPECT_FALSE(theme.Root());
    EXPECT_EQ(theme.Version(), 0);
  }
}

// With no file, the name in the message is empty, which leaves the trailing space.
TEST_F(ThemeIoTest, LoadFromStreamMessagesHaveNoFileName) {
  TMemoryStream empty;
  theme.LoadFromStream(empty);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "Error in theme file ");
}

TEST_F(ThemeIoTest, ThemeFileCutShortLoadsTheRestAndNamesTheMissingFileOnce) {
  const std::string whole =
      ArchiveBytes({{"Theme.xml",
                     Theme("<Media_portrait_background_image Source=\"p.png\"/>"
                           "<Media_landscape_background_image Source=\"wide+ACA-bg.png\"/>"
                           "<Media_icon Color=\"0xff0000\"/>"),
                     ""},
                    {"p.png", PngBytes(320, 240), ""},
                    {"wide+ACA-bg.png", PngBytes(320, 240), ""}});
  // rfind finds the start of the last picture's header. Adding 512 skips that header and 40 more
  // bytes enter its data, so the archive ends 40 bytes into wide+ACA-bg.png.
  const std::string cut = whole.substr(0, whole.rfind("wide+ACA-bg.png") + 512 + 40);
  Load(cut, "short.thm");
  ASSERT_TRUE(theme.HasFile());
  EXPECT_EQ(GetElementColor(2), 0x0000FFu);
  EXPECT_TRUE(theme.Files().FindByName("p.png"));
  // The cut member is left out of the file list, and CutShortFile gives its name decoded from
  // UTF-7.
  EXPECT_FALSE(theme.Files().FindByName("wide bg.png"));
  EXPECT_EQ(theme.CutShortFile(), "wide bg.png");
  // The picture's own message during the load, then the one about the cut.
  ASSERT_EQ(messages.texts.size(), 2u);
  // p.png is 320x240 while the portrait needs 240x320, so its size message comes first, during the
  // load.
  EXPECT_EQ(messages.texts[0].substr(0, 32), "ERROR! Image dimensions must be ");
  EXPECT_EQ(messages.texts[1],
            "The theme file short.thm ends inside the file wide bg.png.\r"
            "That file could not be read and is missing from the theme.");
  // The cut is told as a warning, and the rest of the theme stays loaded.
  EXPECT_EQ(messages.kinds[1], MessageKind::Warning);

  // Read from a stream the message has no theme name; a whole archive none.
  messages.texts.clear();
  TMemoryStream data(cut.data(), cut.size());
  theme.LoadFromStream(data);
  ASSERT_FALSE(messages.texts.empty());
  // Read from a stream, the sentence simply leaves out the theme's name.
  EXPECT_EQ(messages.texts.back().substr(0, 45), "The theme file ends inside the file wide bg.p");
  messages.texts.clear();
  Load(whole);
  // A whole archive clears the cut name left by the earlier load, and NewTheme clears it as well.
  EXPECT_EQ(theme.CutShortFile(), "");
  EXPECT_EQ(messages.texts.size(), 1u);  // the portrait's size only
  theme.NewTheme();
  EXPECT_EQ(theme.CutShortFile(), "");
}

TEST_F(ThemeIoTest, ThemeFileCutInsideAHeaderIsToldLikeOneCutInsideData) {
  const std::string whole = ArchiveBytes(
      {{"Theme.xml",
        Theme("<Media_portrait_background_image Source=\"p.png\"/><Media_icon Color=\"0xff0000\"/>"), ""},
       {"p.png", PngBytes(240, 320), ""}});
  // The archive now ends 52 bytes into p.png's 512-byte header, short of the size field at offset
  // 124, so none of its data is reached.
  Load(whole.substr(0, whole.rfind("p.png") + 52), "short.thm");
  ASSERT_TRUE(theme.HasFile());
  EXPECT_EQ(GetElementColor(2), 0x0000FFu);
  // Even from an incomplete header, the name read so far is given as the cut file.
  EXPECT_EQ(theme.CutShortFile(), "p.png");
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"The theme file short.thm ends inside the file p.png.\r"
                                      "That file could not be read and is missing from the theme."}));
  EXPECT_EQ(messages.kinds[0], MessageKind::Warning);
}

TEST_F(ThemeIoTest, ThemeFileTooLargeIsRefusedBeforeItIsRead) {
  Load(ArchiveBytes({{"Theme.xml", Theme(""), ""}}), "big.thm");
  ASSERT_TRUE(theme.HasFile());
  // Sparse: the size a file system reports, without the disk space.
  std::filesystem::resize_file(dir + "/big.thm", kMaxThemeFileBytes + 1);
  theme.LoadFromFile(dir + "/big.thm");
  // The earlier theme is dropped, yet FileName keeps the path that was refused.
  EXPECT_FALSE(theme.HasFile());
  EXPECT_EQ(theme.FileName(), dir + "/big.thm");
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{"The theme file big.thm is too large: 1073741825 bytes, "
                                      "more than 1 GB.\rIt was not read."}));
  EXPECT_EQ(messages.kinds[0], MessageKind::Error);
}

TEST_F(ThemeIoTest, LoadSequenceLeavesANewThemeWhenTheLoadFails) {
  WriteFile(dir + "/good.thm", ArchiveBytes({{"Theme.xml",
                                              Theme("<Media_icon Color=\"0x123456\"/>"
                                                    "<Media_portrait_background_image Source=\"p.png\"/>"),
                                              ""},
                                             {"p.png", PngBytes(240, 320), ""}}));
  WriteFile(dir + "/old.thm", ArchiveBytes({{"Theme.xml", Theme("", "4.5"), ""}}));
  // After a failure the theme is a new one: a description is its only member, colour 2 is the
  // default and there is no portrait name.
  const auto isNewTheme = [&] {
    EXPECT_FALSE(theme.HasFile());
    EXPECT_TRUE(theme.Root());
    EXPECT_EQ(theme.Files().Count(), 1);
    EXPECT_EQ(GetElementColor(2), DefaultElementColor(2));
    EXPECT_EQ(GetImageFileName(0), "");
    // Both pages cleared before the load and again after the failure.
    EXPECT_EQ(backgrounds.cleared, (std::vector<int>{0, 1, 0, 1}));
  };

  EXPECT_TRUE(LoadThemeDocument(theme, dir + "/good.thm"));
  // Color 0x123456 in the description reads as 0x563412 in element 2.
  EXPECT_EQ(GetElementColor(2), 0x563412u);
  // A load clears both pages first, and a good load clears nothing more.
  EXPECT_EQ(backgrounds.cleared, (std::vector<int>{0, 1}));
  ASSERT_EQ(backgrounds.got.size(), 1u);

  backgrounds.cleared.clear();
  // A version 4.5 theme is refused with one message, and LoadThemeDocument returns false.
  EXPECT_FALSE(LoadThemeDocument(theme, dir + "/old.thm"));
  isNewTheme();
  EXPECT_EQ(messages.texts.size(), 1u);

  // This colour, set just before, shows the reset happens even when opening throws.
  SetElementColor(2, 0x010203);
  backgrounds.cleared.clear();
  // A missing file throws out of LoadThemeDocument instead of returning false, and still leaves a
  // new theme.
  EXPECT_THROW(LoadThemeDocument(theme, dir + "/absent.thm"), StreamError);
  isNewTheme();
}

// Failing to open is an exception, not a message, unlike the refused themes above.
TEST_F(ThemeIoTest, UnopenableFileThrows) {
  EXPECT_THROW(theme.LoadFromFile(dir + "/absent.thm"), StreamError);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ThemeIoTest, DescriptionIsTheFirstXmlInSortOrder) {
  // a.xml is chosen over Theme.xml although 'T' comes before 'a' in byte order, so the sort used
  // is not plain byte order; 0.png is passed over as not XML.
  Load(ArchiveBytes(
      {{"Theme.xml", Theme("", "4.5"), ""}, {"a.xml", Theme("", "4.7"), ""}, {"0.png", "x", ""}}));
  ASSERT_TRUE(theme.HasFile());
  EXPECT_EQ(theme.Version(), 470);

  // The extension matches in any case, and the member keeps its own name.
  Load(ArchiveBytes({{"config.XML", Theme("<!-- c -->", "4.7"), ""}}));
  ASSERT_TRUE(theme.HasFile());
  SetElementColor(0, 0x0000FF);
  theme.WriteColor(0);
  const std::string saved = SavedDescription();
  // Element 0 set to 0x0000FF is written as Media_background Color 0xff0000, in lower-case hex.
  EXPECT_NE(saved.find("<Media_background Color=\"0xff0000\"/>"), std::string::npos);
  EXPECT_EQ(theme.Files()[0].FileName(), "config.XML");
}

TEST_F(ThemeIoTest, ArchiveUserNameOrVersionDefault) {
  const struct {
    std::string version, user, want;
  } cases[] = {{"4.6", "", "W910"}, {"4.7", "", "C902"}, {"4.7", "user1", "user1"}};
  for (const auto& c : cases) {
    Load(ArchiveBytes({{"Theme.xml", Theme("", c.version), c.user}}));
    ASSERT_TRUE(theme.HasFile());
    TMemoryStream out;
    theme.SaveToStream(out);
    EXPECT_EQ(ArchiveMembers(std::string(out.Bytes().begin(), out.Bytes().end()))[0].user, c.want)
        << c.version << c.user;
  }
}

TEST_F(ThemeIoTest, BadBackgroundIsReportedHandedOverEmptyAndKept) {
  std::string damaged = PngBytes(320, 240);
  damaged.resize(damaged.size() - 30);  // the image data cut short
  // Each background cannot be shown: the wrong size, PNG data cut short, or bytes in no known
  // format.
  const struct {
    const char* what;
    std::string data;
    std::string message;  // empty: any text
  } cases[] = {
      {"wrong size", PngBytes(320, 240),
       "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please"},
      {"damaged", damaged, ""},
      {"not a picture", "hello", "ERROR. The file format is not supported\rbg.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.texts.clear();
    backgrounds.got.clear();
    Load(ArchiveBytes({{"Theme.xml", Theme("<Media_portrait_background_image Source=\"bg.png\"/>"), ""},
                       {"bg.png", c.data, ""}}));
    ASSERT_TRUE(theme.HasFile());
    ASSERT_EQ(messages.texts.size(), 1u);
    if (!c.message.empty())
      EXPECT_EQ(messages.texts[0], c.message);
    else
      EXPECT_FALSE(messages.texts[0].empty());
    // The page still gets one hand-over, an empty picture of width 0 with no info text.
    ASSERT_EQ(backgrounds.got.size(), 1u);
    EXPECT_EQ(backgrounds.got[0].width, 0);
    EXPECT_EQ(backgrounds.got[0].info, "");
    // The name and its Source line stay, so the description goes on naming the file.
    EXPECT_EQ(GetImageFileName(0), "bg.png");
    EXPECT_NE(SavedDescription().find("<Media_portrait_background_image Source=\"bg.png\"/>"),
              std::string::npos);
  }
}

TEST_F(ThemeIoTest, SourceOfAMissingFileIsDroppedAndNoSinkIsFine) {
  // With no background sink the load still succeeds and hands pictures to nobody.
  theme.SetBackgroundSink(nullptr);
  Load(ArchiveBytes({{"Theme.xml",
                      Theme("<Media_landscape_background_image Source=\"gone.png\"/>"
                            "<Media_portrait_background_image Source=\"p.png\"/>"),
                      ""},
                     {"p.png", PngBytes(240, 320), ""}}));
  ASSERT_TRUE(theme.HasFile());
  // A Source naming no member is cleared, and its element is left out of the save, while the other
  // picture's element stays.
  EXPECT_EQ(GetImageFileName(1), "");
  const std::string saved = SavedDescription();
  EXPECT_EQ(saved.find("Media_landscape"), std::string::npos);
  EXPECT_NE(saved.find("<Media_portrait_background_image Source=\"p.png\"/>"), std::string::npos);
}

// A background read under a plain name is stored under its UTF-7 form from
// the next save on, but only where that form fits a header's 100 bytes.
TEST_F(ThemeIoTest, BackgroundsTakeTheirStoredNameOnlyWhereItFits) {
  // In UTF-7 the underscore takes five bytes: 91 + 5 + 4 = 100, which fits the name field; the
  // 92-letter name would need 101.
  const std::string fits = std::string(91, 'p') + "_.png";     // 100 bytes stored
  const std::string tooLong = std::string(92, 'l') + "_.png";  // 101 bytes stored
  Load(ArchiveBytes({{"Theme.xml",
                      Theme("<Media_portrait_background_image Source=\"" + fits +
                            "\"/><Media_landscape_background_image Source=\"" + tooLong + "\"/>"),
                      ""},
                     {fits, PngBytes(240, 320), ""},
                     {tooLong, PngBytes(320, 240), ""}}));
  ASSERT_TRUE(theme.HasFile());
  TMemoryStream out;
  theme.SaveToStream(out);
  const std::string saved(out.Bytes().begin(), out.Bytes().end());
  std::vector<std::string> names;
  for (const Member& m : ArchiveMembers(saved)) names.push_back(m.name);
  // The name that does not fit is stored plain; the expected order puts the landscape picture
  // before the portrait.
  EXPECT_EQ(names, (std::vector<std::string>{"Theme.xml", std::string(92, 'l') + "_.png",
                                             std::string(91, 'p') + "+AF8-.png"}));
  // Loaded again, both pictures are found.
  backgrounds.got.clear();
  // On reload both pictures are found, and their plain names are given back without any message.
  Load(saved);
  ASSERT_TRUE(theme.HasFile());
  EXPECT_EQ(GetImageFileName(0), fits);
  EXPECT_EQ(GetImageFileName(1), tooLong);
  EXPECT_EQ(backgrounds.got.size(), 2u);
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ThemeIoTest, FailedSaveKeepsTheOldFile) {
  const std::string path = dir + "/keep.thm";
  theme.NewTheme();
  // A good save comes first, as the reference that the failed saves below must leave alone.
  theme.SaveToFile(path);
  const std::string good = ReadFile(path);

  // The description declares Latin-1, so a character above 255 in a comment
  // cannot be written.
  theme.Document().Node().FirstChild().SetValue("version=\"1.0\" encoding=\"ISO-8859-1\"");
  theme.Root().AppendComment(" \xe2\x82\xac ");
  // The failure comes before the file is replaced: the old bytes stay, no temporary is left and
  // the file name is kept.
  EXPECT_THROW(theme.SaveToFile(path), XmlWriteError);
  EXPECT_EQ(ReadFile(path), good);
  EXPECT_EQ(Files(), std::vector<std::string>{"keep.thm"});
  EXPECT_EQ(theme.GetFileName(), path);

  // A folder that does not exist: nothing written, file name and state kept.
  TTheme fresh;
  fresh.NewTheme();
  // A missing folder throws StreamError, and the fresh theme stays without a file name.
  EXPECT_THROW(fresh.SaveToFile(dir + "/no/such/dir.thm"), StreamError);
  EXPECT_FALSE(fresh.HasFile());
  EXPECT_EQ(fresh.FileName(), "");

  // An empty theme (no description at all) is refused, not saved as nothing.
  fresh.Reset();
  EXPECT_THROW(fresh.SaveToFile(path), StreamError);
  EXPECT_EQ(ReadFile(path), good);
}

TEST_F(ThemeIoTest, RepeatedColourNamesKeepTheirFirstLetterCaseAndTakeTheLastValue) {
  Load(ArchiveBytes(
      {{"Theme.xml",
        Theme("<B_x Color=\"0x000001\"/><a_y Color=\"0x000002\"/><b_X Color=\"0x000003\"/>"
              "<Media_icon Color=\"0x000004\"/><B_X Color=\"0x000005\"/><MEDIA_ICON Color=\"0x000006\"/>"),
        ""}}));
  ASSERT_TRUE(theme.HasFile());
  // B_x, b_X and B_X are one colour and a_y another. Both Media_icon spellings fall on the
  // catalogue's own entry, so only two entries are added.
  ASSERT_EQ(theme.Colors().Count(), 2 + kColorElementCount);
  // Entries are ordered without regard to case, a_y before B_x; each keeps the spelling first read
  // and the value last read.
  EXPECT_EQ(theme.Colors()[0].Name(), "a_y");
  EXPECT_EQ(theme.Colors()[1].Name(), "B_x");
  EXPECT_EQ(theme.Colors()[1].ValueText(), "000005");
  ASSERT_TRUE(theme.Colors().Find("media_icon"));
  // Find ignores case, and the name it gives back is the first spelling read.
  EXPECT_EQ(theme.Colors().Find("media_icon")->Name(), "Media_icon");
  EXPECT_EQ(theme.Colors().Find("media_icon")->ValueText(), "000006");
  EXPECT_EQ(GetElementColor(ElementIndex("Media_icon")), ColorTextToColor("000006"));
}

TEST_F(ThemeIoTest, MediaElementsLeftWithOtherAttributesTakeTheColourAndSourceInPlace) {
  // The first of each name that keeps attributes gets the write; one without
  // attributes, or one taken as a colour or picture, does not.
  Load(ArchiveBytes(
      {{"Theme.xml",
        Theme("<Media_text/><Media_text a=\"1\"/><Media_text Color=\"0x010203\"/><Media_text b=\"2\"/>"
              "<x:Media_portrait_background_image c=\"3\"/><Media_portrait_background_image "
              "Source=\"p.png\"/><Media_landscape_background_image d=\"4\"/>"),
        ""},
       {"p.png", PngBytes(240, 320), ""}}));
  ASSERT_TRUE(theme.HasFile());
  const std::string saved = SavedDescription();
  // The colour read from a later Media_text is written into the first one with attributes, a="1".
  // The prefixed picture element takes Source. The landscape element stays bare, since no
  // landscape picture is set.
  for (const char* line :
       {"\r\n  <Media_text/>\r\n  <Media_text a=\"1\" Color=\"0x010203\"/>\r\n  <Media_text b=\"2\"/>",
        "\r\n  <x:Media_portrait_background_image c=\"3\" Source=\"p.png\"/>",
        "\r\n  <Media_landscape_background_image d=\"4\"/>\r\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line << "\n" << saved;
  // With the colour written in place, no separate Media_text colour line is added.
  EXPECT_EQ(saved.find("<Media_text Color="), std::string::npos) << saved;
}

TEST_F(ThemeIoTest, LargeDescriptionLoadsInLinearTime) {
  // ~50 MB: many distinct coloured elements, many references to one picture
  // and a long text. Anything quadratic in the walk or the writes hangs here.
  std::string root;
  root.reserve(52u << 20);
  // 300000 distinct colour names, each becoming its own Colors entry.
  for (int i = 0; i < 300000; ++i) root += "<E" + std::to_string(i) + " Color=\"0x102030\"/>";
  // 100000 references to one picture: each is handed to the sink, but the save keeps just one
  // element.
  for (int i = 0; i < 100000; ++i) root += "<Media_portrait_background_image Source=\"p.png\"/>";
  root += "<T>" + std::string(30u << 20, 'a') + "</T>";
  Load(ArchiveBytes({{"Theme.xml", Theme(root), ""}, {"p.png", PngBytes(240, 320), ""}}));
  ASSERT_TRUE(theme.HasFile());
  EXPECT_EQ(theme.Colors().Count(), 300000 + kColorElementCount);
  EXPECT_EQ(backgrounds.got.size(), 100000u);
  const std::string saved = SavedDescription();
  EXPECT_GT(saved.size(), 35u << 20);
  // find equals rfind only when the name occurs exactly once in the saved text.
  EXPECT_EQ(saved.find("Media_portrait_background_image"), saved.rfind("Media_portrait_background_image"));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(ThemeIoTest, DescriptionNestedToTheLimitLoads) {
  // Nested(256) is at the depth limit and loads, while one level more is refused with the XML
  // error.
  Load(ArchiveBytes({{"Theme.xml", Nested(256), ""}}));
  EXPECT_TRUE(theme.HasFile());
  Load(ArchiveBytes({{"Theme.xml", Nested(257), ""}}));
  EXPECT_FALSE(theme.HasFile());
  ASSERT_FALSE(messages.texts.empty());
  EXPECT_EQ(messages.texts.back(), "Error in XML file t.thm");
}

// Other attributes of a colour element stay, after Color, through a load, a
// colour change and a second load.
TEST_F(ThemeIoTest, ColourElementsKeepTheirOtherAttributesAfterColor) {
  Load(ArchiveBytes({{"Theme.xml",
                      Theme("<Media_line Note=\"keep me\" Color=\"0x123456\" x:id=\"7\"/>"
                            "<Media_line Note=\"second\" Other=\"too\" Color=\"0x654321\"/>"),
                      ""}}));
  ASSERT_TRUE(theme.HasFile());
  // The two Media_line elements merge into one line. Color takes the last value. Other attributes
  // keep the order and value in which they were first seen, so the second Note is dropped and
  // Other is appended.
  const std::string want = "<Media_line Color=\"0x654321\" Note=\"keep me\" x:id=\"7\" Other=\"too\"/>";
  EXPECT_NE(SavedDescription().find(want), std::string::npos) << SavedDescription();
  // The new colour replaces Color in place, and the other attributes keep their order.
  SetElementColor(ElementIndex("Media_line"), ColorTextToColor("0a0b0c"));
  theme.WriteColor(ElementIndex("Media_line"));
  const std::string edited = "<Media_line Color=\"0x0a0b0c\" Note=\"keep me\" x:id=\"7\" Other=\"too\"/>";
  EXPECT_NE(SavedDescription().find(edited), std::string::npos) << SavedDescription();
  TMemoryStream out;
  theme.SaveToStream(out);
  // Reloading the saved archive gives the same line back.
  Load(std::string(out.Bytes().begin(), out.Bytes().end()));
  EXPECT_NE(SavedDescription().find(edited), std::string::npos) << SavedDescription();
}

// Links and other entries that are no files: never the description, never
// decoded as a picture; a hard link shows the picture it links to.
TEST_F(ThemeIoTest, LinksAreNeitherDescriptionNorPicture) {
  const std::string png = PngBytes(240, 320);
  // RawTar's fields here are name, type flag, data and link target; in tar, type 2 is a symbolic
  // link, 1 a hard link and 0 a regular file. a.xml sorts before Theme.xml but is a link, so it
  // must not become the description.
  const std::string symlink = RawTar({"a.xml", '2', "", "Theme.xml"});
  // The 1024 zero bytes end the archive.
  const std::string archive = symlink +
                              RawTar({"Theme.xml", '0',
                                      Theme("<Media_portrait_background_image Source=\"hard.png\"/>"
                                            "<Media_landscape_background_image Source=\"soft.png\"/>")}) +
                              RawTar({"real.png", '0', png}) + RawTar({"hard.png", '1', "", "real.png"}) +
                              RawTar({"soft.png", '2', "", "real.png"}) + std::string(1024, '\0');
  Load(archive);
  ASSERT_TRUE(theme.HasFile());
  EXPECT_EQ(theme.Files()[0].FileName(), "Theme.xml");
  // hard.png resolves to real.png and shows 240 wide. soft.png is handed over empty with a message
  // naming the symbolic link, yet its name is kept.
  ASSERT_EQ(backgrounds.got.size(), 2u);
  EXPECT_EQ(backgrounds.got[0].width, 240);
  EXPECT_EQ(backgrounds.got[1].width, 0);
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_NE(messages.texts[0].find("Symbolic Link"), std::string::npos) << messages.texts[0];
  EXPECT_EQ(GetImageFileName(1), "soft.png");

  TMemoryStream out;
  theme.SaveToStream(out);
  const std::string saved(out.Bytes().begin(), out.Bytes().end());
  // Link entries are written back byte for byte as they were read.
  EXPECT_NE(saved.find(symlink), std::string::npos);
  EXPECT_NE(saved.find(RawTar({"hard.png", '1', "", "real.png"})), std::string::npos);
  const std::vector<Member> members = ArchiveMembers(saved);
  ASSERT_FALSE(members.empty());
  EXPECT_EQ(members[0].name, "Theme.xml");
  EXPECT_NE(members[0].data.find("Source=\"soft.png\""), std::string::npos);
}

}  // namespace
}  // namespace velmora
