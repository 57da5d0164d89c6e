#pragma once
// PreviewImg: shows the decoded preview picture at its natural size, centred
// when the view is larger and scrollable when it is smaller, over a
// checkerboard backdrop that stays put while the picture scrolls.
//
// Two layers: the backdrop (layer 0) covering the whole view, drawn only while
// it is visible, and the image (layer 1) placed on the base rectangle, the
// 510x590 extent that gives the view its scroll range.
#include <QAbstractScrollArea>
#include <QImage>
#include <QRect>
#include <QSize>

#include "picture/bitmap32.h"

namespace velmora {

// 8x8 squares, RGB(204,204,204) where column and row are both even or both
// odd, RGB(240,240,240) otherwise, up to the last partly covered square.
QImage MakeCheckerboard(QSize size);

class TPreviewView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TPreviewView(QWidget* parent = nullptr);

  // The extent of the base bitmap (the picture's size).
  void SetBaseSize(QSize size);
  QSize BaseSize() const { return FBase; }

  // Layer 1 takes a copy of `bitmap` with its draw mode; the copy's memory is
  // reused from one picture to the next.
  void SetImage(const Bitmap32& bitmap);
  const Bitmap32& Image() const { return FImage; }

  void SetBackdropVisible(bool visible);
  bool BackdropVisible() const { return FBackdropVisible; }
  const QImage& Backdrop() const { return FBackdrop; }

  // The base rectangle in viewport coordinates: where layer 1 is drawn.
  QRect ImageRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  // The focus frame is drawn on the viewport.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void PreviewImgResize();
  void UpdateScrollBars();

  QSize FBase;
  Bitmap32 FImage;
  QImage FBackdrop;
  bool FBackdropVisible = true;
};

}  // namespace velmora
