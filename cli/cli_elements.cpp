/*
 * Turns --set and --picture values into ElementEdit records, sends media-player elements to their
 * index, and resolves the remaining edits to places in the loaded theme's description. Resolve
 * does the lookup for both CheckElementEdits, which runs before any change, and ApplyElementEdits,
 * which resolves every edit again before it changes colours or imports pictures in order.
 * PrintOtherElements writes one TAB-separated line per colour or picture, with every name from the
 * theme escaped.
 */
#include "cli/cli_elements.h"

#include <cstdio>
#include <optional>

#include "cli/cli_text.h"
#include "cli/commands.h"
#include "picture/image_io.h"
#include "picture/picture_fit.h"
#include "theme/element_catalogue.h"
#include "theme/element_pictures.h"
#include "theme/other_elements.h"

namespace velmora::cli {

namespace {

// Occurrence 0 stands for every element of the name and prints bare; occurrence 2 prints as
// "name[2]".
std::string Label(const std::string& name, int occurrence) {
  return occurrence > 0 ? name + "[" + std::to_string(occurrence) + "]" : name;
}

// Any kind value other than the three picture kinds prints as "-".
const char* KindName(std::uint8_t kind) {
  switch (kind) {
    case liPNG:
      return "PNG";
    case liGIF:
      return "GIF";
    case liJPEG:
      return "JPEG";
    default:
      return "-";
  }
}

// The places an edit names; UsageError when there is none or none carries
// what it sets.
std::vector<ElementRef> Resolve(const TTheme& theme, const ElementEdit& edit) {
  const std::string label = Label(edit.name, edit.occurrence);
  std::vector<int> places = ElementPlaces(theme, edit.name);
  // With NAME[N] only the N-th place, counted from 1, is kept; an N past the count empties the
  // list, so with two places and N=3 the error below names the label with its [3].
  if (edit.occurrence > 0)
    places = static_cast<std::size_t>(edit.occurrence) <= places.size()
                 ? std::vector<int>{places[static_cast<std::size_t>(edit.occurrence - 1)]}
                 : std::vector<int>{};
  if (places.empty()) throw UsageError("element '" + label + "' is not in the theme's description");
  const ElementPart part = edit.picture ? ElementPart::Picture : ElementPart::Color;
  std::vector<ElementRef> refs;
  // A place lacking the asked-for part is dropped without a message; the error below comes only
  // when every place lacks it.
  for (int place : places)
    if (FindOtherElement(theme, {place, part})) refs.push_back({place, part});
  if (refs.empty())
    throw UsageError("element '" + label + "' has no " +
                     (edit.picture ? "picture (no Source attribute naming a file of the theme)"
                                   : "colour (no Color attribute)"));
  return refs;
}

}  // namespace

ElementEdit ParseElementEdit(const std::string& option, const std::string& value) {
  const bool picture = option == "--picture";
  const std::string form = picture ? "ELEMENT=FILE" : "ELEMENT=RRGGBB";
  const auto eq = value.find('=');
  // eq == 0 refuses an empty element name such as "=123456".
  if (eq == std::string::npos || eq == 0) throw UsageError(option + " needs " + form);
  ElementEdit edit;
  edit.picture = picture;
  edit.name = value.substr(0, eq);
  // A trailing ']' requires NAME[digits] with one to six digits, so stoi cannot overflow, and N
  // from 1; "Title[2]" gives open 5 and digits "2", while "[2]", "Title[]", "Title[0]" and a bare
  // "x]" are refused.
  if (edit.name.back() == ']') {
    const auto open = edit.name.find('[');
    const std::string digits =
        open == std::string::npos ? std::string() : edit.name.substr(open + 1, edit.name.size() - open - 2);
    bool number = !digits.empty() && digits.size() <= 6;
    for (char c : digits) number = number && c >= '0' && c <= '9';
    const int n = number ? std::stoi(digits) : 0;
    if (open == 0 || n < 1)
      throw UsageError("'" + edit.name + "' is no element name: NAME or NAME[N], N from 1");
    edit.occurrence = n;
    // Drops the "[N]" suffix, so the name matches the description's names.
    edit.name.erase(open);
  }
  const std::string text = value.substr(eq + 1);
  if (picture) {
    if (text.empty()) throw UsageError(option + " needs " + form);
    edit.file = text;
  } else {
    const std::optional<TColor> color = ParseColorText(text);
    if (!color) throw UsageError("'" + text + "' is not a colour (RRGGBB, #RRGGBB, 0xRRGGBB or #RGB)");
    edit.color = *color;
  }
  return edit;
}

// A name found in either media table is a media element with a single place, so N=1 is accepted as
// the element itself and any larger N names nothing.
int MediaIndex(const ElementEdit& edit) {
  const int color = ElementIndex(edit.name), image = ImageIndex(edit.name);
  if (color < 0 && image < 0) return -1;
  const std::string label = Label(edit.name, edit.occurrence);
  if (edit.occurrence > 1) throw UsageError("element '" + label + "' is not in the theme's description");
  if (edit.picture && image < 0) throw UsageError("element '" + label + "' has no picture");
  if (!edit.picture && color < 0) throw UsageError("element '" + label + "' has no colour");
  return edit.picture ? image : color;
}

void CheckElementEdits(const TTheme& theme, const std::vector<ElementEdit>& edits) {
  for (const ElementEdit& edit : edits) Resolve(theme, edit);
}

// Every edit is resolved before the first change, so a usage error leaves the theme untouched; a
// refused picture, however, returns false after the earlier edits have been applied.
bool ApplyElementEdits(TTheme& theme, const std::vector<ElementEdit>& edits, bool fit, TColor background) {
  std::vector<std::vector<ElementRef>> refs;
  for (const ElementEdit& edit : edits) refs.push_back(Resolve(theme, edit));
  for (std::size_t i = 0; i < edits.size(); ++i) {
    const ElementEdit& edit = edits[i];
    // Each edit reaches every place Resolve found, so an edit of a name with several places
    // changes all of them.
    for (const ElementRef& ref : refs[i]) {
      if (!edit.picture) {
        ChangeElementColor(theme, ref, edit.color);
        continue;
      }
      std::string note;
      std::optional<TElementChange> change;
      if (!fit) {
        change = ImportElementPictureFile(theme, ref, edit.file);
      } else {
        try {
          change = ImportFittedElementPictureFile(theme, ref, edit.file, background, note, edit.area);
        } catch (const PictureAreaError& e) {
          // Only the picture tells whether the area lies inside it.
          throw UsageError(e.what());
        }
      }
      // A refused picture stops the remaining edits, with the theme already changed by those
      // before it.
      if (!change) return false;
      // A note from fitting is reported on stderr and the edit goes on; it is not a failure.
      if (!note.empty()) PrintError("edit", note);
    }
  }
  return true;
}

void PrintOtherElements(const TTheme& theme) {
  for (const OtherElement& e : ListOtherElements(theme)) {
    // The [N] suffix appears only for names that occur more than once; the name comes from the
    // theme file and is escaped before printing.
    std::string line = EscapeControls(Label(e.xmlName, e.occurrences > 1 ? e.occurrence : 0));
    if (e.ref.part == ElementPart::Color) {
      line = "color\t" + line + "\t" + ColorToColorText(e.color);
    } else {
      const ElementPicture& p = e.picture;
      // A picture that cannot be decoded shows "-" in place of WIDTHxHEIGHT, so every picture line
      // keeps six fields.
      line = "picture\t" + line + "\t" + EscapeControls(p.fileName) + "\t" + std::to_string(p.size) + "\t" +
             KindName(p.kind) + "\t" +
             (p.decodable ? std::to_string(p.width) + "x" + std::to_string(p.height) : std::string("-"));
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
}

}  // namespace velmora::cli
