#include "theme/stored_name.h"

#include <algorithm>

#include "base/text_util.h"
#include "base/utf7.h"

namespace velmora {

std::string CutToStore(std::string stem, const std::string& suffix) {
  while (!stem.empty() && Utf7Encode(stem + suffix).size() > kMaxStoredNameBytes) {
    // Whole characters only: continuation bytes go with their lead byte.
    while (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0xC0) == 0x80) stem.pop_back();
    if (!stem.empty()) stem.pop_back();
  }
  std::string name = stem + suffix;
  return Utf7Encode(name).size() > kMaxStoredNameBytes ? std::string() : name;
}

std::string FreeStoredName(const TThemeFileList& files, const std::string& fileName,
                           const std::vector<const TThemeFileEntry*>& givenUp, bool shortenLongName,
                           const std::string& folder) {
  const auto dot = fileName.find_last_of('.');
  const std::string ext = dot == std::string::npos ? std::string() : fileName.substr(dot);
  const std::string stem = fileName.substr(0, fileName.size() - ext.size());
  std::string wanted = fileName;
  if (Utf7Encode(fileName).size() > kMaxStoredNameBytes) {
    if (!shortenLongName) return std::string();
    wanted = CutToStore(stem, ext);
    if (wanted.size() <= ext.size()) return std::string();  // no stem left
  }
  // Taken when an entry answers to the name in either form, as the load's
  // look-up of a Source would find it: as it stands, past a leading "./", or
  // beside a description that stands in a folder.
  const auto answers = [&folder](const TThemeFileEntry& e, const std::string& name) {
    const std::string bare(WithoutDotSlash(name));
    const std::string file = e.FileName(), archive = e.ArchiveName();
    for (const std::string_view have : {std::string_view(file), std::string_view(archive)}) {
      const std::string_view haveBare = WithoutDotSlash(have);
      if (SameText(have, name) || SameText(haveBare, bare) ||
          (!folder.empty() && SameText(haveBare, folder + bare)))
        return true;
    }
    return false;
  };
  const auto taken = [&](const std::string& name) {
    const std::string stored = Utf7Encode(name);
    for (int k = 0; k < files.Count(); ++k) {
      const TThemeFileEntry& e = files[k];
      if (std::find(givenUp.begin(), givenUp.end(), &e) != givenUp.end()) continue;
      if (answers(e, name) || answers(e, stored)) return true;
    }
    return false;
  };
  if (!taken(wanted)) return wanted;

  // Each entry blocks at most two candidates (its file and its archive name).
  const int last = 2 * files.Count() + 2;
  for (int n = 2; n <= last; ++n) {
    // Appended, not "_" + ...: GCC 12 sees a false overlap in operator+ on a
    // temporary and warns -Wrestrict in Release builds.
    std::string suffix(1, '_');
    suffix += std::to_string(n);
    suffix += ext;
    const std::string candidate = CutToStore(stem, suffix);
    if (candidate.empty()) return std::string();
    if (!taken(candidate)) return candidate;
  }
  return std::string();
}

}  // namespace velmora
