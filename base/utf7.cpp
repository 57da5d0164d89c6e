/*
 * Converts archive names between UTF-8 and the UTF-7 form. Utf7Encode reads each character (as
 * UTF-8, or as Latin-1 where the bytes are not valid UTF-8). It writes direct characters as they
 * are, and gathers every other character as UTF-16 code units that WriteRun turns into one '+'…'-'
 * base64 run. Utf7Decode does the reverse: text outside runs collects in `plain` and is made UTF-8
 * at each '+' and at the end, while a run's digits are cut back into code units for
 * AppendUtf16AsUtf8.
 */
#include "base/utf7.h"

#include <cstdint>
#include <vector>

#include "base/utf8.h"

namespace velmora {

namespace {

// Indexes 0 to 63 of kUtf7DirectChars are base64 digit values; a direct character with a higher
// index is not a digit.
constexpr int kBase64Digits = 64;

// Position in the direct-character table, or -1.
int DirectIndex(unsigned char c) {
  // Built once, on the first call, by walking kUtf7DirectChars up to its terminating NUL.
  static const auto table = [] {
    std::vector<int> t(256, -1);
    for (int i = 0; kUtf7DirectChars[i]; ++i) t[static_cast<unsigned char>(kUtf7DirectChars[i])] = i;
    return t;
  }();
  return table[c];
}

// A high surrogate followed by a low one joins into one code point, e.g. D83D DE00 gives 0x10000 +
// (0x3D << 10) + 0x200 = 0x1F600.
void AppendUtf16AsUtf8(std::string& out, const std::vector<std::uint16_t>& units) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
}

// Each unit adds 16 bits and six-bit digits are taken from the top; the last partial digit is
// padded with zero bits. For example, 0x00E9 gives 000000 001110 1001(00), which is "+AOk-".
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
    // Only the bits not yet written are kept, so `bits` never holds more than 20 bits.
    bits &= (1u << count) - 1;
  }
  if (count > 0) out += kUtf7DirectChars[(bits << (6 - count)) & 0x3F];
  out += '-';
  units.clear();
}

}  // namespace

std::string Utf7Encode(const std::string& name) {
  std::string out;
  std::vector<std::uint16_t> waiting;
  const auto* p = reinterpret_cast<const unsigned char*>(name.data());
  const unsigned char* end = p + name.size();
  while (p < end) {
    char32_t cp;
    p += DecodeUtf8OrLatin1(p, end, cp);
    // A direct character first closes any waiting run, so the characters keep their order.
    if (cp < 0x80 && DirectIndex(static_cast<unsigned char>(cp)) >= 0) {
      if (!waiting.empty()) WriteRun(out, waiting);
      out += static_cast<char>(cp);
      // A '+' on its own would open a run, so it is written as "+-".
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
      if (v < 0 || v >= kBase64Digits)
        runBad = true;
      else
        groups.push_back(v);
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
    // After the whole code units are cut, at most four leftover bits may remain and all must be
    // zero. In "+AOk-", 18 bits give one unit and two zero bits.
    if (count > 4 || bits != 0) continue;
    AppendUtf16AsUtf8(out, units);
  }
  // A run still open at the end throws away everything decoded so far.
  if (inRun) return std::string();
  out += BytesToUtf8(plain);
  return out;
}

}  // namespace velmora
