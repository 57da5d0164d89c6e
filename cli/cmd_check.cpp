// velmora-cli check THEME.thm: how readable the texts and symbols of a theme
// are on each screen, one TAB-separated line (or JSON object) per element
// and screen; exit 1 when any is hard to read.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_screens.h"
#include "cli/commands.h"
#include "render/readability.h"
#include "theme/element_catalogue.h"
#include "theme/element_names.h"

namespace velmora::cli {
namespace {

void Write(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int RunCheck(const Args& args) {
  std::vector<std::string> plain;
  bool json = false, showImages = true;
  for (const std::string& a : args) {
    if (a == "--json")
      json = true;
    else if (a == "--no-images")
      showImages = false;
    else if (a.size() > 1 && a[0] == '-')
      throw UsageError("unknown option '" + a + "'");
    else
      plain.push_back(a);
  }
  if (plain.size() != 1) throw UsageError("expects one theme file");

  TScreenStacks screens;
  if (!DrawThemeScreens(plain[0], showImages, screens)) return 1;
  const std::vector<ElementReadability> results = MeasureReadability(screens);

  std::string out = json ? "[" : "";
  for (std::size_t i = 0; i < results.size(); ++i) {
    const ElementReadability& r = results[i];
    const std::string element = ElementName(r.element), screen = GetScreenSpec(r.screen).name;
    const std::string ratio = ContrastText(r.contrast, 2), needed = ContrastText(r.threshold);
    if (json) {
      // Names from the program's own tables and numbers: nothing here needs
      // escaping. "name" is the element's name as a person reads it.
      out += std::string(i ? ",\n " : "\n ") + "{\"element\": \"" + element + "\", \"name\": \"" +
             ReadableElementName(r.element) + "\", \"screen\": \"" + screen + "\", \"ratio\": " + ratio +
             ", \"needed\": " + needed + ", \"ok\": " + (r.Readable() ? "true" : "false") + "}";
    } else {
      out += element + "\t" + screen + "\t" + ratio + "\t" + needed + "\t" +
             (r.Readable() ? "ok" : "hard to read") + "\n";
    }
  }
  if (json) out += "\n]\n";
  Write(out);
  std::fflush(stdout);
  return HardToRead(results).empty() ? 0 : 1;
}

}  // namespace

VELMORA_CLI_COMMAND({"check", "THEME.thm [--json] [--no-images]",
                     "is every text and symbol readable on every screen? one line per element and "
                     "screen: element, screen, contrast ratio, ratio needed, ok or hard to read;\n"
                     "exit 1 when any is hard to read; --json prints a JSON array, each row with the "
                     "element's readable name too; --no-images "
                     "checks without the background pictures",
                     RunCheck});

}  // namespace velmora::cli
