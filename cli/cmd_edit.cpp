// velmora-cli edit: load a theme, change colours and backgrounds as the
// editor does, save it.
#include <string>
#include <utility>
#include <vector>

#include "base/text_util.h"
#include "cli/cli_elements.h"
#include "cli/cli_scheme.h"
#include "cli/cli_theme.h"
#include "cli/commands.h"
#include "picture/picture_fit.h"
#include "render/screen_catalogue.h"
#include "theme/element_catalogue.h"

namespace velmora::cli {
namespace {

struct Background {
  bool given = false;
  std::string file;  // empty: remove
};

int RunEdit(const Args& args) {
  std::vector<std::string> files;
  std::vector<std::pair<int, TColor>> colors;
  Background backgrounds[2];
  std::vector<ElementEdit> elementEdits;
  bool fit = false;
  bool scheme = false;

  // Everything is checked before anything is loaded or written.
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--color") {
      if (++k >= args.size()) throw UsageError("--color needs NAME=RRGGBB");
      const std::string& colorArg = args[k];
      const auto eq = colorArg.find('=');
      const std::string name = colorArg.substr(0, eq);
      const int index = eq == std::string::npos ? -1 : ElementIndex(name);
      if (index < 0) throw UsageError("unknown colour element '" + name + "'");
      const std::string text = colorArg.substr(eq + 1);
      if (!IsHexColor(text)) throw UsageError("'" + text + "' is not six hexadecimal digits");
      colors.emplace_back(index, ColorTextToColor(text));
      continue;
    }
    if (a == "--set" || a == "--picture") {
      if (++k >= args.size())
        throw UsageError(a + (a == "--set" ? " needs ELEMENT=RRGGBB" : " needs ELEMENT=FILE"));
      ElementEdit edit = ParseElementEdit(a, args[k]);
      // A media-player element goes the way of --color, --portrait and --landscape.
      const int media = MediaIndex(edit);
      if (media < 0) {
        elementEdits.push_back(std::move(edit));
      } else if (!edit.picture) {
        colors.emplace_back(media, edit.color);
      } else {
        if (backgrounds[media].given)
          throw UsageError("the " + std::string(ImageSlotName(media)) + " background is given twice");
        backgrounds[media] = {true, edit.file};
      }
      continue;
    }
    if (a == "--fit") {
      fit = true;
      continue;
    }
    if (a == "--scheme-from-picture") {
      scheme = true;
      continue;
    }
    bool matched = false;
    for (int i = 0; i < 2; ++i) {
      const std::string slot(ImageSlotName(i));
      const std::string set = "--" + slot, clear = "--no-" + slot;
      if (a != set && a != clear) continue;
      matched = true;
      if (backgrounds[i].given) throw UsageError("the " + slot + " background is given twice");
      backgrounds[i].given = true;
      if (a == set) {
        if (++k >= args.size() || args[k].empty()) throw UsageError(set + " needs a picture file");
        backgrounds[i].file = args[k];
      }
    }
    if (matched) continue;
    if (a.size() > 1 && a[0] == '-') throw UsageError("unknown option '" + a + "'");
    files.push_back(a);
  }
  if (files.size() != 2) throw UsageError("expects an input and an output theme file");
  bool elementPictures = false;
  for (const ElementEdit& edit : elementEdits) elementPictures = elementPictures || edit.picture;
  if (fit && !elementPictures && !(backgrounds[0].given && !backgrounds[0].file.empty()) &&
      !(backgrounds[1].given && !backgrounds[1].file.empty()))
    throw UsageError("--fit needs --portrait FILE, --landscape FILE or --picture ELEMENT=FILE");

  TTheme theme;
  KeptBackgrounds pictures;
  // Saving would drop the file the theme file was cut short in for good.
  if (!LoadWholeTheme(theme, files[0], scheme ? &pictures : nullptr)) return 1;
  CheckElementEdits(theme, elementEdits);
  for (const auto& [index, color] : colors) {
    SetElementColor(index, color);
    theme.WriteColor(index);
  }
  for (int i = 0; i < 2; ++i) {
    if (!backgrounds[i].given) continue;
    if (backgrounds[i].file.empty()) {
      theme.RemoveBackground(i, true);
      pictures.ClearBackgroundImage(i);
    } else {
      std::string info, note;
      Bitmap32 image;
      // A refused picture has shown its message; nothing is written then.
      // A fit flattens onto the background colour as it stands after --color.
      const bool imported = fit ? theme.ImportFittedBackgroundFile(i, backgrounds[i].file, GetElementColor(0),
                                                                   info, image, note)
                                : theme.ImportBackgroundFile(i, backgrounds[i].file, info, image);
      if (!imported) return 1;
      if (!note.empty()) PrintError("edit", note);
      pictures.SetBackgroundImage(i, image, info);
    }
  }
  // The other elements' pictures are fitted over the background colour as
  // it stands after --color.
  if (!ApplyElementEdits(theme, elementEdits, fit, GetElementColor(0))) return 1;
  // The scheme comes from the pictures as edited; colours given by name
  // still have the last word.
  if (scheme) {
    if (!ApplySchemeFromPicture(theme, pictures)) return 1;
    for (const auto& [index, color] : colors) {
      SetElementColor(index, color);
      theme.WriteColor(index);
    }
  }
  theme.SaveToFile(files[1]);
  return 0;
}

}  // namespace

VELMORA_CLI_COMMAND(
    {"edit",
     "IN.thm OUT.thm [--color NAME=RRGGBB]... [--portrait FILE | --no-portrait] "
     "[--landscape FILE | --no-landscape] [--set ELEMENT=RRGGBB]... [--picture ELEMENT=FILE]... [--fit] "
     "[--scheme-from-picture]",
     "change colours and background pictures of a theme and save it (OUT may be IN); --fit scales "
     "and crops the --portrait/--landscape pictures to fill their screen;\n"
     "--set and --picture change the colour or picture of any element (ELEMENT[N] for the N-th of "
     "that name, as info --all numbers them); a picture takes the size of the one it replaces, "
     "--fit scales and crops it to that size;\n"
     "--scheme-from-picture sets the 21 colours from the background pictures so that every text "
     "and symbol is readable (--color still wins)",
     RunEdit});

}  // namespace velmora::cli
