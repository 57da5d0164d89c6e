#pragma once
// Runs a command line through the shell and keeps what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace velmora {

struct RunResult {
  int status = -1;  // exit code; -1 when the command did not exit normally
  std::string out, err;
};

// `s` in single quotes for sh, any single quote inside kept.
inline std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// `command`'s output and errors pass through two files in `scratchDir`, which
// are removed again.
inline RunResult RunShell(const std::string& command, const std::string& scratchDir) {
  const std::string out = scratchDir + "/.out", err = scratchDir + "/.err";
  const int raw = std::system((command + " >" + ShellQuote(out) + " 2>" + ShellQuote(err)).c_str());
  RunResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = ReadFile(out);
  r.err = ReadFile(err);
  std::remove(out.c_str());
  std::remove(err.c_str());
  return r;
}

inline std::vector<std::string> OutputLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

#ifdef VELMORA_CLI
// velmora-cli with `args` (quoted by the caller), run in `workDir`.
inline RunResult RunCli(const std::string& args, const std::string& workDir) {
  std::string command = "cd ";
  command += ShellQuote(workDir);
  command += " && ";
  command += ShellQuote(VELMORA_CLI);
  command += ' ';
  command += args;
  return RunShell(command, workDir);
}
#endif

}  // namespace velmora
