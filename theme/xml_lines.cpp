/*
 * Builds the lines view from the shared element state: each colour element becomes a self-closing
 * tag holding its current colour as lower-case hex, listed in kXmlLineOrder and joined with CR LF.
 */
#include "theme/xml_lines.h"

#include "theme/element_catalogue.h"

namespace velmora {

std::string ElementXmlLine(int index) {
  if (index < 0 || index >= kColorElementCount) return {};
  const std::string digits = LowerAscii(ColorToColorText(GetElementColor(index)));
  // Appended piece by piece: "<" + a temporary string trips g++ 12's -Wrestrict.
  std::string line = "<";
  line += ElementName(index);
  line += " Color=\"0x";
  line += digits;
  line += "\"/>";
  return line;
}

std::vector<std::string> ElementXmlLines() {
  std::vector<std::string> lines;
  // One entry per index in the order table, so the vector never grows past this reservation.
  lines.reserve(kXmlLineOrder.size());
  for (int index : kXmlLineOrder) lines.push_back(ElementXmlLine(index));
  return lines;
}

std::string ElementXmlLinesText() {
  std::string text;
  for (const std::string& line : ElementXmlLines()) text += line + "\r\n";
  return text;
}

}  // namespace velmora
