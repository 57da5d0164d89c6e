// A colour edit of a 300 MB theme and of a 31 MB one (read on demand, and
// read whole) as a whole process (load, one colour, save over another file)
// against `tar -xf` plus `tar -cf` of the same archive, which read and write
// its bytes twice over. Each runs as its own process, interleaved, five times;
// the lines are the ratio of the median wall times and the edit's median peak
// memory (resident set) above that of the same edit of an empty theme.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/stream.h"
#include "bench/process_cost.h"
#include "picture/bitmap32.h"
#include "picture/png_codec.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"

namespace {

namespace fs = std::filesystem;
using velmora::bench::Cost;
using velmora::bench::Median;
using velmora::bench::RunChild;
using velmora::bench::RunProcess;

constexpr int kRuns = 5;

// The other files of a theme: count files of bytes each.
struct Size {
  const char* label;
  int fillers;
  std::size_t fillerBytes;
};
constexpr Size kSizes[] = {
    {"300 MB", 30, std::size_t{10} << 20},  // 300 MiB: read on demand
    {"31 MB", 31, std::size_t{1} << 20},    // just under the 32 MiB read whole
};

void AddFile(velmora::TTheme& theme, const std::string& name, std::vector<std::uint8_t> bytes) {
  velmora::TMemoryStream data(std::move(bytes));
  auto entry = std::make_unique<velmora::TThemeFileEntry>();
  entry->LoadFromStream(data, name, velmora::kOriginMemory);
  theme.Files().Add(std::move(entry));
}

// A new theme with a portrait background and other files that do not
// compress (sounds, videos, wallpapers).
bool MakeTheme(const std::string& path, int fillers, std::size_t fillerBytes) {
  velmora::ResetElementState();
  velmora::TTheme theme;
  theme.NewTheme();
  velmora::Bitmap32 picture(240, 320);
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 240; ++x)
      picture.SetPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x << 8 | y));
  velmora::TMemoryStream png;
  velmora::SavePNGToStream(picture, png, false);
  png.SetPosition(0);
  std::string info;
  velmora::Bitmap32 image;
  if (!theme.ImportBackground(0, png, "portrait.png", info, image)) return false;
  std::uint64_t state = 88172645463325252ull;
  for (int i = 0; i < fillers; ++i) {
    std::vector<std::uint8_t> bytes(fillerBytes);
    for (std::size_t at = 0; at < bytes.size(); at += 8) {
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      std::memcpy(&bytes[at], &state, 8);
    }
    AddFile(theme, "movie_" + std::to_string(i) + ".3gp", std::move(bytes));
  }
  theme.SaveToFile(path);
  return true;
}

// What `velmora-cli edit in out --color Media_title=123456` does.
bool EditTheme(const std::string& in, const std::string& out) {
  velmora::ResetElementState();
  velmora::TTheme theme;
  theme.LoadFromFile(in);
  if (!theme.HasFile()) return false;
  velmora::SetElementColor(2, 0x563412);
  theme.WriteColor(2);
  theme.SaveToFile(out);
  return true;
}

}  // namespace

int main() {
  if (std::system("command -v tar >/dev/null 2>&1") != 0) return 0;
  const fs::path dir = fs::temp_directory_path() / ("velmora_theme_edit_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string empty = (dir / "empty.thm").string(), out = (dir / "out.thm").string();
  const std::string files = (dir / "files").string(), again = (dir / "again.tar").string();
  RunChild([&] { return MakeTheme(empty, 0, 0); }, "making the empty theme");
  for (const Size& size : kSizes) {
    const std::string theme = (dir / "theme.thm").string();
    RunChild([&] { return MakeTheme(theme, size.fillers, size.fillerBytes); }, "making the theme");
    std::vector<double> editTime, editMemory, emptyMemory, tarTime;
    for (int run = 0; run < kRuns; ++run) {
      const Cost edit = RunChild([&] { return EditTheme(theme, out); }, "the edit");
      const Cost none = RunChild([&] { return EditTheme(empty, out); }, "the empty edit");
      fs::remove_all(files);
      fs::create_directories(files);
      const Cost x = RunProcess({"tar", "-xf", theme, "-C", files});
      const Cost c = RunProcess({"tar", "-cf", again, "-C", files, "."});
      editTime.push_back(edit.seconds);
      editMemory.push_back(edit.mebibytes);
      emptyMemory.push_back(none.mebibytes);
      tarTime.push_back(x.seconds + c.seconds);
    }
    std::printf("  (%s: edit %.3f s %.1f MiB, empty theme's edit %.1f MiB, tar -xf + tar -cf %.3f s)\n",
                size.label, Median(editTime), Median(editMemory), Median(emptyMemory), Median(tarTime));
    std::printf("theme edit %s / tar x+c: %.2f\n", size.label, Median(editTime) / Median(tarTime));
    // Noise can put the big edit a little under the empty one; scripts/bench
    // reads only unsigned figures.
    std::printf("theme edit %s peak MiB: %.1f\n", size.label,
                std::max(0.0, Median(editMemory) - Median(emptyMemory)));
    std::fflush(stdout);
  }
  fs::remove_all(dir);
  return 0;
}
