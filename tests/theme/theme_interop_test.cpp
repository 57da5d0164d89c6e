// A theme packed by GNU tar loads, and what we save unpacks with GNU tar.
// Skipped when tar is missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "base/messages.h"
#include "picture/png_codec.h"
#include "tests/support/files.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"

namespace velmora {
namespace {

// Any message at all fails the test, so the load, edit and save must all run without a warning or
// an error.
class NoMessages : public MessageSink {
 public:
  void ShowMessage(MessageKind, const std::string& text) override { ADD_FAILURE() << text; }
};

TEST(ThemeInterop, GnuTarThemeLoadsEditsAndUnpacks) {
  // system returns 0 only when grep finds GNU tar in the version output.
  if (std::system("tar --version 2>/dev/null | grep -q 'GNU tar'") != 0) GTEST_SKIP() << "GNU tar not found";
  const TempDir tmp("velmora_theme_tar_");
  const std::string& dir = tmp.path();
  NoMessages messages;
  SetMessageSink(&messages);

  std::system(("mkdir -p " + dir + "/in " + dir + "/out").c_str());
  WriteFile(dir + "/in/Theme.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Sony_Ericsson_theme version=\"4.7\">\n"
            "  <Desktop_background Color=\"0x102030\"/>\n"
            "  <Media_background Color=\"0x000000\"/>\n"
            "  <Media_landscape_background_image Source=\"land.png\"/>\n"
            "</Sony_Ericsson_theme>\n");
  {
    Bitmap32 b(320, 240);
    b.Fill(0xFF00FF00u);
    SavePNGToFile(b, dir + "/in/land.png", false);
  }
  // tar runs inside in/, so the members carry no folder in their names.
  ASSERT_EQ(std::system(("cd " + dir + "/in && tar -cf ../made.thm Theme.xml land.png").c_str()), 0);

  ResetElementState();
  TTheme theme;
  theme.NewTheme();
  theme.LoadFromFile(dir + "/made.thm");
  ASSERT_TRUE(theme.HasFile());
  EXPECT_EQ(GetImageFileName(1), "land.png");
  // Element 0 is written out as Media_background.
  SetElementColor(0, 0x563412);  // 12 34 56
  theme.WriteColor(0);
  theme.SaveToFile(dir + "/saved.thm");

  const std::string cmd = "cd " + dir + "/out && tar -xf ../saved.thm 2>../tar.err";
  // tar's error output goes to tar.err, which is shown when unpacking fails.
  ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadFile(dir + "/tar.err");
  // The archive ends with the single zero block the format asks for, which
  // GNU tar notes and accepts.
  const std::string err = ReadFile(dir + "/tar.err");
  std::istringstream lines(err);
  // Every line tar wrote to its error output must be the lone zero block notice; any other
  // complaint fails.
  for (std::string line; std::getline(lines, line);)
    EXPECT_NE(line.find("A lone zero block"), std::string::npos) << line;
  EXPECT_EQ(ReadFile(dir + "/out/land.png"), ReadFile(dir + "/in/land.png"));
  const std::string text = ReadFile(dir + "/out/Theme.xml");
  // The description is written back with CRLF line ends. Media_background leaves its place. It
  // returns with its new colour after the marker comment, following the landscape image line.
  const std::string head =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<Sony_Ericsson_theme version=\"4.7\">\r\n"
      "  <Desktop_background Color=\"0x102030\"/>\r\n"
      "  <!-- These lines added with Velmora -->\r\n"
      "  <Media_landscape_background_image Source=\"land.png\"/>\r\n"
      "  <Media_background Color=\"0x123456\"/>";
  EXPECT_EQ(text.substr(0, head.size()), head);
  // 24 is the length of CRLF plus the 22-character closing root tag.
  EXPECT_EQ(text.substr(text.size() - 24), "\r\n</Sony_Ericsson_theme>");

  SetMessageSink(nullptr);
}

}  // namespace
}  // namespace velmora
