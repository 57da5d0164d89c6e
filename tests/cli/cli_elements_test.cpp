// velmora-cli on the colours and pictures of every other element: info --all
// lists them, edit --set and --picture change them, and names that the
// description lacks are told.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "picture/image_io.h"
#include "picture/picture_area.h"
#include "picture/picture_fit.h"
#include "tests/support/files.h"
#include "tests/support/run_shell.h"
#include "tests/support/theme_archives.h"
#include "theme/element_catalogue.h"

namespace velmora {
namespace {

// Popup_text appears twice, so its colours are addressed as Popup_text[1] and Popup_text[2].
// Title_image and Softkey_image share shared.png. Missing_picture names a file the archive lacks,
// and Plain_element has neither a Color nor a Source attribute.
const char kDescription[] =
    "<?xml version=\"1.0\"?><Sony_Ericsson_theme version=\"4.7\">"
    "<Standby_background Source=\"standby.png\"/>"
    "<Desktop_background Color=\"0xFF8800\"/>"
    "<Popup_text Color=\"0x00ff00\"/>"
    "<Popup_text Color=\"0x112233\"/>"
    "<Title_image Source=\"shared.png\"/>"
    "<Softkey_image Source=\"shared.png\" Color=\"0x0000ff\"/>"
    "<Standby_animation Source=\"anim.swf\"/>"
    "<Missing_picture Source=\"nothere.png\"/>"
    "<Plain_element Value=\"x\"/>"
    "</Sony_Ericsson_theme>";

// Each test starts from a fresh temporary directory holding t.thm, built from kDescription, and
// the loose files that edits take in.
class CliElementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // standby.png is 176x220, the size a Standby_background replacement is later held to. anim.swf
    // is 13 bytes that no picture loader reads, and nothere.png is left out on purpose.
    WriteArchiveFile(Path("t.thm"), {{"Theme.xml", kDescription},
                                     {"standby.png", PngBytes(176, 220)},
                                     {"shared.png", PngBytes(20, 10)},
                                     {"anim.swf", "FWS animation"}});
    // same.png already has Standby_background's 176x220 size, so it goes in without --fit.
    // small.png, at 50x50, is refused there unless fitted.
    WriteFile(Path("same.png"), PngBytes(176, 220, 0xFF00FF00));
    WriteFile(Path("small.png"), PngBytes(50, 50, 0xFFFF0000));
    // other.swf shares anim.swf's extension, the one condition under which an unreadable file may
    // be replaced; its 9 bytes show up in the size column.
    WriteFile(Path("other.swf"), "CWS other");
  }
  // The working directory is the temporary one, so the plain file names in the arguments resolve
  // inside it.
  RunResult Run(const std::string& args) { return RunCli(args, tmp_.path()); }
  std::string Path(const std::string& name) const { return tmp_.Path(name); }

  TempDir tmp_{"velmora_cli_elements_"};
};

TEST_F(CliElementsTest, InfoAllAddsALineForEveryColourAndPicture) {
  const RunResult r = Run("info t.thm --all");
  ASSERT_EQ(r.status, 0) << r.err;
  // Sizes are taken from the same PngBytes calls that built the members, so the size column is
  // checked against the real byte counts.
  const std::string standby = std::to_string(PngBytes(176, 220).size());
  const std::string shared = std::to_string(PngBytes(20, 10).size());
  // Lines follow document order. Colours are printed in uppercase without a prefix, repeated names
  // get 1-based indices, and Softkey_image gives its colour before its picture. The animation
  // prints its 13 bytes with '-' for format and size. Missing_picture and Plain_element print
  // nothing.
  const std::string tail = "picture\tStandby_background\tstandby.png\t" + standby + "\tPNG\t176x220\n" +
                           "color\tDesktop_background\tFF8800\n"
                           "color\tPopup_text[1]\t00FF00\n"
                           "color\tPopup_text[2]\t112233\n"
                           "picture\tTitle_image\tshared.png\t" +
                           shared + "\tPNG\t20x10\n" +
                           "color\tSoftkey_image\t0000FF\n"
                           "picture\tSoftkey_image\tshared.png\t" +
                           shared + "\tPNG\t20x10\n" + "picture\tStandby_animation\tanim.swf\t13\t-\t-\n";
  ASSERT_GT(r.out.size(), tail.size());
  EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
  // Plain info must equal --all with the tail cut off, so --all only appends lines.
  EXPECT_EQ(Run("info t.thm").out, r.out.substr(0, r.out.size() - tail.size()));
  // An unknown option is a usage error, status 2.
  EXPECT_EQ(Run("info t.thm --everything").status, 2);
}

// Each case edits t.thm into out.thm, so the cases never see each other's changes.
TEST_F(CliElementsTest, SetAndPictureChangeAnyElement) {
  const struct {
    const char* args;
    // The expected text may span two lines: setting Popup_text without an index changes both
    // occurrences, and "#f80" expands each digit, giving FF8800.
    const char* line;  // a line info --all prints afterwards
  } cases[] = {
      {"--set Desktop_background='#00ff00'", "color\tDesktop_background\t00FF00\n"},
      {"--set 'popup_text[2]=0xABCDEF'", "color\tPopup_text[1]\t00FF00\ncolor\tPopup_text[2]\tABCDEF\n"},
      {"--set Popup_text='#f80'", "color\tPopup_text[1]\tFF8800\ncolor\tPopup_text[2]\tFF8800\n"},
      {"--set Media_text=123456", "color\tMedia_text\t123456\n"},
      {"--picture Standby_background=same.png", "picture\tStandby_background\tsame.png\t"},
      {"--picture Standby_animation=other.swf", "picture\tStandby_animation\tother.swf\t9\t-\t-\n"},
  };
  // out.thm is rewritten by each case, and its --all listing is searched for the expected line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = Run(std::string("edit t.thm out.thm ") + c.args);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string info = Run("info out.thm --all").out;
    EXPECT_NE(info.find(c.line), std::string::npos) << info;
  }
  // --fit: the new picture has the old one's size, and the element
  // that shares the old one keeps it.
  ASSERT_EQ(Run("edit t.thm out.thm --picture Title_image=small.png --fit").status, 0);
  const std::string info = Run("info out.thm --all").out;
  EXPECT_NE(info.find("picture\tTitle_image\tsmall.png\t"), std::string::npos);
  // One substring covers the end of the Title_image line and the two Softkey_image lines after it,
  // which proves their order and that shared.png was kept.
  EXPECT_NE(info.find("\tPNG\t20x10\ncolor\tSoftkey_image\t0000FF\npicture\tSoftkey_image\tshared.png\t"),
            std::string::npos)
      << info;
  // A colour keeps the form it was written in.
  ASSERT_EQ(Run("edit t.thm out.thm --set Popup_text=ABCDEF").status, 0);
  std::string description;
  // The description is read straight from the archive member, because info would print colours
  // normalised and hide the written form.
  for (const Member& m : ArchiveMembers(ReadFile(Path("out.thm"))))
    if (m.name == "Theme.xml") description = m.data;
  EXPECT_NE(description.find("<Popup_text Color=\"0xabcdef\"/>\r\n  <Popup_text Color=\"0xABCDEF\"/>"),
            std::string::npos)
      << description;
}

// Status 2 marks a bad argument or element lookup, and 1 a picture that is refused or cannot be
// read. Every case must leave out.thm unwritten, even when an earlier --set in it was valid.
TEST_F(CliElementsTest, MissingElementsAndRefusedPicturesWriteNothing) {
  const struct {
    const char* args;
    int status;
    const char* err;  // a part of stderr
  } cases[] = {
      {"--set Nope=112233", 2, "velmora-cli edit: element 'Nope' is not in the theme's description\n"},
      {"--set 'Popup_text[3]=111111'", 2, "element 'Popup_text[3]' is not in the theme's description"},
      {"--set Plain_element=112233", 2, "element 'Plain_element' has no colour (no Color attribute)"},
      {"--set Standby_background=112233", 2, "element 'Standby_background' has no colour"},
      {"--picture Popup_text=same.png", 2, "element 'Popup_text' has no picture"},
      {"--picture Missing_picture=same.png", 2,
       "element 'Missing_picture' has no picture (no Source attribute naming a file of the theme)"},
      {"--set Media_portrait_background_image=111111", 2,
       "element 'Media_portrait_background_image' has no colour"},
      {"--set Popup_text=zz", 2, "'zz' is not a colour (RRGGBB, #RRGGBB, 0xRRGGBB or #RGB)"},
      {"--set Popup_text", 2, "--set needs ELEMENT=RRGGBB"},
      {"--set '[2]=112233'", 2, "'[2]' is no element name"},
      {"--set 'Popup_text[0]=112233'", 2, "is no element name"},
      {"--picture", 2, "--picture needs ELEMENT=FILE"},
      {"--picture Title_image=", 2, "--picture needs ELEMENT=FILE"},
      {"--picture Standby_background=small.png", 1,
       "velmora-cli edit: ERROR! Image dimensions must be 176x220 pixels. The picture is 50x50; --fit scales "
       "and crops it to that size.\n"},
      {"--picture Standby_animation=same.png", 1,
       "velmora-cli edit: ERROR. Velmora cannot read anim.swf, so it can only be replaced by a file with the "
       "same extension\nvelmora-cli edit: same.png\n"},
      {"--picture Title_image=absent.png", 1, "absent.png"},
      {"--set Desktop_background=112233 --picture Standby_background=small.png", 1, "must be 176x220"},
      // Elements are looked up before any picture is taken in.
      {"--portrait small.png --set Nope=112233", 2, "element 'Nope' is not in the theme's description"},
  };
  // Only a part of stderr is matched, except where a case gives the full prefixed line.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const RunResult r = Run(std::string("edit t.thm out.thm ") + c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(Path("out.thm")));
  }
}

// --area after --picture chooses the part the element's picture is fitted
// from, as it does for a background; the element sharing the old file keeps it.
TEST_F(CliElementsTest, AreaChoosesThePartAnElementPictureIsFittedFrom) {
  // The left 40 columns take one colour and the right 40 another, so a fit of either half shows
  // which part was used.
  Bitmap32 halves(80, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x) halves.SetPixel(x, y, x < 40 ? 0xFFE01010u : 0xFF1010E0u);
  SavePNGToFile(halves, Path("halves.png"), false);
  const std::string file = ReadFile(Path("halves.png"));
  // This is the core's own fit of halves.png into Title_image's 20x10, onto the default element
  // colour. It is the oracle the archive bytes are compared against.
  const auto fit = [&file](std::optional<PictureArea> area) {
    const FittedPicture f = FitPicture(std::vector<std::uint8_t>(file.begin(), file.end()), "halves.png",
                                       {20, 10}, DefaultElementColor(0), area);
    return std::string(f.bytes.begin(), f.bytes.end());
  };
  // Returns the stored halves.png member, or an empty string when the archive lacks it.
  const auto stored = [this](const std::string& theme) {
    for (const Member& m : ArchiveMembers(ReadFile(Path(theme))))
      if (m.name == "halves.png") return m.data;
    return std::string();
  };

  // The area 40,0,40,20 is the right half, a 2:1 rectangle like the 20x10 target, so nothing is
  // widened.
  RunResult r = Run("edit t.thm a.thm --fit --picture Title_image=halves.png --area 40,0,40,20");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(stored("a.thm"), fit(PictureArea{40, 0, 40, 20}));
  // The whole-picture fit must differ, or the check above could not tell the area was used.
  EXPECT_NE(stored("a.thm"), fit(std::nullopt));
  EXPECT_NE(Run("info a.thm --all").out.find("picture\tSoftkey_image\tshared.png\t"), std::string::npos);

  // A --set between the picture and its area leaves the area with the picture.
  r =
      Run("edit t.thm b.thm --fit --picture Title_image=halves.png --set Desktop_background=112233 "
          "--area 40,0,40,20");
  ASSERT_EQ(r.status, 0) << r.err;
  // The --set in between leaves the area attached to Title_image's picture, so b.thm stores the
  // same bytes as a.thm.
  EXPECT_EQ(stored("b.thm"), stored("a.thm"));

  // 81 columns exceed the picture's 80, so the last case lies outside it.
  const struct {
    const char* args;
    const char* err;
  } refused[] = {
      {"--picture Title_image=halves.png --area 0,0,40,20", "--area needs --fit"},
      {"--fit --picture Title_image=halves.png --area 0,0,40,20 --area 0,0,40,20",
       "the area of Title_image's picture is given twice"},
      {"--fit --picture Title_image=halves.png --area 0,0,81,20", "does not lie inside halves.png"},
  };
  // Every refusal is a usage error that leaves no out.thm behind.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.args);
    r = Run(std::string("edit t.thm out.thm ") + c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(Path("out.thm")));
  }
}

}  // namespace
}  // namespace velmora
