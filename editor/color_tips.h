#pragma once
// Tool tips for the colour edits and swatches: which element a slot sets and
// which screens show it. The element comes from the panel (wired from
// panel_table.h), the screens from the layer tables (render/element_screens.h),
// so a tip says what the program really does.
#include <QString>

namespace velmora {

class TColorPanel;

// An element's readable name in the user's language: "Media player text
// color: Shadow".
QString ReadableColorName(int element);

// "Media player text color: Shadow: colours the portrait and search screens"
// and, on a second line, "XML element: Media_text_background".
QString ColorTip(int element);

// What a slot sets, for its accessible name: "Media player text color:
// Text, on the portrait, landscape and search screens", or "Flying bubbles:
// Color, not shown in the previews".
QString ColorSubject(const QString& caption, const QString& label, int element);

// The keys that open a colour edit's dialog, for its tool tip.
QString ColorDialogKeysTip();

// Gives the edit and swatch of every shown slot of the panel its tip, and
// the slot its accessible subject and description.
void ApplyColorTips(TColorPanel* panel);

}  // namespace velmora
