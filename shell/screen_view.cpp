#include "shell/screen_view.h"

#include <algorithm>
#include <cmath>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "picture/pixel_zoom.h"
#include "shell/decoration.h"

namespace velmora {

QImage BitmapView(const Bitmap32& bitmap) {
  if (bitmap.Empty()) return {};
  // Bitmap32 pixels are 0xAARRGGBB words, which is Format_ARGB32's layout.
  return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.BytesPerLine()), QImage::Format_ARGB32);
}

double ZoomScale(int zoom, const QWidget& widget) {
  const double ratio = widget.devicePixelRatioF();
  return DevicePixelsPerPixel(zoom, ratio) / (ratio > 0 ? ratio : 1.0);
}

namespace {

// The zoomed picture for the widget's display, drawn without any further
// scaling: its own device pixel ratio is the display's.
int DevicePixels(int zoom, const QWidget& widget) {
  return DevicePixelsPerPixel(zoom, widget.devicePixelRatioF());
}

}  // namespace

// --- TScreenView -------------------------------------------------------------

TScreenView::TScreenView(const TScreenStack& stack, QWidget* parent) : QWidget(parent), FStack(stack) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(stack.Width(), stack.Height());
}

void TScreenView::SetZoom(int zoom) {
  FZoom = std::clamp(zoom, 1, kMaxPixelZoom);
  FZoomed.Clear();
  const double scale = ZoomScale(FZoom, *this);
  resize(static_cast<int>(std::ceil(FStack.Width() * scale)),
         static_cast<int>(std::ceil(FStack.Height() * scale)));
  update();
}

void TScreenView::Refresh() {
  RenderLayers(FStack, FPicture);
  FZoomed.Clear();
  update();
}

void TScreenView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (FPicture.Empty()) {
    painter.fillRect(rect(), QColor(kWindowColor));
    return;
  }
  const int n = DevicePixels(FZoom, *this);
  const double ratio = devicePixelRatioF();
  const Bitmap32* shown = &FPicture;
  if (n != 1 || ratio != 1.0) {
    if (FZoomed.Width() != FPicture.Width() * n) FZoomed = ZoomPixels(FPicture, n);
    shown = &FZoomed;
  }
  // The flattened picture is opaque (every alpha byte FF), which is what
  // Format_RGB32 asks of its pixels: one plain copy, no blending.
  QImage view(reinterpret_cast<const uchar*>(shown->Bits()), shown->Width(), shown->Height(),
              static_cast<qsizetype>(shown->BytesPerLine()), QImage::Format_RGB32);
  view.setDevicePixelRatio(ratio);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, view);
  if (hasFocus()) PaintFocusFrame(painter, rect());
}

void TScreenView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
    const QPoint at = rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    QCoreApplication::sendEvent(this, &menu);
    return;
  }
  QWidget::keyPressEvent(event);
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
  MakeShown();
}

void TFrameView::SetZoom(int zoom) {
  FZoom = std::clamp(zoom, 1, kMaxPixelZoom);
  MakeShown();
}

void TFrameView::MakeShown() {
  if (FPicture.Empty()) {
    FShown = QPixmap();
  } else {
    const Bitmap32 zoomed = ZoomPixels(FPicture, DevicePixels(FZoom, *this));
    // Keyed in one pass: every pixel ends fully opaque or 0, which reads the
    // same premultiplied, so the pixmap takes the image without converting.
    QImage keyed(zoomed.Width(), zoomed.Height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < keyed.height(); ++y) {
      const std::uint32_t* from = zoomed.ScanLine(y);
      auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
      for (int x = 0; x < keyed.width(); ++x) row[x] = from[x] != 0 ? from[x] | 0xFF000000u : 0;
    }
    keyed.setDevicePixelRatio(devicePixelRatioF());
    // Converted once here rather than on every paint.
    FShown = QPixmap::fromImage(std::move(keyed));
  }
  update();
}

void TFrameView::paintEvent(QPaintEvent*) {
  if (FShown.isNull()) return;
  QPainter painter(this);
  const QSizeF size = FShown.deviceIndependentSize();
  const QPoint at(static_cast<int>((width() - size.width()) / 2),
                  static_cast<int>((height() - size.height()) / 2));
  painter.drawPixmap(at, FShown);
  if (FCaption.isEmpty()) return;
  // As the frame pictures drew their captions: bold 10-pixel type in the
  // band 17 pixels above the bottom edge, 24 pixels in from the sides, with a
  // soft shadow.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(10 * FZoom);
  font.setBold(true);
  painter.setFont(font);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const int w = static_cast<int>(size.width()), h = static_cast<int>(size.height());
  const QRect band(at.x() + 24 * FZoom, at.y() + h - 17 * FZoom, w - 48 * FZoom, 12 * FZoom);
  const int flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
  painter.setPen(QColor(40, 60, 110, 160));
  painter.drawText(band.translated(FZoom, FZoom), flags, FCaption);
  painter.setPen(Qt::white);
  painter.drawText(band, flags, FCaption);
}

void TFrameView::SetCaption(const QString& caption) {
  if (caption == FCaption) return;
  FCaption = caption;
  update();
}

}  // namespace velmora
