/*
 * Keeps a content widget sized to hold its visible, freely placed children, so the scroll area can
 * reach every one of them. The box filters events from the viewport, from the content widget and
 * from each widget child of the content. Any resize, move, show, hide or child change among them
 * recomputes the content size through FitContent. The box handles the mouse wheel itself, moving
 * the vertical bar by the raw wheel delta.
 */
#include "editor/scroll_box.h"

#include <algorithm>

#include <QChildEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace velmora {

TScrollBox::TScrollBox(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  // Not resizable: the area must not stretch the content to the viewport, because FitContent sets
  // the content size from the children.
  setWidgetResizable(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  viewport()->setBackgroundRole(QPalette::Base);  // the system window colour
  verticalScrollBar()->setTracking(true);

  auto* content = new QWidget;
  content->setBackgroundRole(QPalette::Base);
  content->setAutoFillBackground(true);
  setWidget(content);
  // Children added later get the filter on ChildAdded in eventFilter, so their own moves and
  // resizes refit the content as well.
  content->installEventFilter(this);
  viewport()->installEventFilter(this);  // a scroll bar coming or going changes its width
  FitContent();
}

void TScrollBox::ScrollMouseWheel(QScrollArea& box, int wheelDelta) {
  QScrollBar* bar = box.verticalScrollBar();
  // A notch down gives a delta of -120, so the value grows by 120 pixels; the scroll bar clamps
  // the value to its range.
  bar->setValue(bar->value() - wheelDelta);
}

bool TScrollBox::eventFilter(QObject* watched, QEvent* event) {
  QWidget* content = widget();
  if (watched == viewport()) {
    if (event->type() == QEvent::Resize) FitContent();
  } else if (watched == content) {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
      auto* child = static_cast<QChildEvent*>(event)->child();
      if (event->type() == QEvent::ChildAdded && child->isWidgetType()) child->installEventFilter(this);
      FitContent();
    }
  } else if (watched->parent() == content) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        FitContent();
        break;
      default:
        break;
    }
  }
  // The box only watches these events; every event still passes on to the base class.
  return QScrollArea::eventFilter(watched, event);
}

void TScrollBox::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  FitContent();
}

void TScrollBox::wheelEvent(QWheelEvent* event) {
  ScrollMouseWheel(*this, event->angleDelta().y());
  event->accept();
}

void TScrollBox::FitContent() {
  QWidget* content = widget();
  if (!content) return;
  QRect used;
  for (QObject* child : content->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    // Hidden children are left out, so hiding the lowest child shrinks the scrollable height.
    if (w && !w->isHidden()) used |= w->geometry();
  }
  // At least as wide as the view, so the box's colour reaches its right edge.
  const int width = std::max(viewport()->width(), used.isValid() ? used.right() + 1 : 0);
  // Children ending at y=399 give a height of 400. With no visible child the height is 1, so the
  // content never gets an empty size.
  const int height = used.isValid() ? used.bottom() + 1 : 1;
  content->resize(width, height);
}

}  // namespace velmora
