// velmora-cli xml-lines: the 21 colour lines of a theme, as the editor's XML
// lines view exports them.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_theme.h"
#include "cli/commands.h"
#include "picture/image_io.h"
#include "theme/xml_lines.h"

namespace velmora::cli {
namespace {

int RunXmlLines(const Args& args) {
  if (args.empty() || args.size() > 2) throw UsageError("expects a theme file and optionally an output file");
  TTheme theme;
  if (!LoadWholeTheme(theme, args[0], nullptr)) return 1;
  const std::string text = ElementXmlLinesText();
  if (args.size() == 2) {
    WriteFileReplacing(args[1], std::vector<std::uint8_t>(text.begin(), text.end()));
  } else {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

VELMORA_CLI_COMMAND({"xml-lines", "THEME.thm [OUT]",
                     "write the 21 colour lines of a theme (CR LF ends) to OUT or stdout", RunXmlLines});

}  // namespace velmora::cli
