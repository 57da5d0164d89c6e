#pragma once
// The name a new file of a theme is stored under: the archive keeps names of
// at most 100 bytes in UTF-7 form, and no two files may answer to one name.
#include <string>
#include <vector>

#include "theme/theme_file_list.h"

namespace velmora {

// A tar header's name field: a longer stored name would be cut on save.
inline constexpr std::size_t kMaxStoredNameBytes = 100;

// stem, cut short by whole characters until stem + suffix fits a tar
// header's name once stored (UTF-7), followed by suffix; empty when even
// suffix alone does not fit.
std::string CutToStore(std::string stem, const std::string& suffix);

// The name a new file called fileName is stored under among files:
// fileName itself when no entry answers to it (letter case ignored, as a
// file or archive name) but those in givenUp (entries leaving the theme with
// the same change; null ones are skipped); otherwise the first free one of
// stem_2.ext, stem_3.ext, ..., the stem cut short where the stored (UTF-7)
// name would pass a tar header's 100 bytes. Empty when fileName does not fit
// those 100 bytes, or no name does; with shortenLongName a fileName that does
// not fit has its stem cut short the same way first (whole characters, the
// extension kept). An entry answers past a leading "./" too, and, with the
// description in `folder` ("skin/"), under the folder's name.
std::string FreeStoredName(const TThemeFileList& files, const std::string& fileName,
                           const std::vector<const TThemeFileEntry*>& givenUp, bool shortenLongName,
                           const std::string& folder = {});

}  // namespace velmora
