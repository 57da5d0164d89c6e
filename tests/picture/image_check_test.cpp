/*
 * Checks what a picture goes through before it fills a screen slot: recognition of PNG, JPEG and
 * GIF by their bytes, the size-in-kb text, format names, and LoadCheckedImage, which accepts
 * 240x320 for slot 0 and 320x240 for slot 1 and reports each refusal through the message sink. A
 * RecordingSink installed by the fixture captures every message and its one-line form. PNG and
 * JPEG pictures are made by the encoders or as bare headers written byte by byte; GIFs come from
 * fixture files, patched where a test needs another size.
 */
#include "picture/image_check.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/messages.h"
#include "picture/gif_codec.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"
#include "tests/support/exif_jpeg.h"

namespace velmora {
namespace {

using Bytes = std::vector<std::uint8_t>;
const std::string kImages = std::string(VELMORA_FIXTURES) + "/images/";

struct Shown {
  MessageKind kind;
  std::string text;
};

class RecordingSink : public MessageSink {
 public:
  // Each message is stored with its kind, in the order shown.
  void ShowMessage(MessageKind kind, const std::string& text) override { shown.push_back({kind, text}); }
  // The one-line form is stored first, then the call goes through ShowMessage, so shown lists
  // every message whichever call was made.
  void ShowMessageWithReason(MessageKind kind, const std::string& text, const std::string& line) override {
    lines.push_back(line);
    ShowMessage(kind, text);
  }
  std::vector<Shown> shown;
  std::vector<std::string> lines;  // the one-line forms
};

class ImageCheckTest : public ::testing::Test {
 protected:
  // Each test starts with fresh shared image info and its own sink; TearDown unsets the sink
  // before the fixture that owns it is destroyed.
  void SetUp() override {
    ResetImageFileInfo();
    SetMessageSink(&sink_);
  }
  void TearDown() override { SetMessageSink(nullptr); }
  RecordingSink sink_;
};

Bytes Png(int w, int h) {
  Bitmap32 b(w, h);
  b.Fill(0xFF336699u);
  TMemoryStream s;
  SavePNGToStream(b, s, false);
  return s.Bytes();
}

// A PNG signature and header and nothing else.
Bytes HeaderOnlyPng(std::uint32_t w, std::uint32_t h) {
  // The signature, then the IHDR length 13 and type; width and height follow big-endian, then bit
  // depth 8, colour type 6, three zero method bytes and four zero bytes in the CRC's place. No
  // image data follows.
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(v >> shift));
  png.insert(png.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  return png;
}

// A JPEG start, an application segment, and a progressive frame header.
Bytes HeaderOnlyJpeg(unsigned w, unsigned h) {
  // Start of image, an APP0 segment of length 4 (its two length bytes and two zero bytes), then a
  // progressive frame header of length 11: precision 8, height and width big-endian, one component
  // with id 1, sampling 0x11 and table 0. No scan data follows.
  return {0xFF,
          0xD8,
          0xFF,
          0xE0,
          0,
          4,
          0,
          0,
          0xFF,
          0xC2,
          0,
          11,
          8,
          static_cast<std::uint8_t>(h >> 8),
          static_cast<std::uint8_t>(h),
          static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(w),
          1,
          1,
          0x11,
          0};
}

Bytes Jpeg(int w, int h) {
  Bitmap32 b(w, h);
  b.Fill(0xFF336699u);
  ImageFileInfo.JPEGQuality = 75;
  TMemoryStream s;
  SaveJPEGToStream(b, s);
  return s.Bytes();
}

TEST(FileSizeText, KilobytesWithOneDecimalHalvesToEven) {
  const struct {
    std::int64_t bytes;
    const char* text;
  } cases[] = {
      {0, "0.0"},
      {1280, "1.2"},
      {1536, "1.5"},
      {1792, "1.8"},
      {2047, "2.0"},
      {12800, "12.5"},
      {1023, "1.0"},
      {1075, "1.0"},
      {1076, "1.1"},
      {51, "0.0"},
      {52, "0.1"},
      {89395, "87.3"},
      {1331, "1.3"},
      {1024 * 1024, "1024.0"},
      {INT64_MAX, "9007199254740992.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileSizeText(c.bytes), c.text) << c.bytes;
}

TEST(ImageFormatName, NamesTheThreeFormats) {
  EXPECT_EQ(ImageFormatName(ifPNG), "PNG");
  EXPECT_EQ(ImageFormatName(ifGIF), "GIF");
  EXPECT_EQ(ImageFormatName(ifJPEG), "JPEG");
  // Codes outside the three formats, above or below, give an empty name.
  EXPECT_EQ(ImageFormatName(3), "");
  EXPECT_EQ(ImageFormatName(-1), "");
}

TEST_F(ImageCheckTest, RecognisesByContentOnly) {
  const struct {
    const char* name;
    Bytes bytes;
    std::uint8_t code;
  } cases[] = {
      {"PNG", Png(3, 2), liPNG},
      {"JPEG", Jpeg(3, 2), liJPEG},
      {"GIF", ReadFileBytes(kImages + "anim.gif"), liGIF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMemoryStream s(c.bytes);
    s.SetPosition(5);  // recognition starts at the beginning whatever the position
    Bitmap32 b;
    bool t = true;
    EXPECT_EQ(LoadImageFromStream(b, s, t), c.code);
    EXPECT_FALSE(b.Empty());
    // FileSize counts the whole stream, not the bytes after position 5.
    EXPECT_EQ(ImageFileInfo.FileSize, static_cast<std::int64_t>(c.bytes.size()));
  }
}

TEST_F(ImageCheckTest, UnknownContentChangesNothing) {
  // Empty input, a cut PNG signature, a BMP signature and a JPEG start with no segment: none is
  // recognised, and the bitmap, the flag and the sentinel info values must all come back as they
  // were.
  for (const Bytes& bytes : {Bytes{}, Bytes{0x89, 0x50}, Bytes{'B', 'M', 0, 0, 0}, Bytes{0xFF, 0xD8, 0xFE}}) {
    ImageFileInfo.Width = 77;
    ImageFileInfo.Format = ifJPEG;
    TMemoryStream s(bytes);
    Bitmap32 b(1, 1);
    b.Fill(5);
    bool t = true;
    EXPECT_EQ(LoadImageFromStream(b, s, t), liUnknown);
    EXPECT_EQ(b.Pixels(), std::vector<std::uint32_t>{5u});
    EXPECT_TRUE(t);
    EXPECT_EQ(ImageFileInfo.Width, 77);
    EXPECT_EQ(ImageFileInfo.Format, ifJPEG);
  }
}

TEST_F(ImageCheckTest, AcceptsEachFormatAtTheSlotsSize) {
  const struct {
    int index;
    const char* fileName;
    Bytes bytes;
    const char* describes;
  } cases[] = {
      {0, "C:\\Themes\\back.png", Png(240, 320), "back.png (PNG, 240x320, "},
      {1, "/home/me/wide.jpg", Jpeg(320, 240), "wide.jpg (JPEG, 320x240, "},
      {1, "disk:pic.png", Png(320, 240), "pic.png (PNG, 320x240, "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    TMemoryStream s(c.bytes);
    std::string info = "old";
    Bitmap32 b;
    // Set to Blend first, so finding Opaque after the load shows the load resets the draw mode.
    b.SetDrawMode(DrawMode::Blend);
    ASSERT_TRUE(LoadCheckedImage(c.index, s, c.fileName, info, b));
    // The folder is dropped from backslash, slash and colon paths alike; the size text is
    // FileSizeText of the whole stream.
    EXPECT_EQ(info, c.describes + FileSizeText(static_cast<std::int64_t>(c.bytes.size())) + " kb)");
    // Slot 0 is 240 wide, slot 1 is 320 wide.
    EXPECT_EQ(b.Width(), c.index == 0 ? 240 : 320);
    EXPECT_EQ(b.GetDrawMode(), DrawMode::Opaque);
    const std::uint32_t p = b.Pixel(5, 5);  // JPEG is lossy: near the colour written
    // Alpha is fully opaque, JPEG included.
    EXPECT_EQ(p >> 24, 255u);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x66, 3) << std::hex << p;
  }
  // An accepted picture shows no message.
  EXPECT_TRUE(sink_.shown.empty());
}

TEST_F(ImageCheckTest, GifPassesOnItsScreenSizeWithASmallerFrame) {
  // 240,0 at bytes 6-7 is 240 and 0x40,1 at 8-9 is 0x140 = 320, so the screen fits slot 0 while
  // the frame stays 4x3.
  Bytes gif = ReadFileBytes(kImages + "small-frame.gif");  // screen 10x8 -> 240x320
  gif[6] = 240;
  gif[7] = 0;
  gif[8] = 0x40;
  gif[9] = 1;
  TMemoryStream s(gif);
  std::string info;
  Bitmap32 b;
  ASSERT_TRUE(LoadCheckedImage(0, s, "x.gif", info, b));
  EXPECT_EQ(info, "x.gif (GIF, 240x320, 0.0 kb)");
  EXPECT_EQ(b.Width(), 4);
  EXPECT_EQ(b.Height(), 3);
}

TEST_F(ImageCheckTest, RefusalsShowTheirMessageAndKeepTheBitmap) {
  const struct {
    int index;
    Bytes bytes;
    const char* message;
  } cases[] = {
      {1, Png(240, 320), "ERROR! Image dimensions must be 320x240 pixels.\rChoose the correct file, please"},
      {0, Jpeg(320, 240), "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please"},
      {0, Png(240, 321), "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please"},
      // One pixel off in each direction, on each side.
      {0, Png(239, 320), "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please"},
      {0, Png(241, 320), "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please"},
      {0, Png(240, 319), "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please"},
      {1, Png(319, 240), "ERROR! Image dimensions must be 320x240 pixels.\rChoose the correct file, please"},
      {1, Png(321, 240), "ERROR! Image dimensions must be 320x240 pixels.\rChoose the correct file, please"},
      {1, Png(320, 239), "ERROR! Image dimensions must be 320x240 pixels.\rChoose the correct file, please"},
      {1, Png(320, 241), "ERROR! Image dimensions must be 320x240 pixels.\rChoose the correct file, please"},
      {0, {0x47, 0x49}, "ERROR. The file format is not supported\rback.gif"},
      // Only the headers: the size they declare refuses them before any
      // decoding, with the same words.
      {0, HeaderOnlyPng(8000, 8000),
       "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please"},
      {1, HeaderOnlyJpeg(8000, 8000),
       "ERROR! Image dimensions must be 320x240 pixels.\rChoose the correct file, please"},
      {0,
       {'G', 'I', 'F', '8', '9', 'a', 0x40, 0x1F, 0x40, 0x1F},
       "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please"},
  };
  // The header-only cases all declare 8000x8000: 0x1F40 big-endian in the PNG and JPEG headers,
  // little-endian in the GIF screen fields.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Cleared per case so the size check counts only this case's message.
    sink_.shown.clear();
    TMemoryStream s(c.bytes);
    std::string info = "old";
    Bitmap32 b(2, 2);
    b.Fill(9);
    // The unsupported-format message names the file without its folder, as back.gif.
    EXPECT_FALSE(LoadCheckedImage(c.index, s, "C:\\pics\\back.gif", info, b));
    // info is emptied on refusal even though it started as "old".
    EXPECT_EQ(info, "");
    EXPECT_EQ(b.Pixels(), std::vector<std::uint32_t>(4, 9u));
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_EQ(sink_.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(sink_.shown[0].text, c.message);
  }
}

// A phone photo is spoken of as it stands; the one-line form also tells how
// it is stored, and an import's message points to the fit.
TEST_F(ImageCheckTest, PhotoTurnedByExifIsDescribedUpright) {
  // The JPEG is stored 400x300. Orientations 6 and 8 make it 300x400 as shown, and the one-line
  // form adds the stored size; 3 keeps 400x300 and adds none. forImport adds the fit hint to the
  // shown message and --fit to the one-line form; without it neither appears.
  const struct {
    int orientation;
    bool forImport;
    const char* message;
    const char* line;
  } cases[] = {
      {6, true,
       "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please\rThis picture is "
       "300x400 "
       "pixels: Import and Fit Image ... scales and crops a picture of any size to fill the screen.",
       "ERROR! Image dimensions must be 240x320 pixels. The picture is 300x400, stored turned: 400x300; "
       "--fit "
       "scales and crops it to fill the screen."},
      {8, false, "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please",
       "ERROR! Image dimensions must be 240x320 pixels. The picture is 300x400, stored turned: 400x300."},
      // A half turn keeps the size.
      {3, true,
       "ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please\rThis picture is "
       "400x300 "
       "pixels: Import and Fit Image ... scales and crops a picture of any size to fill the screen.",
       "ERROR! Image dimensions must be 240x320 pixels. The picture is 400x300; --fit scales and crops it to "
       "fill the screen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    sink_.shown.clear();
    sink_.lines.clear();
    TMemoryStream s(WithOrientation(Jpeg(400, 300), c.orientation));
    std::string info;
    Bitmap32 b;
    // The sixth argument asks for the message given on an import.
    EXPECT_FALSE(LoadCheckedImage(0, s, "photo.jpg", info, b, c.forImport));
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_EQ(sink_.shown[0].text, c.message);
    ASSERT_EQ(sink_.lines.size(), 1u);
    EXPECT_EQ(sink_.lines[0], c.line);
  }
}

// The cut PNG still declares 240x320 in its header, which slot 0 accepts, so the failure comes
// while decoding: an ImageError is thrown and no message is shown.
TEST_F(ImageCheckTest, DamagedPictureThrowsWithoutAMessage) {
  Bytes png = Png(240, 320);
  png.resize(png.size() / 2);
  TMemoryStream s(png);
  std::string info = "old";
  Bitmap32 b(2, 2);
  b.Fill(9);
  EXPECT_THROW(LoadCheckedImage(0, s, "back.png", info, b), ImageError);
  // info is emptied and the bitmap kept even when the load throws.
  EXPECT_EQ(info, "");
  EXPECT_EQ(b.Pixels(), std::vector<std::uint32_t>(4, 9u));
  EXPECT_TRUE(sink_.shown.empty());
}

}  // namespace
}  // namespace velmora
