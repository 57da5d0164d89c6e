// velmora-cli preview: the combined 510x590 picture of all three screens,
// written as the preview window's Save writes it; prints the size line.
#include <cstdio>
#include <optional>

#include "base/text_util.h"
#include "cli/cli_screens.h"
#include "cli/commands.h"
#include "render/preview_compose.h"
#include "theme/element_catalogue.h"

namespace velmora::cli {
namespace {

int ParseQuality(const std::string& s) {
  int q = 0;
  if (s.empty() || s.size() > 3) q = -1;
  for (char c : s) q = (q >= 0 && c >= '0' && c <= '9') ? q * 10 + (c - '0') : -1;
  if (q < 1 || q > 100) throw UsageError("the quality is a whole number from 1 to 100, not '" + s + "'");
  return q;
}

// The format an output name asks for by its extension, if it names one.
std::optional<std::int32_t> FormatOfName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = ExtensionStart(name);
  if (dot == std::string::npos) return std::nullopt;
  const std::string ext = LowerAscii(std::string_view(name).substr(dot));
  if (ext == ".png") return kPreviewFormatPng;
  if (ext == ".jpg" || ext == ".jpeg") return kPreviewFormatJpeg;
  return std::nullopt;
}

int RunPreview(const Args& args) {
  TPreviewOptions options = DefaultPreviewOptions();
  bool showImages = true, transparentGiven = false, backgroundGiven = false, qualityGiven = false;
  std::optional<std::int32_t> formatGiven;
  std::vector<std::string> plain;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
      const std::string& c = value();
      if (!IsHexColor(c)) throw UsageError("the background '" + c + "' is not six hexadecimal digits");
      options.BGColor = ColorTextToColor(c);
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
  if (named && formatGiven && *named != *formatGiven)
    throw UsageError("--format " + std::string(*formatGiven == kPreviewFormatPng ? "png" : "jpeg") +
                     " contradicts the name '" + plain[1] + "'");
  if (!named && !formatGiven)
    throw UsageError("cannot tell the format of '" + plain[1] +
                     "': name it .png, .jpg or .jpeg, or give --format png|jpeg");
  options.FormatIndex = named ? *named : *formatGiven;
  if (transparentGiven && backgroundGiven)
    throw UsageError("--transparent and --background exclude each other");
  const bool jpeg = options.FormatIndex == kPreviewFormatJpeg;
  if (transparentGiven && jpeg) throw UsageError("a JPEG picture has no transparency");
  if (qualityGiven && !jpeg) throw UsageError("--quality applies to JPEG only");

  TScreenStacks screens;
  if (!DrawThemeScreens(plain[0], showImages, screens)) return 1;
  TPreviewPicture preview;
  preview.DrawBitmap(screens, options);
  preview.SaveEncoded(plain[1]);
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
                     "prints the picture's format, size and kilobytes",
                     RunPreview});

}  // namespace velmora::cli
