#pragma once
// Conversions between the core's colour values and Qt colours.
//
// A TColor holds red in the lowest byte, then green, then blue. A value whose
// top byte is FF names a system colour by its index in the low byte (5 the
// window colour, 15 the button face, 17 grey text, ...); it is resolved against
// the application palette whenever it is drawn or mixed.
#include <QColor>

#include "base/color_value.h"

namespace velmora {

// System colours the shell uses, in the windowing system's numbering.
inline constexpr TColor kSysColorFlag = 0xFF000000;
inline constexpr TColor clWindow = kSysColorFlag | 5;
inline constexpr TColor clWindowText = kSysColorFlag | 8;
inline constexpr TColor clBtnFace = kSysColorFlag | 15;
inline constexpr TColor clBtnShadow = kSysColorFlag | 16;
inline constexpr TColor clGrayText = kSysColorFlag | 17;
inline constexpr TColor clBtnHighlight = kSysColorFlag | 20;

// The plain colour a value stands for (system colours resolved, any other top
// byte ignored).
QColor ToQColor(TColor color);
// The same as a plain TColor (top byte 0).
TColor ResolveColor(TColor color);
TColor FromQColor(const QColor& color);

}  // namespace velmora
