/*
 * Draws each control through the base style and then, for an enabled push button that has the
 * focus, paints a two-pixel ring over it. The ring's colour is chosen from the palette by
 * comparing contrast against the button's face, using the readability helpers.
 */
#include "shell/focus_style.h"

#include <QPainter>
#include <QStyleOption>

#include "render/readability.h"

namespace velmora {

namespace {

double Luminance(const QColor& color) { return RelativeLuminance(color.rgb()); }

}  // namespace

QColor FocusRingColor(const QPalette& palette) {
  const double face = Luminance(palette.color(QPalette::Button));
  const QColor highlight = palette.color(QPalette::Highlight);
  if (ContrastRatio(Luminance(highlight), face) >= kSymbolContrast) return highlight;
  // Black has luminance 0 and white 1; when the two contrast equally with the face, black wins.
  return ContrastRatio(0.0, face) >= ContrastRatio(1.0, face) ? QColor(Qt::black) : QColor(Qt::white);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus) || !(option->state & State_Enabled))
    return;
  painter->save();
  // Antialiasing is off so the bars fall on whole pixels.
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(Qt::NoPen);
  painter->setBrush(FocusRingColor(option->palette));
  // Inside the border, so the button keeps its size and its neighbours their room.
  const QRect outer = option->rect.adjusted(2, 2, -2, -2);
  const QRect inner = outer.adjusted(2, 2, -2, -2);
  // For a button 8 pixels wide, outer is 4 and inner 0 wide, which is invalid, so too small a
  // button gets no ring. The side bars span only the inner height, so the corners are not painted
  // twice.
  if (inner.isValid()) {
    painter->drawRect(QRect(outer.left(), outer.top(), outer.width(), 2));
    painter->drawRect(QRect(outer.left(), outer.bottom() - 1, outer.width(), 2));
    painter->drawRect(QRect(outer.left(), inner.top(), 2, inner.height()));
    painter->drawRect(QRect(outer.right() - 1, inner.top(), 2, inner.height()));
  }
  painter->restore();
}

}  // namespace velmora
