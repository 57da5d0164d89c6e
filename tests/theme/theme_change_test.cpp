// Taking back and doing again a change of the background pictures: every
// archive entry and the whole description come back exactly.
#include "theme/theme_change.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/messages.h"
#include "picture/image_file_info.h"
#include "tests/support/recording_messages.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"

namespace velmora {
namespace {

// What a save would write: the description text, and every entry's name and bytes.
struct Written {
  std::string description;
  std::vector<std::pair<std::string, std::string>> entries;
  std::array<std::string, 2> images;
  bool operator==(const Written&) const = default;
};

class ThemeChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetElementState();
    ResetImageFileInfo();
    SetMessageSink(&messages);
    // A portrait picture that a second element also names, and one that only
    // the portrait element names, so both kinds of removal happen.
    const std::string xml =
        "<?xml version=\"1.0\"?><Sony_Ericsson_theme version=\"4.7\">"
        "<Idle_background_image Source=\"shared.png\"/>"
        "<Media_portrait_background_image Source=\"old.png\"/>"
        "<Media_landscape_background_image Source=\"shared.png\"/>"
        "</Sony_Ericsson_theme>";
    const std::string bytes = ArchiveBytes({{"Theme.xml", xml},
                                            {"old.png", PngBytes(240, 320, 0xFF112233)},
                                            {"shared.png", PngBytes(320, 240, 0xFF445566)},
                                            {"other.bin", std::string("\x01\x02", 2)}});
    TMemoryStream s(bytes.data(), bytes.size());
    theme.LoadFromStream(s);
    ASSERT_TRUE(theme.HasFile());
  }
  void TearDown() override { SetMessageSink(nullptr); }

  Written Now() const {
    Written w{XmlDocumentText(theme.Document()), {}, {GetImageFileName(0), GetImageFileName(1)}};
    for (int i = 0; i < theme.Files().Count(); ++i) {
      const TThemeFileEntry& e = theme.Files()[i];
      w.entries.emplace_back(e.ArchiveName(), std::string(e.Data.Bytes().begin(), e.Data.Bytes().end()));
    }
    return w;
  }
  bool Import(int index, const std::string& name, const std::string& data) {
    TMemoryStream s(data.data(), data.size());
    std::string info;
    Bitmap32 image;
    return theme.ImportBackground(index, s, name, info, image);
  }
  // Runs `change`, then checks that undo and redo give the states before and
  // after, twice over.
  template <typename Change>
  void CheckRoundTrip(Change&& change) {
    const Written before = Now();
    TThemeChange step(theme);
    change();
    step.Finish(theme);
    const Written after = Now();
    ASSERT_TRUE(step.Changed());
    ASSERT_NE(before, after);
    for (int round = 0; round < 2; ++round) {
      step.Undo(theme);
      EXPECT_EQ(Now(), before);
      step.Redo(theme);
      EXPECT_EQ(Now(), after);
    }
  }

  RecordingMessages messages;
  TTheme theme;
};

TEST_F(ThemeChangeTest, ImportOverAPictureComesBackExactly) {
  CheckRoundTrip([&] { ASSERT_TRUE(Import(0, "/tmp/new one.png", PngBytes(240, 320, 0xFF778899))); });
}

TEST_F(ThemeChangeTest, ImportOverASharedPictureComesBackExactly) {
  CheckRoundTrip([&] { ASSERT_TRUE(Import(1, "wide.png", PngBytes(320, 240))); });
}

TEST_F(ThemeChangeTest, RemovalComesBackExactly) {
  CheckRoundTrip([&] { theme.RemoveBackground(0, true); });
  CheckRoundTrip([&] { theme.RemoveBackground(1, true); });
}

TEST_F(ThemeChangeTest, ARefusedImportChangesNothing) {
  TThemeChange step(theme);
  EXPECT_FALSE(Import(0, "wrong.png", PngBytes(320, 240)));
  step.Finish(theme);
  EXPECT_FALSE(step.Changed());
}

TEST_F(ThemeChangeTest, EntriesWithTheSameNameAreToldApartByTheirBytes) {
  // Importing a picture named like the one it replaces: the old bytes come back.
  CheckRoundTrip([&] { ASSERT_TRUE(Import(0, "old.png", PngBytes(240, 320, 0xFFABCDEF))); });
}

}  // namespace
}  // namespace velmora
