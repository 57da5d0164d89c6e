// velmora-cli info THEME.thm: version, user name, the 21 colours and the
// background file names of a theme, one TAB-separated fact per line.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_elements.h"
#include "cli/cli_text.h"
#include "cli/cli_theme.h"
#include "cli/commands.h"
#include "render/screen_catalogue.h"
#include "theme/element_catalogue.h"

namespace velmora::cli {
namespace {

void Line(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

int RunInfo(const Args& args) {
  std::vector<std::string> files;
  bool all = false;
  for (const std::string& a : args) {
    if (a == "--all")
      all = true;
    else if (a.size() > 1 && a[0] == '-')
      throw UsageError("unknown option '" + a + "'");
    else
      files.push_back(a);
  }
  if (files.size() != 1) throw UsageError("expects one theme file");
  TTheme theme;
  if (!LoadThemeLikeEditor(theme, files[0], nullptr)) return 1;
  Line("version\t" + EscapeControls(theme.VersionText()));
  Line("user\t" + EscapeControls(theme.Files().UserName));
  for (int i = 0; i < kColorElementCount; ++i)
    Line("color\t" + ElementName(i) + "\t" + ColorToColorText(GetElementColor(i)));
  for (int i = 0; i < kImageElementCount; ++i)
    if (!GetImageFileName(i).empty())
      Line("image	" + std::string(ImageSlotName(i)) + "	" + EscapeControls(GetImageFileName(i)));
  if (all) PrintOtherElements(theme);
  std::fflush(stdout);
  // A theme file cut short or damaged has told which file it lost; what was
  // whole is printed, but the theme is not all there.
  return theme.CutShortFile().empty() && theme.DamagedFile().empty() ? 0 : 1;
}

}  // namespace

VELMORA_CLI_COMMAND({"info", "THEME.thm [--all]",
                     "print a theme's version, user name, colours and background files (TAB-separated); "
                     "--all adds every other element's colour or picture",
                     RunInfo});

}  // namespace velmora::cli
