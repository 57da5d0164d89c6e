// velmora-cli check and edit --scheme-from-picture, run as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "picture/png_codec.h"
#include "tests/support/files.h"
#include "tests/support/generated_pictures.h"
#include "tests/support/run_shell.h"

namespace velmora {
namespace {

class CliCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Run("new default.thm").status, 0);
    // The default colours with dark grounds under the white texts.
    ASSERT_EQ(Run("edit default.thm readable.thm --color Media_text_background=000000 "
                  "--color Media_background_search=333333")
                  .status,
              0);
  }
  RunResult Run(const std::string& args) { return RunCli(args, tmp_.path()); }
  std::string Path(const std::string& name) const { return tmp_.Path(name); }

  TempDir tmp_{"velmora_cli_check_"};
};

TEST_F(CliCheckTest, ExitCodes) {
  WriteFile(Path("bad.thm"), "not a theme");
  const struct {
    const char* args;
    int status;
    bool error;  // an error line on stderr
  } cases[] = {
      {"check readable.thm", 0, false},
      {"check default.thm", 1, false},  // white search text on the default grey bar
      {"check bad.thm", 1, true},
      {"check missing.thm", 1, true},
      {"check", 2, true},
      {"check readable.thm default.thm", 2, true},
      {"check readable.thm --colour", 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.error) {
      EXPECT_EQ(r.err.rfind("velmora-cli check: ", 0), 0u) << r.err;
      EXPECT_EQ(r.out, "");
    } else {
      EXPECT_EQ(r.err, "");
    }
  }
  EXPECT_NE(Run("--help").out.find("check THEME.thm"), std::string::npos);
}

TEST_F(CliCheckTest, PicturesCountOnlyWhenShown) {
  // White texts over a white landscape picture.
  SavePNGToFile(GreyPicture(320, 240, 240), Path("white.png"), false);
  ASSERT_EQ(Run("edit readable.thm white.thm --landscape white.png").status, 0);
  RunResult r = Run("check white.thm");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Media_text\tlandscape\t1."), std::string::npos) << r.out;
  r = Run("check white.thm --no-images");
  EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(CliCheckTest, OneLinePerElementAndScreen) {
  const RunResult r = Run("check default.thm");
  const std::vector<std::string> lines = OutputLines(r.out);
  ASSERT_EQ(lines.size(), 7u) << r.out;
  const char* starts[] = {
      "Media_text\tportrait\t",
      "Media_text\tlandscape\t",
      "Media_text\tsearch\t",
      "Media_highlight_text\tportrait\t",
      "Media_walkman_highlight\tsearch\t",
      "Media_wheel_icon\tlandscape\t",
      "Media_walkman_mode_icon\tlandscape\t",
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].rfind(starts[i], 0), 0u) << lines[i];
    const bool symbol = i >= 5;
    EXPECT_NE(lines[i].find(symbol ? "\t3.0\t" : "\t4.5\t"), std::string::npos) << lines[i];
  }
  // The white list text in its grey glow reads; on the grey search bar it
  // does not.
  EXPECT_EQ(lines[0], "Media_text\tportrait\t21.00\t4.5\tok");
  EXPECT_EQ(lines[2], "Media_text\tsearch\t3.59\t4.5\thard to read");
  EXPECT_EQ(lines[3].substr(lines[3].size() - 3), "\tok");
}

TEST_F(CliCheckTest, JsonArrayForScripts) {
  // The XML name for scripts, and the name a person reads.
  const RunResult r = Run("check default.thm --json");
  EXPECT_EQ(r.status, 1);
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.front(), '[');
  EXPECT_EQ(r.out.substr(r.out.size() - 2), "]\n");
  EXPECT_NE(r.out.find(R"({"element": "Media_text", "name": "Media player text color: Text", )"
                       R"("screen": "search", "ratio": 3.59, "needed": 4.5, "ok": false})"),
            std::string::npos)
      << r.out;
  EXPECT_NE(
      r.out.find(
          R"x({"element": "Media_walkman_mode_icon", "name": "Player modes (equalizer, shuffle, loop)", )x"
          R"("screen": "landscape", "ratio": 21.00, "needed": 3.0, "ok": true})"),
      std::string::npos)
      << r.out;
  std::size_t objects = 0;
  for (std::size_t at = r.out.find('{'); at != std::string::npos; at = r.out.find('{', at + 1)) ++objects;
  EXPECT_EQ(objects, 7u);
  EXPECT_EQ(Run("check readable.thm --json").status, 0);
}

TEST_F(CliCheckTest, SchemeFromPictureMakesTheThemeReadable) {
  SavePNGToFile(DuskPicture(240, 320), Path("dusk.png"), false);
  SavePNGToFile(BeachPicture(320, 240), Path("beach.png"), false);

  // No picture: nothing is written, and the message names what is missing.
  RunResult r = Run("edit default.thm out.thm --scheme-from-picture");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("velmora-cli edit: "), std::string::npos);
  EXPECT_NE(r.err.find("Media_portrait_background_image"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Media_landscape_background_image"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(Path("out.thm")));

  // Pictures imported in the same run are the ones the scheme is made from.
  r = Run("edit default.thm out.thm --portrait dusk.png --landscape beach.png --scheme-from-picture");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  r = Run("check out.thm");
  EXPECT_EQ(r.status, 0) << r.out;

  // A theme that already holds its pictures; a colour given by name wins.
  r = Run("edit out.thm again.thm --scheme-from-picture --color Media_line=123456");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(Run("info again.thm").out.find("color\tMedia_line\t123456\n"), std::string::npos);
  EXPECT_EQ(Run("check again.thm").status, 0);
}

TEST_F(CliCheckTest, SchemeSaysWhatNoColourCouldMakeReadable) {
  // Half navy, half cream under the landscape texts: it keeps the best and
  // names the element, readably and by the name --color takes, and the screen.
  SavePNGToFile(TwoColourPicture(320, 240, 0xFF141E46u, 0xFFF0E6C8u), Path("split.png"), false);
  const RunResult r = Run("edit default.thm out.thm --landscape split.png --scheme-from-picture");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.rfind(
                "velmora-cli edit: No colour makes these readable; the scheme keeps the best it found:\n", 0),
            0u)
      << r.err;
  EXPECT_NE(r.err.find("\nvelmora-cli edit: Media player text color: Text (Media_text), on the landscape "
                       "screen: contrast "),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(std::filesystem::exists(Path("out.thm")));
  EXPECT_EQ(Run("check out.thm").status, 1);

  // A flat mid-tone orange sky: every text and symbol has a colour that reads.
  SavePNGToFile(TwoColourPicture(320, 240, 0xFFCD5739u, 0xFFCD5739u), Path("orange.png"), false);
  const RunResult orange = Run("edit readable.thm sky.thm --landscape orange.png --scheme-from-picture");
  EXPECT_EQ(orange.status, 0) << orange.err;
  EXPECT_EQ(orange.err, "");
  EXPECT_EQ(Run("check sky.thm").status, 0);
}

}  // namespace
}  // namespace velmora
