#include "editor/screen_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/decoration.h"

namespace velmora {

QImage BitmapView(const Bitmap32& bitmap) {
  if (bitmap.Empty()) return {};
  // Bitmap32 pixels are 0xAARRGGBB words, which is Format_ARGB32's layout.
  return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.BytesPerLine()), QImage::Format_ARGB32);
}

// --- TScreenView -------------------------------------------------------------

TScreenView::TScreenView(const TScreenStack& stack, QWidget* parent) : QWidget(parent), stack_(stack) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(stack.Width(), stack.Height());
}

void TScreenView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(kWindowColor));
  const QRect layerRect(0, 0, width(), height());
  for (int i = 0; i < stack_.LayerCount(); ++i) {
    const Bitmap32& layer = stack_.Layer(i);
    QImage view = BitmapView(layer);
    if (view.isNull()) continue;
    if (layer.GetDrawMode() == DrawMode::Opaque) {
      // An opaque layer is copied and its alpha plays no part on screen (a
      // background picture with see-through pixels shows its plain colours,
      // as the flattened screen does).
      view = view.convertToFormat(QImage::Format_RGB32);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
    } else {
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // No smooth transform: a picture of another size is stretched with the
    // nearest pixel, as the flattened export would show it.
    painter.drawImage(layerRect, view);
  }
}

void TScreenView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    emit doubleClicked();
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

// --- TFrameView --------------------------------------------------------------

TFrameView::TFrameView(QWidget* parent) : QWidget(parent) {}

void TFrameView::SetPicture(const Bitmap32& picture) {
  picture_.Assign(picture);
  if (picture_.Empty()) {
    shown_ = QImage();
  } else {
    shown_ = BitmapView(picture_).copy();  // our own pixels, keyed below
    for (int y = 0; y < shown_.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(shown_.scanLine(y));
      for (int x = 0; x < shown_.width(); ++x)
        if (row[x] != 0) row[x] |= 0xFF000000u;
    }
  }
  update();
}

void TFrameView::paintEvent(QPaintEvent*) {
  if (shown_.isNull()) return;
  QPainter painter(this);
  const QPoint at((width() - shown_.width()) / 2, (height() - shown_.height()) / 2);
  painter.drawImage(at, shown_);
}

}  // namespace velmora
