#pragma once
// New pictures for the description's other elements (other_elements.h): a
// file imported as it is or fitted to the current picture's size, the file as
// loaded brought back, and a picture's bytes for export or a thumbnail.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/color_value.h"
#include "base/stream.h"
#include "picture/bitmap32.h"
#include "picture/picture_area.h"
#include "theme/other_elements.h"

namespace velmora {

// --- pictures --------------------------------------------------------------
// A new picture for ref, from the file at path:
// - for a decodable picture, a PNG, GIF or JPEG of the same size (checked and
//   decoded, as a background is);
// - for any other file, a file with the same extension, letter case ignored,
//   not looked into.
// It is stored under its own name (FreeStoredName: UTF-7, 100 bytes,
// stem_2.ext when taken); a picture byte for byte like the file already
// stored under that name is shared with it instead. The old file stays while
// any element still names it, so another element's picture never changes;
// one no element names any more is dropped. A refused file (too large, the
// wrong size or kind, a name too long or ending in .xml) has shown its
// message and gives nothing, the theme unchanged; a damaged picture throws
// ImageError and a file that cannot be opened StreamError, likewise changing
// nothing. Nothing, without a message, when ref names no picture.
std::optional<TElementChange> ImportElementPictureFile(TTheme& theme, ElementRef ref,
                                                       const std::string& path);
// The same from stream (read whole from its start); path names the file.
// shortenLongName: a name too long to be stored is cut short instead.
std::optional<TElementChange> ImportElementPicture(TTheme& theme, ElementRef ref, TStream& stream,
                                                   const std::string& path, bool shortenLongName = false);
// Import and Fit: the picture at path, of any size, fitted to the current
// picture's size by FitPicture (turned upright, its transparency flattened
// onto background, scaled and cropped to cover), then imported as above under
// the name FitPicture gives, cut short when too long. note receives
// FitPicture's note (a picture enlarged more than twice), else is emptied. A
// picture Velmora cannot decode has no size to fit to: the file is imported
// as it is, by the rule for such files. area: the part of the upright picture
// to fill from (FitPicture); one not inside it throws PictureAreaError,
// changing nothing.
std::optional<TElementChange> ImportFittedElementPictureFile(
    TTheme& theme, ElementRef ref, const std::string& path, TColor background, std::string& note,
    const std::optional<PictureArea>& area = std::nullopt);

// The file ref's picture names, whole; empty when ref names no picture.
// Throws StreamError when a theme file it is still read from has changed.
std::vector<std::uint8_t> ElementPictureBytes(const TTheme& theme, ElementRef ref);
// ref's picture decoded into bitmap, for a thumbnail; false (bitmap cleared)
// when it names none or the file does not decode or cannot be read. Leaves
// ImageFileInfo as it was.
bool DecodeElementPicture(const TTheme& theme, ElementRef ref, Bitmap32& bitmap);

// The pictures of the other elements as the theme was loaded, for Revert:
// each one's Source text and a copy of its file (a file still in the theme
// file is not read, only referred to). Made right after a load; an element
// without a picture then has nothing to go back to.
class TLoadedPictures {
 public:
  TLoadedPictures();
  explicit TLoadedPictures(const TTheme& theme);
  ~TLoadedPictures();
  TLoadedPictures(TLoadedPictures&&) noexcept;
  TLoadedPictures& operator=(TLoadedPictures&&) noexcept;

  // Whether ref had a picture when loaded.
  bool Has(ElementRef ref) const;
  // Whether ref's picture is the file and Source text it was loaded with.
  bool IsAsLoaded(const TTheme& theme, ElementRef ref) const;

 private:
  friend std::optional<TElementChange> RevertElementPicture(TTheme&, const TLoadedPictures&, ElementRef);
  struct Picture {
    std::string source;  // the Source text as loaded
    int file = -1;       // in files_; -1: no picture
  };
  const Picture* Find(int place) const;

  std::vector<Picture> pictures_;  // by place
  std::vector<std::unique_ptr<TThemeFileEntry>> files_;
};

// ref's picture back to the file it was loaded with, under its Source text
// as loaded when that still names it (a file of that name added since makes
// it stored as stem_2.ext). Nothing when ref names no picture or had none;
// an unchanged step when it is as loaded.
std::optional<TElementChange> RevertElementPicture(TTheme& theme, const TLoadedPictures& loaded,
                                                   ElementRef ref);

}  // namespace velmora
