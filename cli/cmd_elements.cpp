// velmora-cli elements: the 23 elements velmora-cli edits, with what the
// editor calls them, their defaults and the screens that show them.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "render/element_screens.h"
#include "render/screen_catalogue.h"
#include "theme/element_catalogue.h"

namespace velmora::cli {
namespace {

// What the editor's colour panels call each colour element (panel: edit), by
// element index.
constexpr std::array<std::string_view, kColorElementCount> kReadableNames = {
    "Media player background: Color",                  // Media_background
    "Multiletter search: Background",                  // Media_background_search
    "Media galleries' icons color: List items",        // Media_icon
    "Media player text color: Text",                   // Media_text
    "Media player text color: Shadow",                 // Media_text_background
    "Media galleries' icons color: Selected item",     // Media_highlight_icon
    "Selected item: Text",                             // Media_highlight_text
    "Selected item: Shadow",                           // Media_highlight_text_background
    "Multiletter search: Text",                        // Media_multiletter_search
    "History bar: Color",                              // Media_history_bar
    "Media line: All galleries",                       // Media_line
    "Flying bubbles: Color",                           // Media_particle
    "Walkman icon: Color",                             // Media_walkman_icon
    "Selected track: Color",                           // Media_walkman_highlight
    "Media line: Default gallery",                     // Media_walkman_particle
    "Progress bar: Background",                        // Media_progressbar_background
    "Progress bar: Color",                             // Media_progressbar
    "Progress bar: Buffering",                         // Media_progressbar_buffer
    "Navigation wheel: Color",                         // Media_wheel_icon
    "Player state icons: Color",                       // Media_walkman_state_icon
    "Player modes (equalizer, shuffle, loop): Color",  // Media_walkman_mode_icon
};

// Read at the same index as ImageElementName(i) in RunElements, so its order must follow the image
// element indices.
constexpr std::array<std::string_view, kImageElementCount> kReadablePictureNames = {
    "Portrait background picture", "Landscape background picture"};

// Writes with fwrite and the string's size, so a text holding a NUL byte is written whole; main's
// stdout check handles any write failure.
void Line(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

// "portrait,search"; "-" for none.
std::string ScreenList(bool (*shows)(const ScreenSpec&, int), int index) {
  // Walks every screen in ScreenId order and keeps the names of those the predicate accepts for
  // this index, joined by commas without spaces. When none is accepted the single "-" is returned,
  // so the column is never blank.
  std::string list;
  for (int s = 0; s < kScreenCount; ++s) {
    const ScreenSpec& screen = GetScreenSpec(static_cast<ScreenId>(s));
    if (!shows(screen, index)) continue;
    if (!list.empty()) list += ',';
    list += screen.name;
  }
  return list.empty() ? "-" : list;
}

// Prints the colour elements first, then the pictures, one row of four TAB-separated fields each.
// Any argument is a UsageError, which main turns into the usage line and exit 2.
int RunElements(const Args& args) {
  if (!args.empty()) throw UsageError("takes no arguments");
  for (int i = 0; i < kColorElementCount; ++i) {
    // Captures nothing, so it converts to the plain function pointer ScreenList takes. A screen
    // shows a colour element when the screen's id is among ScreensOfElement(element).
    const auto tinted = [](const ScreenSpec& screen, int element) {
      for (const ScreenId id : ScreensOfElement(element))
        if (id == screen.id) return true;
      return false;
    };
    // kReadableNames is indexed with the same i as ElementName, so its entries must stay in
    // element index order; the default colour comes from DefaultElementColor, not from a loaded
    // theme.
    Line(ElementName(i) + "\t" + std::string(kReadableNames[static_cast<std::size_t>(i)]) + "\t" +
         ColorToColorText(DefaultElementColor(i)) + "\t" + ScreenList(tinted, i));
  }
  for (int i = 0; i < kImageElementCount; ++i) {
    // A picture belongs to each screen whose backgroundSlot equals its index. Like tinted, this
    // lambda must stay captureless to pass as a function pointer.
    const auto under = [](const ScreenSpec& screen, int slot) { return screen.backgroundSlot == slot; };
    Line(ImageElementName(i) + "\t" + std::string(kReadablePictureNames[static_cast<std::size_t>(i)]) +
         "\t-\t" + ScreenList(under, i));
  }
  return 0;
}

}  // namespace

// Registers during static initialization; in main's usage text each line feed in the help becomes
// an indented continuation line.
VELMORA_CLI_COMMAND({"elements", "",
                     "list the 21 colour elements and 2 background pictures velmora-cli edits, one per "
                     "line (TAB-separated):\n"
                     "XML name, what the editor calls it, default colour (- for a picture), the screens "
                     "that show it (- for none)",
                     RunElements});

}  // namespace velmora::cli
