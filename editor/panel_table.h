#pragma once
// The fifteen colour panels of the colour pages, in creation order: which
// page holds each, its caption, the element each slot edits, the slot labels,
// the grey warning line and the separator lines.
#include <array>

#include <QString>

namespace velmora {

enum class PanelPage { Portrait, Landscape, Search };

struct PanelRow {
  PanelPage page;
  const char* caption;
  int color1Index;  // slot 1, the right-hand slot
  int color2Index;  // slot 2; -1 for a panel of one colour
  const char* color1Name;
  const char* color2Name;
  const char* warningText;  // empty: none
  bool topBorder;
  bool bottomBorder;
  int gapBefore;  // added to the page's running y before the panel is made
};

// Where the first panel of each page goes: below the picture controls on the
// Portrait and Landscape pages, at the top of the Search page.
inline constexpr int kPortraitPanelsTop = 397;
inline constexpr int kLandscapePanelsTop = 316;
inline constexpr int kSearchPanelsTop = 0;

// The fade band along each panel's lower edge.
inline constexpr int kPanelGradientSize = 30;

extern const std::array<PanelRow, 15> kPanelTable;

// A caption, slot label or warning line of the table in the user's language.
QString PanelText(const char* text);

}  // namespace velmora
