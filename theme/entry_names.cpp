/*
 * Indexes theme files by lowercased file name and archive name, so a Source value resolves to an
 * entry without a linear search.
 */
#include "theme/entry_names.h"

#include "base/text_util.h"

namespace velmora {

// The reserve allows two keys per entry, one for each of its names.
EntryNames::EntryNames(const TThemeFileList& files) : files_(files) {
  byName_.reserve(static_cast<std::size_t>(files.Count()) * 2);
  // emplace keeps the first entry of a name, as IndexOfName's walk does.
  for (int i = 0; i < files.Count(); ++i) {
    byName_.emplace(LowerAscii(files[i].FileName()), i);
    byName_.emplace(LowerAscii(files[i].ArchiveName()), i);
  }
}

TThemeFileEntry* EntryNames::Find(std::string_view source) const {
  // Keeps only the part after the last backslash or colon, so "skins\bg.png" finds "bg.png".
  const std::size_t sep = source.find_last_of("\\:");
  if (sep != std::string_view::npos) source.remove_prefix(sep + 1);
  const auto found = byName_.find(LowerAscii(source));
  return found == byName_.end() ? nullptr : &files_[found->second];
}

TThemeFileEntry* EntryNames::FindPicture(std::string_view source) const {
  TThemeFileEntry* entry = Find(source);
  // Also null for carried entries and descriptions.
  if (!entry || entry->Carried() || HasXmlExtension(entry->FileName())) return nullptr;
  return entry;
}

}  // namespace velmora
