/*
 * Lists, finds and changes the Color and Source attributes of the root's child elements other than
 * the media-player ones, each element known by its place. ForEachPlace and ElementAtPlace skip the
 * same children, so a place taken from a listing reaches the same element when a change is applied
 * later. Collect builds all items in one walk and reads each named file only once. A change writes
 * the attribute at once and returns a TElementChange, whose Undo and Redo both go through Apply.
 */
#include "theme/other_elements.h"

#include <unordered_map>
#include <utility>

#include "base/text_util.h"
#include "picture/image_io.h"
#include "picture/picture_header.h"
#include "theme/element_catalogue.h"
#include "theme/entry_names.h"
#include "theme/theme_model.h"

namespace velmora {

namespace {

// One of the 23 elements the media items stand for; other names that start
// with Media_ are elements like any other.
bool IsMediaElementName(std::string_view localName) {
  // IsMediaName alone is not enough: such a name is skipped only when the catalogue indexes it as
  // an element or an image, so any other such name keeps its place.
  return IsMediaName(localName) && (ElementIndex(localName) >= 0 || ImageIndex(localName) >= 0);
}

// A Color value as the load reads it; the forms a paste accepts otherwise.
TColor ReadColorValue(std::string_view text) {
  // Six or eight characters ("FF8800", "0xFF8800") go through the load's reading; anything else,
  // "#FF8800" for one, goes through the paste parser, and 0 results when that reads nothing.
  if (text.size() == 6 || text.size() == 8) return ColorTextToColor(text);
  return ParseColorText(text).value_or(0);
}

OtherElement MakeItem(XmlNode element, int place, ElementPart part, int occurrence, XmlAttribute attribute) {
  OtherElement item;
  item.ref = {place, part};
  item.xmlName = std::string(element.NameView());
  // For example "Standby_background" gives the display name "Standby background" and the group
  // "Standby"; a name with no space keeps all of it as its group, since find gives npos.
  std::string words(LocalPart(element.NameView()));
  for (char& c : words)
    if (c == '_') c = ' ';
  item.group = words.substr(0, words.find(' '));
  item.displayName = std::move(words);
  item.occurrence = occurrence;
  item.value = std::string(attribute.ValueView());
  if (part == ElementPart::Color) item.color = ReadColorValue(item.value);
  return item;
}

// The items of every place, or of onlyPlace alone (-1: all), with their
// occurrences counted over the whole description.
std::vector<OtherElement> Collect(const TTheme& theme, int onlyPlace) {
  std::vector<OtherElement> items;
  if (!theme.Root()) return items;
  const EntryNames names(theme.Files());
  std::unordered_map<std::string, int> seen;  // lower-cased local name: how many so far
  std::unordered_map<const TThemeFileEntry*, ElementPicture> facts;  // each file read once
  ForEachPlace(theme, [&](int place, XmlNode element) {
    // This is counted before the place and attribute filters, so occurrence numbers run over the
    // whole description and agree between a full listing and a one-place walk.
    const int occurrence = ++seen[LowerAscii(LocalPart(element.NameView()))];
    if ((onlyPlace >= 0 && place != onlyPlace) || !element.HasAttributes()) return;
    if (const XmlAttribute color = ElementAttribute(element, ElementPart::Color))
      items.push_back(MakeItem(element, place, ElementPart::Color, occurrence, color));
    const XmlAttribute source = ElementAttribute(element, ElementPart::Picture);
    if (!source) return;
    TThemeFileEntry* entry = names.FindPicture(source.ValueView());
    if (!entry) return;
    OtherElement item = MakeItem(element, place, ElementPart::Picture, occurrence, source);
    // Elements that name the same entry share one read of it, keyed by the entry's address.
    auto known = facts.find(entry);
    if (known == facts.end()) known = facts.emplace(entry, PictureFacts(*entry)).first;
    item.picture = known->second;
    items.push_back(std::move(item));
  });
  // Totals are known only after the walk; three elements named "Button", for example, give each of
  // their items occurrences 3.
  for (OtherElement& item : items) item.occurrences = seen[LowerAscii(LocalPart(item.xmlName))];
  return items;
}

// Whether the description writes colour digits in upper case: the first of
// the other elements' colours that has a letter tells.
bool DescriptionUsesUpperDigits(const TTheme& theme) {
  // Places are walked until the first Color value that holds a hex letter: "ff8800" decides lower
  // case, "0x00AA00" upper; with no letter anywhere the result stays lower.
  bool upper = false, decided = false;
  ForEachPlace(theme, [&](int, XmlNode element) {
    if (decided) return;
    std::string_view digits = ElementAttribute(element, ElementPart::Color).ValueView();
    if (digits.size() == 8) digits.remove_prefix(2);  // "0x" is no digit
    for (char c : digits) {
      if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) {
        // Among the hex letters, only the upper-case ones are <= 'F' in ASCII.
        upper = c <= 'F';
        decided = true;
        return;
      }
    }
  });
  return upper;
}

}  // namespace

// --- finding ---------------------------------------------------------------

void ForEachPlace(const TTheme& theme, const std::function<void(int, XmlNode)>& visit) {
  int place = 0;
  for (XmlNode c : theme.Root().Children()) {
    // Non-element children and media-player elements take no place; ElementAtPlace must skip
    // exactly the same ones, or places would drift apart.
    if (!c.IsElement() || IsMediaElementName(LocalPart(c.NameView()))) continue;
    visit(place++, c);
  }
}

XmlNode ElementAtPlace(const TTheme& theme, int place) {
  if (place < 0) return XmlNode();
  int k = 0;
  for (XmlNode c : theme.Root().Children()) {
    if (!c.IsElement() || IsMediaElementName(LocalPart(c.NameView()))) continue;
    if (k++ == place) return c;
  }
  return XmlNode();
}

XmlAttribute ElementAttribute(XmlNode element, ElementPart part) {
  return element.FindAttributeByLocalName(part == ElementPart::Color ? "Color" : "Source");
}

std::vector<int> ElementPlaces(const TTheme& theme, std::string_view name) {
  std::vector<int> places;
  const std::string_view wanted = LocalPart(name);
  ForEachPlace(theme, [&](int place, XmlNode element) {
    if (SameText(LocalPart(element.NameView()), wanted)) places.push_back(place);
  });
  return places;
}

ElementPicture PictureFacts(TThemeFileEntry& entry) {
  ElementPicture picture;
  picture.fileName = entry.FileName();
  picture.size = entry.DataSize();
  // A read failure leaves decodable false and kind, width and height at their defaults, while the
  // name and size taken above still show.
  try {
    TMemoryStream scratch;
    const TMemoryStream& data = entry.DataStream(scratch);
    const PictureHeader header = ReadPictureHeader(data.Data(), data.Bytes().size());
    if (header.kind != liUnknown && header.sized && header.width > 0 && header.height > 0) {
      picture.decodable = true;
      picture.kind = header.kind;
      picture.width = header.width;
      picture.height = header.height;
    }
  } catch (const StreamError&) {
    // The theme file changed under us: a save will say so.
  }
  return picture;
}

std::vector<OtherElement> ListOtherElements(const TTheme& theme) { return Collect(theme, -1); }

std::optional<OtherElement> FindOtherElement(const TTheme& theme, ElementRef ref) {
  if (ref.place < 0) return std::nullopt;
  // Collect reads only this place's picture but still walks every place, so the occurrence counts
  // match a full listing.
  for (OtherElement& item : Collect(theme, ref.place))
    if (item.ref == ref) return std::move(item);
  return std::nullopt;
}

// --- changes ---------------------------------------------------------------

TElementChange::TElementChange() = default;

TElementChange::TElementChange(ElementRef ref, std::string before, std::string after,
                               std::vector<std::unique_ptr<TThemeFileEntry>> removed,
                               std::vector<std::unique_ptr<TThemeFileEntry>> added)
    : ref_(ref),
      before_(std::move(before)),
      after_(std::move(after)),
      removed_(std::move(removed)),
      added_(std::move(added)) {}

TElementChange::~TElementChange() = default;
TElementChange::TElementChange(TElementChange&&) noexcept = default;
TElementChange& TElementChange::operator=(TElementChange&&) noexcept = default;

bool TElementChange::Changed() const { return before_ != after_ || !removed_.empty() || !added_.empty(); }

// Undo calls Apply with the roles swapped: the added entries are dropped, the removed ones are
// brought back, and before is written.
void TElementChange::Undo(TTheme& theme) const { Apply(theme, ref_, before_, added_, removed_); }

void TElementChange::Redo(TTheme& theme) const { Apply(theme, ref_, after_, removed_, added_); }

void TElementChange::Apply(TTheme& theme, ElementRef ref, const std::string& text,
                           const std::vector<std::unique_ptr<TThemeFileEntry>>& drop,
                           const std::vector<std::unique_ptr<TThemeFileEntry>>& bring) {
  TThemeFileList& files = theme.Files();
  // Contents, not addresses, find an entry: another step may have put a copy
  // in its place.
  for (const auto& gone : drop) {
    for (int i = 0; i < files.Count(); ++i) {
      if (files[i].SameAs(*gone)) {
        files.Delete(i);
        break;
      }
    }
  }
  // The change keeps its stored entries for later steps; the list gets what Clone returns, and is
  // sorted only when something was added.
  for (const auto& entry : bring) files.Add(entry->Clone());
  if (!bring.empty()) files.SortEntries();
  // The attribute is found again by place on every step; if that element or attribute is not
  // there, only the archive entries change.
  if (XmlAttribute a = ElementAttribute(ElementAtPlace(theme, ref.place), ref.part)) a.SetValue(text);
}

// --- colours ---------------------------------------------------------------

std::string ColorTextInFormOf(std::string_view found, TColor color, bool upperDigits) {
  std::string_view prefix, digits;
  // Examples: "0xff8800" keeps "0x" and its digits, "ff8800" has no prefix, and "#FF8800" keeps
  // "#"; any other text, "red" for one, is rewritten with "0x".
  if (found.size() == 8) {
    prefix = found.substr(0, 2);
    digits = found.substr(2);
  } else if (found.size() == 6) {
    digits = found;
  } else if (found.size() == 7 && found[0] == '#') {
    prefix = "#";
    digits = found.substr(1);
  } else {
    prefix = "0x";  // no colour form: the one the theme writes
  }
  bool lower = false, upper = false;
  for (char c : digits) {
    lower = lower || (c >= 'a' && c <= 'f');
    upper = upper || (c >= 'A' && c <= 'F');
  }
  // The found digits' case wins only when they show a single case. With no letters, or with both
  // cases mixed, upperDigits decides; "0x00aa00" gives lower case whatever upperDigits says.
  if (lower != upper) upperDigits = upper;
  const std::string text = ColorToColorText(color);
  return std::string(prefix) + (upperDigits ? text : LowerAscii(text));
}

std::optional<TElementChange> ChangeElementColor(TTheme& theme, ElementRef ref, TColor color) {
  if (ref.part != ElementPart::Color) return std::nullopt;
  XmlAttribute attribute = ElementAttribute(ElementAtPlace(theme, ref.place), ElementPart::Color);
  if (!attribute) return std::nullopt;
  std::string before = attribute.Value();
  std::string after = ColorTextInFormOf(before, color, DescriptionUsesUpperDigits(theme));
  // A change is returned even when the text is already equal; its Changed() is then false.
  if (after != before) attribute.SetValue(after);
  return TElementChange(ref, std::move(before), std::move(after));
}

}  // namespace velmora
