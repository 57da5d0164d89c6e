#pragma once
// velmora-cli's commands. Each command lives in its own cmd_*.cpp file and
// registers itself with a static VELMORA_CLI_COMMAND, so main() only parses
// the command name and maps results to exit codes.
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::cli {

using Args = std::vector<std::string>;

struct Command {
  const char* name;
  const char* usage;             // arguments after the name, e.g. "THEME.thm"
  const char* help;              // a line, or a few joined by line feeds
  int (*run)(const Args& args);  // returns the exit code (0 ok, 1 failed)
};

// Thrown by a command for bad arguments: usage to stderr, exit 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<Command>& Registry();

// An error of `command` on stderr: every line of text (lines joined by
// character 13 or a line feed) as "velmora-cli COMMAND: line".
void PrintError(const char* command, const std::string& text);

struct Registrar {
  explicit Registrar(const Command& c) { Registry().push_back(c); }
};

}  // namespace velmora::cli

#define VELMORA_CLI_CONCAT2(a, b) a##b
#define VELMORA_CLI_CONCAT(a, b) VELMORA_CLI_CONCAT2(a, b)
#define VELMORA_CLI_COMMAND(...)                                              \
  static const ::velmora::cli::Registrar VELMORA_CLI_CONCAT(velmora_cli_reg_, \
                                                            __LINE__)(::velmora::cli::Command(__VA_ARGS__))
