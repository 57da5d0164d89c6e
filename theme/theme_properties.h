#pragma once
// What the properties of an open theme show: its file, its description
// version, the phone its archive's user name stands for, and every archive
// entry with its size and the elements that name it as their picture.
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class TTheme;

struct ThemeEntryProperties {
  std::string name;                 // the entry's file name
  std::int64_t size = 0;            // bytes, as a save would write them
  std::string sizeText;             // FileSizeText of size, in kb
  std::vector<std::string> usedBy;  // elements whose Source names the entry
  bool description = false;         // the entry holding the theme description
};

struct ThemeProperties {
  std::string fileName;                       // file part of the theme's path; empty for a theme never saved
  std::string version;                        // "4.6", "4.7"; empty without a usable version
  std::string phone;                          // the archive's user name ("W910", "C902" or as stored)
  std::vector<ThemeEntryProperties> entries;  // in archive order
  std::int64_t totalSize = 0;
  std::string totalSizeText;
};

ThemeProperties GetThemeProperties(const TTheme& theme);

}  // namespace velmora
