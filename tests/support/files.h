#pragma once
// Whole files in and out, and a scratch folder, for the core tests.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace velmora {

inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

inline std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  const std::string bytes = ReadFile(path);
  return {bytes.begin(), bytes.end()};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

// A fresh folder /tmp/<prefix>XXXXXX, removed with all it holds when this
// goes. Each test process gets its own, so tests may run side by side.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix) {
    // Built by appending: g++ 12 warns falsely (-Wrestrict) on "..." + string.
    std::string tmpl = "/tmp/";
    tmpl += prefix;
    tmpl += "XXXXXX";
    if (!mkdtemp(tmpl.data()))
      throw std::runtime_error(std::string("cannot make a folder like ").append(tmpl));
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace velmora
