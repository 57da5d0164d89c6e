// Theme load and save against the work it cannot skip: the archive's load and
// save of the same bytes, plus one inflate of the two background pictures'
// image data, which the load decodes for its check. The ratio is what the
// description, the media items and the rest of the checks add on top.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/stream.h"
#include "bench/bench_ratio.h"
#include "picture/png_codec.h"
#include "theme/element_catalogue.h"
#include "theme/theme_file_list.h"
#include "theme/theme_model.h"

namespace {

// The size that the description, the backgrounds and the pictures together aim for: 10 MiB.
constexpr std::size_t kArchiveBytes = 10u << 20;
constexpr std::size_t kDescriptionBytes = 200u << 10;
constexpr int kPictures = 60;

// The bytes are wrapped in a memory stream, loaded as an entry named name from memory, and handed
// to the list, which then owns the entry.
void AddEntry(velmora::TThemeFileList& list, const std::string& name, std::vector<std::uint8_t> bytes) {
  velmora::TMemoryStream data(std::move(bytes));
  auto entry = std::make_unique<velmora::TThemeFileEntry>();
  entry->LoadFromStream(data, name, velmora::kOriginMemory);
  list.Add(std::move(entry));
}

// Photo-like: smooth gradients with a little grain.
std::vector<std::uint8_t> BackgroundPng(int w, int h, std::mt19937& rng) {
  velmora::Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t r = (x * 255 / w + (rng() & 7)) & 0xFF, g = (y * 255 / h + (rng() & 7)) & 0xFF;
      const std::uint32_t bl = ((x + y) * 127 / (w + h) + (rng() & 7)) & 0xFF;
      b.SetPixel(x, y, 0xFF000000u | (r << 16) | (g << 8) | bl);
    }
  velmora::TMemoryStream s;
  velmora::SavePNGToStream(b, s, false);
  return s.Bytes();
}

// A description of about 200 KB (other elements with colours and pictures,
// some nesting, the media items), 60 pictures and two valid backgrounds,
// adding up to about 10 MiB.
const velmora::TMemoryStream& Archive() {
  // Made once. Element lines are added until the text reaches kDescriptionBytes - 4000, leaving
  // room for the lines after the loop. Every tenth element adds a Group line whose Source is
  // pic_(i % 60), so only pic_0, pic_10 up to pic_50 are referenced.
  static const auto archive = [] {
    std::mt19937 rng(7);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Sony_Ericsson_theme version=\"4.7\">\n";
    for (int i = 0; xml.size() < kDescriptionBytes - 4000; ++i) {
      xml += "  <Element_" + std::to_string(i) + " Color=\"0x" + velmora::ColorToColorText(rng() & 0xFFFFFF) +
             "\"/>\n";
      if (i % 10 == 0)
        xml += "  <Group_" + std::to_string(i) + " Source=\"pic_" + std::to_string(i % kPictures) +
               ".png\"><Item a=\"1\" b=\"two\">some text</Item><!-- note --></Group_" + std::to_string(i) +
               ">\n";
    }
    xml += "  <Media_portrait_background_image Source=\"portrait.png\"/>\n";
    xml += "  <Media_landscape_background_image Source=\"landscape.png\"/>\n";
    // One line per colour element, each with the same fixed colour.
    for (int i = 0; i < velmora::kColorElementCount; ++i)
      xml += "  <" + velmora::ElementName(i) + " Color=\"0x123456\"/>\n";
    xml += "</Sony_Ericsson_theme>\n";

    velmora::TThemeFileList list;
    AddEntry(list, "Theme.xml", std::vector<std::uint8_t>(xml.begin(), xml.end()));
    std::vector<std::uint8_t> portrait = BackgroundPng(240, 320, rng),
                              landscape = BackgroundPng(320, 240, rng);
    // The bytes still needed to reach 10 MiB. The text plus both backgrounds must stay below
    // kArchiveBytes, or this unsigned subtraction wraps. The rest is split evenly over 60
    // pictures, and integer division drops up to 59 bytes.
    const std::size_t rest = kArchiveBytes - xml.size() - portrait.size() - landscape.size();
    AddEntry(list, "portrait.png", std::move(portrait));
    AddEntry(list, "landscape.png", std::move(landscape));
    for (int i = 0; i < kPictures; ++i) {
      std::vector<std::uint8_t> bytes(rest / kPictures);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
      AddEntry(list, "pic_" + std::to_string(i) + ".png", std::move(bytes));
    }
    // Held by the static unique_ptr for the life of the program and returned by reference.
    auto out = std::make_unique<velmora::TMemoryStream>();
    list.SaveToStream(*out);
    return out;
  }();
  return *archive;
}

// The zlib stream of a PNG (its IDAT chunks joined) and the size it inflates to.
struct ImageData {
  std::vector<std::uint8_t> packed;
  std::size_t unpackedSize = 0;
};

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The pictures the benchmark writes itself: 8-bit RGB, not interlaced.
ImageData ImageDataOf(const std::vector<std::uint8_t>& png) {
  ImageData d;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian32(&png[at]);
    const std::uint8_t* type = &png[at + 4];
    const std::uint8_t* body = &png[at + 8];
    if (std::memcmp(type, "IHDR", 4) == 0)
      d.unpackedSize =
          static_cast<std::size_t>(BigEndian32(body + 4)) * (1 + 3 * std::size_t{BigEndian32(body)});
    if (std::memcmp(type, "IDAT", 4) == 0) d.packed.insert(d.packed.end(), body, body + length);
    at += 12 + length;
  }
  return d;
}

// Loads the archive and cuts the two backgrounds out of the stored entries before any timing, so
// the inflate uses exactly the bytes the theme load reads.
std::vector<ImageData> BackgroundImageData() {
  velmora::TMemoryStream in(Archive().Bytes());
  velmora::TThemeFileList list;
  list.LoadFromStream(in);
  std::vector<ImageData> all;
  for (const char* name : {"portrait.png", "landscape.png"})
    all.push_back(ImageDataOf(list.FindByName(name)->Data.Bytes()));
  return all;
}

void BM_ArchiveAndInflate(benchmark::State& state) {
  velmora::TMemoryStream in(Archive().Bytes());
  const std::vector<ImageData> pictures = BackgroundImageData();
  for (auto _ : state) {
    in.SetPosition(0);
    velmora::TThemeFileList list;
    // Expects 63 entries: Theme.xml, the two backgrounds and the 60 pictures. Any other count
    // marks the benchmark as errored.
    if (list.LoadFromStream(in) != kPictures + 3) state.SkipWithError("load failed");
    list.SortEntries();
    for (const ImageData& p : pictures) {
      // A fresh buffer of the unpacked size on each pass, as a decode would allocate one.
      std::vector<std::uint8_t> rows(p.unpackedSize);
      uLongf size = static_cast<uLongf>(rows.size());
      if (uncompress(rows.data(), &size, p.packed.data(), static_cast<uLong>(p.packed.size())) != Z_OK)
        state.SkipWithError("inflate failed");
      benchmark::DoNotOptimize(rows.data());
    }
    velmora::TMemoryStream out;
    list.SaveToStream(out);
    benchmark::DoNotOptimize(out.Data());
  }
  // The archive's size once per iteration.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.Size()));
}
BENCHMARK(BM_ArchiveAndInflate)->Unit(benchmark::kMillisecond);

void BM_ThemeLoadSave(benchmark::State& state) {
  velmora::TMemoryStream in(Archive().Bytes());
  velmora::TTheme theme;
  for (auto _ : state) {
    in.SetPosition(0);
    // Element state is cleared before every load, so each iteration starts from the same state.
    // The one TTheme object is reused for every load.
    velmora::ResetElementState();
    theme.LoadFromStream(in);
    // A load that leaves the theme without a file marks the benchmark as errored.
    if (!theme.HasFile()) state.SkipWithError("load failed");
    velmora::TMemoryStream out;
    theme.SaveToStream(out);
    benchmark::DoNotOptimize(out.Data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.Size()));
}
BENCHMARK(BM_ThemeLoadSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Uses wall time, the default.
  return velmora::bench::RunAndPrintRatios(
      argc, argv, {{"theme load+save / archive + inflate", "BM_ThemeLoadSave", "BM_ArchiveAndInflate"}});
}
