#include "theme/element_pictures.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/messages.h"
#include "base/text_util.h"
#include "picture/image_check.h"
#include "picture/image_file_info.h"
#include "picture/image_io.h"
#include "picture/picture_fit.h"
#include "picture/picture_header.h"
#include "theme/entry_names.h"
#include "theme/stored_name.h"
#include "theme/theme_model.h"

namespace velmora {

namespace {

constexpr std::int64_t kMaxPictureFileBytes = std::int64_t{256} << 20;

// The facts of the picture last decoded describe the background pictures
// (the preview writes JPEGs at their quality): an element's picture leaves
// them as they were.
class KeptImageFileInfo {
 public:
  KeptImageFileInfo() : saved_(ImageFileInfo) {}
  ~KeptImageFileInfo() { ImageFileInfo = saved_; }
  KeptImageFileInfo(const KeptImageFileInfo&) = delete;
  KeptImageFileInfo& operator=(const KeptImageFileInfo&) = delete;

 private:
  TImageFileInfo saved_;
};

// ref's picture as it stands: its Source attribute and the file it names.
struct Current {
  XmlAttribute source;
  TThemeFileEntry* entry = nullptr;
};

std::optional<Current> CurrentPicture(const TTheme& theme, ElementRef ref) {
  if (ref.part != ElementPart::Picture) return std::nullopt;
  const XmlAttribute source = ElementAttribute(ElementAtPlace(theme, ref.place), ElementPart::Picture);
  if (!source) return std::nullopt;
  TThemeFileEntry* entry = EntryNames(theme.Files()).FindPicture(source.ValueView());
  if (!entry) return std::nullopt;
  return Current{source, entry};
}

// Calls visit(attribute) for every Source attribute of every element of the
// description, at any depth, without recursion.
template <class Visit>
void ForEachSource(XmlNode root, Visit&& visit) {
  XmlNode cur = root.FirstChild();
  while (cur) {
    if (cur.IsElement()) {
      for (XmlAttribute a = cur.FirstAttribute(); a; a = a.Next())
        if (SameText(LocalPart(a.NameView()), "Source")) visit(a);
      if (XmlNode first = cur.FirstChild()) {
        cur = first;
        continue;
      }
    }
    while (!cur.NextSibling()) {
      cur = cur.Parent();
      if (!cur || cur == root) return;
    }
    cur = cur.NextSibling();
  }
}

// Whether some element other than through `except` names entry, or a hard
// link of the archive points at it: then it stays.
bool StillNeeded(const TTheme& theme, const TThemeFileEntry& entry, XmlAttribute except) {
  const TThemeFileList& files = theme.Files();
  const std::string archiveName = entry.ArchiveName();
  for (int i = 0; i < files.Count(); ++i)
    if (files[i].Carried() && files[i].TypeFlag() == '1' && files[i].LinkName() == archiveName) return true;
  const EntryNames names(files);
  bool named = false;
  ForEachSource(theme.Root(), [&](XmlAttribute a) {
    if (!named && !(a == except) && names.Find(a.ValueView()) == &entry) named = true;
  });
  return named;
}

bool SameBytes(TThemeFileEntry& a, TThemeFileEntry& b) {
  if (a.DataSize() != b.DataSize()) return false;
  TMemoryStream scratchA, scratchB;
  return a.DataStream(scratchA).Bytes() == b.DataStream(scratchB).Bytes();
}

std::string ExtensionOf(std::string_view name) {
  const std::size_t dot = ExtensionStart(name);
  return dot == std::string_view::npos ? std::string() : LowerAscii(name.substr(dot));
}

void Refuse(const char* source, std::vector<std::string> parts) {
  ShowMessage(MessageKind::Error, MessageText{kMessagesContext, source, std::move(parts)});
}

// Whether an entry other than those in aside answers to entry's names.
bool NameTaken(const TThemeFileList& files, const TThemeFileEntry& entry, const TThemeFileEntry* aside) {
  const std::string name = entry.FileName(), archive = entry.ArchiveName();
  for (int i = 0; i < files.Count(); ++i) {
    const TThemeFileEntry& e = files[i];
    if (&e == aside) continue;
    const std::string file = e.FileName(), stored = e.ArchiveName();
    if (SameText(file, name) || SameText(file, archive) || SameText(stored, name) ||
        SameText(stored, archive))
      return true;
  }
  return false;
}

// Points current.source at chosen (adding `adding` to the archive when it is
// that entry), drops the old file when givenUp, and notes it all in a change.
// The Source text becomes preferred when that names chosen afterwards,
// otherwise chosen's archive name.
TElementChange Repoint(TTheme& theme, ElementRef ref, const Current& current, TThemeFileEntry* chosen,
                       std::unique_ptr<TThemeFileEntry> adding, bool givenUp, const std::string& preferred) {
  TThemeFileList& files = theme.Files();
  std::string before = current.source.Value();
  std::vector<std::unique_ptr<TThemeFileEntry>> removed, added;
  if (adding) {
    added.push_back(adding->Clone());
    files.Add(std::move(adding));
  }
  if (givenUp && current.entry != chosen) {
    removed.push_back(current.entry->Clone());
    files.Delete(current.entry->Index());  // sorts
  } else if (!added.empty()) {
    files.SortEntries();
  }
  std::string after =
      !preferred.empty() && files.FindByName(preferred) == chosen ? preferred : chosen->ArchiveName();
  XmlAttribute source = current.source;
  if (after != before) source.SetValue(after);
  return TElementChange(ref, std::move(before), std::move(after), std::move(removed), std::move(added));
}

// entry, read from the file called shownName, replaces current's picture:
// shared with a file stored byte for byte alike under that name, otherwise
// stored under a free name.
std::optional<TElementChange> Replace(TTheme& theme, ElementRef ref, const Current& current,
                                      std::unique_ptr<TThemeFileEntry> entry, const std::string& shownName,
                                      bool shortenLongName) {
  TThemeFileList& files = theme.Files();
  const bool givenUp = !StillNeeded(theme, *current.entry, current.source);
  TThemeFileEntry* same = files.FindByName(shownName);
  if (same && !same->Carried() && !HasXmlExtension(same->FileName()) && SameBytes(*same, *entry)) {
    const bool stays = same == current.entry;
    return Repoint(theme, ref, current, same, nullptr, givenUp && !stays,
                   stays ? current.source.Value() : std::string());
  }
  const std::string stored =
      FreeStoredName(files, shownName, {givenUp ? current.entry : nullptr}, shortenLongName);
  if (stored.empty()) {
    Refuse(
        VELMORA_TRANSLATE_NOOP("Messages", "ERROR. The file name is too long to be stored in the theme\r%1"),
        {shownName});
    return std::nullopt;
  }
  if (stored != shownName) entry->SetName(stored);
  TThemeFileEntry* chosen = entry.get();
  return Repoint(theme, ref, current, chosen, std::move(entry), givenUp, std::string());
}

// Whether the picture in data, read from shownName, may take the place of
// old: refusals show their message. A damaged picture throws ImageError.
bool Acceptable(const ElementPicture& old, TMemoryStream& data, const std::string& shownName) {
  if (!old.decodable) {
    if (ExtensionOf(shownName) == ExtensionOf(old.fileName)) return true;
    Refuse(VELMORA_TRANSLATE_NOOP("Messages",
                                  "ERROR. Velmora cannot read %1, so it can only be replaced by a file with "
                                  "the same extension\r%2"),
           {old.fileName, shownName});
    return false;
  }
  KeptImageFileInfo kept;
  const PictureHeader header = ReadPictureHeader(data.Data(), data.Bytes().size());
  int width = header.width, height = header.height;
  if (header.kind == liUnknown) {
    ShowMessageWithReason(
        MessageKind::Error,
        MessageText{kMessagesContext,
                    VELMORA_TRANSLATE_NOOP("Messages", "ERROR. The file format is not supported\r%1"),
                    {shownName}},
        "ERROR. The file format is not supported: " + shownName);
    return false;
  }
  // A size the header declares wrongly is refused before anything is
  // decoded; otherwise the whole picture must decode.
  if (!header.sized || (width == old.width && height == old.height)) {
    Bitmap32 picture;
    bool transparency = false;
    data.SetPosition(0);
    LoadImageFromStream(picture, data, transparency);
    width = ImageFileInfo.Width;
    height = ImageFileInfo.Height;
  }
  if (width == old.width && height == old.height) return true;
  const std::string must = std::to_string(old.width) + "x" + std::to_string(old.height);
  const std::string real = std::to_string(width) + "x" + std::to_string(height);
  ShowMessageWithReason(
      MessageKind::Error,
      MessageText{
          kMessagesContext,
          VELMORA_TRANSLATE_NOOP("Messages",
                                 "ERROR! Image dimensions must be %1 pixels.\rChoose the correct "
                                 "file, please\rThis picture is %2 pixels: Import and Fit scales "
                                 "and crops a picture of any size to the size of the one it replaces."),
          {must, real}},
      "ERROR! Image dimensions must be " + must + " pixels. The picture is " + real +
          "; --fit scales and crops it to that size.");
  return false;
}

bool SizeAllowed(TStream& stream, const std::string& shownName) {
  if (stream.Size() <= kMaxPictureFileBytes) return true;
  Refuse(VELMORA_TRANSLATE_NOOP("Messages",
                                "ERROR. The file is too large for a theme picture (more than 256 MB)\r%1"),
         {shownName});
  return false;
}

}  // namespace

// --- new pictures ----------------------------------------------------------

std::optional<TElementChange> ImportElementPictureFile(TTheme& theme, ElementRef ref,
                                                       const std::string& path) {
  if (!CurrentPicture(theme, ref)) return std::nullopt;
  TFileStream file(path, TFileStream::Mode::Read);
  return ImportElementPicture(theme, ref, file, path);
}

std::optional<TElementChange> ImportElementPicture(TTheme& theme, ElementRef ref, TStream& stream,
                                                   const std::string& path, bool shortenLongName) {
  const std::optional<Current> current = CurrentPicture(theme, ref);
  if (!current) return std::nullopt;
  const std::string shownName = FileBaseName(path);
  if (!SizeAllowed(stream, shownName)) return std::nullopt;
  // Sorted with the descriptions, such a file would take the description's place.
  if (HasXmlExtension(shownName)) {
    Refuse(VELMORA_TRANSLATE_NOOP("Messages",
                                  "ERROR. A picture cannot be stored under a name ending in .xml\r%1"),
           {shownName});
    return std::nullopt;
  }
  auto entry = std::make_unique<TThemeFileEntry>();
  entry->LoadFromStream(stream, path, kOriginFile);
  // A file cut short while it was read would be stored without a name.
  if (!entry->Loaded()) throw StreamError("Stream read error");
  if (!Acceptable(PictureFacts(*current->entry), entry->Data, shownName)) return std::nullopt;
  return Replace(theme, ref, *current, std::move(entry), shownName, shortenLongName);
}

std::optional<TElementChange> ImportFittedElementPictureFile(TTheme& theme, ElementRef ref,
                                                             const std::string& path, TColor background,
                                                             std::string& note,
                                                             const std::optional<PictureArea>& area) {
  note.clear();
  const std::optional<Current> current = CurrentPicture(theme, ref);
  if (!current) return std::nullopt;
  const ElementPicture old = PictureFacts(*current->entry);
  if (!old.decodable) return ImportElementPictureFile(theme, ref, path);
  TFileStream file(path, TFileStream::Mode::Read);
  if (!SizeAllowed(file, FileBaseName(path))) return std::nullopt;
  FittedPicture picture;
  {
    KeptImageFileInfo kept;  // a fit to JPEG sets the quality
    // The plain fit to cover, or the part the user chose.
    picture = FitPicture(ReadToEnd(file), path, PictureSize{old.width, old.height}, background, area);
  }
  TMemoryStream fitted(std::move(picture.bytes));
  std::optional<TElementChange> change = ImportElementPicture(theme, ref, fitted, picture.name, true);
  if (change) note = std::move(picture.note);
  return change;
}

// --- reading ---------------------------------------------------------------

std::vector<std::uint8_t> ElementPictureBytes(const TTheme& theme, ElementRef ref) {
  const std::optional<Current> current = CurrentPicture(theme, ref);
  if (!current) return {};
  TMemoryStream scratch;
  return current->entry->DataStream(scratch).Bytes();
}

bool DecodeElementPicture(const TTheme& theme, ElementRef ref, Bitmap32& bitmap) {
  bitmap.Clear();
  KeptImageFileInfo kept;
  Bitmap32 picture;
  bool transparency = false;
  try {
    TMemoryStream data(ElementPictureBytes(theme, ref));
    if (data.Size() == 0 || LoadImageFromStream(picture, data, transparency) == liUnknown) return false;
  } catch (const ImageError&) {
    return false;
  } catch (const StreamError&) {
    return false;  // the theme file changed since it was read
  }
  bitmap = std::move(picture);
  return true;
}

// --- as loaded -------------------------------------------------------------

TLoadedPictures::TLoadedPictures() = default;
TLoadedPictures::~TLoadedPictures() = default;
TLoadedPictures::TLoadedPictures(TLoadedPictures&&) noexcept = default;
TLoadedPictures& TLoadedPictures::operator=(TLoadedPictures&&) noexcept = default;

TLoadedPictures::TLoadedPictures(const TTheme& theme) {
  const EntryNames names(theme.Files());
  std::unordered_map<const TThemeFileEntry*, int> copied;  // a shared file is copied once
  ForEachPlace(theme, [&](int place, XmlNode element) {
    pictures_.emplace_back();
    const XmlAttribute source = ElementAttribute(element, ElementPart::Picture);
    if (!source) return;
    const TThemeFileEntry* entry = names.FindPicture(source.ValueView());
    if (!entry) return;
    auto [at, fresh] = copied.emplace(entry, static_cast<int>(files_.size()));
    if (fresh) files_.push_back(entry->Clone());
    pictures_[static_cast<std::size_t>(place)] = {std::string(source.ValueView()), at->second};
  });
}

const TLoadedPictures::Picture* TLoadedPictures::Find(int place) const {
  if (place < 0 || static_cast<std::size_t>(place) >= pictures_.size()) return nullptr;
  const Picture& picture = pictures_[static_cast<std::size_t>(place)];
  return picture.file < 0 ? nullptr : &picture;
}

bool TLoadedPictures::Has(ElementRef ref) const {
  return ref.part == ElementPart::Picture && Find(ref.place);
}

bool TLoadedPictures::IsAsLoaded(const TTheme& theme, ElementRef ref) const {
  const Picture* loaded = ref.part == ElementPart::Picture ? Find(ref.place) : nullptr;
  const std::optional<Current> current = CurrentPicture(theme, ref);
  return loaded && current && current->source.ValueView() == loaded->source &&
         current->entry->SameAs(*files_[static_cast<std::size_t>(loaded->file)]);
}

std::optional<TElementChange> RevertElementPicture(TTheme& theme, const TLoadedPictures& loaded,
                                                   ElementRef ref) {
  const TLoadedPictures::Picture* picture =
      ref.part == ElementPart::Picture ? loaded.Find(ref.place) : nullptr;
  const std::optional<Current> current = CurrentPicture(theme, ref);
  if (!picture || !current) return std::nullopt;
  const TThemeFileEntry& file = *loaded.files_[static_cast<std::size_t>(picture->file)];
  TThemeFileList& files = theme.Files();
  const bool givenUp = !StillNeeded(theme, *current->entry, current->source);
  // The file as loaded may still be in the theme, named by another element.
  for (int i = 0; i < files.Count(); ++i)
    if (files[i].SameAs(file))
      return Repoint(theme, ref, *current, &files[i], nullptr, givenUp, picture->source);

  std::unique_ptr<TThemeFileEntry> copy = file.Clone();
  // Back under its own name unless another file has taken it since.
  const TThemeFileEntry* aside = givenUp ? current->entry : nullptr;
  if (NameTaken(files, *copy, aside)) {
    const std::string name = copy->FileName();
    const std::string free = FreeStoredName(files, name, {aside}, true);
    if (free.empty()) {
      Refuse(VELMORA_TRANSLATE_NOOP("Messages",
                                    "ERROR. The file name is too long to be stored in the theme\r%1"),
             {name});
      return std::nullopt;
    }
    copy->SetName(free);
    copy->SetUtf7Name(true);
  }
  TThemeFileEntry* chosen = copy.get();
  return Repoint(theme, ref, *current, chosen, std::move(copy), givenUp, picture->source);
}

}  // namespace velmora
