// Theme archive load and save against memcpy of the same number of bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_ratio.h"
#include "theme/stream.h"
#include "theme/theme_file_list.h"

namespace {

constexpr std::size_t kArchiveBytes = 32u << 20;
constexpr int kEntries = 200;

// 200 entries of mixed sizes adding up to about 32 MiB, saved once.
const velmora::TMemoryStream& Archive() {
  static const auto archive = [] {
    velmora::TThemeFileList list;
    const std::size_t average = kArchiveBytes / kEntries;
    for (int i = 0; i < kEntries; ++i) {
      // Sizes from 0.5 to 1.5 times the average, not block-aligned.
      const std::size_t size = average / 2 + (average * static_cast<std::size_t>(i % 11)) / 10 + 7;
      std::vector<std::uint8_t> bytes(size);
      for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<std::uint8_t>(k * 31 + i);
      velmora::TMemoryStream data(std::move(bytes));
      auto entry = std::make_unique<velmora::TThemeFileEntry>();
      entry->LoadFromStream(data, "image_" + std::to_string(i) + ".png", velmora::kOriginMemory);
      list.Add(std::move(entry));
    }
    auto out = std::make_unique<velmora::TMemoryStream>();
    list.SaveToStream(*out);
    return out;
  }();
  return *archive;
}

void BM_Memcpy(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(Archive().Size());
  std::vector<std::uint8_t> src(Archive().Bytes()), dst(n);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), n);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

void BM_ArchiveLoadSave(benchmark::State& state) {
  velmora::TMemoryStream in(Archive().Bytes());
  for (auto _ : state) {
    velmora::TThemeFileList list;
    if (list.LoadFromStream(in) != kEntries) state.SkipWithError("load failed");
    velmora::TMemoryStream out;
    list.SaveToStream(out);
    benchmark::DoNotOptimize(out.Data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.Size()));
}
BENCHMARK(BM_ArchiveLoadSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return velmora::bench::RunAndPrintRatios(argc, argv,
                                           {{"archive load+save / memcpy", "BM_ArchiveLoadSave", "BM_Memcpy"}});
}
