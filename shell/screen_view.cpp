#include "shell/screen_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/decoration.h"

namespace velmora {

QImage BitmapView(const Bitmap32& bitmap) {
  if (bitmap.Empty()) return {};
  // Bitmap32 pixels are 0xAARRGGBB words, which is Format_ARGB32's layout.
  return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.BytesPerLine()), QImage::Format_ARGB32);
}

// --- TScreenView -------------------------------------------------------------

TScreenView::TScreenView(const TScreenStack& stack, QWidget* parent) : QWidget(parent), FStack(stack) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(stack.Width(), stack.Height());
}

void TScreenView::Refresh() {
  RenderLayers(FStack, FPicture);
  update();
}

void TScreenView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (FPicture.Empty()) {
    painter.fillRect(rect(), QColor(kWindowColor));
    return;
  }
  // The flattened picture is opaque (every alpha byte FF), which is what
  // Format_RGB32 asks of its pixels: one plain copy, no blending.
  const QImage view(reinterpret_cast<const uchar*>(FPicture.Bits()), FPicture.Width(), FPicture.Height(),
                    static_cast<qsizetype>(FPicture.BytesPerLine()), QImage::Format_RGB32);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, view);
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
  // The view switch hands the same frame again and again.
  if (picture == FPicture) return;
  FPicture.Assign(picture);
  if (FPicture.Empty()) {
    FShown = QPixmap();
  } else {
    // Keyed in one pass: every pixel ends fully opaque or 0, which reads the
    // same premultiplied, so the pixmap takes the image without converting.
    QImage keyed(FPicture.Width(), FPicture.Height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < keyed.height(); ++y) {
      const std::uint32_t* from = FPicture.ScanLine(y);
      auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
      for (int x = 0; x < keyed.width(); ++x) row[x] = from[x] != 0 ? from[x] | 0xFF000000u : 0;
    }
    // Converted once here rather than on every paint.
    FShown = QPixmap::fromImage(std::move(keyed));
  }
  update();
}

void TFrameView::paintEvent(QPaintEvent*) {
  if (FShown.isNull()) return;
  QPainter painter(this);
  const QPoint at((width() - FShown.width()) / 2, (height() - FShown.height()) / 2);
  painter.drawPixmap(at, FShown);
}

}  // namespace velmora
