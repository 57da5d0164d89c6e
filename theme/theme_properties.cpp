#include "theme/theme_properties.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/utf7.h"
#include "picture/image_io.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "theme/xml_writer.h"

namespace velmora {

namespace {

std::string VersionText(int number) {
  if (number <= 0) return {};
  std::string text = std::to_string(number / 100) + ".";
  const int fraction = number % 100;
  if (fraction % 10 == 0) return text + std::to_string(fraction / 10);
  return text + (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

bool IsDescriptionName(const std::string& name) {
  return name.size() >= 4 && SameText(std::string_view(name).substr(name.size() - 4), ".xml");
}

// The entry a Source value names, looked up as loading and removal do.
const TThemeFileEntry* NamedEntry(const TThemeFileList& files, const std::string& source) {
  if (const TThemeFileEntry* entry = files.FindByName(source)) return entry;
  return files.FindByName(Utf7Decode(source));
}

}  // namespace

ThemeProperties GetThemeProperties(const TTheme& theme) {
  ThemeProperties p;
  const std::string path = theme.GetFileName();
  const auto sep = path.find_last_of("\\:/");
  p.fileName = sep == std::string::npos ? path : path.substr(sep + 1);
  p.path = path;
  p.folder = sep == std::string::npos ? std::string() : path.substr(0, sep == 0 ? 1 : sep);
  if (theme.HasFile() && !path.empty()) {
    // The file as it is on disk now: after a save, the new one.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error) p.fileSize = static_cast<std::int64_t>(size);
  }
  p.version = VersionText(theme.VersionNumber());
  // A save writes W910 when the archive carries no user name.
  p.phone = theme.Files().UserName.empty() ? std::string("W910") : theme.Files().UserName;

  const TThemeFileList& files = theme.Files();
  for (int i = 0; i < files.Count(); ++i) {
    const TThemeFileEntry& entry = files[i];
    ThemeEntryProperties e;
    e.name = entry.FileName();
    e.size = entry.DataSize();
    // The description is written into its entry only on save: count what
    // the save would write. A description the writer would refuse keeps the
    // size it has.
    if (i == 0 && IsDescriptionName(e.name)) {
      e.description = true;
      try {
        e.size = static_cast<std::int64_t>(XmlDocumentText(theme.Document()).size());
      } catch (const XmlWriteError&) {
      }
    }
    e.sizeText = FileSizeText(e.size);
    p.entries.push_back(std::move(e));
  }
  for (XmlNode c : theme.Root().Children()) {
    if (!c.IsElement()) continue;
    for (XmlAttribute a : c.Attributes()) {
      if (!SameText(a.LocalName(), "Source")) continue;
      const TThemeFileEntry* entry = NamedEntry(files, a.Value());
      if (entry && entry->Index() >= 0 && entry->Index() < files.Count())
        p.entries[static_cast<std::size_t>(entry->Index())].usedBy.push_back(c.Name());
      break;
    }
  }
  for (const ThemeEntryProperties& e : p.entries) p.totalSize += e.size;
  p.totalSizeText = FileSizeText(p.totalSize);
  return p;
}

std::string HumanSizeText(std::int64_t bytes) {
  if (bytes == 1) return "1 byte";
  if (bytes < 1024) return std::to_string(bytes) + " bytes";
  const char* unit = "KiB";
  double value = static_cast<double>(bytes) / 1024.0;
  if (value >= 1023.95) {  // would read "1024.0 KiB"
    value /= 1024.0;
    unit = "MiB";
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %s", value, unit);
  return text;
}

std::string ElementWords(const std::string& name) {
  if (SameText(name, ImageElementName(0))) return "Portrait background image";
  if (SameText(name, ImageElementName(1))) return "Landscape background image";
  std::string words = name;
  for (char& c : words)
    if (c == '_') c = ' ';
  return words;
}

}  // namespace velmora
