/*
 * Draws the preview picture at its natural size, inside a scroll area, over a checkerboard
 * backdrop. SetBaseSize gives the extent that UpdateScrollBars weighs against the viewport.
 * ImageRect turns the scroll values into the picture's position, centring it on any axis where the
 * view is larger. The backdrop is rebuilt only on resize. paintEvent lays down the backdrop or a
 * button-face fill, then the picture, then the focus frame.
 */
#include "preview/preview_view.h"

#include <algorithm>

#include <QPainter>
#include <QScrollBar>

#include "shell/decoration.h"
#include "shell/screen_view.h"
#include "widgets/qt_color.h"

namespace velmora {

QImage MakeCheckerboard(QSize size) {
  // An empty size gives a null image; paintEvent then fills with the button face instead.
  if (size.isEmpty()) return {};
  QImage board(size, QImage::Format_RGB32);
  const QRgb dark = qRgb(204, 204, 204);
  const QRgb light = qRgb(240, 240, 240);
  for (int y = 0; y < board.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(board.scanLine(y));
    // Example: pixel (9, 17) lies in square column 1, row 2; 1 + 2 is odd, so it is light.
    const int r = y / 8;
    for (int x = 0; x < board.width(); ++x) row[x] = ((x / 8 + r) % 2 == 0) ? dark : light;
  }
  return board;
}

TPreviewView::TPreviewView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // paintEvent covers every pixel with backdrop or fill first, so Qt need not clear the viewport.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPreviewView::SetBaseSize(QSize size) {
  FBase = size;
  UpdateScrollBars();
  viewport()->update();
}

void TPreviewView::SetImage(const Bitmap32& bitmap) {
  FImage.Assign(bitmap);
  viewport()->update();
}

void TPreviewView::SetBackdropVisible(bool visible) {
  if (FBackdropVisible == visible) return;
  FBackdropVisible = visible;
  viewport()->update();
}

QRect TPreviewView::ImageRect() const {
  const QSize view = viewport()->size();
  // Example: a base 510 wide in a view 600 wide gives x = 45; in a view 400 wide, x is minus the
  // scroll value, which runs 0..110.
  const int x =
      view.width() > FBase.width() ? (view.width() - FBase.width()) / 2 : -horizontalScrollBar()->value();
  const int y =
      view.height() > FBase.height() ? (view.height() - FBase.height()) / 2 : -verticalScrollBar()->value();
  return QRect(QPoint(x, y), FBase);
}

void TPreviewView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  if (FBackdropVisible && !FBackdrop.isNull())
    painter.drawImage(0, 0, FBackdrop);
  else
    painter.fillRect(viewport()->rect(), ToQColor(clBtnFace));

  const QImage view = BitmapView(FImage);
  if (!view.isNull()) {
    // Opaque pictures replace the pixels beneath, alpha included; other pictures blend over the
    // backdrop.
    painter.setCompositionMode(FImage.GetDrawMode() == DrawMode::Opaque
                                   ? QPainter::CompositionMode_Source
                                   : QPainter::CompositionMode_SourceOver);
    // Natural size only: the picture is never scaled, so no resampling happens.
    painter.drawImage(ImageRect().topLeft(), view);
  }
  if (hasFocus()) PaintFocusFrame(painter, viewport()->rect());
}

void TPreviewView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void TPreviewView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void TPreviewView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  PreviewImgResize();
}

void TPreviewView::PreviewImgResize() {
  UpdateScrollBars();
  const QSize size = viewport()->size();
  // Built only when the size changes, because filling it walks every pixel.
  if (FBackdrop.size() != size) FBackdrop = MakeCheckerboard(size);
  viewport()->update();
}

void TPreviewView::scrollContentsBy(int, int) {
  // The whole view repaints: the image moves, the backdrop does not.
  viewport()->update();
}

void TPreviewView::UpdateScrollBars() {
  const QSize view = viewport()->size();
  // Range 0 when the view is larger, so the bar hides; the page step stays at least 1 for an empty
  // viewport.
  horizontalScrollBar()->setRange(0, std::max(0, FBase.width() - view.width()));
  horizontalScrollBar()->setPageStep(std::max(1, view.width()));
  horizontalScrollBar()->setSingleStep(16);
  verticalScrollBar()->setRange(0, std::max(0, FBase.height() - view.height()));
  verticalScrollBar()->setPageStep(std::max(1, view.height()));
  verticalScrollBar()->setSingleStep(16);
}

}  // namespace velmora
