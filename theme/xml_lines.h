#pragma once
// The XML lines view: one line per media colour element, as it can be pasted
// into a theme description by hand. Generated from the shared element state.
#include <array>
#include <string>
#include <vector>

namespace velmora {

// <Name Color="0xrrggbb"/> for element index 0-20 with its current colour;
// empty for any other index. No line end.
std::string ElementXmlLine(int index);

// The element indices in the order the lines are listed: ascending names.
inline constexpr std::array<int, 21> kXmlLineOrder = {0,  1,  5, 6, 7,  9,  2,  10, 8,  11, 16,
                                                      15, 17, 3, 4, 13, 12, 20, 14, 19, 18};

// The 21 lines in that order.
std::vector<std::string> ElementXmlLines();
// Every line followed by CR LF, the last one too: the clipboard and file text.
std::string ElementXmlLinesText();

}  // namespace velmora
