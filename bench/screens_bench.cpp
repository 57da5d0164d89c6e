// The screen redraw, RenderLayers and the preview's PNG pass, each against the
// cheapest thing that moves the same bytes.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstring>
#include <vector>

#include "bench/bench_ratio.h"
#include "render/preview_compose.h"
#include "render/screen_stack.h"
#include "theme/element_catalogue.h"

namespace {

using velmora::Bitmap32;

// One TScreenStacks, made on the first call and never freed. Element state is reset first, then
// the stacks are set up and drawn once with empty pictures. Every benchmark here shares it, so the
// colours BM_Redraw sets stay in place for the benchmarks that run after it.
velmora::TScreenStacks& Screens() {
  static velmora::TScreenStacks* screens = [] {
    velmora::ResetElementState();
    auto* s = new velmora::TScreenStacks;
    s->Setup();
    s->DrawAll(true, Bitmap32(), Bitmap32());
    return s;
  }();
  return *screens;
}

// Always the three stacks in the order portrait, landscape, search; BM_RenderLayers sizes flat[3]
// to match this count.
std::vector<const velmora::TScreenStack*> All() {
  return {&Screens().portrait, &Screens().landscape, &Screens().search};
}

// One copy of every layer picture at screen size, to a separate destination:
// the bytes a plain copy of the whole stack moves, however it is stored.
void BM_LayerMemcpy(benchmark::State& state) {
  // One source and destination pair per layer of every stack, each Width * Height pixels. A
  // 240x320 stack gives 76,800 pixels, so 307,200 bytes per copy. Sources are filled with a
  // constant and destinations start zeroed.
  std::vector<std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>> copies;
  for (const auto* s : All())
    for (int i = 0; i < s->LayerCount(); ++i) {
      const std::size_t n = static_cast<std::size_t>(s->Width()) * static_cast<std::size_t>(s->Height());
      copies.emplace_back(std::vector<std::uint32_t>(n, 0x80FFFFFFu), std::vector<std::uint32_t>(n));
    }
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (auto& [src, dst] : copies) {
      std::memcpy(dst.data(), src.data(), src.size() * 4);
      benchmark::DoNotOptimize(dst.data());
    }
    benchmark::ClobberMemory();
  }
  // Counts each destination's bytes once per iteration and is summed after the loop, so the count
  // itself is never timed.
  for (auto& c : copies) bytes += c.second.size() * 4;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LayerMemcpy)->Unit(benchmark::kMicrosecond);

void BM_Redraw(benchmark::State& state) {
  Bitmap32 none;
  int colour = 0;
  for (auto _ : state) {
    // The low 24 bits of a counter, so element 3 gets a colour different from the last iteration's
    // each time, until the counter wraps after 16,777,216 iterations.
    velmora::SetElementColor(3, static_cast<velmora::TColor>(colour++ & 0xFFFFFF));
    Screens().DrawAll(false, none, none);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMicrosecond);

void BM_RenderLayers(benchmark::State& state) {
  // One flat output per stack, reused on every iteration.
  Bitmap32 flat[3];
  for (auto _ : state) {
    int k = 0;
    for (const auto* s : All()) {
      velmora::RenderLayers(*s, flat[k]);
      benchmark::DoNotOptimize(flat[k++].Bits());
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderLayers)->Unit(benchmark::kMicrosecond);

// Shared by BM_ZlibFloor and BM_PreviewPng, so both handle the same preview.
velmora::TPreviewOptions PngOptions() { return velmora::DefaultPreviewOptions(); }

// The preview's rows, Sub-filtered as the PNG writer does, with alpha.
std::vector<std::uint8_t> FilteredPreviewRows() {
  velmora::TPreviewPicture p;
  p.DrawBitmap(Screens(), PngOptions());
  const Bitmap32& b = p.Preview();
  std::vector<std::uint8_t> rows;
  rows.reserve(static_cast<std::size_t>(b.Height()) * (1 + 4 * static_cast<std::size_t>(b.Width())));
  // Each row starts with filter byte 1, then each pixel as R, G, B, A differences from the
  // previous pixel, wrapping mod 256; the first pixel is taken against 0. For example, 0xFF102030
  // after 0xFF0F1F2F gives 1, 1, 1, 0.
  for (int y = 0; y < b.Height(); ++y) {
    rows.push_back(1);
    std::uint32_t prev = 0;
    for (int x = 0; x < b.Width(); ++x) {
      const std::uint32_t px = b.Pixel(x, y);
      for (int shift : {16, 8, 0, 24})
        rows.push_back(static_cast<std::uint8_t>((px >> shift) - (prev >> shift)));
      prev = px;
    }
  }
  return rows;
}

void BM_ZlibFloor(benchmark::State& state) {
  const std::vector<std::uint8_t> rows = FilteredPreviewRows();
  std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(rows.size())));
  std::vector<std::uint8_t> unpacked(rows.size());
  for (auto _ : state) {
    z_stream z{};
    // Level 7, 15 window bits and memLevel 8. The output is sized by compressBound, so one
    // Z_FINISH call completes the stream. Every iteration both deflates and inflates.
    deflateInit2(&z, 7, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
    z.next_in = const_cast<Bytef*>(rows.data());
    z.avail_in = static_cast<uInt>(rows.size());
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
    deflate(&z, Z_FINISH);
    const uLong packedSize = z.total_out;
    deflateEnd(&z);
    uLongf out = static_cast<uLongf>(unpacked.size());
    if (uncompress(unpacked.data(), &out, packed.data(), packedSize) != Z_OK)
      state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(unpacked.data());
  }
}
BENCHMARK(BM_ZlibFloor)->Unit(benchmark::kMillisecond);

void BM_PreviewPng(benchmark::State& state) {
  velmora::TPreviewPicture p;
  const velmora::TPreviewOptions options = PngOptions();
  for (auto _ : state) {
    p.DrawBitmap(Screens(), options);
    benchmark::DoNotOptimize(p.Decoded().Bits());
  }
  // Taken after the loop, from the last draw.
  state.SetLabel(p.SizeLine());
}
BENCHMARK(BM_PreviewPng)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // These ratios use wall time, the default.
  return velmora::bench::RunAndPrintRatios(argc, argv,
                                           {{"redraw / memcpy", "BM_Redraw", "BM_LayerMemcpy"},
                                            {"render layers / memcpy", "BM_RenderLayers", "BM_LayerMemcpy"},
                                            {"preview png / zlib floor", "BM_PreviewPng", "BM_ZlibFloor"}});
}
