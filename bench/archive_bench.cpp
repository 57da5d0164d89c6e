// Theme archive load and save against the copying it cannot avoid: the bytes
// of every entry into a fresh buffer of its size, and the whole archive into
// a fresh output buffer. Both sides allocate (and fault in) the same memory,
// which costs very differently from machine to machine.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/stream.h"
#include "bench/bench_ratio.h"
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

// The entry sizes a load makes.
std::vector<std::size_t> EntrySizes() {
  velmora::TMemoryStream in(Archive().Bytes());
  velmora::TThemeFileList list;
  list.LoadFromStream(in);
  std::vector<std::size_t> sizes;
  for (int i = 0; i < list.Count(); ++i) sizes.push_back(static_cast<std::size_t>(list[i].Data.Size()));
  return sizes;
}

void BM_FreshCopy(benchmark::State& state) {
  const std::vector<std::uint8_t>& src = Archive().Bytes();
  const std::vector<std::size_t> sizes = EntrySizes();
  for (auto _ : state) {
    std::vector<std::unique_ptr<std::uint8_t[]>> entries;
    entries.reserve(sizes.size());
    std::size_t at = 0;
    for (std::size_t size : sizes) {
      entries.emplace_back(new std::uint8_t[size]);
      std::memcpy(entries.back().get(), src.data() + at, size);
      at += size;
    }
    std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[src.size()]);
    std::memcpy(out.get(), src.data(), src.size());
    benchmark::DoNotOptimize(out.get());
    benchmark::DoNotOptimize(entries.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * src.size()));
}
// A second of each: the first rounds fault in fresh memory on both sides, and
// a short run is mostly those rounds.
BENCHMARK(BM_FreshCopy)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
BENCHMARK(BM_ArchiveLoadSave)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  return velmora::bench::RunAndPrintRatios(
      argc, argv,
      {{"archive load+save / fresh copy", "BM_ArchiveLoadSave/min_time:1.000",
        "BM_FreshCopy/min_time:1.000"}});
}
