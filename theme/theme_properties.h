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
  std::string folder;                         // the rest of the path, without the last separator
  std::string path;                           // the whole path, as the theme holds it
  std::int64_t fileSize = -1;                 // bytes of the file on disk; -1 without one
  std::string version;                        // "4.6", "4.7"; empty without a usable version
  std::string phone;                          // the archive's user name ("W910", "C902" or as stored)
  std::vector<ThemeEntryProperties> entries;  // in archive order
  std::int64_t totalSize = 0;
  std::string totalSizeText;
};

ThemeProperties GetThemeProperties(const TTheme& theme);

// A size for people: "1 byte", "6 bytes", "1.5 KiB", "2.3 MiB".
std::string HumanSizeText(std::int64_t bytes);
// An element name in words: the backgrounds as the pages call them, any
// other with blanks for underscores ("Desktop_image": "Desktop image").
std::string ElementWords(const std::string& name);

}  // namespace velmora
