// The whole Import and Fit as a user meets it: velmora-cli fitting a camera
// photo into a theme, against vipsthumbnail making the same 240x320 crop.
// Each program runs as its own process, interleaved, seven times; the lines
// are the ratios of the median wall times and of the median peak memories
// (resident set). Prints nothing when vipsthumbnail is not installed.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/stream.h"
#include "bench/process_cost.h"
#include "picture/bitmap32.h"
#include "picture/image_file_info.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"

namespace {

namespace fs = std::filesystem;
using velmora::bench::Cost;
using velmora::bench::Median;
using velmora::bench::RunChild;
using velmora::bench::RunProcess;

// Something like a photo: smooth light and colour with fine texture, so
// neither codec gets an easy ride.
velmora::Bitmap32 Photo(int width, int height) {
  velmora::Bitmap32 b(width, height);
  std::uint32_t noise = 12345;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = b.ScanLine(y);
    for (int x = 0; x < width; ++x) {
      noise = noise * 1664525u + 1013904223u;
      const int n = static_cast<int>(noise >> 28) - 8;
      const int r = (x * 255 / width + n + ((x / 37 + y / 29) % 2) * 20) & 0xFF;
      const int g = (y * 255 / height + n) & 0xFF;
      const int bl = ((x + y) * 127 / (width + height) + 64 + n) & 0xFF;
      row[x] = 0xFF000000u | static_cast<std::uint32_t>(r << 16 | g << 8 | bl);
    }
  }
  return b;
}

}  // namespace

int main() {
  const char* vips = "vipsthumbnail";
  if (std::system("command -v vipsthumbnail >/dev/null 2>&1") != 0) return 0;
  const fs::path dir = fs::temp_directory_path() / ("velmora_fit_bench_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string cli = VELMORA_CLI;

  const std::string jpeg = (dir / "photo24.jpg").string(), png = (dir / "photo12.png").string();
  // Made in a child that exits: a process started from this one counts this
  // one's resident memory in its peak, so it stays small.
  RunChild(
      [&] {
        velmora::ImageFileInfo.JPEGQuality = 90;
        velmora::SaveJPEGToFile(Photo(6000, 4000), jpeg);
        velmora::SavePNGToFile(Photo(4000, 3000), png, false);
        return true;
      },
      "making the pictures");
  const std::string theme = (dir / "new.thm").string(), out = (dir / "out.thm").string();
  RunProcess({cli, "new", theme});

  struct Case {
    const char* label;
    std::string picture;
  } cases[] = {{"fit 24 MP JPEG / vipsthumbnail", jpeg}, {"fit 12 MP PNG / vipsthumbnail", png}};
  for (const Case& c : cases) {
    std::vector<double> ourTime, ourMemory, vipsTime, vipsMemory;
    for (int run = 0; run < 7; ++run) {
      const Cost ours = RunProcess({cli, "edit", theme, out, "--fit", "--portrait", c.picture});
      const Cost theirs =
          RunProcess({vips, c.picture, "-s", "240x320", "-m", "centre", "-o", (dir / "thumb.png").string()});
      ourTime.push_back(ours.seconds);
      ourMemory.push_back(ours.mebibytes);
      vipsTime.push_back(theirs.seconds);
      vipsMemory.push_back(theirs.mebibytes);
    }
    std::printf("  (velmora-cli %.3f s %.1f MiB, vipsthumbnail %.3f s %.1f MiB)\n", Median(ourTime),
                Median(ourMemory), Median(vipsTime), Median(vipsMemory));
    std::printf("%s: %.2f\n", c.label, Median(ourTime) / Median(vipsTime));
    std::printf("%s, peak memory: %.2f\n", c.label, Median(ourMemory) / Median(vipsMemory));
    std::fflush(stdout);
  }
  fs::remove_all(dir);
  return 0;
}
