#include "theme/theme_model.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "base/messages.h"
#include "base/utf7.h"
#include "picture/image_check.h"
#include "picture/image_io.h"
#include "picture/picture_fit.h"
#include "theme/element_catalogue.h"
#include "theme/stored_name.h"

namespace velmora {

namespace {

constexpr std::int64_t kMaxPictureFileBytes = std::int64_t{256} << 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TTheme::TTheme() { Reset(); }

TTheme::~TTheme() = default;

void TTheme::Reset() {
  FFiles.Clear();
  FFiles.UserName.clear();
  FColors.Clear();
  FDocument.Clear();
  FRoot = XmlNode();
  FFileName.clear();
  FFileState = FileIdentity();
  FHasFile = false;
  FVersion = 0;
  for (auto& extras : FColorAttributes) extras.clear();
}

std::string TTheme::GetFileName() const { return FHasFile ? FFileName : std::string(); }

void TTheme::SetFileName(const std::string& path) {
  FFileName = path;
  FFileState = FileIdentity();
  FHasFile = !path.empty();
}

void TTheme::SaveCopyToStream(TStream& stream) {
  const bool hadFile = FHasFile;
  try {
    SaveToStream(stream);
  } catch (...) {
    FHasFile = hadFile;
    throw;
  }
  FHasFile = hadFile;
}

void TTheme::NewTheme() {
  FFiles.Clear();
  for (auto& extras : FColorAttributes) extras.clear();
  auto entry = std::make_unique<TThemeFileEntry>();
  entry->SetName("Theme.xml");
  // First whatever else is added: a picture may be called a.xml.
  entry->SetDescription(true);
  TThemeFileEntry& description = FFiles.Add(std::move(entry));

  FColors.Clear();
  AddMissingColors(false);

  FDocument.Clear();
  FRoot = XmlNode();
  XmlNode doc = FDocument.Node();
  doc.AppendProcessingInstruction("xml", "version=\"1.0\"");
  doc.AppendComment(kCreatedComment);
  FRoot = doc.AppendElement(kThemeRootName);
  FRoot.SetAttribute("version", "4.6");

  PlaceAddedComment();
  WriteAllColors();

  FFiles.UserName = "W910";
  FHasFile = false;
  FFileName.clear();
  FFileState = FileIdentity();
  FVersion = 0;
  // Its data stay empty until a save writes the document into it.
  description.SetLoaded(true);
}

std::string TTheme::ThemeBaseName(const std::string& path) {
  // Slash too: on this system paths come with it.
  const auto sep = path.find_last_of("\\:/");
  std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
  const auto dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

// --- queries -------------------------------------------------------------------

XmlNode TTheme::FindRoot() const {
  for (XmlNode n : FDocument.Node().Children())
    if (n.IsElement() && n.HasLocalName(kThemeRootName)) return n;
  return XmlNode();
}

std::string TTheme::VersionText() const {
  if (!FRoot) return std::string();
  return FRoot.Attribute("version").Value();
}

int TTheme::VersionNumber() const { return VersionTextToNumber(VersionText()); }

int TTheme::VersionTextToNumber(std::string_view text) {
  // Worked in decimal digits so that 4.615 rounds like the text says, not
  // like its nearest binary fraction.
  std::size_t p = 0;
  const std::size_t n = text.size();
  while (p < n && text[p] == ' ') ++p;
  bool negative = false;
  if (p < n && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  std::string digits;  // significant digits, value = digits * 10^exponent
  std::int64_t exponent = 0;
  bool anyDigit = false;
  while (p < n && IsDigit(text[p])) {
    anyDigit = true;
    if (!(digits.empty() && text[p] == '0')) digits += text[p];
    ++p;
  }
  if (p < n && text[p] == '.') {
    ++p;
    while (p < n && IsDigit(text[p])) {
      anyDigit = true;
      if (!(digits.empty() && text[p] == '0')) digits += text[p];
      // Leading zeros of the fraction still shift the value.
      --exponent;
      ++p;
    }
  }
  if (!anyDigit) return 0;
  if (p < n && (text[p] == 'e' || text[p] == 'E')) {
    ++p;
    bool expNegative = false;
    if (p < n && (text[p] == '+' || text[p] == '-')) expNegative = text[p++] == '-';
    if (p >= n || !IsDigit(text[p])) return 0;
    std::int64_t e = 0;
    while (p < n && IsDigit(text[p])) {
      if (e < 1'000'000) e = e * 10 + (text[p] - '0');
      ++p;
    }
    exponent += expNegative ? -e : e;
  }
  while (p < n && text[p] == ' ') ++p;
  if (p != n) return 0;
  if (digits.empty()) return 0;

  exponent += 2;  // times 100
  const std::int64_t limit = std::numeric_limits<int>::max();
  const auto len = static_cast<std::int64_t>(digits.size());
  const std::int64_t intDigits = len + exponent;  // digits before the point
  if (intDigits > 10) return 0;
  std::int64_t value = 0;
  for (std::int64_t i = 0; i < intDigits; ++i)
    value = value * 10 + (i < len ? digits[static_cast<std::size_t>(i)] - '0' : 0);
  if (intDigits < len) {
    // Round the dropped digits half to even.
    const std::int64_t first = std::max<std::int64_t>(intDigits, 0);
    int dropped = intDigits < 0 ? 0 : digits[static_cast<std::size_t>(first)] - '0';
    bool rest = false;
    for (std::int64_t i = first + (intDigits < 0 ? 0 : 1); i < len; ++i)
      if (digits[static_cast<std::size_t>(i)] != '0') rest = true;
    if (dropped > 5 || (dropped == 5 && (rest || value % 2 == 1))) ++value;
  }
  if (value > limit) return 0;
  return static_cast<int>(negative ? -value : value);
}

// The walks below read names and texts without copying them: a root can hold
// thousands of elements, and they run on every load.

XmlNode TTheme::FindAddedComment() const {
  for (XmlNode n : FRoot.Children())
    if (n.IsComment() && SameText(n.ValueView(), kAddedComment)) return n;
  return XmlNode();
}

XmlNode TTheme::FindElement(std::string_view name) const {
  for (XmlNode n : FRoot.Children())
    if (n.IsElement() && n.HasLocalName(name)) return n;
  return XmlNode();
}

XmlNode TTheme::FindElementWithAttributes(std::string_view name) const {
  for (XmlNode n : FRoot.Children())
    if (n.IsElement() && n.HasAttributes() && SameText(LocalPart(n.NameView()), name)) return n;
  return XmlNode();
}

// --- media items -----------------------------------------------------------------

void TTheme::PlaceAddedComment() {
  if (!FRoot) return;
  const XmlNode c = FindAddedComment();
  if (c && c == FRoot.LastChild()) return;
  if (c) FRoot.RemoveChild(c);
  FRoot.AppendComment(kAddedComment);
}

void TTheme::AddMissingColors(bool force) {
  // One walk over the list tells which colours it holds, rather than one
  // walk per colour through thousands of names; only media names can match.
  bool present[kColorElementCount] = {};
  if (!force) {
    for (int k = 0; k < FColors.Count(); ++k) {
      const std::string& name = FColors[k].Name();
      if (!IsMediaName(name)) continue;
      for (int i = 0; i < kColorElementCount; ++i)
        if (SameText(name, MediaElementNames[static_cast<std::size_t>(i + 2)])) present[i] = true;
    }
  }
  for (int i = 0; i < kColorElementCount; ++i) {
    if (force)
      FColors.SetValue(ElementName(i), GetElementColor(i));
    else if (!present[i])
      FColors.Add(ElementName(i), GetElementColor(i));
  }
}

namespace {
// Puts the attributes a colour element was read with after its Color, which
// setting it has just moved to the end; their values as they are now.
void FollowColor(XmlNode element, const std::vector<std::pair<std::string, std::string>>& attributes) {
  for (const auto& [name, value] : attributes) {
    const XmlAttribute now = element.Attribute(name);
    element.SetAttribute(name, now ? now.Value() : value);
  }
}
}  // namespace

void TTheme::WriteColorElement(const TtvColorValue& value) {
  if (XmlNode e = FindElementWithAttributes(value.Name())) {
    e.SetAttribute("Color", "0x" + LowerAscii(value.ValueText()));
    if (const int i = ElementIndex(value.Name()); i >= 0)
      FollowColor(e, FColorAttributes[static_cast<std::size_t>(i)]);
  } else if (FRoot) {
    value.WriteToElement(FRoot.AppendElement(value.Name()));
  }
}

void TTheme::MediaElements::Note(XmlNode element, std::string_view name) {
  if (!IsMediaName(name)) return;
  for (int i = 0; i < kImageElementCount; ++i)
    if (!images[i] && SameText(name, MediaElementNames[static_cast<std::size_t>(i)])) images[i] = element;
  const int i = ElementIndex(name);
  if (i >= 0 && !colors[i]) colors[i] = element;
}

TTheme::MediaElements TTheme::FindMediaElements() const {
  // One walk for every media name, rather than one per name through a root
  // of thousands of elements.
  MediaElements found;
  for (XmlNode c : FRoot.Children())
    if (c.IsElement() && c.HasAttributes()) found.Note(c, LocalPart(c.NameView()));
  return found;
}

void TTheme::WriteAllColors() { WriteAllColors(FindMediaElements()); }

void TTheme::WriteAllColors(MediaElements elements) {
  FColors.SortByName();
  XmlNode* const found = elements.colors;
  for (int k = 0; k < FColors.Count(); ++k) {
    TtvColorValue& v = FColors[k];
    const int i = IsMediaName(TrimText(v.Name())) ? ElementIndex(v.Name()) : -1;
    if (i < 0) continue;  // colours of other elements are never written
    v.SetValue(GetElementColor(i));
    if (found[i]) {
      found[i].SetAttribute("Color", "0x" + LowerAscii(v.ValueText()));
    } else if (FRoot) {
      found[i] = FRoot.AppendElement(v.Name());
      v.WriteToElement(found[i]);
    }
    FollowColor(found[i], FColorAttributes[static_cast<std::size_t>(i)]);
  }
}

void TTheme::WriteColor(int elementIndex) {
  const std::string name = ElementName(elementIndex);
  if (name.empty()) return;
  TtvColorValue* v = FColors.Find(name);
  if (!v) return;
  v->SetValue(GetElementColor(elementIndex));
  WriteColorElement(*v);
}

void TTheme::WriteImageSources() { WriteImageSources(FindMediaElements()); }

void TTheme::WriteImageSources(const MediaElements& found) {
  for (int i = 0; i < kImageElementCount; ++i) {
    const std::string n = GetImageFileName(i);
    if (n.empty()) continue;
    const TThemeFileEntry* entry = FFiles.FindByName(n);
    if (!entry) continue;
    if (XmlNode e = found.images[i]) {
      e.SetAttribute("Source", SourceText(*entry));
    } else if (FRoot) {
      FRoot.AppendElement(ImageElementName(i)).SetAttribute("Source", SourceText(*entry));
    }
  }
}

// --- background pictures -------------------------------------------------------------

bool TTheme::ImportBackgroundFile(int imageIndex, const std::string& path, std::string& info,
                                  Bitmap32& image) {
  TFileStream file(path, TFileStream::Mode::Read);
  return ImportBackground(imageIndex, file, path, info, image);
}

namespace {

// A file picked by mistake (a film, a disc image) is refused before any of
// it is read into memory.
bool PictureFileSizeAllowed(TStream& stream, const std::string& shownName) {
  if (stream.Size() <= kMaxPictureFileBytes) return true;
  ShowMessage(MessageKind::Error,
              MessageText{kMessagesContext,
                          VELMORA_TRANSLATE_NOOP(
                              "Messages",
                              "ERROR. The file is too large for a background picture (more than 256 MB)\r%1"),
                          {shownName}});
  return false;
}

}  // namespace

bool TTheme::ImportFittedBackgroundFile(int imageIndex, const std::string& path, TColor background,
                                        std::string& info, Bitmap32& image, std::string& note,
                                        const std::optional<PictureArea>& area) {
  info.clear();
  note.clear();
  TFileStream file(path, TFileStream::Mode::Read);
  if (!PictureFileSizeAllowed(file, FileBaseName(path))) return false;
  FittedPicture picture = FitPicture(ReadToEnd(file), path, BackgroundSize(imageIndex), background, area);
  TMemoryStream fitted(std::move(picture.bytes));
  if (!ImportBackground(imageIndex, fitted, picture.name, info, image, true)) return false;
  note = std::move(picture.note);
  return true;
}

bool TTheme::ImportBackground(int imageIndex, TStream& stream, const std::string& path, std::string& info,
                              Bitmap32& image, bool shortenLongName) {
  info.clear();
  const std::string shownName = FileBaseName(path);
  if (!PictureFileSizeAllowed(stream, shownName)) return false;
  // A tar name holds 100 bytes: a longer stored name would be cut on save and
  // the next load would lose the picture, so such a file is refused here.
  const std::string storedName = FreeBackgroundName(imageIndex, shownName, shortenLongName);
  if (storedName.empty()) {
    ShowMessage(MessageKind::Error,
                MessageText{kMessagesContext,
                            VELMORA_TRANSLATE_NOOP(
                                "Messages", "ERROR. The file name is too long to be stored in the theme\r%1"),
                            {shownName}});
    return false;
  }
  // The check looks at the first bytes before it decodes anything. A refusal
  // has shown its message; a damaged picture throws. Either way the theme is
  // untouched.
  if (!LoadCheckedImage(imageIndex, stream, path, info, image, true)) return false;

  auto entry = std::make_unique<TThemeFileEntry>();
  entry->LoadFromStream(stream, storedName == shownName ? path : storedName, kOriginFile);
  // The page tells the name the theme keeps the picture under.
  if (storedName != shownName) info = storedName + info.substr(shownName.size());

  RemoveBackground(imageIndex, false);
  SetImageFileName(imageIndex, entry->FileName());
  FFiles.Add(std::move(entry));
  FFiles.SortEntries();
  WriteImageSources();
  return true;
}

std::string TTheme::FreeBackgroundName(int imageIndex, const std::string& fileName,
                                       bool shortenLongName) const {
  return FreeStoredName(FFiles, fileName, {ReplacedBackgroundEntry(imageIndex)}, shortenLongName,
                        DescriptionFolder());
}

TThemeFileEntry* TTheme::ReplacedBackgroundEntry(int imageIndex) const {
  // The element that carries the Source: an empty one of the same name,
  // kept from the file, names nothing.
  const XmlNode e = FindElementWithAttributes(ImageElementName(imageIndex));
  if (!e) return nullptr;
  const XmlAttribute source = e.Attribute("Source");
  if (!source) return nullptr;
  TThemeFileEntry* entry = SourceEntry(source.Value());
  // A file another element shows stays, and so does one a hard link names:
  // the link would lead nowhere without it.
  if (!entry || EntryUsedElsewhere(*entry, e) || FFiles.IsLinkTarget(*entry)) return nullptr;
  return entry;
}

std::string TTheme::DescriptionFolder() const {
  if (FFiles.Count() == 0 || !FFiles[0].Description()) return std::string();
  // The view must not outlive the name it looks into.
  const std::string archiveName = FFiles[0].ArchiveName();
  const std::string_view name = WithoutDotSlash(archiveName);
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

int TTheme::SourceIndex(const std::string& source) const {
  // A description packed inside a folder names its pictures beside it.
  const std::string folder = DescriptionFolder();
  const std::string_view bare = WithoutDotSlash(source);
  if (!folder.empty() && !bare.empty())
    if (const int i = FFiles.IndexOfName(folder + std::string(bare)); i >= 0) return i;
  return FFiles.IndexOfName(source);
}

TThemeFileEntry* TTheme::SourceEntry(const std::string& source) const {
  int i = SourceIndex(source);
  if (i < 0) i = SourceIndex(Utf7Decode(source));
  return i < 0 ? nullptr : &FFiles[i];
}

std::string TTheme::SourceText(const TThemeFileEntry& entry) const {
  const std::string archiveName = entry.ArchiveName();
  std::string name(WithoutDotSlash(archiveName));
  const std::string folder = DescriptionFolder();
  if (!folder.empty() && name.size() > folder.size() && name.compare(0, folder.size(), folder) == 0)
    name.erase(0, folder.size());
  // The short form only while it leads back to this entry (not to another
  // one called so without the "./", say).
  if (name == archiveName) return name;
  const int back = SourceIndex(name);
  return back >= 0 && &FFiles[back] == &entry ? name : archiveName;
}

namespace {
// The part of a name after its last slash, backslash or colon: all a look-up
// by name compares in the end.
std::string_view LastPart(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\:");
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}
}  // namespace

bool TTheme::EntryUsedElsewhere(const TThemeFileEntry& entry, XmlNode element) const {
  const std::string own = element.Name();
  const std::string file = entry.FileName(), archive = entry.ArchiveName();
  const std::string_view fileLast = LastPart(file), archiveLast = LastPart(archive);
  for (XmlNode c : FRoot.Children()) {
    if (!c.IsElement() || !c.HasAttributes() || c.Name() == own) continue;
    for (XmlAttribute a : c.Attributes()) {
      if (!SameText(a.Name(), "Source")) continue;
      // Only a value that ends like one of the entry's names can name it;
      // the look-up then settles which entry it names.
      const std::string value = a.Value(), decoded = Utf7Decode(value);
      const bool alike = SameText(LastPart(value), fileLast) || SameText(LastPart(value), archiveLast) ||
                         SameText(LastPart(decoded), fileLast) || SameText(LastPart(decoded), archiveLast);
      if (alike && SourceEntry(value) == &entry) return true;
    }
  }
  return false;
}

void TTheme::RemoveBackground(int imageIndex, bool removeElement) {
  SetImageFileName(imageIndex, std::string());
  const XmlNode e = FindElementWithAttributes(ImageElementName(imageIndex));
  if (!e) return;
  if (TThemeFileEntry* entry = ReplacedBackgroundEntry(imageIndex)) FFiles.Delete(entry->Index());
  if (removeElement) FRoot.RemoveChild(e);
}

bool TTheme::IsSourceUsedElsewhere(const std::string& name, XmlNode element) const {
  const std::string own = element.Name();
  for (XmlNode c : FRoot.Children()) {
    if (!c.IsElement() || !c.HasAttributes() || c.Name() == own) continue;
    for (XmlAttribute a : c.Attributes())
      if (SameText(a.Name(), "Source") && SameText(a.Value(), name)) return true;
  }
  return false;
}

}  // namespace velmora
