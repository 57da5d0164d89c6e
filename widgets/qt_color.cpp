/*
 * Converts the core's packed colours to Qt colours and back. ToQColor reads red, green and blue
 * from the low three bytes, or, when the top byte is FF, looks up the low byte in the current
 * application palette through SystemColor. FromQColor packs RGB back with a zero top byte, and
 * ResolveColor chains the two so system colours become fixed values.
 */
#include "widgets/qt_color.h"

#include <QApplication>
#include <QPalette>

namespace velmora {

namespace {

// Unlisted indices fall back to the window colour, and each call reads the palette afresh.
QColor SystemColor(unsigned index) {
  const QPalette pal = QApplication::palette();
  switch (index) {
    case 5:
      return pal.color(QPalette::Active, QPalette::Base);  // window background
    case 6:
      return pal.color(QPalette::Active, QPalette::Shadow);  // window frame
    case 8:
      return pal.color(QPalette::Active, QPalette::Text);  // window text
    case 13:
      return pal.color(QPalette::Active, QPalette::Highlight);
    case 14:
      return pal.color(QPalette::Active, QPalette::HighlightedText);
    case 15:
      return pal.color(QPalette::Active, QPalette::Button);  // button face
    case 16:
      return pal.color(QPalette::Active, QPalette::Dark);  // button shadow
    case 17: {  // grey text: halfway between text and background, readable in light and dark palettes
      const QColor fg = pal.color(QPalette::Active, QPalette::WindowText);
      const QColor bg = pal.color(QPalette::Active, QPalette::Window);
      // For example, text (0,0,0) on window (240,240,240) gives (120,120,120).
      return QColor((fg.red() + bg.red()) / 2, (fg.green() + bg.green()) / 2, (fg.blue() + bg.blue()) / 2);
    }
    case 18:
      return pal.color(QPalette::Active, QPalette::ButtonText);
    case 20:
      return pal.color(QPalette::Active, QPalette::Light);  // button highlight
    case 21:
      return pal.color(QPalette::Active, QPalette::Shadow);  // 3D dark shadow
    case 22:
      return pal.color(QPalette::Active, QPalette::Midlight);  // 3D light
    default:
      return pal.color(QPalette::Active, QPalette::Window);
  }
}

}  // namespace

QColor ToQColor(TColor color) {
  // Any other top byte is dropped, so 0x120080FF gives red FF, green 80, blue 0.
  if ((color & 0xFF000000u) == kSysColorFlag) return SystemColor(color & 0xFFu);
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

TColor ResolveColor(TColor color) { return FromQColor(ToQColor(color)); }

TColor FromQColor(const QColor& color) {
  // Colours held in HSV or CMYK are converted before their channels are read.
  const QColor rgb = color.toRgb();
  return static_cast<TColor>(rgb.red()) | static_cast<TColor>(rgb.green()) << 8 |
         static_cast<TColor>(rgb.blue()) << 16;
}

}  // namespace velmora
