#pragma once
// The open theme document: the archive's files, the description parsed into
// an XML tree, and the named colours taken from it. The editor changes the
// shared element state (element_catalogue.h) and asks the theme to write it
// into the description as the media items: the 21 colour elements and the two
// background elements, behind a marker comment at the end of the root.
//
// States: empty (after construction or Reset), new (after NewTheme), loaded
// or saved (HasFile() true). A failed load ends empty after its message.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_identity.h"
#include "base/messages.h"
#include "base/stream.h"
#include "picture/bitmap32.h"
#include "picture/picture_area.h"
#include "theme/background_sink.h"
#include "theme/color_values.h"
#include "theme/theme_file_list.h"
#include "theme/xml_document.h"

namespace velmora {

inline constexpr char kAddedComment[] = " These lines added with Velmora ";
inline constexpr char kCreatedComment[] = " Created by Velmora ";
inline constexpr char kThemeRootName[] = "Sony_Ericsson_theme";
// A theme file larger than this is refused before any of it is read: no
// theme comes near it, and the entries of a file picked by mistake (a film,
// a disc image) would still cost memory each.
inline constexpr std::int64_t kMaxThemeFileBytes = std::int64_t{1} << 30;
// A theme file up to this size is read whole into memory, so its edits can
// be saved even when another program rewrites the file in place; a larger
// one keeps its files' data in the file until a save copies them.
inline constexpr std::int64_t kReadWholeThemeBytes = std::int64_t{32} << 20;

class TTheme {
 public:
  TTheme();
  ~TTheme();
  TTheme(const TTheme&) = delete;
  TTheme& operator=(const TTheme&) = delete;

  // --- lifecycle ------------------------------------------------------------
  // Empties files, colours and document; no root, no file, version 0.
  void Reset();
  // A fresh Theme.xml of version 4.6 with the 21 colours of the shared
  // element state (call ResetElementState first for the defaults).
  void NewTheme();
  // FileName() when HasFile(), otherwise empty.
  std::string GetFileName() const;

  TThemeFileList& Files() { return FFiles; }
  const TThemeFileList& Files() const { return FFiles; }
  TtvColorsList& Colors() { return FColors; }
  const TtvColorsList& Colors() const { return FColors; }
  XmlDocument& Document() { return FDocument; }
  const XmlDocument& Document() const { return FDocument; }
  XmlNode Root() const { return FRoot; }
  const std::string& FileName() const { return FFileName; }
  bool HasFile() const { return FHasFile; }
  // The theme belongs to path from now on, or to no file when path is empty:
  // a recovered copy is saved where its theme came from. FileState() is
  // forgotten (SetFileState tells it).
  void SetFileName(const std::string& path);

  // The file at FileName() as this theme last read or wrote it: the file a
  // load opened (as it was when opened), or the file a save wrote (as it was
  // when it replaced the old one). Not Known for a new theme, after Reset,
  // after a load from a stream and after SetFileName.
  const FileIdentity& FileState() const { return FFileState; }
  // For a theme taken back from a copy: the state its file had back then.
  void SetFileState(const FileIdentity& state) { FFileState = state; }
  // True when FileState() is Known and the file at FileName() is no longer
  // it: removed, another file moved there, or its size or modification time
  // changed (written by another program or another window). False without a
  // file or a Known state. Looks at the disk on every call.
  bool FileChangedOnDisk() const;
  int Version() const { return FVersion; }  // times 100: 460 or 470 once loaded

  // Where loading hands the background pictures; may be null (pictures are
  // then checked but handed nowhere). Not owned.
  void SetBackgroundSink(BackgroundSink* sink) { FBackgroundSink = sink; }
  BackgroundSink* GetBackgroundSink() const { return FBackgroundSink; }

  // --- document queries -----------------------------------------------------
  XmlNode FindRoot() const;
  // The root's attribute named exactly "version"; empty without one.
  std::string VersionText() const;
  // VersionText() times 100, rounded half to even; 0 when it is not a number.
  int VersionNumber() const;
  XmlNode FindAddedComment() const;
  XmlNode FindElement(std::string_view name) const;
  XmlNode FindElementWithAttributes(std::string_view name) const;

  // --- media items ----------------------------------------------------------
  void PlaceAddedComment();
  void AddMissingColors(bool force);
  void WriteAllColors();
  void WriteColor(int elementIndex);
  void WriteImageSources();

  // --- background pictures --------------------------------------------------
  // Checks the picture for image index (0 portrait, 1 landscape) and on
  // success makes it that background, stored under FreeBackgroundName. A
  // refused picture (too large, not a picture, the wrong size, a name too long
  // to store) has shown its message and returns false with the theme
  // unchanged; a damaged one throws ImageError, likewise changing nothing. The
  // first bytes are looked at before the rest is read. A file that cannot be
  // opened throws StreamError.
  bool ImportBackgroundFile(int imageIndex, const std::string& path, std::string& info, Bitmap32& image);
  // shortenLongName: a name too long to be stored is cut short (see
  // FreeBackgroundName) instead of refused.
  bool ImportBackground(int imageIndex, TStream& stream, const std::string& path, std::string& info,
                        Bitmap32& image, bool shortenLongName = false);
  // Import and Fit: the picture at path, of any size, is turned the right
  // way up, flattened onto background (a colour value: the Media_background
  // colour the user sees) and scaled and cropped to fill its screen
  // (FitPicture), then imported as above under the name FitPicture gives, cut
  // short when it is too long to be stored. note receives FitPicture's note
  // (a picture enlarged more than twice), else is emptied. The same size
  // limit is checked before the file is read, once, into memory; a damaged
  // picture throws ImageError before anything changes. area: the part of the
  // upright picture chosen to fill the screen (FitPicture); one that is empty
  // or not inside the picture throws PictureAreaError, changing nothing.
  bool ImportFittedBackgroundFile(int imageIndex, const std::string& path, TColor background,
                                  std::string& info, Bitmap32& image, std::string& note,
                                  const std::optional<PictureArea>& area = std::nullopt);
  // The name a new picture for image index, called fileName, is stored
  // under: fileName itself when no entry answers to it (letter case ignored,
  // as a file or archive name) but the picture this slot gives up; otherwise
  // the first free one of stem_2.ext, stem_3.ext, ..., the stem cut short
  // where the stored (UTF-7) name would pass a tar header's 100 bytes. Empty
  // when fileName does not fit those 100 bytes, or no name does; with
  // shortenLongName a fileName that does not fit has its stem cut short the
  // same way first (whole characters, the extension kept).
  std::string FreeBackgroundName(int imageIndex, const std::string& fileName,
                                 bool shortenLongName = false) const;
  // Clears the image file name, drops the file named by the slot's element
  // (the one with attributes, as saving writes it) unless another element
  // names it, and the element itself when removeElement.
  void RemoveBackground(int imageIndex, bool removeElement);
  bool IsSourceUsedElsewhere(const std::string& name, XmlNode element) const;

  // --- loading and saving ---------------------------------------------------
  // Load errors are shown through the message sink and leave the theme empty
  // (HasFile() false); a theme file cut short inside one of its files (its
  // header or its data) loads the rest and tells which file is missing
  // (CutShortFile). FileName() is path afterwards either way. A file larger
  // than kMaxThemeFileBytes is refused with TooLargeMessage before it is
  // read. A file that cannot be opened, or is no plain file (a folder, a
  // FIFO, a device), throws StreamError without waiting on it. A file larger
  // than readWholeBytes is loaded as LoadFromSource does.
  void LoadFromFile(const std::string& path, std::int64_t readWholeBytes = kReadWholeThemeBytes);
  void LoadFromStream(TStream& stream);
  // LoadFromFile's load once the file is open and judged: the description is
  // read into memory and the pictures for their check, while every other
  // file's data stay in the file (kept open) until a save copies them.
  void LoadFromSource(const std::shared_ptr<TSourceFile>& file);
  // 1 no description, 2 no root, 3 unsupported version, 4 no entry read.
  // `reason`, when known, is printed by the command line after the message.
  void ShowLoadError(int code, const std::string& reason = {});
  // The file the theme file ended inside during the last load, which is
  // therefore missing from the theme; empty when the archive was whole. A
  // load that keeps the rest says so in one message at its end.
  const std::string& CutShortFile() const { return FFiles.CutShortName(); }
  // That message. themeName may be empty (a load from a stream).
  static MessageText CutShortMessage(const std::string& themeName, const std::string& fileName);
  // Likewise the file whose header the last load found damaged (a checksum
  // that does not add up, a size that is none): it and every file after it
  // are missing. Empty when every header was whole.
  const std::string& DamagedFile() const { return FFiles.DamagedName(); }
  static MessageText DamagedMessage(const std::string& themeName, const std::string& fileName);
  // What a load says of a description inside a folder of the archive (its
  // pictures are looked for beside it first); descriptionName as stored.
  static MessageText FolderDescriptionMessage(const std::string& descriptionName);
  // The message that refuses a theme file of size bytes.
  static MessageText TooLargeMessage(const std::string& themeName, std::int64_t size);
  // Writes through a temporary file renamed over path only once the whole
  // archive is on disk; on failure the old file stays and the exception
  // passes on with FileName() unchanged. path may be the file the theme was
  // loaded from: the data still read from it come from the open file, which
  // the rename leaves as it was. A theme file changed by another program
  // since the load is refused (StreamError) before path is touched, and so
  // is one found changed once its data were copied. With `expected`, path is
  // replaced only while the file there is still that one (FileState(), say;
  // not Known: while there is none), checked last thing before the rename;
  // otherwise StreamError and the file stays as it is. Sets FileState().
  void SaveToFile(const std::string& path, const FileIdentity* expected = nullptr);
  void SaveToStream(TStream& stream);
  // SaveToStream for a copy kept aside: the theme does not count as saved.
  void SaveCopyToStream(TStream& stream);
  // The files as SaveToStream would write them, in a list of their own that
  // may be written on another thread while this theme changes (data still in
  // the theme file are read from it then). Throws as SaveToStream refuses.
  std::unique_ptr<TThemeFileList> CopyFilesForSaving();
  // Writes the document's text into the description entry.
  void StoreDocument();

  // The file part of path (after its last backslash, colon or slash) without
  // its extension.
  static std::string ThemeBaseName(const std::string& path);
  // A version text times 100, rounded half to even; 0 when it is not a
  // decimal number or the result does not fit an int.
  static int VersionTextToNumber(std::string_view text);

 private:
  // The first element with attributes of each media name among the root's
  // children, as WriteImageSources and WriteAllColors look them up.
  struct MediaElements {
    XmlNode images[kImageElementCount];
    XmlNode colors[kColorElementCount];
    // An element with attributes, met in root order, and its local name.
    void Note(XmlNode element, std::string_view localName);
  };
  MediaElements FindMediaElements() const;
  void WriteImageSources(const MediaElements& found);
  void WriteAllColors(MediaElements found);

  void WriteColorElement(const TtvColorValue& value);
  // The entry RemoveBackground(imageIndex, ...) would delete, or null.
  TThemeFileEntry* ReplacedBackgroundEntry(int imageIndex) const;
  // Takes the colours and pictures out of the root; `kept` gets the media
  // elements left in it.
  void TakeMediaItems(MediaElements& kept);
  // source null: every entry is read from stream into memory.
  void Load(TStream& stream, const std::shared_ptr<TSourceFile>& source);
  // Parses entry into the document; Root() is the theme's root then, and
  // the result empty. Otherwise the document is empty and the result says
  // what is wrong with the file.
  std::string ParseDescription(TThemeFileEntry& entry);
  // The folder the description stands in inside the archive ("skin/"), past
  // any leading "./"; empty when it stands at the top.
  std::string DescriptionFolder() const;
  // The entry a Source value names, or -1: beside the description first when
  // it stands in a folder, then as IndexOfName finds it.
  int SourceIndex(const std::string& source) const;
  // The same, trying the UTF-7 decoded value too, as removal does.
  TThemeFileEntry* SourceEntry(const std::string& source) const;
  // What a Source attribute says for entry: its archive name without a
  // leading "./", and without the description's folder when it is in it.
  std::string SourceText(const TThemeFileEntry& entry) const;
  // Whether an element other than `element` names entry as its Source.
  bool EntryUsedElsewhere(const TThemeFileEntry& entry, XmlNode element) const;
  // Sorts the files and writes the description into its entry; throws when
  // there is nothing to save or the description cannot be written.
  void PrepareSave();

  TThemeFileList FFiles;
  TtvColorsList FColors;
  std::string FFileName;
  FileIdentity FFileState;
  bool FHasFile = false;
  XmlDocument FDocument;
  int FVersion = 0;
  XmlNode FRoot;
  BackgroundSink* FBackgroundSink = nullptr;
  std::string FLoadName;  // the file being loaded, for the messages
  // Attributes other than Color of the colour elements taken out on load,
  // per element index: written back after Color.
  std::vector<std::pair<std::string, std::string>> FColorAttributes[kColorElementCount];
};

}  // namespace velmora
