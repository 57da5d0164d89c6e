// A colour edit of a 300 MB theme as a whole process (load, one colour, save
// over another file) against `tar -xf` plus `tar -cf` of the same archive,
// which read and write its bytes twice over. Each runs as its own process,
// interleaved, five times; the lines are the ratio of the median wall times
// and the edit's median peak memory (resident set) above that of the same
// edit of an empty theme.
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

constexpr int kFillers = 30;
constexpr std::size_t kFillerBytes = std::size_t{10} << 20;  // 30 of them: 300 MiB
constexpr int kRuns = 5;

void AddFile(velmora::TTheme& theme, const std::string& name, std::vector<std::uint8_t> bytes) {
  velmora::TMemoryStream data(std::move(bytes));
  auto entry = std::make_unique<velmora::TThemeFileEntry>();
  entry->LoadFromStream(data, name, velmora::kOriginMemory);
  theme.Files().Add(std::move(entry));
}

// A new theme with a portrait background and, when big, 300 MiB of other
// files that do not compress (sounds, videos, wallpapers).
bool MakeTheme(const std::string& path, bool big) {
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
  for (int i = 0; big && i < kFillers; ++i) {
    std::vector<std::uint8_t> bytes(kFillerBytes);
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
  const std::string big = (dir / "big.thm").string(), empty = (dir / "empty.thm").string();
  const std::string out = (dir / "out.thm").string(), files = (dir / "files").string();
  const std::string again = (dir / "again.tar").string();
  RunChild([&] { return MakeTheme(big, true); }, "making the theme");
  RunChild([&] { return MakeTheme(empty, false); }, "making the empty theme");

  std::vector<double> editTime, editMemory, emptyMemory, tarTime;
  for (int run = 0; run < kRuns; ++run) {
    const Cost edit = RunChild([&] { return EditTheme(big, out); }, "the edit");
    const Cost none = RunChild([&] { return EditTheme(empty, out); }, "the empty edit");
    fs::remove_all(files);
    fs::create_directories(files);
    const Cost x = RunProcess({"tar", "-xf", big, "-C", files});
    const Cost c = RunProcess({"tar", "-cf", again, "-C", files, "."});
    editTime.push_back(edit.seconds);
    editMemory.push_back(edit.mebibytes);
    emptyMemory.push_back(none.mebibytes);
    tarTime.push_back(x.seconds + c.seconds);
  }
  std::printf("  (edit %.3f s %.1f MiB, empty theme's edit %.1f MiB, tar -xf + tar -cf %.3f s)\n",
              Median(editTime), Median(editMemory), Median(emptyMemory), Median(tarTime));
  std::printf("theme edit 300 MB / tar x+c: %.2f\n", Median(editTime) / Median(tarTime));
  // Noise can put the big edit a little under the empty one; scripts/bench
  // reads only unsigned figures.
  std::printf("theme edit 300 MB peak MiB: %.1f\n", std::max(0.0, Median(editMemory) - Median(emptyMemory)));
  std::fflush(stdout);
  fs::remove_all(dir);
  return 0;
}
