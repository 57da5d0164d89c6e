// velmora-cli edit: load a theme, change colours and backgrounds as the
// editor does, save it.
#include <string>
#include <utility>
#include <vector>

#include "base/file_identity.h"
#include "base/text_util.h"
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
  if (fit && !(backgrounds[0].given && !backgrounds[0].file.empty()) &&
      !(backgrounds[1].given && !backgrounds[1].file.empty()))
    throw UsageError("--fit needs --portrait FILE or --landscape FILE");

  // Edited in place, the file is replaced only while it is the one read: work
  // another program saved there meanwhile is not overwritten.
  const bool inPlace = FileIdentity::OfPath(files[0]).SameFile(FileIdentity::OfPath(files[1]));
  TTheme theme;
  KeptBackgrounds pictures;
  // Saving would drop the file the theme file was cut short in for good.
  if (!LoadWholeTheme(theme, files[0], scheme ? &pictures : nullptr)) return 1;
  const FileIdentity read = theme.FileState();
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
  // The scheme comes from the pictures as edited; colours given by name
  // still have the last word.
  if (scheme) {
    if (!ApplySchemeFromPicture(theme, pictures)) return 1;
    for (const auto& [index, color] : colors) {
      SetElementColor(index, color);
      theme.WriteColor(index);
    }
  }
  theme.SaveToFile(files[1], inPlace ? &read : nullptr);
  return 0;
}

}  // namespace

VELMORA_CLI_COMMAND(
    {"edit",
     "IN.thm OUT.thm [--color NAME=RRGGBB]... [--portrait FILE | --no-portrait] "
     "[--landscape FILE | --no-landscape] [--fit] [--scheme-from-picture]",
     "change colours and background pictures of a theme and save it (OUT may be IN); --fit scales "
     "and crops the --portrait/--landscape pictures to fill their screen;\n"
     "--scheme-from-picture sets the 21 colours from the background pictures so that every text "
     "and symbol is readable (--color still wins)",
     RunEdit});

}  // namespace velmora::cli
