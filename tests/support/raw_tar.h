#pragma once
// Tar entries built byte by byte as other tools write them (pax records, GNU
// long names, links, devices), for the tests of what Velmora reads and keeps.
#include <cstdint>
#include <cstdio>
#include <string>

#include "theme/tar_dir_rec.h"

namespace velmora {

inline std::string Padded(const std::string& data) {
  return data + std::string(static_cast<std::size_t>(TarPaddedSize(static_cast<std::int64_t>(data.size()))) -
                                data.size(),
                            '\0');
}

struct RawEntry {
  std::string name;
  char flag = '0';
  std::string data;
  std::string link = {};
  bool posix = true;  // "ustar\0" "00"; otherwise GNU's "ustar  \0"
  std::string prefix = {};
  std::string sizeField = {};  // when the header's size field differs from the data's
};

// A header block built byte by byte, checksum right, then the data blocks.
inline std::string RawTar(const RawEntry& r) {
  std::string h(512, '\0');
  auto put = [&h](std::size_t at, const std::string& text) { h.replace(at, text.size(), text); };
  put(0, r.name.substr(0, 100));
  put(100, "0000644");
  put(108, "0001750");
  put(116, "0001750");
  char size[16];
  std::snprintf(size, sizeof size, "%011llo", static_cast<unsigned long long>(r.data.size()));
  put(124, r.sizeField.empty() ? size : r.sizeField);
  put(136, "14000000000");
  h[156] = r.flag;
  put(157, r.link.substr(0, 100));
  put(257, r.posix ? std::string("ustar\0"
                                 "00",
                                 8)
                   : std::string("ustar  \0", 8));
  put(265, "someone");
  put(297, "users");
  put(345, r.prefix);
  put(148, "        ");
  unsigned sum = 0;
  for (unsigned char c : h) sum += c;
  char check[8];
  std::snprintf(check, sizeof check, "%06o", sum);
  put(148, std::string(check, 6) + std::string("\0 ", 2));
  return h + Padded(r.data);
}

inline std::string PaxRecord(const std::string& key, const std::string& value) {
  const std::string body = " " + key + "=" + value + "\n";
  std::size_t len = body.size() + 1;
  while (std::to_string(len).size() + body.size() != len) ++len;
  return std::to_string(len) + body;
}

}  // namespace velmora
