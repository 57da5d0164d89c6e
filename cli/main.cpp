/*
 * Runs velmora-cli: finds the first argument among the commands that registered themselves during
 * static initialization, runs it with the remaining arguments, and turns its result into an exit
 * code. While a command runs, a CommandMessages object sends the core's messages to stderr through
 * PrintError. Usage errors exit 2, other exceptions exit 1, and CheckedStdout turns a failed write
 * to stdout into a failure.
 */
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "base/messages.h"
#include "cli/cli_text.h"
#include "cli/commands.h"
#include "velmora_version.h"

namespace velmora::cli {
// A function-local static is built on its first call, so Registrar objects in other files can push
// into it during their own static initialization, whatever order those files are initialized in.
std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

void PrintError(const char* command, const std::string& text) {
  // Each line on its own, the core's character-13 joins included.
  std::string::size_type start = 0;
  // This is a do-while, so an empty text still prints one prefixed line, while a trailing line
  // feed ends the loop without an extra empty line: "a\n" prints just "a".
  do {
    std::string::size_type end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    // File names and texts from a theme are in these lines.
    const std::string line = EscapeControls(std::string_view(text).substr(start, end - start));
    std::fprintf(stderr, "velmora-cli %s: %s\n", command, line.c_str());
    start = end + 1;
  } while (start < text.size());
}
}  // namespace velmora::cli

namespace {
using velmora::cli::Command;

// The core's messages for one command: on stderr, each line after the
// command's name, with the reason the core knows where it knows one.
class CommandMessages : public velmora::MessageSink {
 public:
  // Installs itself as the message sink for as long as the command runs and removes it on
  // destruction; copying is deleted so that no second object could also clear the sink.
  explicit CommandMessages(const char* command) : command_(command) { velmora::SetMessageSink(this); }
  ~CommandMessages() override { velmora::SetMessageSink(nullptr); }
  CommandMessages(const CommandMessages&) = delete;
  CommandMessages& operator=(const CommandMessages&) = delete;

  void ShowMessage(velmora::MessageKind, const std::string& text) override {
    velmora::cli::PrintError(command_, text);
  }
  // Only the line carrying the reason is printed and the shorter text is dropped; the message kind
  // is ignored, so warnings and errors look alike.
  void ShowMessageWithReason(velmora::MessageKind, const std::string&, const std::string& line) override {
    velmora::cli::PrintError(command_, line);
  }

 private:
  const char* command_;
};

// What a command printed must have reached its place: a full disc or a
// failed device on standard output fails the command, as in coreutils.
int CheckedStdout(const char* command, int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  // errno is read right after fflush, before PrintError's own calls can change it. A failing
  // status stays as it is and a success becomes 1.
  const int error = errno;
  std::string text = "write error on standard output";
  if (error != 0) text += std::string(": ") + std::strerror(error);
  velmora::cli::PrintError(command, text);
  return status == 0 ? 1 : status;
}

void PrintUsage(std::FILE* to) {
  // Taken as a copy, so sorting by name for display leaves the registry in the order the commands
  // registered.
  auto commands = velmora::cli::Registry();
  std::sort(commands.begin(), commands.end(),
            [](const Command& a, const Command& b) { return std::string(a.name) < b.name; });
  std::fprintf(to, "Usage: velmora-cli COMMAND [ARGS]\n\nCommands:\n");
  for (const Command& c : commands) {
    std::string help = c.help;
    for (auto at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
      help.insert(at + 1, 6, ' ');
    std::fprintf(to, "  %s%s%s\n      %s\n", c.name, *c.usage ? " " : "", c.usage, help.c_str());
  }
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
    return CheckedStdout("--version", 0);
  }
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(stdout);
    return CheckedStdout("--help", 0);
  }
  for (const Command& c : velmora::cli::Registry()) {
    if (name != c.name) continue;
    CommandMessages messages(c.name);
    try {
      return CheckedStdout(c.name, c.run(velmora::cli::Args(argv + 2, argv + argc)));
    } catch (const velmora::cli::UsageError& e) {
      velmora::cli::PrintError(c.name, e.what());
      velmora::cli::PrintError(c.name,
                               std::string("Usage: velmora-cli ") + c.name + (*c.usage ? " " : "") + c.usage);
      return 2;
    } catch (const std::exception& e) {
      velmora::cli::PrintError(c.name, e.what());
      return CheckedStdout(c.name, 1);
    }
  }
  std::fprintf(stderr, "velmora-cli: unknown command '%s'\n", velmora::cli::EscapeControls(name).c_str());
  PrintUsage(stderr);
  return 2;
}
