/*
 * Small parsers for the render and preview options: the output format from the file name's
 * extension, the JPEG quality, and colour arguments. Each bad value raises UsageError, except in
 * FormatOfName, which returns nothing for a name it does not know.
 */
#include "cli/cli_output_format.h"

#include <string_view>

#include "base/text_util.h"
#include "cli/commands.h"
#include "settings/preview_options_record.h"

namespace velmora::cli {

std::optional<std::int32_t> FormatOfName(const std::string& path) {
  // Only the last path component is searched, so a dot in a directory name such as "out.d/pic" is
  // not taken for an extension.
  const auto slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = ExtensionStart(name);
  if (dot == std::string::npos) return std::nullopt;
  const std::string ext = LowerAscii(std::string_view(name).substr(dot));
  if (ext == ".png") return kPreviewFormatPng;
  if (ext == ".jpg" || ext == ".jpeg") return kPreviewFormatJpeg;
  return std::nullopt;
}

// Any value other than the PNG format names "jpeg".
const char* FormatName(std::int32_t format) { return format == kPreviewFormatPng ? "png" : "jpeg"; }

int ParseQuality(const std::string& text) {
  int q = 0;
  if (text.empty() || text.size() > 3) q = -1;
  // q becomes -1 for an empty text, a text over three characters or any non-digit, and stays -1;
  // "1a" gives -1 and "007" gives 7, and the range test then refuses -1 and 0.
  for (char c : text) q = (q >= 0 && c >= '0' && c <= '9') ? q * 10 + (c - '0') : -1;
  if (q < 1 || q > 100) throw UsageError("the quality is a whole number from 1 to 100, not '" + text + "'");
  return q;
}

TColor ParseColorArgument(const std::string& text, const std::string& what) {
  if (const std::optional<TColor> color = ParseColorText(text)) return *color;
  throw UsageError("'" + text + "' for " + what + " is not a colour: RRGGBB, #RRGGBB, 0xRRGGBB or #RGB");
}

}  // namespace velmora::cli
