// The preview window encodes a 510x590 picture with alpha on every option
// change; the encoder should cost little more than zlib itself.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <vector>

#include "base/stream.h"
#include "bench/bench_ratio.h"
#include "picture/bitmap32.h"
#include "picture/png_codec.h"

namespace {

using velmora::Bitmap32;

// Like the preview: three opaque screens with shading and fine detail on a
// transparent backdrop.
Bitmap32 PreviewLike() {
  Bitmap32 b(510, 590);
  b.SetDrawMode(velmora::DrawMode::Blend);
  const struct { int x, y, w, h; } screens[] = {{10, 10, 240, 320}, {260, 10, 240, 320}, {10, 340, 320, 240}};
  std::uint32_t seed = 1;
  for (const auto& s : screens) {
    for (int y = 0; y < s.h; ++y) {
      for (int x = 0; x < s.w; ++x) {
        seed = seed * 1664525u + 1013904223u;
        const std::uint32_t shade = static_cast<std::uint32_t>(40 + y * 150 / s.h);
        std::uint32_t p = 0xFF000000u | shade << 16 | (shade / 2) << 8 | (255 - shade);
        if ((y / 12) % 3 == 1 && (seed >> 28) < 6) p = 0xFFF0F0F0u;  // text-like specks
        b.SetPixel(s.x + x, s.y + y, p);
      }
    }
  }
  return b;
}

std::vector<std::uint8_t> SubFilteredRows(const Bitmap32& b) {
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(b.Height()) * (1 + 4 * static_cast<std::size_t>(b.Width())));
  for (int y = 0; y < b.Height(); ++y) {
    raw.push_back(1);
    std::uint32_t prev = 0;
    for (int x = 0; x < b.Width(); ++x) {
      const std::uint32_t p = b.Pixel(x, y);
      for (int shift : {16, 8, 0, 24})
        raw.push_back(static_cast<std::uint8_t>((p >> shift) - (prev >> shift)));
      prev = p;
    }
  }
  return raw;
}

void BM_ZlibFloor(benchmark::State& state) {
  const std::vector<std::uint8_t> raw = SubFilteredRows(PreviewLike());
  std::vector<std::uint8_t> out(compressBound(static_cast<uLong>(raw.size())));
  for (auto _ : state) {
    uLongf len = static_cast<uLongf>(out.size());
    compress2(out.data(), &len, raw.data(), static_cast<uLong>(raw.size()), 7);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ZlibFloor)->Unit(benchmark::kMillisecond);

void BM_SavePNG(benchmark::State& state) {
  const Bitmap32 b = PreviewLike();
  velmora::TMemoryStream out;
  for (auto _ : state) {
    out.Clear();
    velmora::SavePNGToStream(b, out, true);
    benchmark::DoNotOptimize(out.Data());
  }
}
BENCHMARK(BM_SavePNG)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // CPU time: the machine is shared, and CPU time is what the encoder itself costs.
  return velmora::bench::RunAndPrintRatios(argc, argv,
                                           {{"png encode / zlib floor", "BM_SavePNG", "BM_ZlibFloor"}},
                                           velmora::bench::RatioTime::Cpu);
}
