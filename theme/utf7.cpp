/*
 * Converts names between UTF-8 and UTF-7. Characters listed in kUtf7DirectChars pass as
 * themselves. Every other character goes out as UTF-16 code units, packed six bits at a time into
 * a run between '+' and '-', whose digits are the first 64 characters of that same table.
 * Utf8SequenceLength is the validator shared by encoding, IsValidUtf8 and BytesToUtf8. A byte that
 * is not valid UTF-8 is read as the Latin-1 character of its value.
 */
#include "theme/utf7.h"

#include <cstdint>
#include <vector>

namespace velmora {

namespace {

constexpr int kBase64Digits = 64;

// Position in the direct-character table, or -1.
int DirectIndex(unsigned char c) {
  // Built once on first use: each byte maps to its position in kUtf7DirectChars, so one lookup
  // tells whether a character is direct and, below 64, which digit it is.
  static const auto table = [] {
    std::vector<int> t(256, -1);
    for (int i = 0; kUtf7DirectChars[i]; ++i) t[static_cast<unsigned char>(kUtf7DirectChars[i])] = i;
    return t;
  }();
  return table[c];
}

// Length of the valid UTF-8 sequence starting at s[i] (overlong forms,
// surrogates and values past U+10FFFF refused), or 0.
std::size_t Utf8SequenceLength(const std::string& s, std::size_t i, std::uint32_t& cp) {
  // Decodes by hand: C3 A9 gives len 2 and cp (0x03 << 6) | 0x29 = 0xE9, while C0 80 builds cp 0,
  // below min 0x80, and is refused as overlong.
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len;
  std::uint32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, min = 0x80, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, min = 0x800, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void AppendUtf16AsUtf8(std::string& out, const std::vector<std::uint16_t>& units) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t u = units[i];
    // A high surrogate followed by a low one is joined into one code point; a surrogate without
    // its partner becomes U+FFFD.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
}

// Packs the units big end first: one unit 0x00E9 gives digits 0 and 14 from its first 12 bits, and
// its last 4 bits 1001 are padded to 100100 = 36 as a third digit. Always closes with '-' and
// empties units.
void WriteRun(std::string& out, std::vector<std::uint16_t>& units) {
  out += '+';
  std::uint32_t bits = 0;
  int count = 0;
  for (std::uint16_t u : units) {
    bits = (bits << 16) | u;
    count += 16;
    while (count >= 6) {
      count -= 6;
      out += kUtf7DirectChars[(bits >> count) & 0x3F];
    }
    bits &= (1u << count) - 1;
  }
  if (count > 0) out += kUtf7DirectChars[(bits << (6 - count)) & 0x3F];
  out += '-';
  units.clear();
}

}  // namespace

bool IsValidUtf8(const std::string& bytes) {
  std::uint32_t cp;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t len = Utf8SequenceLength(bytes, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string BytesToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::uint32_t cp;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t len = Utf8SequenceLength(bytes, i, cp);
    if (len == 0) {
      AppendUtf8(out, static_cast<unsigned char>(bytes[i]));
      ++i;
    } else {
      out.append(bytes, i, len);
      i += len;
    }
  }
  return out;
}

// Direct characters are written as they are, after any waiting run; a '+' taken as direct gets a
// '-' after it, which Utf7Decode reads back as '+'. Code points from U+10000 become a surrogate
// pair before packing.
std::string Utf7Encode(const std::string& name) {
  std::string out;
  std::vector<std::uint16_t> waiting;
  std::uint32_t cp;
  for (std::size_t i = 0; i < name.size();) {
    std::size_t len = Utf8SequenceLength(name, i, cp);
    if (len == 0) {
      cp = static_cast<unsigned char>(name[i]);
      len = 1;
    }
    i += len;
    if (cp < 0x80 && DirectIndex(static_cast<unsigned char>(cp)) >= 0) {
      if (!waiting.empty()) WriteRun(out, waiting);
      out += static_cast<char>(cp);
      if (cp == '+') out += '-';
    } else if (cp >= 0x10000) {
      waiting.push_back(static_cast<std::uint16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      waiting.push_back(static_cast<std::uint16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    } else {
      waiting.push_back(static_cast<std::uint16_t>(cp));
    }
  }
  if (!waiting.empty()) WriteRun(out, waiting);
  return out;
}

// Text outside runs is gathered in plain and passed through BytesToUtf8 at each '+' and at the
// end. A run with a character outside the first 64 of the table adds nothing, and '+-' gives '+'.
// A run still open at the end empties the whole result.
std::string Utf7Decode(const std::string& name) {
  std::string out;
  std::string plain;  // characters outside runs, made UTF-8 as a piece
  bool inRun = false;
  bool runBad = false;
  std::vector<int> groups;
  for (char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (!inRun) {
      if (c == '+') {
        out += BytesToUtf8(plain);
        plain.clear();
        inRun = true;
        runBad = false;
        groups.clear();
      } else {
        plain += ch;
      }
      continue;
    }
    if (c != '-') {
      const int v = DirectIndex(c);
      if (v < 0 || v >= kBase64Digits) runBad = true;
      else groups.push_back(v);
      continue;
    }
    inRun = false;
    if (groups.empty() && !runBad) {
      out += '+';
      continue;
    }
    if (runBad) continue;
    // Join the 6-bit groups and cut 16-bit code units from the start.
    std::vector<std::uint16_t> units;
    std::uint32_t bits = 0;
    int count = 0;
    for (int g : groups) {
      bits = (bits << 6) | static_cast<std::uint32_t>(g);
      count += 6;
      if (count >= 16) {
        count -= 16;
        units.push_back(static_cast<std::uint16_t>(bits >> count));
        bits &= (1u << count) - 1;
      }
    }
    // Three digits are 18 bits: one unit and 2 bits over, which must be zero; a lone digit leaves
    // 6 bits, so that run adds nothing.
    if (count > 4 || bits != 0) continue;
    AppendUtf16AsUtf8(out, units);
  }
  if (inRun) return std::string();
  out += BytesToUtf8(plain);
  return out;
}

}  // namespace velmora
