#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "render/bitmap32.h"
#include "render/png_codec.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct CliResult {
  int code;
  std::string out;
  std::string err;
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class CheckImageCli : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velmora-check-image-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  CliResult Cli(const std::string& args) {
    const std::string cmd = std::string("'") + VELMORA_CLI + "' check-image " + args + " >'" +
                            (dir_ / "out").string() + "' 2>'" + (dir_ / "err").string() + "'";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(dir_ / "out"), Slurp(dir_ / "err")};
  }

  std::string Picture(const std::string& name, int w, int h) {
    Bitmap32 b(w, h);
    b.Fill(0xFF808080u);
    const std::string path = (dir_ / name).string();
    SavePNGToFile(b, path, false);
    return path;
  }

  fs::path dir_;
};

TEST_F(CheckImageCli, DescribesAPictureThatFits) {
  const std::string path = Picture("back.png", 240, 320);
  const CliResult r = Cli("'" + path + "' portrait");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("back.png (PNG, 240x320, ", 0), 0u) << r.out;
  EXPECT_EQ(r.out.substr(r.out.size() - 5), " kb)\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CheckImageCli, RefusalsAndFaultsExitWithOne) {
  const std::string portrait = Picture("back.png", 240, 320);
  {
    std::ofstream(dir_ / "two.bin") << "GI";
    std::ofstream(dir_ / "cut.png") << Slurp(portrait).substr(0, 60);
  }
  const struct {
    std::string args;
    std::string err;
  } cases[] = {
      {"'" + portrait + "' landscape",
       "ERROR! Image dimensions must be 320x240 pixels.\nChoose the correct file, please\n"},
      {"'" + (dir_ / "two.bin").string() + "' portrait", "ERROR. The file format is not supported\ntwo.bin\n"},
      {"'" + (dir_ / "cut.png").string() + "' portrait", "velmora-cli check-image: Invalid PNG picture"},
      {"'" + (dir_ / "none.png").string() + "' portrait", "none.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const CliResult r = Cli(c.args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
}

TEST_F(CheckImageCli, BadArgumentsAreUsageErrors) {
  const std::string portrait = Picture("back.png", 240, 320);
  for (const std::string& args : {std::string("'") + portrait + "' sideways", std::string("'") + portrait + "'",
                                  std::string("")}) {
    const CliResult r = Cli(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.err.find("Usage: velmora-cli check-image FILE portrait|landscape"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace velmora
