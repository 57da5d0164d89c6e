// velmora-cli render: one screen of a theme, flattened, as an opaque PNG or
// a JPEG, as the output's name says.
#include <optional>

#include "cli/cli_output_format.h"
#include "cli/cli_screens.h"
#include "cli/commands.h"
#include "picture/image_file_info.h"
#include "picture/jpeg_codec.h"
#include "picture/png_codec.h"
#include "render/screen_catalogue.h"
#include "settings/preview_options_record.h"

namespace velmora::cli {
namespace {

// Takes exactly three plain arguments (theme, screen and output) and has no --format, so the
// output's extension alone picks PNG or JPEG. Every argument is checked before the theme is read.
int RunRender(const Args& args) {
  std::vector<std::string> plain;
  bool showImages = true;
  std::optional<int> quality;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--no-images") {
      showImages = false;
    } else if (a == "--quality") {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      quality = ParseQuality(args[++i]);
    } else if (a.starts_with("--")) {
      throw UsageError("unknown option '" + a + "'");
    } else {
      plain.push_back(a);
    }
  }
  if (plain.size() != 3) throw UsageError("expects a theme, a screen and an output file");
  // FindScreen gives the ScreenId used below to pick one stack out of all the screens
  // DrawThemeScreens draws.
  const std::optional<ScreenId> id = FindScreen(plain[1]);
  if (!id) throw UsageError("the screen is portrait, landscape or search, not '" + plain[1] + "'");
  // The bytes must be what the name says.
  const std::optional<std::int32_t> format = FormatOfName(plain[2]);
  if (!format) throw UsageError("cannot tell the format of '" + plain[2] + "': name it .png, .jpg or .jpeg");
  const bool jpeg = *format == kPreviewFormatJpeg;
  // Example: --quality 90 with out.png is refused, while with out.jpeg it sets the JPEG quality
  // below.
  if (quality && !jpeg) throw UsageError("--quality applies to JPEG only");

  TScreenStacks screens;
  if (!DrawThemeScreens(plain[0], showImages, screens)) return 1;
  Bitmap32 flat;
  // RenderLayers flattens the chosen screen's layers into one bitmap, and only that bitmap is
  // saved.
  RenderLayers(screens[*id], flat);
  if (jpeg) {
    // The preview window's quality unless one is given.
    ImageFileInfo.JPEGQuality = static_cast<std::uint8_t>(quality.value_or(DefaultPreviewOptions().Quality));
    SaveJPEGToFile(flat, plain[2]);
  } else {
    SavePNGToFile(flat, plain[2], false);
  }
  return 0;
}

}  // namespace

VELMORA_CLI_COMMAND({"render",
                     "THEME.thm portrait|landscape|search OUT.png|OUT.jpg [--quality 1-100] [--no-images]",
                     "save one screen of a theme as the editor shows it; the format follows OUT's extension\n"
                     "(.png, .jpg, .jpeg); a JPEG has the preview's quality, 75, unless --quality is given",
                     RunRender});

}  // namespace velmora::cli
