#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "cli/commands.h"
#include "velmora_version.h"

namespace velmora::cli {
std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}
}  // namespace velmora::cli

namespace {
using velmora::cli::Command;

void PrintUsage(std::FILE* to) {
  auto commands = velmora::cli::Registry();
  std::sort(commands.begin(), commands.end(),
            [](const Command& a, const Command& b) { return std::string(a.name) < b.name; });
  std::fprintf(to, "Usage: velmora-cli COMMAND [ARGS]\n\nCommands:\n");
  for (const Command& c : commands) std::fprintf(to, "  %s %s\n      %s\n", c.name, c.usage, c.help);
  std::fprintf(to, "  --help\n      show this text\n");
  std::fprintf(to, "  --version\n      show the program's name and version\n");
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(stderr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--version") {
    std::printf("velmora-cli %s\n", velmora::kVersion);
    return 0;
  }
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(stdout);
    return 0;
  }
  for (const Command& c : velmora::cli::Registry()) {
    if (name != c.name) continue;
    try {
      return c.run(velmora::cli::Args(argv + 2, argv + argc));
    } catch (const velmora::cli::UsageError& e) {
      std::fprintf(stderr, "velmora-cli %s: %s\nUsage: velmora-cli %s %s\n", c.name, e.what(), c.name, c.usage);
      return 2;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "velmora-cli %s: %s\n", c.name, e.what());
      return 1;
    }
  }
  std::fprintf(stderr, "velmora-cli: unknown command '%s'\n", name.c_str());
  PrintUsage(stderr);
  return 2;
}
