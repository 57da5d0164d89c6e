// The scheme made from background pictures: readable on every screen for the
// kinds of picture users bring, and honest when no colour can be.
#include "render/color_scheme.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/support/generated_pictures.h"
#include "tests/support/shared_screen_stacks.h"

namespace velmora {
namespace {

class ColorSchemeTest : public SharedScreenStacks {
 protected:
  // Sets the scheme's colours and lists what the check finds hard to read
  // with the pictures shown.
  static std::vector<ElementReadability> HardAfter(const ColorScheme& scheme, const Bitmap32& portrait,
                                                   const Bitmap32& landscape) {
    for (int i = 0; i < kColorElementCount; ++i)
      SetElementColor(i, scheme.colors[static_cast<std::size_t>(i)]);
    stacks_->DrawAll(true, portrait, landscape);
    return HardToRead(MeasureReadability(*stacks_));
  }
};

std::string Describe(const std::vector<ElementReadability>& hard) {
  std::string text;
  for (const ElementReadability& r : hard) text += ElementName(r.element) + ": " + HardToReadText(r) + "\n";
  return text;
}

TEST_F(ColorSchemeTest, EveryKindOfPictureEndsReadable) {
  const struct {
    const char* name;
    Bitmap32 portrait, landscape;
  } cases[] = {
      {"dusk", DuskPicture(240, 320), DuskPicture(320, 240)},
      {"beach", BeachPicture(240, 320), BeachPicture(320, 240)},
      {"dark", GreyPicture(240, 320, 20, 6), GreyPicture(320, 240, 20, 6)},
      {"light", GreyPicture(240, 320, 235, -8), GreyPicture(320, 240, 235, -8)},
      {"flat navy", TwoColourPicture(240, 320, 0xFF1E2850u, 0xFF1E2850u),
       TwoColourPicture(320, 240, 0xFF1E2850u, 0xFF1E2850u)},
      {"flat cream", TwoColourPicture(240, 320, 0xFFF5EBD2u, 0xFFF5EBD2u),
       TwoColourPicture(320, 240, 0xFFF5EBD2u, 0xFFF5EBD2u)},
      {"two colours", TwoColourPicture(240, 320, 0xFF801020u, 0xFF102080u),
       TwoColourPicture(320, 240, 0xFF801020u, 0xFF102080u)},
      {"portrait only", DuskPicture(240, 320), Bitmap32()},
      // Flat mid-tones, where only the text's own colour can pass: its
      // anti-aliased edges are half the ground's.
      {"flat teal", TwoColourPicture(240, 320, 0xFF008080u, 0xFF008080u),
       TwoColourPicture(320, 240, 0xFF008080u, 0xFF008080u)},
      {"flat orange sky", TwoColourPicture(240, 320, 0xFFCD5739u, 0xFFCD5739u),
       TwoColourPicture(320, 240, 0xFFCD5739u, 0xFFCD5739u)},
      {"flat mid grey", TwoColourPicture(240, 320, 0xFF777777u, 0xFF777777u),
       TwoColourPicture(320, 240, 0xFF777777u, 0xFF777777u)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetElementState();
    SetImageFileName(0, "p.png");
    if (!c.landscape.Empty()) SetImageFileName(1, "l.png");
    SetElementColor(3, 0x123456);
    const ColorScheme scheme = SchemeFromBackground(*stacks_, c.portrait, c.landscape);
    EXPECT_EQ(GetElementColor(3), 0x123456u) << "the element state is left as found";
    EXPECT_TRUE(scheme.unmet.empty()) << Describe(scheme.unmet);
    const std::vector<ElementReadability> hard = HardAfter(scheme, c.portrait, c.landscape);
    EXPECT_TRUE(hard.empty()) << Describe(hard);
  }
}

TEST_F(ColorSchemeTest, GroundFromTheDominantColourAccentFromTheMostSaturated) {
  // Mostly a dull blue-grey, with a vivid orange band.
  Bitmap32 p(240, 320);
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 240; ++x) p.SetPixel(x, y, y < 250 ? 0xFF405060u : 0xFFF08010u);
  SetImageFileName(0, "p.png");
  const ColorScheme scheme = SchemeFromBackground(*stacks_, p, Bitmap32());
  const TColor ground = 0x605040, accent = 0x1080F0;  // as colour values, red lowest
  EXPECT_EQ(scheme.colors[0], ground);
  EXPECT_EQ(scheme.colors[1], ground);
  EXPECT_EQ(scheme.colors[16], accent);  // Media_progressbar
  EXPECT_EQ(scheme.colors[10], accent);  // Media_line
  // Texts are neither the ground nor, where something milder passes, plain.
  for (const int e : {3, 6, 13})
    EXPECT_TRUE(scheme.colors[static_cast<std::size_t>(e)] != 0xFFFFFF &&
                scheme.colors[static_cast<std::size_t>(e)] != 0)
        << ElementName(e);
}

TEST_F(ColorSchemeTest, OnASunsetTheSymbolsReadOnTheSky) {
  // Black mode symbols read plainly on the orange sky. The landscape texts
  // run from that sky down onto the dark ground, where no one colour reads
  // on both: that alone may fall short.
  SetImageFileName(0, "p.png");
  SetImageFileName(1, "l.png");
  const ColorScheme scheme = SchemeFromBackground(*stacks_, SunsetPicture(240, 320), SunsetPicture(320, 240));
  for (const ElementReadability& r : scheme.unmet) {
    EXPECT_EQ(r.element, 3) << Describe({r});
    EXPECT_EQ(r.screen, ScreenId::Landscape) << Describe({r});
  }
}

TEST_F(ColorSchemeTest, SaysWhatNoColourCanMakeReadable) {
  // Half navy, half cream across the landscape texts: no one colour reaches
  // 4.5 against both, and the landscape texts have no glow to help.
  const Bitmap32 landscape = TwoColourPicture(320, 240, 0xFF141E46u, 0xFFF0E6C8u);
  SetImageFileName(1, "l.png");
  const ColorScheme scheme = SchemeFromBackground(*stacks_, Bitmap32(), landscape);
  bool landscapeText = false;
  for (const ElementReadability& r : scheme.unmet) {
    EXPECT_FALSE(r.Readable());
    landscapeText |= r.element == 3 && r.screen == ScreenId::Landscape;
  }
  EXPECT_TRUE(landscapeText) << Describe(scheme.unmet);
  // What it reports is what the check then finds, no more.
  const std::vector<ElementReadability> hard = HardAfter(scheme, Bitmap32(), landscape);
  for (const ElementReadability& r : hard) {
    bool reported = false;
    for (const ElementReadability& u : scheme.unmet)
      reported |= u.element == r.element && u.screen == r.screen;
    EXPECT_TRUE(reported) << Describe({r});
  }
}

TEST(ColorSchemeText, NamesWhatFallsShortInReadableWords) {
  EXPECT_EQ(SchemeShortfallText({{3, ScreenId::Landscape, 3.01, 4.5}, {20, ScreenId::Landscape, 2.7, 3.0}}),
            "No colour makes these readable; the scheme keeps the best it found:\r"
            "Media player text color: Text, on the landscape screen: contrast 3.0, needs 4.5\r"
            "Player modes (equalizer, shuffle, loop), on the landscape screen: contrast 2.7, needs 3.0");
  const TextTranslator bracketed = [](const char*, const char* source) {
    return "<" + std::string(source) + ">";
  };
  EXPECT_EQ(SchemeShortfallText({{18, ScreenId::Landscape, 2.0, 3.0}}, bracketed),
            "<No colour makes these readable; the scheme keeps the best it found:>\r"
            "<<Navigation wheel>, on the landscape screen: contrast 2.0, needs 3.0>");
}

TEST_F(ColorSchemeTest, NeedsAPictureThatIsShown) {
  const Bitmap32 picture = SunsetPicture(240, 320), empty;
  const struct {
    const char* name;
    const char* portraitFile;
    const Bitmap32* portrait;
  } cases[] = {
      {"no file named", "", &picture},       // a removed picture
      {"picture refused", "p.png", &empty},  // failed its check
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetImageFileName(0, c.portraitFile);
    EXPECT_FALSE(HasSchemePicture(*c.portrait, Bitmap32()));
    try {
      SchemeFromBackground(*stacks_, *c.portrait, Bitmap32());
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("Media_portrait_background_image"), std::string::npos);
      EXPECT_NE(std::string(e.what()).find("Media_landscape_background_image"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace velmora
