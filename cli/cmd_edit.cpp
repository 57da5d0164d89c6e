// velmora-cli edit: load a theme, change colours and backgrounds as the
// editor does, save it.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/file_identity.h"
#include "base/text_util.h"
#include "cli/cli_elements.h"
#include "cli/cli_output_format.h"
#include "cli/cli_scheme.h"
#include "cli/cli_theme.h"
#include "cli/commands.h"
#include "picture/picture_area.h"
#include "picture/picture_fit.h"
#include "render/screen_catalogue.h"
#include "theme/element_catalogue.h"

namespace velmora::cli {
namespace {

struct Background {
  bool given = false;
  std::string file;                 // empty: remove
  std::optional<PictureArea> area;  // --area: the part to fit
};

// X,Y,W,H: four whole numbers, blanks around each allowed. Zero size is
// refused here; whether the area lies inside the picture only the picture
// can tell.
PictureArea ParseArea(const std::string& text) {
  const auto refuse = [&text] {
    return UsageError("the area is X,Y,W,H in whole pixels of the upright picture, not '" + text + "'");
  };
  int values[4] = {};
  std::size_t at = 0;
  const auto blanks = [&] {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  };
  for (int i = 0; i < 4; ++i) {
    blanks();
    if (i > 0) {
      if (at >= text.size() || text[at] != ',') throw refuse();
      ++at;
      blanks();
    }
    const std::size_t start = at;
    std::int64_t v = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      v = v * 10 + (text[at] - '0');
      if (v > std::numeric_limits<int>::max()) throw refuse();
    }
    if (at == start) throw refuse();
    values[i] = static_cast<int>(v);
  }
  blanks();
  if (at != text.size()) throw refuse();
  if (values[2] == 0 || values[3] == 0) throw UsageError("the area '" + text + "' has no size");
  return {values[0], values[1], values[2], values[3]};
}

int RunEdit(const Args& args) {
  std::vector<std::string> files;
  std::vector<std::pair<int, TColor>> colors;
  Background backgrounds[2];
  std::vector<ElementEdit> elementEdits;
  bool fit = false;
  bool scheme = false;
  int lastPicture = -1;  // the background an --area chooses from
  int lastElement = -1;  // or the --picture edit, in elementEdits

  // Everything is checked before anything is loaded or written.
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--color") {
      if (++k >= args.size()) throw UsageError("--color needs NAME=RRGGBB");
      const std::string& colorArg = args[k];
      const auto eq = colorArg.find('=');
      if (eq == std::string::npos) throw UsageError("--color needs NAME=RRGGBB, not '" + colorArg + "'");
      const std::string name = colorArg.substr(0, eq);
      if (const int image = ImageIndex(name); image >= 0)
        throw UsageError(ImageElementName(image) + " is a background picture: give it with --" +
                         std::string(ImageSlotName(image)) + " FILE");
      const int index = ElementIndex(name);
      if (index < 0)
        throw UsageError("unknown colour element '" + name + "'; velmora-cli elements lists them");
      colors.emplace_back(index, ParseColorArgument(colorArg.substr(eq + 1), ElementName(index)));
      continue;
    }
    if (a == "--set" || a == "--picture") {
      if (++k >= args.size())
        throw UsageError(a + (a == "--set" ? " needs ELEMENT=RRGGBB" : " needs ELEMENT=FILE"));
      ElementEdit edit = ParseElementEdit(a, args[k]);
      // A media-player element goes the way of --color, --portrait and --landscape.
      const int media = MediaIndex(edit);
      if (edit.picture) {
        lastPicture = -1;
        lastElement = -1;
      }
      if (media < 0) {
        if (edit.picture) lastElement = static_cast<int>(elementEdits.size());
        elementEdits.push_back(std::move(edit));
      } else if (!edit.picture) {
        colors.emplace_back(media, edit.color);
      } else {
        if (backgrounds[media].given)
          throw UsageError("the " + std::string(ImageSlotName(media)) + " background is given twice");
        backgrounds[media] = {true, edit.file, std::nullopt};
        lastPicture = media;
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
    if (a == "--area") {
      if (++k >= args.size()) throw UsageError("--area needs X,Y,W,H");
      if (lastElement >= 0) {
        ElementEdit& e = elementEdits[static_cast<std::size_t>(lastElement)];
        if (e.area) throw UsageError("the area of " + e.name + "'s picture is given twice");
        e.area = ParseArea(args[k]);
        continue;
      }
      if (lastPicture < 0)
        throw UsageError(
            "--area follows the --portrait FILE, --landscape FILE or --picture ELEMENT=FILE it is for");
      Background& b = backgrounds[lastPicture];
      if (b.area)
        throw UsageError("the " + std::string(ImageSlotName(lastPicture)) + " picture's area is given twice");
      b.area = ParseArea(args[k]);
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
      lastPicture = -1;
      lastElement = -1;
      if (a == set) {
        if (++k >= args.size() || args[k].empty()) throw UsageError(set + " needs a picture file");
        backgrounds[i].file = args[k];
        lastPicture = i;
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
  bool elementAreas = false;
  for (const ElementEdit& edit : elementEdits) elementAreas = elementAreas || edit.area;
  if (!fit && (backgrounds[0].area || backgrounds[1].area || elementAreas))
    throw UsageError("--area needs --fit");

  // Edited in place, the file is replaced only while it is the one read: work
  // another program saved there meanwhile is not overwritten.
  const bool inPlace = FileIdentity::OfPath(files[0]).SameFile(FileIdentity::OfPath(files[1]));
  TTheme theme;
  KeptBackgrounds pictures;
  // Saving would drop the file the theme file was cut short in for good.
  if (!LoadWholeTheme(theme, files[0], scheme ? &pictures : nullptr)) return 1;
  CheckElementEdits(theme, elementEdits);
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
      bool imported = false;
      if (!fit) {
        imported = theme.ImportBackgroundFile(i, backgrounds[i].file, info, image);
      } else {
        try {
          imported = theme.ImportFittedBackgroundFile(i, backgrounds[i].file, GetElementColor(0), info, image,
                                                      note, backgrounds[i].area);
        } catch (const PictureAreaError& e) {
          // Only the picture tells whether the area lies inside it; nothing is
          // written, as for any other bad argument.
          throw UsageError(e.what());
        }
      }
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
  theme.SaveToFile(files[1], inPlace ? &read : nullptr);
  return 0;
}

}  // namespace

VELMORA_CLI_COMMAND(
    {"edit",
     "IN.thm OUT.thm [--color NAME=RRGGBB]... [--portrait FILE [--area X,Y,W,H] | --no-portrait] "
     "[--landscape FILE [--area X,Y,W,H] | --no-landscape] [--set ELEMENT=RRGGBB]... "
     "[--picture ELEMENT=FILE [--area X,Y,W,H]]... [--fit] [--scheme-from-picture]",
     "change colours and background pictures of a theme and save it (OUT may be IN);\n"
     "--color takes RRGGBB, #RRGGBB, 0xRRGGBB or #RGB, and velmora-cli elements lists the NAMEs;\n"
     "--fit scales and crops the --portrait/--landscape pictures to fill their screen, from the middle\n"
     "or from the --area after the picture (in the upright picture's pixels, widened or heightened\n"
     "to the screen's shape);\n"
     "--set and --picture change the colour or picture of any element (ELEMENT[N] for the N-th of "
     "that name, as info --all numbers them); a picture takes the size of the one it replaces, "
     "--fit scales and crops it to that size (from the --area after it, as above);\n"
     "--scheme-from-picture sets the 21 colours from the background pictures so that every text "
     "and symbol is readable (--color still wins)",
     RunEdit});

}  // namespace velmora::cli
