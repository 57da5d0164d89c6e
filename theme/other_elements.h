#pragma once
// The colours and pictures of the description's other elements: every child
// element of the root, other than the 23 media-player elements, that carries
// a Color attribute or a Source attribute naming a file of the archive. An
// element that occurs several times is listed, and changed, in each place.
//
// An element is known by its place: its position among the root's child
// elements that are not media-player elements, counted from 0 in document
// order. The media items are the only elements the theme adds, moves or
// removes, so a place names the same element through every change, undo and
// redo until the next load.
//
//   for (const OtherElement& e : ListOtherElements(theme)) ...
//   std::optional<TElementChange> step = ChangeElementColor(theme, e.ref, color);
//   if (step && step->Changed()) ... step->Undo(theme); step->Redo(theme);
//
// Every change is written into the description at once, in place, so a save
// (and the recovery copy, which is a save's bytes) carries it; nothing else of
// the description changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color_value.h"
#include "theme/theme_file_list.h"
#include "theme/xml_document.h"

namespace velmora {

class TTheme;

enum class ElementPart : std::uint8_t { Color, Picture };

// One colour or picture: the element's place and which of its attributes (an
// element carrying both is listed twice).
struct ElementRef {
  int place = -1;
  ElementPart part = ElementPart::Color;
  bool operator==(const ElementRef&) const = default;
};

// The archive file a Source attribute names.
struct ElementPicture {
  std::string fileName;   // the entry's name, decoded (FileName)
  std::int64_t size = 0;  // in bytes
  // A PNG, GIF or JPEG whose header gives its size: such a picture is
  // replaced by one of the same size. Any other file (an animation, a vector
  // picture, a sound, a damaged picture) only by a file of the same kind.
  bool decodable = false;
  std::uint8_t kind = 0;  // liPNG, liJPEG or liGIF when decodable, else liUnknown
  int width = 0;          // when decodable
  int height = 0;
};

struct OtherElement {
  ElementRef ref;
  std::string xmlName;      // as written, prefix included: "Standby_background"
  std::string displayName;  // the local name with spaces for underscores: "Standby background"
  std::string group;        // its first word: "Standby"
  // Among the root's child elements of this local name (letter case ignored):
  // 1 for the first, 2 for the second ...; occurrences is how many there are.
  int occurrence = 1;
  int occurrences = 1;
  std::string value;       // the attribute's text as it stands: "0xFF8800", "standby.png"
  TColor color = 0;        // Color: the colour value (a text no colour form reads gives 0)
  ElementPicture picture;  // Picture: the file it names
};

// Every colour and picture, in document order (an element's colour before
// its picture). Reads each named file once, for its size and header.
std::vector<OtherElement> ListOtherElements(const TTheme& theme);
// The one item ref names; nothing when the element at that place does not
// carry that attribute (or its Source names no file of the archive).
std::optional<OtherElement> FindOtherElement(const TTheme& theme, ElementRef ref);
// The places of the elements whose local name is name's local part (letter
// case ignored), in order; empty when the description has none (the 23
// media-player elements are never among them).
std::vector<int> ElementPlaces(const TTheme& theme, std::string_view name);
// The element at place, or an empty handle; and its attribute for part (the
// first whose local name is Color or Source, letter case ignored).
XmlNode ElementAtPlace(const TTheme& theme, int place);
XmlAttribute ElementAttribute(XmlNode element, ElementPart part);
// visit(place, element) for every element that has a place, in order.
void ForEachPlace(const TTheme& theme, const std::function<void(int, XmlNode)>& visit);
// The size and header facts of an archive file (read whole when it is still
// in the theme file; one that can no longer be read counts as undecodable).
ElementPicture PictureFacts(TThemeFileEntry& entry);

// One change of an element's colour or picture, kept to be taken back and
// done again. Undo and Redo expect the theme in the state the change left it
// in, or the one it found (as TThemeChange does); every archive entry comes
// back exactly as it was.
class TElementChange {
 public:
  TElementChange();
  // ref's attribute went from before to after; removed and added are copies
  // of the archive entries the change dropped and added.
  TElementChange(ElementRef ref, std::string before, std::string after,
                 std::vector<std::unique_ptr<TThemeFileEntry>> removed = {},
                 std::vector<std::unique_ptr<TThemeFileEntry>> added = {});
  ~TElementChange();
  TElementChange(TElementChange&&) noexcept;
  TElementChange& operator=(TElementChange&&) noexcept;

  ElementRef Ref() const { return ref_; }
  // False when the change left the theme as it found it.
  bool Changed() const;
  // The attribute's text before and after.
  const std::string& Before() const { return before_; }
  const std::string& After() const { return after_; }
  void Undo(TTheme& theme) const;
  void Redo(TTheme& theme) const;

 private:
  static void Apply(TTheme& theme, ElementRef ref, const std::string& text,
                    const std::vector<std::unique_ptr<TThemeFileEntry>>& drop,
                    const std::vector<std::unique_ptr<TThemeFileEntry>>& bring);

  ElementRef ref_;
  std::string before_;
  std::string after_;
  std::vector<std::unique_ptr<TThemeFileEntry>> removed_;  // copies of the entries dropped
  std::vector<std::unique_ptr<TThemeFileEntry>> added_;    // copies of the entries added
};

// --- colours ---------------------------------------------------------------
// Writes color into ref's Color attribute, in place and in the form it has:
// "0x" (or whatever two characters lead an eight-character value), "#" or
// nothing before the six digits, and their letter case (when the value has
// no letters, the case of the description's other colours; lower case when
// none shows one). Nothing when ref names no colour.
std::optional<TElementChange> ChangeElementColor(TTheme& theme, ElementRef ref, TColor color);
// colour in the form of found, as above; upperDigits when found has no letters.
std::string ColorTextInFormOf(std::string_view found, TColor color, bool upperDigits);

}  // namespace velmora
