// The contrast check of all three screens against the redraw it follows:
// it runs on every redraw, so it should cost no more than one.
#include <benchmark/benchmark.h>

#include "bench/bench_ratio.h"
#include "render/readability.h"
#include "render/screen_stack.h"
#include "theme/element_catalogue.h"

namespace {

using velmora::Bitmap32;

// A photo-like gradient, so the check composes over a real picture.
Bitmap32 Photo(int w, int h) {
  Bitmap32 b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.SetPixel(x, y,
                 0xFF000000u | static_cast<std::uint32_t>((x * 255 / w) << 16 | (y * 255 / h) << 8 | 160));
  return b;
}

struct Scene {
  velmora::TScreenStacks screens;
  Bitmap32 portrait = Photo(240, 320), landscape = Photo(320, 240);
  Scene() {
    velmora::ResetElementState();
    velmora::SetImageFileName(0, "p.png");
    velmora::SetImageFileName(1, "l.png");
    screens.Setup();
    screens.DrawAll(true, portrait, landscape);
  }
};

Scene& TheScene() {
  static Scene* scene = new Scene;
  return *scene;
}

void BM_Redraw(benchmark::State& state) {
  Scene& s = TheScene();
  int colour = 0;
  for (auto _ : state) {
    velmora::SetElementColor(3, static_cast<velmora::TColor>(colour++ & 0xFFFFFF));
    s.screens.DrawAll(true, s.portrait, s.landscape);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMicrosecond);

void BM_ContrastCheck(benchmark::State& state) {
  Scene& s = TheScene();
  s.screens.DrawAll(true, s.portrait, s.landscape);
  for (auto _ : state) {
    auto results = velmora::MeasureReadability(s.screens);
    benchmark::DoNotOptimize(results.data());
  }
}
BENCHMARK(BM_ContrastCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Goal 1.0: the check of all three screens costs no more than their redraw.
  return velmora::bench::RunAndPrintRatios(argc, argv,
                                           {{"contrast check / redraw", "BM_ContrastCheck", "BM_Redraw"}},
                                           velmora::bench::RatioTime::Cpu);
}
