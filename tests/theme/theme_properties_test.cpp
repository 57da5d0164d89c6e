// The properties of an open theme: file, version, phone, entries and sizes.
#include "theme/theme_properties.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/messages.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "tests/support/recording_messages.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"

namespace velmora {
namespace {

class ThemePropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetElementState();
    ResetImageFileInfo();
    SetMessageSink(&messages);
  }
  void TearDown() override { SetMessageSink(nullptr); }
  // Builds an archive in memory from the members and fails the test at once if no theme file
  // results.
  void Load(const std::vector<Member>& members) {
    const std::string bytes = ArchiveBytes(members);
    TMemoryStream s(bytes.data(), bytes.size());
    theme.LoadFromStream(s);
    ASSERT_TRUE(theme.HasFile());
  }

  RecordingMessages messages;
  TTheme theme;
};

TEST_F(ThemePropertiesTest, NewThemeIsA46DescriptionForTheW910) {
  theme.NewTheme();
  // The theme has not been saved, so it has no file name.
  const ThemeProperties p = GetThemeProperties(theme);
  EXPECT_EQ(p.fileName, "");
  EXPECT_EQ(p.version, "4.6");
  EXPECT_EQ(p.phone, "W910");
  ASSERT_EQ(p.entries.size(), 1u);
  EXPECT_EQ(p.entries[0].name, "Theme.xml");
  EXPECT_TRUE(p.entries[0].description);
  // Counted as a save would write it, although the entry is still empty.
  EXPECT_EQ(p.entries[0].size, static_cast<std::int64_t>(XmlDocumentText(theme.Document()).size()));
  EXPECT_EQ(p.totalSize, p.entries[0].size);
}

TEST_F(ThemePropertiesTest, EntriesNameTheElementsThatUseThem) {
  const std::string wide = PngBytes(320, 240);
  Load({{"Theme.xml",
         "<Sony_Ericsson_theme version=\"4.7\"><Idle_background_image Source=\"shared.png\"/>"
         "<Media_landscape_background_image Source=\"shared.png\"/></Sony_Ericsson_theme>"},
        {"shared.png", wide},
        {"notes.txt", std::string(2048, 'x')}});
  const ThemeProperties p = GetThemeProperties(theme);
  EXPECT_EQ(p.version, "4.7");
  // No user name is stored in this archive, so the phone shown follows the version.
  EXPECT_EQ(p.phone, "C902");
  ASSERT_EQ(p.entries.size(), 3u);
  // After the description, entries are listed by name, not in archive order.
  EXPECT_EQ(p.entries[1].name, "notes.txt");
  // 2048 bytes shown in KiB with one decimal and no unit.
  EXPECT_EQ(p.entries[1].sizeText, "2.0");
  EXPECT_TRUE(p.entries[1].usedBy.empty());
  EXPECT_EQ(p.entries[2].name, "shared.png");
  EXPECT_EQ(p.entries[2].size, static_cast<std::int64_t>(wide.size()));
  // The landscape element comes back behind the marker, after the other one.
  EXPECT_EQ(p.entries[2].usedBy,
            (std::vector<std::string>{"Idle_background_image", "Media_landscape_background_image"}));
  // The total adds the entry sizes, counting the description as a save would write it.
  EXPECT_EQ(p.totalSize, p.entries[0].size + 2048 + static_cast<std::int64_t>(wide.size()));
  EXPECT_EQ(p.totalSizeText, FileSizeText(p.totalSize));
}

TEST_F(ThemePropertiesTest, StoredUserNameAndFileNameAreShownAsTheyAre) {
  const std::string path = ::testing::TempDir() + "Blue night.thm";
  // The third member field is a stored user name, shown as the phone in place of the one the
  // version would give.
  WriteArchiveFile(path, {{"Theme.xml", "<Sony_Ericsson_theme version=\"4.60\"/>", "user1"}});
  theme.LoadFromFile(path);
  ASSERT_TRUE(theme.HasFile());
  const ThemeProperties p = GetThemeProperties(theme);
  EXPECT_EQ(p.fileName, "Blue night.thm");
  // "4.60" is parsed to 460 and shown again as "4.6".
  EXPECT_EQ(p.version, "4.6");
  EXPECT_EQ(p.phone, "user1");
  std::remove(path.c_str());
}

TEST_F(ThemePropertiesTest, TotalIsTheFileOnDiskAndFollowsASave) {
  const std::string path = ::testing::TempDir() + "Sized.thm";
  WriteArchiveFile(path, {{"Theme.xml", "<Sony_Ericsson_theme version=\"4.6\"/>"}});
  theme.LoadFromFile(path);
  ASSERT_TRUE(theme.HasFile());
  ThemeProperties p = GetThemeProperties(theme);
  EXPECT_EQ(p.path, path);
  EXPECT_EQ(p.folder + "/" + p.fileName, path);
  EXPECT_EQ(p.fileSize, static_cast<std::int64_t>(std::filesystem::file_size(path)));
  EXPECT_NE(p.fileSize, p.totalSize);  // tar headers and padding count on disk

  const std::string saved = ::testing::TempDir() + "Sized again.thm";
  // Saving under a new name moves the path and the size on disk to the new file.
  theme.SaveToFile(saved);
  p = GetThemeProperties(theme);
  EXPECT_EQ(p.path, saved);
  EXPECT_EQ(p.fileSize, static_cast<std::int64_t>(std::filesystem::file_size(saved)));
  std::remove(path.c_str());
  std::remove(saved.c_str());
}

TEST(HumanSizeText, BytesUnderOneKibibyteAndUnitsAbove) {
  const struct {
    std::int64_t bytes;
    const char* text;
  } rows[] = {{0, "0 bytes"},       {1, "1 byte"},        {6, "6 bytes"},
              {1023, "1023 bytes"}, {1024, "1.0 KiB"},    {1536, "1.5 KiB"},
              {1048575, "1.0 MiB"}, {1048576, "1.0 MiB"}, {5 * 1048576 / 2, "2.5 MiB"}};
  for (const auto& row : rows) EXPECT_EQ(HumanSizeText(row.bytes), row.text) << row.bytes;
}

TEST(ElementWords, BackgroundsAsThePagesCallThemOthersWithBlanks) {
  // Background names lose their "Media_" prefix whatever its case. Other names only have
  // underscores turned into blanks, with the first letter in capitals.
  EXPECT_EQ(ElementWords("Media_portrait_background_image"), "Portrait background image");
  EXPECT_EQ(ElementWords("media_landscape_background_image"), "Landscape background image");
  EXPECT_EQ(ElementWords("Desktop_image"), "Desktop image");
  EXPECT_EQ(ElementWords("Icon"), "Icon");
}

}  // namespace
}  // namespace velmora
