/*
 * Tests the theme model: the default description a new theme writes, version text parsing, colour
 * writing, and how background pictures are imported, named, shared and removed. Each test starts
 * from a fresh new theme and checks the XML text, the list of archive entries and the picture
 * names kept per background slot. Element colours and picture names are read and set through free
 * functions rather than through the theme object, so the fixture resets them before every test.
 * Error messages go to a recording sink, so a test can check them word for word.
 */
#include "theme/theme_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/utf7.h"
#include "picture/image_file_info.h"
#include "picture/png_codec.h"
#include "tests/support/files.h"
#include "tests/support/recording_messages.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"
#include "theme/xml_writer.h"

namespace velmora {
namespace {

class ThemeModelTest : public ::testing::Test {
 protected:
  // Colours and picture names are held outside the TTheme object and would carry over from earlier
  // tests, so they are reset before NewTheme builds the description from them.
  void SetUp() override {
    ResetElementState();
    ResetImageFileInfo();
    SetMessageSink(&messages);
    theme.NewTheme();
  }
  // Detaches the recording sink before it is destroyed with the fixture.
  void TearDown() override { SetMessageSink(nullptr); }

  // The whole description as it would be written, used to prove that a refused operation left it
  // unchanged.
  std::string Text() const { return XmlDocumentText(theme.Document()); }
  // Every root child written on its own line, for compact expectations.
  std::vector<std::string> RootLines() const {
    std::vector<std::string> lines;
    // Text nodes and other node kinds are skipped. Attributes come out as name=value without
    // quotes, for example "Media_line Color=0xffffff".
    for (XmlNode n : theme.Root().Children()) {
      if (n.IsComment())
        lines.push_back("<!--" + n.Value() + "-->");
      else if (n.IsElement()) {
        std::string line = n.Name();
        // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on " " + string.
        for (XmlAttribute a : n.Attributes()) line.append(" ").append(a.Name()).append("=").append(a.Value());
        lines.push_back(line);
      }
    }
    return lines;
  }
  // Feeds the bytes through a memory stream. The info text and decoded image are thrown away, so
  // only the returned flag and the side effects on the theme are checked.
  bool Import(int index, const std::string& name, const std::string& data) {
    TMemoryStream s(data.data(), data.size());
    std::string info;
    Bitmap32 image;
    return theme.ImportBackground(index, s, name, info, image);
  }

  RecordingMessages messages;
  TTheme theme;
};

TEST_F(ThemeModelTest, NewThemeIsTheDefaultDescription) {
  // The expected description is a fixture file read in binary mode, so line endings must match
  // byte for byte.
  std::ifstream f(std::string(VELMORA_FIXTURES) + "/xml/new_theme.xml", std::ios::binary);
  std::stringstream want;
  want << f.rdbuf();
  EXPECT_EQ(Text(), want.str());

  ASSERT_EQ(theme.Files().Count(), 1);
  EXPECT_EQ(theme.Files()[0].FileName(), "Theme.xml");
  // The description entry stays empty until a save, when its text is written into it.
  EXPECT_EQ(theme.Files()[0].Data.Size(), 0);
  EXPECT_EQ(theme.Files().UserName, "W910");
  EXPECT_FALSE(theme.HasFile());
  EXPECT_EQ(theme.GetFileName(), "");
  EXPECT_EQ(theme.Colors().Count(), kColorElementCount);
  EXPECT_EQ(theme.VersionNumber(), 460);

  // A second NewTheme starts over rather than piling up.
  SetElementColor(0, 0x0000FF);
  // NewTheme writes the current element colours: element 0 set to 0x0000FF comes out as 0xff0000
  // on Media_background, so the stored value's bytes are reversed in the text.
  theme.NewTheme();
  EXPECT_EQ(theme.Files().Count(), 1);
  EXPECT_NE(Text().find("<Media_background Color=\"0xff0000\"/>"), std::string::npos);

  // Reset goes further than NewTheme: it clears the root, the document, every entry and the user
  // name.
  theme.Reset();
  EXPECT_FALSE(theme.Root());
  EXPECT_TRUE(theme.Document().Empty());
  EXPECT_EQ(theme.Files().Count(), 0);
  EXPECT_EQ(theme.Files().UserName, "");
}

TEST(ThemeVersion, TextToNumber) {
  // The number is the text times 100. The cases show halves going to the even neighbour (4.625
  // gives 462, 4.635 gives 464, 0.005 gives 0, 0.015 gives 2). Surrounding blanks are accepted but
  // a tab is not, and out-of-range results give 0 (21474836.48 would be 2147483648, one past the
  // int maximum).
  const struct {
    const char* text;
    int want;
  } cases[] = {
      {"4.6", 460},
      {"4.7", 470},
      {"4.70", 470},
      {"4.60", 460},
      {"  4.6  ", 460},
      {"46", 4600},
      {"", 0},
      {"4,7", 0},
      {"4.6x", 0},
      {"x4.6", 0},
      {".", 0},
      {"+", 0},
      {"4.6.1", 0},
      {"4 .6", 0},
      {"+4.6", 460},
      {"-4.6", -460},
      {"0.465e1", 465},
      {"460E-2", 460},
      {"1e", 0},
      {"1e+", 0},
      {".5", 50},
      {"4.", 400},
      {"4.625", 462},
      {"4.635", 464},
      {"4.615", 462},
      {"0.005", 0},
      {"0.015", 2},
      {"0.0051", 1},
      {"0.00005", 0},
      {"4.6250001", 463},
      {"1e400", 0},
      {"1e-400", 0},
      {"21474836.47", 2147483647},
      {"21474836.48", 0},
      {"0004.6", 460},
      {"4.6\t", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TTheme::VersionTextToNumber(c.text), c.want) << "'" << c.text << "'";
}

TEST(ThemeBaseName, StripsFolderAndExtension) {
  EXPECT_EQ(TTheme::ThemeBaseName(""), "");
  // Only the last extension is stripped, so "Blue.sky" keeps its inner dot. Backslash, colon and
  // slash all end a folder part.
  EXPECT_EQ(TTheme::ThemeBaseName("C:\\themes\\Blue.sky.thm"), "Blue.sky");
  EXPECT_EQ(TTheme::ThemeBaseName("C:Blue.thm"), "Blue");
  EXPECT_EQ(TTheme::ThemeBaseName("/home/me/themes.d/Blue"), "Blue");
  EXPECT_EQ(TTheme::ThemeBaseName("Blue.thm"), "Blue");
}

// The added-lines marker is a root comment. PlaceAddedComment keeps it as the last root child.
TEST_F(ThemeModelTest, PlaceAddedCommentMovesTheMarkerToTheEnd) {
  const XmlNode marker = theme.FindAddedComment();
  ASSERT_TRUE(marker);
  theme.Root().AppendElement("Other").SetAttribute("a", "1");
  const std::size_t before = RootLines().size();
  theme.PlaceAddedComment();
  EXPECT_EQ(theme.Root().LastChild().Value(), kAddedComment);
  EXPECT_EQ(RootLines().size(), before);  // moved, not copied

  // Already last: the very same node stays.
  XmlNode last = theme.Root().LastChild();
  theme.PlaceAddedComment();
  EXPECT_TRUE(theme.Root().LastChild() == last);

  // Letter case of the marker does not matter.
  last.SetValue(" THESE lines added with VELMORA ");
  theme.Root().AppendElement("Tail");
  theme.PlaceAddedComment();
  // One more than before only because Tail was appended; the marker was moved, not duplicated.
  EXPECT_EQ(RootLines().size(), before + 1);
  EXPECT_EQ(theme.Root().LastChild().Value(), kAddedComment);
}

TEST_F(ThemeModelTest, WriteColorMovesColorLastAndSkipsUnknownNames) {
  // Element names are matched regardless of letter case.
  XmlNode e = theme.FindElementWithAttributes("media_ICON");
  ASSERT_TRUE(e);
  e.RemoveAttributes();
  e.SetAttribute("a", "1");
  e.SetAttribute("Color", "0x000000");
  e.SetAttribute("b", "2");
  // The element colour is stored with red in the low byte; written out it reads 0xff0000.
  SetElementColor(ElementIndex("Media_icon"), 0x0000FF);  // red 255
  theme.WriteColor(ElementIndex("Media_icon"));
  std::string attrs;
  for (XmlAttribute a : e.Attributes()) attrs += a.Name() + "=" + a.Value() + " ";
  EXPECT_EQ(attrs, "a=1 b=2 Color=0xff0000 ");

  // With the colour list empty, WriteColor writes nothing, and the out-of-range index 99 changes
  // nothing either.
  theme.Colors().Clear();
  const std::string text = Text();
  SetElementColor(0, 0x123456);
  theme.WriteColor(0);
  theme.WriteColor(99);
  EXPECT_EQ(Text(), text);
}

TEST_F(ThemeModelTest, WriteAllColorsRecreatesMissingElementsAndLeavesOthers) {
  // The removed element is appended again as the last root child, after the marker.
  theme.Root().RemoveChild(theme.FindElement("Media_line"));
  theme.Colors().SetValue("Desktop_background", 0x00FF00);
  theme.WriteAllColors();
  EXPECT_EQ(RootLines().back(), "Media_line Color=0xffffff");
  EXPECT_FALSE(theme.FindElement("Desktop_background"));  // other colours are never written
}

TEST_F(ThemeModelTest, ImportedBackgroundIsStoredUnderItsUtf7Name) {
  // Slot 1 is the landscape background, so a 320x240 picture is accepted. The folder is dropped
  // from the name and the space is stored in its UTF-7 form.
  ASSERT_TRUE(Import(1, "/pics/my bg.png", PngBytes(320, 240)));
  EXPECT_EQ(GetImageFileName(1), "my bg.png");
  const TThemeFileEntry* entry = theme.Files().FindByName("my bg.png");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->ArchiveName(), "my+ACA-bg.png");
  EXPECT_EQ(RootLines().back(), "Media_landscape_background_image Source=my+ACA-bg.png");
  // The new entry is added after the description, which keeps its first place.
  EXPECT_EQ(theme.Files()[0].FileName(), "Theme.xml");  // still first
  EXPECT_TRUE(messages.texts.empty());
}

TEST_F(ThemeModelTest, RefusedOrDamagedImportChangesNothing) {
  ASSERT_TRUE(Import(0, "old.png", PngBytes(240, 320)));
  const std::string text = Text();
  // Slot 0 expects portrait 240x320; a 320x240 picture is refused with one message that suggests
  // the fitting import.
  EXPECT_FALSE(Import(0, "wide.png", PngBytes(320, 240)));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(
      messages.texts[0],
      "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please\rThis picture is "
      "320x240 pixels: Import and Fit Image ... scales and crops a picture of any size to fill the "
      "screen.");
  EXPECT_FALSE(Import(0, "notes.txt", "plain text"));

  std::string damaged = PngBytes(240, 320);
  damaged.resize(damaged.size() / 2);
  // A truncated PNG gets past the header check and throws ImageError during decoding. The checks
  // below show that the theme stayed untouched.
  EXPECT_THROW(Import(0, "half.png", damaged), ImageError);

  EXPECT_EQ(Text(), text);
  EXPECT_EQ(theme.Files().Count(), 2);
  EXPECT_EQ(GetImageFileName(0), "old.png");
}

TEST_F(ThemeModelTest, ImportLooksAtSizeAndFirstBytesBeforeReadingTheFile) {
  const TempDir dir("velmora_import_");
  // Sparse files: the size is there, the disk and the memory are not used.
  const std::string huge = dir.Path("huge.png");
  WriteFile(huge, PngBytes(240, 320));
  // One byte over 256 MiB, so the size check refuses it before any reading.
  std::filesystem::resize_file(huge, (std::uintmax_t{256} << 20) + 1);
  const std::string text = dir.Path("notes.png");
  WriteFile(text, "these are notes, not a picture");
  // Under the size limit, but its first bytes are not a known image format, so it is refused by
  // format despite the .png extension.
  std::filesystem::resize_file(text, std::uintmax_t{200} << 20);

  std::string info;
  Bitmap32 image;
  EXPECT_FALSE(theme.ImportBackgroundFile(0, huge, info, image));
  EXPECT_FALSE(theme.ImportBackgroundFile(0, text, info, image));
  EXPECT_EQ(messages.texts,
            (std::vector<std::string>{
                "ERROR. The file is too large for a background picture (more than 256 MB)\rhuge.png",
                "ERROR. The file format is not supported\rnotes.png"}));
  EXPECT_EQ(theme.Files().Count(), 1);
  EXPECT_EQ(GetImageFileName(0), "");
}

TEST_F(ThemeModelTest, ImportRefusesANameTooLongToStore) {
  // Sixty spaces encode to far more than the 100 bytes a stored name holds.
  const std::string name = std::string(60, ' ') + "bg.png";
  // The stored-name limit is 100 bytes of UTF-7, not 100 characters.
  ASSERT_GT(Utf7Encode(name).size(), 100u);
  const std::string text = Text();
  EXPECT_FALSE(Import(0, name, PngBytes(240, 320)));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0], "ERROR. The file name is too long to be stored in the theme\r" + name);
  EXPECT_EQ(Text(), text);
  EXPECT_EQ(theme.Files().Count(), 1);
  EXPECT_EQ(GetImageFileName(0), "");
  // A name that just fits is taken.
  EXPECT_TRUE(Import(0, std::string(96, 'a') + ".png", PngBytes(240, 320)));
}

TEST_F(ThemeModelTest, ReplacedBackgroundKeepsItsFileOnlyWhileAnotherElementNamesIt) {
  ASSERT_TRUE(Import(0, "first.png", PngBytes(240, 320)));
  XmlNode other = theme.Root().AppendElement("Desktop_wallpaper");
  // Lower-case attribute name and upper-case value still count as naming first.png, so replacing
  // slot 0 must keep that file.
  other.SetAttribute("source", "FIRST.PNG");
  ASSERT_TRUE(Import(0, "second.png", PngBytes(240, 320)));
  EXPECT_TRUE(theme.Files().FindByName("first.png"));
  EXPECT_EQ(theme.FindElement("Media_portrait_background_image").Attribute("Source").Value(), "second.png");

  theme.Root().RemoveChild(other);
  // Now second.png is named by nothing else, so replacing it deletes its entry.
  ASSERT_TRUE(Import(0, "third.png", PngBytes(240, 320)));
  EXPECT_FALSE(theme.Files().FindByName("second.png"));
  EXPECT_EQ(theme.Files().Count(), 3);  // Theme.xml, first.png, third.png
}

TEST_F(ThemeModelTest, RemoveBackground) {
  // Never set: only the name is cleared.
  SetImageFileName(1, "ghost.png");
  const std::string text = Text();
  theme.RemoveBackground(1, true);
  EXPECT_EQ(GetImageFileName(1), "");
  EXPECT_EQ(Text(), text);

  ASSERT_TRUE(Import(1, "land scape.png", PngBytes(320, 240)));
  theme.RemoveBackground(1, false);  // the element stays, its file goes
  EXPECT_EQ(theme.Files().Count(), 1);
  EXPECT_TRUE(theme.FindElement("Media_landscape_background_image"));

  ASSERT_TRUE(Import(1, "land scape.png", PngBytes(320, 240)));
  theme.RemoveBackground(1, true);
  EXPECT_EQ(theme.Files().Count(), 1);
  EXPECT_FALSE(theme.FindElement("Media_landscape_background_image"));
  EXPECT_EQ(GetImageFileName(1), "");
}

TEST_F(ThemeModelTest, ImportUnderATakenNameGetsAFreeNameAndLeavesTheOtherPicture) {
  // Desktop_wallpaper names bg.png; the user imports another bg.png.
  const std::string wallpaper = PngBytes(176, 220, 0xFF0000FF);
  // An entry added by hand stands in for a picture already in the theme, named in upper case.
  auto entry = std::make_unique<TThemeFileEntry>();
  entry->SetName("BG.png");
  entry->SetLoaded(true);
  entry->Data.WriteBuffer(wallpaper.data(), wallpaper.size());
  theme.Files().Add(std::move(entry));
  theme.Root().AppendElement("Desktop_wallpaper").SetAttribute("Source", "BG.png");

  const std::string png = PngBytes(240, 320);
  TMemoryStream picture(png.data(), png.size());
  std::string info;
  Bitmap32 image;
  ASSERT_TRUE(theme.ImportBackground(0, picture, "/home/me/bg.png", info, image));
  // bg.png matches BG.png regardless of letter case, so the import takes the next free name,
  // bg_2.png.
  EXPECT_EQ(GetImageFileName(0), "bg_2.png");
  EXPECT_EQ(info.substr(0, 15), "bg_2.png (PNG, ");
  // The underscore is stored as +AF8- in the Source attribute.
  EXPECT_EQ(RootLines().back(), "Media_portrait_background_image Source=bg+AF8-2.png");
  const TThemeFileEntry* kept = theme.Files().FindByName("bg.png");
  ASSERT_TRUE(kept);
  // The wallpaper's bytes and its Source value are left exactly as they were.
  EXPECT_EQ(std::string(kept->Data.Bytes().begin(), kept->Data.Bytes().end()), wallpaper);
  EXPECT_EQ(theme.FindElement("Desktop_wallpaper").Attribute("Source").Value(), "BG.png");

  // Saved and loaded again, each element finds its own picture.
  TMemoryStream saved;
  // The round trip checks that the stored UTF-7 names map back to the right pictures when the
  // archive is read again.
  theme.SaveToStream(saved);
  ResetElementState();
  TTheme reread;
  reread.LoadFromStream(saved);
  ASSERT_TRUE(reread.HasFile());
  EXPECT_EQ(GetImageFileName(0), "bg_2.png");
  EXPECT_TRUE(messages.texts.empty());

  // Importing bg.png again replaces the slot's own bg_2.png and, the name
  // still being the wallpaper's, lands on bg_2.png once more.
  TMemoryStream again(png.data(), png.size());
  // The slot's own bg_2.png is given up because nothing else names it, while bg.png is still the
  // wallpaper's. The free name is bg_2.png again and the entry count stays at 3.
  ASSERT_TRUE(theme.ImportBackground(0, again, "bg.png", info, image));
  EXPECT_EQ(GetImageFileName(0), "bg_2.png");
  EXPECT_EQ(theme.Files().Count(), 3);  // Theme.xml, BG.png, bg_2.png
}

TEST_F(ThemeModelTest, FreeBackgroundName) {
  // Adds an entry with no data, only so that its name counts as taken.
  const auto add = [&](const std::string& name) {
    auto e = std::make_unique<TThemeFileEntry>();
    e->SetName(name);
    e->SetLoaded(true);
    theme.Files().Add(std::move(e));
  };
  const std::string longName = std::string(96, 'a') + ".png";  // exactly 100 bytes
  add("bg.png");
  add("BG_2.PNG");
  add("photo.jpg");
  add(longName);
  add("noext");
  // Suffixes start at _2 and rise past taken names, inserted before the last extension. The worked
  // lengths: "_2" stored as "+AF8-2" is 6 bytes, so 90 letters + 6 + ".png" is 100; 91 letters +
  // "+AF8-" + ".png" is 100; one letter more is 101.
  const struct {
    std::string wanted, free;
  } cases[] = {
      {"new.png", "new.png"},
      {"bg.png", "bg_3.png"},  // bg_2.png is taken too, letter case ignored
      {"Photo.JPG", "Photo_2.JPG"},
      {"noext", "noext_2"},
      {"Theme.xml", "Theme_2.xml"},
      {longName, std::string(90, 'a') + "_2.png"},      // "_" is stored as +AF8-: cut to fit 100 bytes
      {std::string(60, ' ') + "x.png", std::string()},  // too long as it is
      {std::string(91, 'b') + "_.png", std::string(91, 'b') + "_.png"},  // 100 bytes stored: fits
      {std::string(92, 'b') + "_.png", std::string()},                   // 101 bytes stored
      {std::string(97, 'b') + ".png", std::string()},                    // 101 bytes as it is
  };
  for (const auto& c : cases) EXPECT_EQ(theme.FreeBackgroundName(0, c.wanted), c.free) << c.wanted;

  // A name known only in its stored form is taken as well.
  add("a+AF8-b.png");
  // "a+AF8-b.png" is the stored form of a_b.png, so a_b.png is taken.
  EXPECT_EQ(theme.FreeBackgroundName(0, "a_b.png"), "a_b_2.png");

  // The slot's own picture, named by nothing else, gives its name up.
  ASSERT_TRUE(Import(1, "land.png", PngBytes(320, 240)));
  // The name's owner is slot 1 and nothing else names it, so slot 1 may reuse it in any letter
  // case, while slot 0 must not.
  EXPECT_EQ(theme.FreeBackgroundName(1, "LAND.png"), "LAND.png");
  EXPECT_EQ(theme.FreeBackgroundName(0, "land.png"), "land_2.png");
}

TEST_F(ThemeModelTest, FittedPictureWithANameTooLongToStoreIsStoredShortened) {
  // 84 characters with underscores, each stored as +AF8-.
  std::string stem;
  while (stem.size() < 80) stem += "sea_trip_";
  stem.resize(80);
  TempDir dir("velmora_fit_name_");
  const std::string path = dir.Path(stem + ".png");
  WriteFile(path, PngBytes(48, 64));
  std::string info, note;
  Bitmap32 image;

  // Import Image still refuses it: the picture is not refitted under a new name.
  EXPECT_FALSE(theme.ImportBackgroundFile(0, path, info, image));
  ASSERT_EQ(messages.texts.size(), 1u);
  EXPECT_EQ(messages.texts[0].rfind("ERROR. The file name is too long to be stored in the theme\r", 0), 0u);

  // The fitted import scales the 48x64 picture to 240x320 and cuts the stem from its end until the
  // stored name fits.
  ASSERT_TRUE(theme.ImportFittedBackgroundFile(0, path, 0, info, image, note));
  const std::string stored = GetImageFileName(0);
  EXPECT_LE(Utf7Encode(stored).size(), 100u);
  ASSERT_EQ(stored.substr(stored.size() - 4), ".png");
  const std::string kept = stored.substr(0, stored.size() - 4);
  ASSERT_LT(kept.size(), stem.size());
  EXPECT_EQ(stem.rfind(kept, 0), 0u);                                     // the start of the stem
  // Putting back the next character of the stem would pass 100 stored bytes, so the cut is the
  // shortest one that fits.
  EXPECT_GT(Utf7Encode(kept + stem[kept.size()] + ".png").size(), 100u);  // cut no shorter than it must be
  EXPECT_EQ(info.rfind(stored + " (PNG, 240x320, ", 0), 0u);
  EXPECT_EQ(image.Width(), 240);

  // Fitted again into the other slot: the cut name is taken, so it gets _2.
  ASSERT_TRUE(theme.ImportFittedBackgroundFile(1, path, 0, info, image, note));
  const std::string second = GetImageFileName(1);
  EXPECT_LE(Utf7Encode(second).size(), 100u);
  EXPECT_EQ(second.substr(second.size() - 6), "_2.png");
  EXPECT_EQ(messages.texts.size(), 1u);
}

TEST_F(ThemeModelTest, RemoveTakesTheElementThatNamesThePicture) {
  const std::string description =
      "<?xml version=\"1.0\"?><Sony_Ericsson_theme version=\"4.6\">"
      "<Media_portrait_background_image/>"
      "<Media_portrait_background_image Source=\"bg.png\"/>"
      "</Sony_Ericsson_theme>";
  const std::string archive = ArchiveBytes({{"Theme.xml", description}, {"bg.png", PngBytes(240, 320)}});
  TMemoryStream file(archive.data(), archive.size());
  ResetElementState();
  theme.LoadFromStream(file);
  ASSERT_EQ(GetImageFileName(0), "bg.png");

  theme.RemoveBackground(0, true);
  EXPECT_EQ(GetImageFileName(0), "");
  EXPECT_FALSE(theme.Files().FindByName("bg.png"));
  // After removal no portrait element with attributes is left.
  EXPECT_FALSE(theme.FindElementWithAttributes("Media_portrait_background_image"));

  TMemoryStream saved;
  theme.SaveToStream(saved);
  ResetElementState();
  // Reading the saved archive back confirms that both the entry and the reference are gone.
  TTheme reread;
  reread.LoadFromStream(saved);
  EXPECT_EQ(GetImageFileName(0), "");
  EXPECT_EQ(reread.Files().Count(), 1);
}

TEST_F(ThemeModelTest, SourceUsedElsewhereComparesFullNamesAndEveryAttribute) {
  XmlNode mine = theme.Root().AppendElement("Media_portrait_background_image");
  mine.SetAttribute("Source", "a.png");
  XmlNode twin = theme.Root().AppendElement("Media_portrait_background_image");
  twin.SetAttribute("Source", "a.png");
  // An element with exactly the same full name does not count, even when it is another node with
  // the same Source.
  EXPECT_FALSE(theme.IsSourceUsedElsewhere("a.png", mine));  // same full name does not count

  // A prefixed name differs from the full name, so this element counts. Attribute names and values
  // are compared regardless of letter case, and every attribute is checked, not just the first.
  XmlNode other = theme.Root().AppendElement("x:Media_portrait_background_image");
  other.SetAttribute("id", "1");
  other.SetAttribute("SOURCE", "A.PNG");
  EXPECT_TRUE(theme.IsSourceUsedElsewhere("a.png", mine));
  EXPECT_FALSE(theme.IsSourceUsedElsewhere("b.png", mine));
}

}  // namespace
}  // namespace velmora
