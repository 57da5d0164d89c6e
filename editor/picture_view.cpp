/*
 * Paints the referenced bitmap centred over a fill of the window colour at each paint.
 */
#include "editor/picture_view.h"

#include <QPainter>

#include "shell/decoration.h"
#include "shell/screen_view.h"

namespace velmora {

TPictureView::TPictureView(const Bitmap32& bitmap, QWidget* parent) : QWidget(parent), FBitmap(bitmap) {
  // The paint fills the whole rect first, so Qt need not erase it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(kWindowColor));
  const QImage view = BitmapView(FBitmap);
  if (view.isNull()) return;
  painter.drawImage(QPoint((width() - view.width()) / 2, (height() - view.height()) / 2), view);
}

}  // namespace velmora
