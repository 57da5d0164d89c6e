#pragma once
// Tool tips for the colour edits and swatches: which element a slot sets and
// which screens show it. The element comes from the panel (wired from
// panel_table.h), the screens from the layer tables (render/element_screens.h),
// so a tip says what the program really does.
#include <QString>

namespace velmora {

class TColorPanel;

// "Media_text_background: colours the portrait and search screens", or
// "Media_particle: not shown in the previews".
QString ColorTip(int element);

// Gives the edit and swatch of every shown slot of the panel its tip.
void ApplyColorTips(TColorPanel* panel);

}  // namespace velmora
