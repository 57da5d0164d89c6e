#pragma once
// Small text helpers the core, the command line and the resource table share.
// Names are compared with ASCII letter case ignored: other bytes (UTF-8, raw
// Latin-1 names from older archives) are compared as they are.
#include <string>
#include <string_view>

namespace velmora {

constexpr char LowerAsciiChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAsciiChar(c);
  return out;
}

constexpr bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAsciiChar(a[i]) != LowerAsciiChar(b[i])) return false;
  return true;
}

// Removes blanks and control characters (bytes <= 32) at both ends.
constexpr std::string_view TrimText(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
  return s;
}

// An XML name without its namespace prefix: the text after the first colon,
// or all of it.
constexpr std::string_view LocalPart(std::string_view name) {
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Where the extension of a file name starts: its last point, when that lies
// in the part after the last backslash or colon; npos when there is none.
constexpr std::size_t ExtensionStart(std::string_view name) {
  const std::size_t sep = name.find_last_of("\\:");
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep))
    return std::string_view::npos;
  return dot;
}

// The extension is .xml, letter case ignored: the test for a theme description.
constexpr bool HasXmlExtension(std::string_view name) {
  const std::size_t dot = ExtensionStart(name);
  return dot != std::string_view::npos && SameText(name.substr(dot), ".xml");
}

constexpr bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Exactly six hexadecimal digits, the colour text of an edit or an option.
constexpr bool IsHexColor(std::string_view text) {
  if (text.size() != 6) return false;
  for (char c : text)
    if (!IsHexDigit(c)) return false;
  return true;
}

}  // namespace velmora
