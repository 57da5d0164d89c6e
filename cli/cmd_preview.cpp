// velmora-cli preview: the combined 510x590 picture of all three screens,
// written as the preview window's Save writes it; prints the size line.
#include <cstdio>
#include <optional>

#include "cli/cli_output_format.h"
#include "cli/cli_screens.h"
#include "cli/commands.h"
#include "render/preview_compose.h"
#include "theme/element_catalogue.h"

namespace velmora::cli {
namespace {

// Parses every argument and checks every combination before the theme is read, so a bad command
// line never draws screens or creates the output file. A repeated option keeps its last value.
int RunPreview(const Args& args) {
  TPreviewOptions options = DefaultPreviewOptions();
  bool showImages = true, transparentGiven = false, backgroundGiven = false, qualityGiven = false;
  std::optional<std::int32_t> formatGiven;
  std::vector<std::string> plain;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Consumes the argument after the option by advancing i, so the loop then skips it; an option
    // given last throws instead of reading past the end.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      return args[++i];
    };
    if (a == "--no-images") {
      showImages = false;
    } else if (a == "--format") {
      const std::string& f = value();
      if (f == "png")
        formatGiven = kPreviewFormatPng;
      else if (f == "jpeg" || f == "jpg")
        formatGiven = kPreviewFormatJpeg;
      else
        throw UsageError("the format is png or jpeg, not '" + f + "'");
    } else if (a == "--quality") {
      options.Quality = ParseQuality(value());
      qualityGiven = true;
    } else if (a == "--transparent") {
      transparentGiven = true;
    } else if (a == "--background") {
      options.BGColor = ParseColorArgument(value(), "--background");
      // A chosen background makes the picture opaque; transparentGiven is used only by the checks
      // further down.
      options.Transparent = false;
      backgroundGiven = true;
    } else if (a.starts_with("--")) {
      throw UsageError("unknown option '" + a + "'");
    } else {
      plain.push_back(a);
    }
  }
  if (plain.size() != 2) throw UsageError("expects a theme and an output file");
  // The bytes must be what the name says: the extension decides, --format
  // serves names without a picture extension and may not contradict one.
  const std::optional<std::int32_t> named = FormatOfName(plain[1]);
  // Example: OUT.jpg with --format png is refused here, OUT.bin with --format jpeg passes and
  // gives JPEG, and OUT.jpg alone takes JPEG from its name.
  if (named && formatGiven && *named != *formatGiven)
    throw UsageError("--format " + std::string(FormatName(*formatGiven)) + " contradicts the name '" +
                     plain[1] + "'");
  if (!named && !formatGiven)
    throw UsageError("cannot tell the format of '" + plain[1] +
                     "': name it .png, .jpg or .jpeg, or give --format png|jpeg");
  options.FormatIndex = named ? *named : *formatGiven;
  if (transparentGiven && backgroundGiven)
    throw UsageError("--transparent and --background exclude each other");
  // These checks need the final format, so they come after FormatIndex is settled: --transparent
  // with a .jpg name, or --quality with a PNG, is refused.
  const bool jpeg = options.FormatIndex == kPreviewFormatJpeg;
  if (transparentGiven && jpeg) throw UsageError("a JPEG picture has no transparency");
  if (qualityGiven && !jpeg) throw UsageError("--quality applies to JPEG only");

  TScreenStacks screens;
  // A theme that cannot be drawn ends the command with exit 1 before any output file is written.
  if (!DrawThemeScreens(plain[0], showImages, screens)) return 1;
  TPreviewPicture preview;
  preview.DrawBitmap(screens, options);
  preview.SaveEncoded(plain[1]);
  // The size line is printed only once SaveEncoded has returned.
  std::printf("%s\n", preview.SizeLine().c_str());
  return 0;
}

}  // namespace

VELMORA_CLI_COMMAND({"preview",
                     "THEME.thm OUT.png|OUT.jpg [--format png|jpeg] [--quality 1-100] "
                     "[--transparent | --background RRGGBB] [--no-images]",
                     "save all three screens on one 510x590 picture as the preview window does:\n"
                     "portrait and search side by side at the top, landscape below them;\n"
                     "the format follows OUT's extension (.png, .jpg, .jpeg), --format serves other names;\n"
                     "--background takes RRGGBB, #RRGGBB, 0xRRGGBB or #RGB;\n"
                     "prints the picture's format, size and kilobytes",
                     RunPreview});

}  // namespace velmora::cli
