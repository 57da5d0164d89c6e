#pragma once
// The archive entries by the names Source attributes give them, found as
// TThemeFileList::IndexOfName finds them (the first entry, in list order,
// whose file or archive name equals the part after the last backslash or
// colon, ASCII letter case ignored), but through one table made at the start
// rather than a walk of every entry per name: a description can name
// thousands of files.
#include <string>
#include <string_view>
#include <unordered_map>

#include "theme/theme_file_list.h"

namespace velmora {

class EntryNames {
 public:
  // The list must not change while this is used.
  explicit EntryNames(const TThemeFileList& files);

  // The entry source names, or null.
  TThemeFileEntry* Find(std::string_view source) const;
  // The same when it is a file that can be an element's picture: no .xml
  // file (a description) and no entry carried as read (a link, a folder).
  TThemeFileEntry* FindPicture(std::string_view source) const;

 private:
  const TThemeFileList& files_;
  std::unordered_map<std::string, int> byName_;  // lower-cased name: first index
};

}  // namespace velmora
