// velmora-cli render: one screen of a theme, flattened, as an opaque PNG.
#include "cli/cli_screens.h"
#include "cli/commands.h"
#include "picture/png_codec.h"
#include "render/screen_catalogue.h"

namespace velmora::cli {
namespace {

int RunRender(const Args& args) {
  std::vector<std::string> plain;
  bool showImages = true;
  for (const std::string& a : args) {
    if (a == "--no-images")
      showImages = false;
    else if (a.starts_with("--"))
      throw UsageError("unknown option '" + a + "'");
    else
      plain.push_back(a);
  }
  if (plain.size() != 3) throw UsageError("expects a theme, a screen and an output file");
  const std::optional<ScreenId> id = FindScreen(plain[1]);
  if (!id) throw UsageError("the screen is portrait, landscape or search, not '" + plain[1] + "'");

  TScreenStacks screens;
  if (!DrawThemeScreens(plain[0], showImages, screens)) return 1;
  Bitmap32 flat;
  RenderLayers(screens[*id], flat);
  SavePNGToFile(flat, plain[2], false);
  return 0;
}

}  // namespace

VELMORA_CLI_COMMAND({"render", "THEME.thm portrait|landscape|search OUT.png [--no-images]",
                     "save one screen of a theme as the editor shows it", RunRender});

}  // namespace velmora::cli
