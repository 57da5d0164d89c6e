// Fitting a camera photo to a screen reads every pixel once; it should cost
// about what inflating the same pixels from a PNG does. The crop dialog's copy
// of a 24 MP photo is decoded at a DCT scale: a fraction of decoding it whole.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "base/stream.h"
#include "bench/bench_ratio.h"
#include "picture/bitmap32.h"
#include "picture/image_file_info.h"
#include "picture/jpeg_codec.h"
#include "picture/picture_fit.h"
#include "picture/resample.h"

namespace {

using velmora::Bitmap32;

// Smooth light and shade with fine grain, as a 12-megapixel photo has.
const Bitmap32& Photo() {
  // Built on the first call by the lambda and kept in a function-local static, so every benchmark
  // here shares one 4000x3000 picture and making it is never timed.
  static const Bitmap32 photo = [] {
    Bitmap32 b(4000, 3000);
    std::uint32_t seed = 7;
    for (int y = 0; y < b.Height(); ++y) {
      for (int x = 0; x < b.Width(); ++x) {
        seed = seed * 1664525u + 1013904223u;
        // The top three bits of the seed, 0 to 7, are added to every channel as grain; at x =
        // 2000, red is 2000 * 200 / 4000 = 100 plus grain, so 100 to 107.
        const std::uint32_t grain = seed >> 29;
        const std::uint32_t r = (x * 200 / b.Width() + grain) & 0xFF;
        const std::uint32_t g = (y * 180 / b.Height() + 40 + grain) & 0xFF;
        const std::uint32_t bl = ((x + y) * 120 / (b.Width() + b.Height()) + 60 + grain) & 0xFF;
        b.SetPixel(x, y, 0xFF000000u | r << 16 | g << 8 | bl);
      }
    }
    return b;
  }();
  return photo;
}

void BM_InflateFloor(benchmark::State& state) {
  const Bitmap32& photo = Photo();
  // Four bytes per pixel. The photo is compressed once at level 7 before the loop, so each
  // iteration times only the inflate back into a buffer of that size.
  const auto size = static_cast<uLong>(photo.PixelCount() * 4);
  std::vector<std::uint8_t> packed(compressBound(size));
  uLongf packedSize = static_cast<uLongf>(packed.size());
  compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(photo.Bits()), size, 7);
  std::vector<std::uint8_t> pixels(size);
  for (auto _ : state) {
    // Reset on every pass because uncompress overwrites it with the number of bytes it wrote.
    uLongf got = size;
    uncompress(pixels.data(), &got, packed.data(), packedSize);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_InflateFloor)->Unit(benchmark::kMillisecond);

void BM_FitToCover(benchmark::State& state) {
  const Bitmap32& photo = Photo();
  // Declared once and handed to every call, so each iteration writes its 320x240 result into the
  // same bitmap.
  Bitmap32 screen;
  for (auto _ : state) {
    velmora::FitToCover(photo, screen, 320, 240);
    benchmark::DoNotOptimize(screen.Bits());
  }
}
BENCHMARK(BM_FitToCover)->Unit(benchmark::kMillisecond);

// A 24-megapixel camera photo as a JPEG file, made once.
const std::vector<std::uint8_t>& Photo24() {
  static const std::vector<std::uint8_t> file = [] {
    Bitmap32 b(6000, 4000);
    std::uint32_t seed = 11;
    for (int y = 0; y < b.Height(); ++y) {
      for (int x = 0; x < b.Width(); ++x) {
        seed = seed * 1664525u + 1013904223u;
        const std::uint32_t grain = seed >> 29;
        const std::uint32_t r = (x * 200 / b.Width() + grain) & 0xFF;
        const std::uint32_t g = (y * 180 / b.Height() + 40 + grain) & 0xFF;
        b.SetPixel(x, y, 0xFF000000u | r << 16 | g << 8 | 0x60u);
      }
    }
    // The quality is set on the shared ImageFileInfo before saving, and it stays set after this
    // lambda returns.
    velmora::ImageFileInfo.JPEGQuality = 90;
    velmora::TMemoryStream s;
    velmora::SaveJPEGToStream(b, s);
    return s.Bytes();
  }();
  return file;
}

void BM_JpegWholeDecode(benchmark::State& state) {
  const std::vector<std::uint8_t>& file = Photo24();
  for (auto _ : state) {
    // A fresh stream over the file and a fresh bitmap on each pass, so every iteration decodes the
    // whole 6000x4000 picture from the start.
    velmora::TMemoryStream s(file);
    Bitmap32 b;
    bool transparent = false;
    velmora::LoadJPEGFromStream(b, s, transparent);
    benchmark::DoNotOptimize(b.Bits());
  }
}
BENCHMARK(BM_JpegWholeDecode)->Unit(benchmark::kMillisecond);

void BM_DisplayCopy(benchmark::State& state) {
  const std::vector<std::uint8_t>& file = Photo24();
  for (auto _ : state) {
    // Takes the same file bytes as BM_JpegWholeDecode, with the size {1000, 800}, so the two
    // differ only in how the picture is loaded.
    auto shown = velmora::LoadDisplayPicture(file.data(), file.size(), "photo.jpg", {1000, 800}, 0);
    benchmark::DoNotOptimize(shown->image.Bits());
  }
}
BENCHMARK(BM_DisplayCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Both ratios use CPU time, and each line is printed only when both of its benchmarks ran.
  return velmora::bench::RunAndPrintRatios(
      argc, argv,
      {{"fit 4000x3000 / inflate", "BM_FitToCover", "BM_InflateFloor"},
       {"display copy 24 MP JPEG / whole decode", "BM_DisplayCopy", "BM_JpegWholeDecode"}},
      velmora::bench::RatioTime::Cpu);
}
