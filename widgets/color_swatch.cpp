/*
 * Paints one colour with a one-pixel raised frame, and emits clicked() only when a left-button
 * press and its release both land inside the widget. SetColor schedules a repaint only when the
 * colour actually changes.
 */
#include "widgets/color_swatch.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/qt_color.h"

namespace velmora {

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorSwatch::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  p.fillRect(rect(), ToQColor(color_));
  // Below two pixels in either direction there is no room for a frame, so only the fill is drawn.
  if (w < 2 || h < 2) return;
  p.setPen(ToQColor(clBtnHighlight));
  p.drawLine(0, 0, w - 1, 0);
  p.drawLine(0, 0, 0, h - 1);
  p.setPen(ToQColor(clBtnShadow));
  p.drawLine(1, h - 1, w - 1, h - 1);
  p.drawLine(w - 1, 1, w - 1, h - 1);
}

void ColorSwatch::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  e->accept();
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* e) {
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  e->accept();
  if (click) emit clicked();
}

}  // namespace velmora
