#include "widgets/warning_mark.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {

QAccessibleInterface* MarkAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String(WarningMark::staticMetaObject.className()) && object &&
      object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
  return nullptr;
}

}  // namespace

WarningMark::WarningMark(QWidget* parent) : QWidget(parent) {
  // Before the first mark is asked for its interface, which is then kept.
  static const bool alertRole = [] {
    QAccessible::installFactory(MarkAccessible);
    return true;
  }();
  static_cast<void>(alertRole);
  setFixedSize(kSize, kSize);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TranslucentBackground);
}

void WarningMark::SetText(const QString& text) {
  if (text == toolTip()) return;
  setToolTip(text);
  setAccessibleName(text);
  setAccessibleDescription(text);
  // A screen reader tells a new warning at once, not only when the user
  // happens to move over the mark.
  if (!text.isEmpty()) {
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
  }
}

void WarningMark::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = kSize;
  QPainterPath triangle;
  triangle.moveTo(s / 2, 0.5);
  triangle.lineTo(s - 0.5, s - 0.5);
  triangle.lineTo(0.5, s - 0.5);
  triangle.closeSubpath();
  p.setPen(QPen(QColor(150, 90, 0), 1));
  p.setBrush(QColor(255, 184, 28));
  p.drawPath(triangle);
  // The exclamation mark, drawn rather than typed so every font shows it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 30, 0));
  p.drawRect(QRectF(s / 2 - 1, 4.5, 2, 5));
  p.drawRect(QRectF(s / 2 - 1, 10.5, 2, 2));
}

}  // namespace velmora
