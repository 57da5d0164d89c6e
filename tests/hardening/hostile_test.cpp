// The hostile corpus: each file (tests/hostile/, or made here when it is big)
// is loaded in a child process under a 1 GiB address-space limit and must end
// with its own message or a clear error: no crash, no hang, no exhausted
// memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "base/messages.h"
#include "picture/bitmap32.h"
#include "picture/image_check.h"
#include "picture/image_file_info.h"
#include "picture/picture_fit.h"
#include "settings/placement_record.h"
#include "settings/preview_options_record.h"
#include "tests/hardening/child_process.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"

using namespace velmora;
using velmora::testing::RunInChild;

namespace {

const std::string kHostile = VELMORA_HOSTILE;

struct Recorder : MessageSink {
  void ShowMessage(MessageKind, const std::string& text) override {
    if (!shown.empty()) shown += " | ";
    shown += text;
  }
  std::string shown;
};

// "loaded N files" or "message: ..." for a theme; a save and a reload of what
// was saved follow a successful load.
std::string LoadTheme(TStream* stream, const std::string& path, bool saveAgain) {
  Recorder messages;
  SetMessageSink(&messages);
  ResetElementState();
  TTheme theme;
  if (stream)
    theme.LoadFromStream(*stream);
  else
    theme.LoadFromFile(path);
  if (!theme.HasFile()) return "message: " + messages.shown;
  std::string result = "loaded " + std::to_string(theme.Files().Count()) + " files";
  if (saveAgain) {
    TMemoryStream saved;
    theme.SaveToStream(saved);
    saved.SetPosition(0);
    TTheme again;
    again.LoadFromStream(saved);
    if (!again.HasFile()) return "saved theme did not load again: " + messages.shown;
    if (again.Files().Count() != theme.Files().Count()) return "saved theme lost files";
    result += ", saved and loaded again";
  }
  if (!messages.shown.empty()) result += "; message: " + messages.shown;
  return result;
}

// "accepted WxH", "message: ..." or the exception text, for slot 0.
std::string CheckPicture(TStream& stream) {
  Recorder messages;
  SetMessageSink(&messages);
  Bitmap32 bitmap;
  std::string info;
  if (LoadCheckedImage(0, stream, "picture", info, bitmap))
    return "accepted " + std::to_string(bitmap.Width()) + "x" + std::to_string(bitmap.Height());
  return "message: " + messages.shown;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  TMemoryStream m;
  m.LoadFromFile(path);
  return m.Bytes();
}

std::string DecodeSetting(const std::string& file, bool placement) {
  const std::vector<std::uint8_t> bytes = ReadFile(kHostile + "/" + file);
  const std::span<const std::uint8_t> value(bytes);
  if (placement) {
    const TPlacementChoice c = ChoosePlacement(value, TWorkArea{0, 0, 1280, 1024}, 780, 560);
    if (c.isDefault) return "default placement";
    const TPlacementRect& r = c.record.normal;
    return "placement " + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + " state " +
           std::to_string(c.record.windowState);
  }
  const auto o = DecodePreviewOptions(value);
  if (!o) return "default options";
  return "options format " + std::to_string(o->FormatIndex) + " quality " + std::to_string(o->Quality) +
         " colour " + std::to_string(o->BGColor) + (o->Transparent ? " transparent" : "");
}

struct Case {
  const char* file;
  const char* expected;  // the child's whole report
};

void ExpectOutcome(const std::function<std::string()>& work, const std::string& expected) {
  const auto outcome = RunInChild(work);
  EXPECT_TRUE(outcome.reported) << outcome.Describe();
  EXPECT_EQ(outcome.text, expected);
}

// --- the committed files -----------------------------------------------------

TEST(HostileCorpus, TheChildsMemoryLimitHolds) {
  if (VELMORA_UNDER_ASAN) GTEST_SKIP() << "no address-space limit under ASan";
  // Otherwise a runaway allocation below would pass unseen.
  ExpectOutcome(
      [] {
        std::vector<char> big(std::size_t{2} << 30, 1);
        return std::string("allocated ") + std::to_string(big.size());
      },
      "exception: std::bad_alloc");
}

TEST(HostileCorpus, ThemeArchives) {
  const Case cases[] = {
      {"tar-size-beyond-file.thm", "message: Error in theme file tar-size-beyond-file.thm"},
      {"tar-negative-size.thm", "message: Error in XML file tar-negative-size.thm"},
      // Headers that do not add up, or give a size that is none, are damaged.
      {"tar-base256-negative-size.thm", "message: Error in theme file tar-base256-negative-size.thm"},
      {"tar-garbage-octal-fields.thm", "message: Error in theme file tar-garbage-octal-fields.thm"},
      {"tar-checksum-mismatch.thm", "message: Error in theme file tar-checksum-mismatch.thm"},
      {"tar-name-starts-with-nul.thm", "message: Error in theme file tar-name-starts-with-nul.thm"},
      {"tar-names-only-plus.thm", "loaded 3 files, saved and loaded again"},
      {"tar-header-cut-short.thm",
       "loaded 1 files, saved and loaded again; message: The theme file tar-header-cut-short.thm ends inside "
       "the file bg.png.\rThat file could not be read and is missing from the theme."},
      {"xml-entity-bomb.thm", "loaded 1 files, saved and loaded again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ExpectOutcome([&] { return LoadTheme(nullptr, kHostile + "/" + c.file, true); }, c.expected);
  }
}

TEST(HostileCorpus, Pictures) {
  const std::string wrongSize =
      "message: ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please";
  const struct {
    const char* file;
    std::string check;  // the background check, which reads the declared size first
    std::string fit;    // Import and Fit, which decodes whatever the size
  } cases[] = {
      {"png-100000x100000.png", wrongSize,
       "exception: Invalid PNG picture: the picture is too large (100000x100000 pixels)"},
      {"png-bad-idat.png",
       "exception: Invalid PNG picture: the file is too short for the picture it declares",
       "exception: Invalid PNG picture: the file is too short for the picture it declares"},
      // The frame is used at its own size wherever it claims to stand; the
      // logical screen decides the check.
      {"gif-frame-outside-screen.gif", "accepted 10x10", "kept"},
      {"gif-frame-larger-than-screen.gif",
       "exception: Invalid GIF picture: the first frame (300x10) is larger than the picture (240x320)",
       "exception: Invalid GIF picture: the first frame (300x10) is larger than the picture (240x320)"},
      {"gif-no-frame.gif", "exception: Invalid GIF picture: the file holds no picture",
       "exception: Invalid GIF picture: the file holds no picture"},
      // Past libjpeg's own limit, and within it but past ours.
      {"jpeg-65535x65535.jpg", wrongSize,
       "exception: Invalid JPEG picture: the picture is too large (65535x65535 pixels)"},
      {"jpeg-30000x30000.jpg", wrongSize,
       "exception: Invalid JPEG picture: the picture is too large (30000x30000 pixels)"},
      {"jpeg-cut-short.jpg", wrongSize, "exception: Invalid JPEG picture: the file is cut short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto checked = RunInChild([&] {
      TMemoryStream data(ReadFile(kHostile + "/" + c.file));
      return CheckPicture(data);
    });
    EXPECT_TRUE(checked.reported) << checked.Describe();
    EXPECT_EQ(checked.text, c.check);
    const auto fitted = RunInChild([&] {
      const FittedPicture r = FitPicture(ReadFile(kHostile + "/" + c.file), c.file, BackgroundSize(0), 0);
      return std::string(r.fitted ? "fitted" : "kept");
    });
    EXPECT_TRUE(fitted.reported) << fitted.Describe();
    EXPECT_EQ(fitted.text, c.fit);
  }
}

TEST(HostileCorpus, StoredSettings) {
  const Case placements[] = {
      {"settings-empty.bin", "default placement"},
      {"settings-placement-44-bytes.bin", "default placement"},
      {"settings-placement-46-bytes.bin", "default placement"},
      {"settings-placement-length-45.bin", "default placement"},
      {"settings-placement-inside-out.bin", "default placement"},
      {"settings-options-19-bytes.bin", "default placement"},
      // Edges beyond every screen are pulled inside the work area.
      {"settings-placement-extreme-edges.bin", "placement 5,5,1275,1019 state 0"},
  };
  for (const Case& c : placements) {
    SCOPED_TRACE(c.file);
    ExpectOutcome([&] { return DecodeSetting(c.file, true); }, c.expected);
  }
  const Case options[] = {
      {"settings-empty.bin", "default options"},
      {"settings-options-19-bytes.bin", "default options"},
      {"settings-options-21-bytes.bin", "default options"},
      {"settings-options-size-21.bin", "default options"},
      {"settings-placement-44-bytes.bin", "default options"},
      {"settings-options-wild-fields.bin", "options format 0 quality 100 colour 16777215 transparent"},
  };
  for (const Case& c : options) {
    SCOPED_TRACE(c.file);
    ExpectOutcome([&] { return DecodeSetting(c.file, false); }, c.expected);
  }
  // A value of a megabyte is neither record.
  ExpectOutcome(
      [] {
        const std::vector<std::uint8_t> big(1 << 20, 44);
        return std::string(DecodePlacement(big) ? "placement" : "none") +
               (DecodePreviewOptions(big) ? " options" : " none");
      },
      "none none");
}

// --- big files, made at test time ----------------------------------------------

// A tar entry, block padded.
void AddEntry(std::string& tar, const std::string& name, const std::string& data) {
  char h[512] = {};
  std::memcpy(h, name.data(), std::min<std::size_t>(name.size(), 100));
  std::memcpy(h + 100, "0000644", 8);
  std::memcpy(h + 108, "0000000", 8);
  std::memcpy(h + 116, "0000000", 8);
  std::snprintf(h + 124, 12, "%011llo", static_cast<unsigned long long>(data.size()));
  std::memcpy(h + 136, "14000000000", 12);
  h[156] = '0';
  std::memcpy(h + 257, "ustar  ", 8);
  std::memset(h + 148, ' ', 8);
  unsigned sum = 0;
  for (int i = 0; i < 345; ++i) sum += static_cast<unsigned char>(h[i]);
  std::snprintf(h + 148, 8, "%07o", sum);
  tar.append(h, 512);
  tar += data;
  tar.append((512 - data.size() % 512) % 512, '\0');
}

std::string Description(const std::string& inside) {
  return "<?xml version=\"1.0\"?>\r\n<Sony_Ericsson_theme version=\"4.7\">" + inside +
         "</Sony_Ericsson_theme>";
}

std::string LoadMadeTheme(const std::string& tar, bool saveAgain) {
  TMemoryStream stream(tar.data(), tar.size());
  return LoadTheme(&stream, "", saveAgain);
}

TEST(HostileCorpus, TenThousandEmptyEntries) {
  ExpectOutcome(
      [] {
        std::string tar;
        AddEntry(tar, "Theme.xml", Description("<Media_portrait_background_image Source=\"e9999\"/>"));
        for (int i = 0; i < 10000; ++i) AddEntry(tar, "e" + std::to_string(i), "");
        tar.append(512, '\0');
        return LoadMadeTheme(tar, true);
      },
      // The background names an empty file: the check refuses it by its format.
      "loaded 10001 files, saved and loaded again; message: ERROR. The file format is not supported\re9999 | "
      "ERROR. The file format is not supported\re9999");
}

// Theme paths that are no theme file are judged before anything is read: a
// FIFO without a writer must not hang the load, a huge file must not be
// read into memory (4 GiB would pass the child's limit).
TEST(HostileCorpus, ThemePathsJudgedBeforeReading) {
  char pattern[] = "/tmp/velmora-paths-XXXXXX";
  ASSERT_TRUE(mkdtemp(pattern));
  const std::string dir = pattern;
  ASSERT_EQ(mkfifo((dir + "/pipe.thm").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((dir + "/folder.thm").c_str(), 0700), 0);
  const std::string huge = dir + "/huge.thm";
  { TFileStream(huge, TFileStream::Mode::Create); }
  ASSERT_EQ(truncate(huge.c_str(), std::int64_t{4} << 30), 0);  // sparse
  const Case cases[] = {
      {"pipe.thm", "exception: Cannot open file \"DIR/pipe.thm\". It is a FIFO (named pipe), not a file"},
      {"folder.thm", "exception: Cannot open file \"DIR/folder.thm\". It is a folder, not a file"},
      {"huge.thm",
       "message: The theme file huge.thm is too large: 4294967296 bytes, more than 1 GB.\rIt was not "
       "read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string expected = c.expected;
    if (const auto at = expected.find("DIR"); at != std::string::npos) expected.replace(at, 3, dir);
    const auto outcome = RunInChild([&] { return LoadTheme(nullptr, dir + "/" + c.file, false); }, 20);
    EXPECT_TRUE(outcome.reported) << outcome.Describe();
    EXPECT_EQ(outcome.text, expected);
  }
  std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(HostileCorpus, DescriptionNestedAHundredThousandDeep) {
  ExpectOutcome(
      [] {
        std::string inside;
        for (int i = 0; i < 100000; ++i) inside += "<a>";
        inside += "deep";
        for (int i = 0; i < 100000; ++i) inside += "</a>";
        std::string tar;
        AddEntry(tar, "Theme.xml", Description(inside));
        tar.append(512, '\0');
        return LoadMadeTheme(tar, true);
      },
      // No theme nests that deep: refused as XML, not loaded at its cost.
      "message: Error in XML file ");
}

TEST(HostileCorpus, DescriptionOfFiftyMegabytes) {
  ExpectOutcome(
      [] {
        std::string inside;
        const std::string item = "<Item Color=\"0x123456\" Source=\"x.png\">text</Item>";
        while (inside.size() < (50u << 20)) inside += item;
        std::string tar;
        AddEntry(tar, "Theme.xml", Description(inside));
        tar.append(512, '\0');
        inside.clear();
        inside.shrink_to_fit();
        return LoadMadeTheme(tar, false);
      },
      "loaded 1 files");
}

// A PNG of the portrait size whose IDAT inflates to far more than the rows
// need, or a picture that is large but honest about it.
std::vector<std::uint8_t> BombPng(std::uint32_t width, std::uint32_t height, std::uint8_t colorType,
                                  std::size_t inflated) {
  std::vector<std::uint8_t> idat(compressBound(1 << 20) + inflated / 1000 + 1024);
  z_stream z{};
  deflateInit(&z, 9);
  std::vector<std::uint8_t> zeros(1 << 20, 0);
  z.next_out = idat.data();
  z.avail_out = static_cast<uInt>(idat.size());
  for (std::size_t left = inflated; left > 0;) {
    const std::size_t n = std::min(left, zeros.size());
    z.next_in = zeros.data();
    z.avail_in = static_cast<uInt>(n);
    left -= n;
    deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
  }
  idat.resize(z.total_out);
  deflateEnd(&z);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
    const auto n = static_cast<std::uint32_t>(data.size());
    for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<std::uint8_t>(n >> s));
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const auto crc =
        static_cast<std::uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start)));
    for (int s = 24; s >= 0; s -= 8) png.push_back(static_cast<std::uint8_t>(crc >> s));
  };
  std::vector<std::uint8_t> ihdr;
  for (std::uint32_t v : {width, height})
    for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<std::uint8_t>(v >> s));
  ihdr.insert(ihdr.end(), {8, colorType, 0, 0, 0});
  chunk("IHDR", ihdr);
  chunk("IDAT", idat);
  chunk("IEND", {});
  return png;
}

TEST(HostileCorpus, ZlibBombs) {
  // 240x320 RGB needs 230,720 bytes; this IDAT inflates to 512 MB.
  const auto small = RunInChild([] {
    TMemoryStream data(BombPng(240, 320, 2, 512u << 20));
    return CheckPicture(data);
  });
  EXPECT_TRUE(small.reported) << small.Describe();
  // Only the rows the picture needs are inflated; the rest is never looked at.
  EXPECT_EQ(small.text, "accepted 240x320");

  // 8000x8000 RGBA is 256 MB of pixels, within the pixel limit, from a
  // quarter-megabyte file: refused by the size its header declares.
  const auto large = RunInChild([] {
    TMemoryStream data(BombPng(8000, 8000, 6, 8000u * (8000 * 4 + 1)));
    return CheckPicture(data);
  });
  EXPECT_TRUE(large.reported) << large.Describe();
  EXPECT_EQ(large.text,
            "message: ERROR! Image dimensions must be 240x320 pixels.\rChoose the correct file, please");
}

}  // namespace
