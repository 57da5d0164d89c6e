// Reading a .thm file into the theme and writing it back.
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/messages.h"
#include "base/utf7.h"
#include "picture/image_check.h"
#include "picture/image_io.h"
#include "theme/element_catalogue.h"
#include "theme/tar_archive.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"

namespace velmora {

namespace {

constexpr int kMaxThemeDepth = 256;
// Saves reach the disk in writes of this size, not block by block.
constexpr std::size_t kSaveBufferBytes = std::size_t{1} << 20;

// The part of a name after its first colon.
std::string_view LocalPartOf(std::string_view name) {
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The file a hard link names, or null (another kind, or a target that is
// not among the files).
TThemeFileEntry* LinkedFile(const TThemeFileList& files, const TThemeFileEntry& link) {
  if (link.TypeFlag() != '1') return nullptr;
  for (int i = 0; i < files.Count(); ++i)
    if (!files[i].Carried() && files[i].ArchiveName() == link.LinkName()) return &files[i];
  return nullptr;
}

}  // namespace

void TTheme::LoadFromFile(const std::string& path, std::int64_t readWholeBytes) {
  // Judged before any of it is read: the opening refuses what is no plain
  // file, and the size must be a theme's.
  auto file = std::make_shared<TSourceFile>(path);
  const std::int64_t size = file->OpenedSize();
  if (size > kMaxThemeFileBytes) {
    Reset();
    ShowMessage(MessageKind::Error, TooLargeMessage(FileBaseName(path), size));
    FFileName = path;
    return;
  }
  FLoadName = FileBaseName(path);
  try {
    // Read whole, the archive reader works on memory, not on small reads,
    // and the files' data are kept where they were read, not copied out.
    if (size <= readWholeBytes) file->ReadWhole();
    LoadFromSource(file);
  } catch (...) {
    FLoadName.clear();
    FFileName = path;
    throw;
  }
  FLoadName.clear();
  FFileName = path;
  if (FHasFile) FFileState = file->Identity();
}

void TTheme::LoadFromStream(TStream& stream) { Load(stream, nullptr); }

void TTheme::LoadFromSource(const std::shared_ptr<TSourceFile>& file) { Load(file->Stream(), file); }

void TTheme::Load(TStream& stream, const std::shared_ptr<TSourceFile>& source) {
  Reset();
  try {
    // A damaged archive still gives the entries read before the damage.
    if (source)
      FFiles.LoadFromSource(source);
    else
      FFiles.LoadFromStream(stream);
    if (FFiles.Count() == 0) return ShowLoadError(4, TarNoEntryReason(stream));
    FFiles.SortEntries();
    // Sorting puts a real .xml file first when there is one.
    if (!HasXmlExtension(FFiles[0].FileName()) || FFiles[0].Carried())
      return ShowLoadError(1, TarStartsWithHeader(stream) ? "it holds no .xml file" : "not a tar archive");

    // The description is the first .xml file whose root is a theme's: others
    // (an About.xml, a licence) may sort before it. When none is, the first
    // one's fault is told.
    std::string firstFault;
    for (int i = 0; i < FFiles.Count() && !FFiles[i].Carried() && HasXmlExtension(FFiles[i].FileName());
         ++i) {
      const std::string fault = ParseDescription(FFiles[i]);
      if (i == 0) firstFault = fault;
      if (fault.empty()) {
        FFiles[i].SetDescription(true);
        break;
      }
    }
    if (!FRoot) return ShowLoadError(2, firstFault);
    if (!FFiles[0].Description()) FFiles.SortEntries();
    TThemeFileEntry& description = FFiles[0];
    // Rewritten from the tree on every save, so held in memory from here on.
    description.LoadSourceData();
    FVersion = VersionNumber();
    if (FVersion != 460 && FVersion != 470) return ShowLoadError(3);
    if (FFiles.UserName.empty()) FFiles.UserName = FVersion == 460 ? "W910" : "C902";

    // The walk that takes the media items notes the media elements it
    // leaves, so the writes below need no walk of their own. It leaves no
    // comment in the root either: the marker goes straight to the end.
    MediaElements kept;
    TakeMediaItems(kept);

    FRoot.AppendComment(kAddedComment);
    WriteImageSources(kept);
    AddMissingColors(false);
    WriteAllColors(kept);
    FHasFile = true;
    FFileName.clear();
    // Told once, after what the load itself had to say about the pictures.
    if (!CutShortFile().empty())
      ShowMessage(MessageKind::Warning, CutShortMessage(FLoadName, CutShortFile()));
    if (!DamagedFile().empty()) ShowMessage(MessageKind::Warning, DamagedMessage(FLoadName, DamagedFile()));
    if (!DescriptionFolder().empty())
      ShowMessage(MessageKind::Warning, FolderDescriptionMessage(description.FileName()));
  } catch (...) {
    // Whatever broke (a sink, memory), the load ends empty, never half done.
    Reset();
    throw;
  }
}

std::string TTheme::ParseDescription(TThemeFileEntry& entry) {
  // Read for the parse only: a file that is no description stays where it is.
  TMemoryStream scratch;
  const TMemoryStream& data = entry.DataStream(scratch);
  bool parsed = FDocument.Load(data.Data(), data.Bytes().size());
  // No theme nests that deep; such a tree only costs memory and time.
  const bool tooDeep = parsed && FDocument.LoadedDepth() > kMaxThemeDepth;
  if (tooDeep) {
    FDocument.Clear();
    parsed = false;
  }
  FRoot = FindRoot();
  if (FRoot) return std::string();
  FDocument.Clear();
  return entry.FileName() + (parsed    ? " has no Sony_Ericsson_theme element"
                             : tooDeep ? " nests elements deeper than 256 levels"
                                       : " is not well-formed XML");
}

void TTheme::TakeMediaItems(MediaElements& kept) {
  // The colour list starts empty after Reset. Every colour met is added, and
  // the names merged once at the end: the first of a name stays, with the
  // last value given to it.
  // Entry look-ups by Source text; forgotten whenever an entry's name form
  // changes, since that changes what IndexOfName matches.
  std::unordered_map<std::string, int> entryBySource;
  // The last picture checked per image index, so that repeated references to
  // the same file are decoded (and complained about) once.
  struct Checked {
    int entry = -1;
    Bitmap32 image;
    std::string info;
  } checked[kImageElementCount];

  // This walks every element of the description: names and values are read
  // without copies.
  for (XmlNode c = FRoot.FirstChild(); c;) {
    const XmlNode next = c.NextSibling();
    bool remove = false;
    std::string_view local;  // set for elements with attributes
    if (!c.IsElement()) {
      remove = true;  // comments (an old marker too), processing instructions, text
    } else if (const XmlAttribute first = c.FirstAttribute()) {
      local = LocalPartOf(c.NameView());
      for (XmlAttribute a = first; a; a = a.Next()) {
        const std::string_view attribute = LocalPartOf(a.NameView());
        if (SameText(attribute, "Color")) {
          const TColor color = ColorTextToColor(a.ValueView());
          FColors.Add(std::string(local), color);
          const int i = IsMediaName(local) ? ElementIndex(local) : -1;
          if (i >= 0) {
            SetElementColor(i, color);
            remove = true;
          }
        } else if (SameText(attribute, "Source")) {
          const int j = IsMediaName(local) ? ImageIndex(local) : -1;
          if (j < 0) continue;
          remove = true;
          const std::string source(a.ValueView());
          auto found = entryBySource.find(source);
          if (found == entryBySource.end()) found = entryBySource.emplace(source, SourceIndex(source)).first;
          const int k = found->second;
          if (k < 0) continue;
          TThemeFileEntry& entry = FFiles[k];
          // The UTF-7 form must fit a tar name's 100 bytes: a longer one would
          // be cut on save, match its Source no more and lose the picture on
          // the next load. Such a file keeps the name it was read under, and
          // so does a carried entry, whose header goes back as read, and a
          // file a hard link names, which would lead nowhere otherwise.
          if (!entry.Utf7Name() && !entry.Carried() && Utf7Encode(entry.FileName()).size() <= 100 &&
              !FFiles.IsLinkTarget(entry)) {
            entry.SetUtf7Name(true);  // stored under the UTF-7 form from now on
            entryBySource.clear();
          }
          SetImageFileName(j, entry.FileName());
          Checked& done = checked[j];
          if (done.entry != k) {
            done.entry = k;
            done.image = Bitmap32();
            done.info.clear();
            try {
              // A hard link shows the picture it links to; another kind of
              // entry that is not a file has no picture to show.
              TThemeFileEntry* file = entry.Carried() ? LinkedFile(FFiles, entry) : &entry;
              if (!file)
                throw std::runtime_error(std::string("it is a ") +
                                         TarKindName(TarKindFromTypeFlag(entry.TypeFlag())) +
                                         " in the theme file, not a picture");
              // Read for the check only: the data stay where they are.
              TMemoryStream scratch;
              TMemoryStream& data = file->DataStream(scratch);
              // A refusal has shown its own message and left image and info empty.
              if (!LoadCheckedImage(j, data, entry.FileName(), done.info, done.image)) {
                done.image = Bitmap32();
                done.info.clear();
              }
            } catch (const std::exception& e) {
              // Data the codec cannot decode count as a refused picture.
              const auto* translatable = dynamic_cast<const TranslatableError*>(&e);
              if (translatable && translatable->Form())
                ShowMessageWithReason(MessageKind::Error, *translatable->Form(),
                                      entry.FileName() + ": " + e.what());
              else
                ShowMessageWithReason(MessageKind::Error, e.what(), entry.FileName() + ": " + e.what());
              done.image = Bitmap32();
              done.info.clear();
            }
          }
          if (FBackgroundSink) FBackgroundSink->SetBackgroundImage(j, done.image, done.info);
        }
      }
    }
    if (remove) {
      // A colour element's other attributes go back onto the element written
      // in its place; the first of a name wins.
      const int i = local.data() && IsMediaName(local) ? ElementIndex(local) : -1;
      for (XmlAttribute a = i >= 0 ? c.FirstAttribute() : XmlAttribute(); a; a = a.Next()) {
        if (SameText(LocalPartOf(a.NameView()), "Color")) continue;
        auto& extras = FColorAttributes[static_cast<std::size_t>(i)];
        bool known = false;
        for (const auto& [name, value] : extras) known = known || name == a.NameView();
        if (!known) extras.emplace_back(std::string(a.NameView()), std::string(a.ValueView()));
      }
      FRoot.RemoveChild(c);
    } else if (local.data())
      kept.Note(c, local);
    c = next;
  }
  FColors.SortAndMergeNames();
}

void TTheme::ShowLoadError(int code, const std::string& reason) {
  const char* source;
  std::string part = FLoadName;
  switch (code) {
    case 1:
      source = VELMORA_TRANSLATE_NOOP("Messages", "No XML in the theme file %1");
      break;
    case 2:
      source = VELMORA_TRANSLATE_NOOP("Messages", "Error in XML file %1");
      break;
    case 3:
      source = VELMORA_TRANSLATE_NOOP("Messages",
                                      "You're trying to load the theme version %1\rThe Velmora supports "
                                      "themes ver 4.6 and ver 4.7 only. ");
      part = VersionText();
      break;
    default:
      source = VELMORA_TRANSLATE_NOOP("Messages", "Error in theme file %1");
      break;
  }
  const MessageText text{kMessagesContext, source, {part}};
  if (reason.empty())
    ShowMessage(MessageKind::Error, text);
  else
    ShowMessageWithReason(MessageKind::Error, text, text.English() + ": " + reason);
  Reset();
}

MessageText TTheme::CutShortMessage(const std::string& themeName, const std::string& fileName) {
  if (themeName.empty())
    return {
        kMessagesContext,
        VELMORA_TRANSLATE_NOOP("Messages",
                               "The theme file ends inside the file %1.\rThat file could not be read and is "
                               "missing from the theme."),
        {fileName}};
  return {
      kMessagesContext,
      VELMORA_TRANSLATE_NOOP("Messages",
                             "The theme file %1 ends inside the file %2.\rThat file could not be read and is "
                             "missing from the theme."),
      {themeName, fileName}};
}

MessageText TTheme::DamagedMessage(const std::string& themeName, const std::string& fileName) {
  if (themeName.empty())
    return {
        kMessagesContext,
        VELMORA_TRANSLATE_NOOP("Messages",
                               "The theme file is damaged at the file %1.\rThat file and the files after it "
                               "could not be read and are missing from the theme."),
        {fileName}};
  return {
      kMessagesContext,
      VELMORA_TRANSLATE_NOOP("Messages",
                             "The theme file %1 is damaged at the file %2.\rThat file and the files after it "
                             "could not be read and are missing from the theme."),
      {themeName, fileName}};
}

MessageText TTheme::FolderDescriptionMessage(const std::string& descriptionName) {
  return {kMessagesContext,
          VELMORA_TRANSLATE_NOOP("Messages",
                                 "The theme description %1 is inside a folder of the theme file.\rA phone "
                                 "looks for it at the top of the theme file."),
          {descriptionName}};
}

MessageText TTheme::TooLargeMessage(const std::string& themeName, std::int64_t size) {
  return {kMessagesContext,
          VELMORA_TRANSLATE_NOOP(
              "Messages", "The theme file %1 is too large: %2 bytes, more than 1 GB.\rIt was not read."),
          {themeName, std::to_string(size)}};
}

void TTheme::SaveToFile(const std::string& path, const FileIdentity* expected) {
  const bool hadFile = FHasFile;
  try {
    // Whatever can be refused is refused before the target is touched: no
    // theme, a description that cannot be written, an entry the archive
    // cannot hold, a theme file changed since it was loaded.
    PrepareSave();
    FFiles.CheckSave();
    // Then written into a temporary file that replaces path only once all of
    // it is on disk: through a buffer, with the files' data that are still
    // in the theme file copied from it, not held in memory.
    TAtomicFileWriter writer(path);
    if (expected) writer.ExpectTarget(*expected);
    writer.Stream().SetWriteBuffer(kSaveBufferBytes);
    try {
      FFiles.SaveToStream(writer.Stream());
      if (!writer.Stream().FlushWrites()) throw StreamError("Stream write error");
    } catch (const StreamError& e) {
      // A full disk is named as such; a theme file that fails us says so itself.
      if (std::string_view(e.what()) != "Stream write error") throw;
      const int error = writer.Stream().LastError();
      throw StreamError("Cannot write file \"" + path + "\". " + std::strerror(error != 0 ? error : EIO));
    }
    // A theme file written to while its data were copied may have given a
    // mix of old and new: checked again now that the copy is done.
    FFiles.CheckSourcesUnchanged();
    // From here on the files are read from the file written, so the one they
    // came from is let go: replaced, or free for others after a Save As.
    std::shared_ptr<const TSourceFile> written;
    try {
      written = std::make_shared<TSourceFile>(writer.Stream(), path);
    } catch (const StreamError&) {
      // Then they go on being read where they were.
    }
    writer.Commit();
    if (written) FFiles.ReadFrom(written);
    FFileState = writer.Identity();
    FHasFile = true;
  } catch (...) {
    FHasFile = hadFile;
    throw;
  }
  FFileName = path;
}

bool TTheme::FileChangedOnDisk() const {
  return FHasFile && FFileState.Known() && FileIdentity::OfPath(FFileName) != FFileState;
}

void TTheme::PrepareSave() {
  // An empty theme would give an empty file that no load accepts.
  if (FFiles.Count() == 0)
    throw StreamError(
        MessageText{kMessagesContext, VELMORA_TRANSLATE_NOOP("Messages", "There is no theme to save"), {}});
  FFiles.SortEntries();
  StoreDocument();
}

void TTheme::SaveToStream(TStream& stream) {
  PrepareSave();
  FFiles.SaveToStream(stream);
  FHasFile = true;
}

std::unique_ptr<TThemeFileList> TTheme::CopyFilesForSaving() {
  PrepareSave();
  return FFiles.Copy();
}

void TTheme::StoreDocument() {
  if (FFiles.Count() == 0 || !HasXmlExtension(FFiles[0].FileName()) || FFiles[0].Carried()) return;
  // Text first: if the writer refuses the document the entry keeps its data.
  // It comes out about as long as what was read, CR LF line ends added.
  TThemeFileEntry& description = FFiles[0];
  const auto readSize = static_cast<std::size_t>(description.DataSize());
  const std::string text = XmlDocumentText(FDocument, readSize + readSize / 8);
  description.SetData(text.data(), text.size());
}

}  // namespace velmora
