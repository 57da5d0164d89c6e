// Runs a fuzz target's entry point once per file named on the command line
// (folders are walked), without libFuzzer: crashers and seeds replay as plain
// regression tests in every build, g++ included.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int RunFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
  std::fflush(stdout);
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE|FOLDER...\n", argv[0]);
    return 2;
  }
  int failures = 0, files = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path arg(argv[i]);
    std::error_code ec;
    if (std::filesystem::is_directory(arg, ec)) {
      std::vector<std::filesystem::path> paths;
      for (const auto& e : std::filesystem::recursive_directory_iterator(arg))
        if (e.is_regular_file() && e.path().filename().string()[0] != '.') paths.push_back(e.path());
      // A folder that lost its files would otherwise pass without replaying anything.
      if (paths.empty()) {
        std::fprintf(stderr, "no files in %s\n", arg.c_str());
        ++failures;
      }
      std::sort(paths.begin(), paths.end());
      for (const auto& p : paths) failures += RunFile(p), ++files;
    } else {
      failures += RunFile(arg), ++files;
    }
  }
  std::printf("replayed %d file(s)\n", files);
  return failures == 0 ? 0 : 1;
}
