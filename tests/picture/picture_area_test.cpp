// The chosen part of a picture: brought to the screen's shape, mapped to the
// stored pixels of a turned photo, fitted; and the display copy the crop
// dialog shows.
#include "picture/picture_area.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/stream.h"
#include "picture/exif_orientation.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/jpeg_codec.h"
#include "picture/picture_fit.h"
#include "picture/png_codec.h"
#include "tests/support/exif_jpeg.h"
#include "tests/support/files.h"

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;
// Sizes are written width first, so portrait is 240 wide by 320 high.
constexpr PictureSize kPortrait{240, 320}, kLandscape{320, 240};
constexpr std::uint32_t kStripes[4] = {0xFFE01010u, 0xFF10E010u, 0xFF1010E0u, 0xFFE0E010u};

// Four upright stripes of equal width, so the part a fit took shows.
Bitmap32 Stripes(int w, int h) {
  Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, kStripes[x * 4 / w]);
  return b;
}

Bytes Png(const Bitmap32& b) {
  TMemoryStream s;
  // Only a bitmap in Blend mode is saved with its alpha.
  SavePNGToStream(b, s, b.GetDrawMode() == DrawMode::Blend);
  return s.Bytes();
}

Bytes Jpeg(const Bitmap32& b) {
  ImageFileInfo.JPEGQuality = 95;
  TMemoryStream s;
  SaveJPEGToStream(b, s);
  return s.Bytes();
}

// The flag is passed false, and the test fails if the generic loader cannot identify the bytes.
Bitmap32 Decode(const Bytes& bytes) {
  TMemoryStream s(bytes);
  Bitmap32 b;
  bool t = false;
  EXPECT_NE(LoadImageFromStream(b, s, t), liUnknown);
  return b;
}

bool Near(std::uint32_t got, std::uint32_t want, int tolerance = 24) {
  // Only the three low colour bytes are compared; alpha is ignored. The default tolerance of 24
  // absorbs JPEG loss.
  for (int s = 0; s < 24; s += 8) {
    const int d = static_cast<int>((got >> s) & 0xFF) - static_cast<int>((want >> s) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

TEST(ScreenShapedAreaTest, WidensOrHeightensAroundTheCentreWithinThePicture) {
  const PictureSize picture{1000, 800};
  // Worked cases for portrait 3:4. A 150x400 area widens to 300, centred on x=475, so it starts at
  // 325. A 50-wide area at 950 becomes 300 wide at 825 and is pushed in to 700. A 1000x10 area
  // would need a height of 1333, so it falls back to the largest 600x800 area, centred at x=200.
  // The 77x102 area is kept because 77*320-102*240 is 160, within a pixel of the shape.
  const struct {
    const char* what;
    PictureSize screen;
    PictureArea in;
    PictureArea want;
  } cases[] = {
      {"of the shape", kPortrait, {100, 100, 300, 400}, {100, 100, 300, 400}},
      {"of the shape to the pixel", kPortrait, {0, 0, 77, 102}, {0, 0, 77, 102}},
      {"narrow: widened", kPortrait, {400, 100, 150, 400}, {325, 100, 300, 400}},
      {"flat: heightened, kept off the top edge", kPortrait, {100, 100, 300, 100}, {100, 0, 300, 400}},
      {"widened past the right edge: moved in", kPortrait, {950, 0, 50, 400}, {700, 0, 300, 400}},
      {"too tall when heightened: the largest inside", kPortrait, {0, 0, 1000, 10}, {200, 0, 600, 800}},
      {"the whole picture", kPortrait, {0, 0, 1000, 800}, {200, 0, 600, 800}},
      {"landscape: heightened", kLandscape, {10, 10, 400, 100}, {10, 0, 400, 300}},
      {"landscape: widened", kLandscape, {500, 300, 40, 300}, {320, 300, 400, 300}},
      {"a single pixel", kPortrait, {999, 799, 1, 1}, {999, 799, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<PictureArea> got = ScreenShapedArea(c.in, picture, c.screen);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(AreaText(*got), AreaText(c.want));
  }
}

TEST(ScreenShapedAreaTest, RefusesEmptyAreasAndAreasOutsideThePicture) {
  const PictureSize picture{1000, 800};
  // The last area's x plus width exceeds the int range; it must be refused like any other area
  // that runs past the edge.
  for (const PictureArea& a :
       {PictureArea{0, 0, 0, 10}, PictureArea{0, 0, 10, 0}, PictureArea{-1, 0, 10, 10},
        PictureArea{0, -1, 10, 10}, PictureArea{995, 0, 10, 10}, PictureArea{0, 795, 10, 10},
        PictureArea{0, 0, 1001, 800}, PictureArea{2147483647, 0, 2147483647, 1}}) {
    SCOPED_TRACE(AreaText(a));
    EXPECT_FALSE(ScreenShapedArea(a, picture, kPortrait).has_value());
  }
}

// Whatever comes in, what comes out lies inside the picture, has the screen's
// shape to a pixel, and comes back unchanged when passed in again: the crop
// dialog can hand its frame over as often as it likes.
TEST(ScreenShapedAreaTest, ResultsLieInsideHaveTheShapeAndAreStable) {
  // Odd dimensions make the rounding of the shape show up.
  const PictureSize picture{997, 631};
  std::uint32_t seed = 12345;
  // This is a fixed-seed linear congruential generator, so every run sees the same 2000 areas. The
  // low 8 bits are dropped before taking the remainder.
  const auto next = [&seed](int below) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
  };
  for (const PictureSize screen : {kPortrait, kLandscape}) {
    for (int i = 0; i < 2000; ++i) {
      const int x = next(picture.width), y = next(picture.height);
      // Every generated area has at least one pixel and ends inside the picture, so each must get
      // a result.
      const PictureArea in{x, y, 1 + next(picture.width - x), 1 + next(picture.height - y)};
      const std::optional<PictureArea> out = ScreenShapedArea(in, picture, screen);
      ASSERT_TRUE(out.has_value()) << AreaText(in);
      EXPECT_GE(out->x, 0);
      EXPECT_GE(out->y, 0);
      EXPECT_LE(out->x + out->width, picture.width) << AreaText(in);
      EXPECT_LE(out->y + out->height, picture.height) << AreaText(in);
      // Cross-multiplying in 64 bits gives zero for an exact shape. Changing the width by one
      // pixel moves the skew by screen.height (320 in portrait), so the bound allows a one-pixel
      // rounding.
      const std::int64_t skew =
          std::int64_t{out->width} * screen.height - std::int64_t{out->height} * screen.width;
      EXPECT_LE(std::abs(skew), std::max(screen.width, screen.height))
          << AreaText(in) << " -> " << AreaText(*out);
      // Passing a result in again must return it unchanged.
      const std::optional<PictureArea> again = ScreenShapedArea(*out, picture, screen);
      ASSERT_TRUE(again.has_value());
      EXPECT_EQ(*again, *out) << AreaText(in);
    }
  }
}

TEST(ScreenShapedAreaTest, DefaultAreaIsTheLargestInTheMiddle) {
  // 1000x800 gives a full-height 600x800 area centred at x=(1000-600)/2=200. 300x900 gives a
  // full-width 300x400 area at y=(900-400)/2=250.
  EXPECT_EQ(DefaultFitArea({1000, 800}, kPortrait), (PictureArea{200, 0, 600, 800}));
  EXPECT_EQ(DefaultFitArea({300, 900}, kPortrait), (PictureArea{0, 250, 300, 400}));
  EXPECT_EQ(DefaultFitArea({240, 320}, kPortrait), (PictureArea{0, 0, 240, 320}));
  EXPECT_EQ(DefaultFitArea({1920, 1080}, kLandscape), (PictureArea{240, 0, 1440, 1080}));
}

// The stored area holds exactly the pixels the upright area shows, for every
// orientation a camera writes.
TEST(ScreenShapedAreaTest, StoredAreaHoldsThePixelsTheUprightAreaShows) {
  // Each of the 35 pixels holds a distinct value from 1 to 35, so the multisets compare exact
  // content.
  Bitmap32 stored(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) stored.SetPixel(x, y, static_cast<std::uint32_t>(y * 7 + x + 1));
  // Turning the picture reorders pixels inside an area, so the content is compared as a multiset,
  // with order ignored.
  const auto pixels = [](const Bitmap32& b, const PictureArea& a) {
    std::multiset<std::uint32_t> set;
    for (int y = a.y; y < a.y + a.height; ++y)
      for (int x = a.x; x < a.x + a.width; ++x) set.insert(b.Pixel(x, y));
    return set;
  };
  for (int orientation = 1; orientation <= 8; ++orientation) {
    SCOPED_TRACE(orientation);
    Bitmap32 upright = stored;
    ApplyOrientation(upright, orientation);
    for (const PictureArea& a : {PictureArea{1, 1, 3, 2}, PictureArea{0, 2, 2, 3}, PictureArea{2, 0, 1, 4}}) {
      // StoredArea is given the upright area, the stored 7x5 size and the orientation, and returns
      // the matching area in the stored pixels.
      const PictureArea s = StoredArea(a, {7, 5}, orientation);
      EXPECT_EQ(pixels(upright, a), pixels(stored, s)) << AreaText(a) << " -> " << AreaText(s);
    }
  }
}

TEST(UprightPictureSizeTest, DeclaredSizeTurnedByExifAndTheFirstFrameOfAGif) {
  const Bytes jpeg = Jpeg(Stripes(32, 16));
  const Bytes png = Png(Stripes(30, 20));
  const Bytes gif = ReadFileBytes(std::string(VELMORA_FIXTURES) + "/images/small-frame.gif");
  const Bytes text = {'h', 'e', 'l', 'l', 'o'};
  // The cut keeps the 8-byte PNG signature and 4 more bytes, ending before the header's
  // dimensions.
  const Bytes cutPng(png.begin(), png.begin() + 12);
  const struct {
    const char* what;
    Bytes file;
    std::optional<PictureSize> want;
  } cases[] = {
      {"png", png, PictureSize{30, 20}},
      {"jpeg", jpeg, PictureSize{32, 16}},
      {"jpeg turned a quarter", WithOrientation(jpeg, 6), PictureSize{16, 32}},
      {"jpeg turned a half", WithOrientation(jpeg, 3, false), PictureSize{32, 16}},
      {"gif: its 4x3 frame, not its 10x8 screen", gif, PictureSize{4, 3}},
      {"not a picture", text, std::nullopt},
      {"png cut in its header", cutPng, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<PictureSize> got = UprightPictureSize(c.file.data(), c.file.size());
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) {
      EXPECT_EQ(got->width, c.want->width);
      EXPECT_EQ(got->height, c.want->height);
    }
  }
}

class AreaFitTest : public ::testing::Test {
 protected:
  // The codecs share the global ImageFileInfo, so each fit starts from its reset state.
  void SetUp() override { ResetImageFileInfo(); }
};

TEST_F(AreaFitTest, TheChosenPartFillsTheScreen) {
  // Inside one stripe: nothing of the others is scaled in.
  const Bytes png = Png(Stripes(400, 300));
  // The area spans x 200 to 274, all inside stripe 2 (200 to 299). At exactly 3:4 it scales to
  // 240x320, so every pixel must equal stripe 2's colour.
  FittedPicture r = FitPicture(png, "p.png", kPortrait, 0, PictureArea{200, 100, 75, 100});
  EXPECT_TRUE(r.fitted);
  Bitmap32 b = Decode(r.bytes);
  ASSERT_EQ(b.Width(), 240);
  ASSERT_EQ(b.Height(), 320);
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 240; ++x) ASSERT_EQ(b.Pixel(x, y), kStripes[2]) << x << "," << y;

  // A photo turned a quarter: the stripes stand as bands, and the area is
  // read in them as the user sees it.
  const Bytes photo = WithOrientation(Jpeg(Stripes(400, 300)), 6);
  r = FitPicture(photo, "photo.jpg", kPortrait, 0, PictureArea{0, 210, 60, 80});
  b = Decode(r.bytes);
  ASSERT_EQ(b.Width(), 240);
  EXPECT_TRUE(Near(b.Pixel(120, 160), kStripes[2])) << std::hex << b.Pixel(120, 160);
  r = FitPicture(photo, "photo.jpg", kLandscape, 0, PictureArea{10, 110, 80, 60});
  b = Decode(r.bytes);
  ASSERT_EQ(b.Width(), 320);
  EXPECT_TRUE(Near(b.Pixel(160, 120), kStripes[1])) << std::hex << b.Pixel(160, 120);
}

// A large photo is decoded at a DCT scale; the area still lands where it was
// chosen: half of the second stripe, half of the third.
TEST_F(AreaFitTest, LargePhotoDecodedSmallerKeepsTheAreaInPlace) {
  // Each stripe is 600 wide. The area x 600 to 1799 takes half of stripe 1 and half of stripe 2,
  // so the output is split at x=120.
  const Bytes photo = Jpeg(Stripes(2400, 1800));
  const FittedPicture r = FitPicture(photo, "big.jpg", kPortrait, 0, PictureArea{600, 100, 1200, 1600});
  const Bitmap32 b = Decode(r.bytes);
  ASSERT_EQ(b.Width(), 240);
  for (int y : {10, 160, 310}) {
    for (int x : {10, 110}) EXPECT_TRUE(Near(b.Pixel(x, y), kStripes[1])) << x << "," << y;
    for (int x : {130, 229}) EXPECT_TRUE(Near(b.Pixel(x, y), kStripes[2])) << x << "," << y;
  }
}

TEST_F(AreaFitTest, SameAreaSameBytesAndTheDefaultAreaIsThePlainFit) {
  const Bytes photo = WithOrientation(Jpeg(Stripes(640, 480)), 8);
  const std::optional<PictureSize> upright = UprightPictureSize(photo.data(), photo.size());
  ASSERT_TRUE(upright.has_value());
  // An area of another shape gives what its shaped form gives.
  const PictureArea narrow{100, 200, 150, 300};
  const std::optional<PictureArea> shaped = ScreenShapedArea(narrow, *upright, kLandscape);
  ASSERT_TRUE(shaped.has_value());
  // Equal bytes here also show that fitting the same input twice gives identical output.
  EXPECT_EQ(FitPicture(photo, "a.jpg", kLandscape, 0, narrow).bytes,
            FitPicture(photo, "a.jpg", kLandscape, 0, *shaped).bytes);
  // The area the dialog opens on is today's fit.
  EXPECT_EQ(FitPicture(photo, "a.jpg", kLandscape, 0, DefaultFitArea(*upright, kLandscape)).bytes,
            FitPicture(photo, "a.jpg", kLandscape, 0).bytes);
  // A picture of the screen's size, all of it chosen, is kept as it is.
  const Bytes exact = Png(Stripes(240, 320));
  // No fitting is needed, so the original bytes come back and fitted is false.
  const FittedPicture kept = FitPicture(exact, "e.png", kPortrait, 0, PictureArea{0, 0, 240, 320});
  EXPECT_FALSE(kept.fitted);
  EXPECT_EQ(kept.bytes, exact);
}

TEST_F(AreaFitTest, BadAreasThrowAndTheNoteSpeaksOfThePart) {
  const Bytes photo = WithOrientation(Jpeg(Stripes(400, 300)), 6);
  try {
    // Upright, the picture is 300 wide, so 301 does not fit. The message names the file by its
    // last path part only.
    FitPicture(photo, "/pics/photo.jpg", kPortrait, 0, PictureArea{0, 0, 301, 100});
    ADD_FAILURE() << "no PictureAreaError";
  } catch (const PictureAreaError& e) {
    EXPECT_STREQ(e.what(),
                 "the area 0,0,301,100 does not lie inside photo.jpg, 300x400 pixels upright (stored turned: "
                 "400x300)");
  }
  EXPECT_THROW(FitPicture(photo, "photo.jpg", kPortrait, 0, PictureArea{0, 0, 0, 100}), PictureAreaError);
  // Content that is no picture is left for the check to refuse.
  const Bytes text = {'n', 'o', 't', 'e', 's'};
  // Bytes that are no picture are returned as they are, unfitted, without a throw.
  const FittedPicture notes = FitPicture(text, "notes.png", kPortrait, 0, PictureArea{0, 0, 10, 10});
  EXPECT_FALSE(notes.fitted);
  EXPECT_EQ(notes.bytes, text);

  // A 60-wide part stretched to 240 is 4.0 times, which draws the warning. A 150-wide part (1.6
  // times) gives an empty note.
  const FittedPicture small =
      FitPicture(Png(Stripes(400, 300)), "p.png", kPortrait, 0, PictureArea{0, 0, 60, 80});
  EXPECT_EQ(
      small.note,
      "The chosen part of p.png is 60x80 pixels: enlarged 4.0 times to fill 240x320, it may look blurred.");
  EXPECT_EQ(FitPicture(Png(Stripes(400, 300)), "p.png", kPortrait, 0, PictureArea{0, 0, 150, 200}).note, "");
}

TEST(DisplayPictureTest, UprightScaledIntoTheBoxNeverEnlarged) {
  // Stored 1600x1200 and turned a quarter: 1200x1600 as it stands, the
  // stripes as bands from the top.
  const Bytes photo = WithOrientation(Jpeg(Stripes(1600, 1200)), 6);
  // The upright photo is 1200x1600. Fitted into a 400x400 box it scales by 0.25 to 300x400, so
  // each band is 100 rows and is sampled at its middle.
  std::optional<DisplayPicture> shown =
      LoadDisplayPicture(photo.data(), photo.size(), "p.jpg", {400, 400}, 0);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->size.width, 1200);
  EXPECT_EQ(shown->size.height, 1600);
  ASSERT_EQ(shown->image.Width(), 300);
  ASSERT_EQ(shown->image.Height(), 400);
  EXPECT_EQ(shown->image.GetDrawMode(), DrawMode::Opaque);
  for (int band = 0; band < 4; ++band)
    EXPECT_TRUE(Near(shown->image.Pixel(150, band * 100 + 50), kStripes[band])) << band;

  // Smaller than the box: its own size; transparency over the background.
  Bitmap32 clear(30, 20);
  clear.Fill(0x00FFFFFFu);
  clear.SetDrawMode(DrawMode::Blend);
  const Bytes png = Png(clear);
  shown = LoadDisplayPicture(png.data(), png.size(), "c.png", {400, 400}, 0x336699);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->image.Width(), 30);
  EXPECT_EQ(shown->image.Height(), 20);
  EXPECT_EQ(shown->image.Pixel(10, 10), 0xFF996633u);
}

TEST(DisplayPictureTest, NoPictureGivesNothingAndDamageThrows) {
  const Bytes text = {'n', 'o', 't', 'e', 's'};
  // Bytes that are no picture give an empty result.
  EXPECT_FALSE(LoadDisplayPicture(text.data(), text.size(), "notes.txt", {100, 100}, 0).has_value());
  Bytes png = Png(Stripes(40, 30));
  png.resize(png.size() - 30);
  // A picture damaged after its header throws, and so does one cut inside its header, unlike
  // UprightPictureSize, which returned nothing for such a cut. A box of zero width is rejected as
  // an invalid argument.
  EXPECT_THROW(LoadDisplayPicture(png.data(), png.size(), "cut.png", {100, 100}, 0), ImageError);
  const Bytes cutHeader(png.begin(), png.begin() + 12);
  EXPECT_THROW(LoadDisplayPicture(cutHeader.data(), cutHeader.size(), "cut.png", {100, 100}, 0), ImageError);
  EXPECT_THROW(LoadDisplayPicture(png.data(), png.size(), "cut.png", {0, 100}, 0), std::invalid_argument);
}

}  // namespace
}  // namespace velmora
