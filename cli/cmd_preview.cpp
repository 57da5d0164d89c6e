// velmora-cli preview: the combined 510x590 picture of all three screens,
// written as the preview window's Save writes it; prints the size line.
#include <cctype>
#include <cstdio>

#include "cli/cli_screens.h"
#include "cli/commands.h"
#include "render/preview_compose.h"
#include "theme/element_catalogue.h"

namespace velmora::cli {
namespace {

bool IsHexColor(const std::string& s) {
  if (s.size() != 6) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

int ParseQuality(const std::string& s) {
  int q = 0;
  if (s.empty() || s.size() > 3) q = -1;
  for (char c : s) q = (q >= 0 && c >= '0' && c <= '9') ? q * 10 + (c - '0') : -1;
  if (q < 1 || q > 100) throw UsageError("the quality is a whole number from 1 to 100, not '" + s + "'");
  return q;
}

int RunPreview(const Args& args) {
  TPreviewOptions options = DefaultPreviewOptions();
  bool showImages = true, transparentGiven = false, backgroundGiven = false, qualityGiven = false;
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
        options.FormatIndex = kPreviewFormatPng;
      else if (f == "jpeg" || f == "jpg")
        options.FormatIndex = kPreviewFormatJpeg;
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
  if (transparentGiven && backgroundGiven) throw UsageError("--transparent and --background exclude each other");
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
                     "THEME.thm OUT [--format png|jpeg] [--quality 1-100] [--transparent | --background RRGGBB] "
                     "[--no-images]",
                     "save all three screens side by side (510x590) as the preview window does; prints its size",
                     RunPreview});

}  // namespace velmora::cli
