#pragma once
// The screen controls of the main window: TScreenView shows one screen's
// layer stack flattened by RenderLayers, the very picture every export
// writes; TFrameView (Shadow) shows the device frame picture centred behind
// it.
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "picture/bitmap32.h"
#include "render/screen_stack.h"

namespace velmora {

// A QImage over the bitmap's own pixels (no copy). Valid while the bitmap is
// neither resized nor destroyed; null for an empty bitmap.
QImage BitmapView(const Bitmap32& bitmap);

class TScreenView : public QWidget {
  Q_OBJECT

 public:
  // The stack must outlive the control (the main window owns both).
  TScreenView(const TScreenStack& stack, QWidget* parent);

  const TScreenStack& Stack() const { return FStack; }
  ScreenId Id() const { return FStack.Layout().id; }

  // Flattens the stack again into the picture a paint shows; the main
  // window's redraws call it after every change of the layers.
  void Refresh();
  // What a paint shows: the RenderLayers result of the last Refresh.
  const Bitmap32& Picture() const { return FPicture; }

 signals:
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const TScreenStack& FStack;
  Bitmap32 FPicture;
};

class TFrameView : public QWidget {
  Q_OBJECT

 public:
  explicit TFrameView(QWidget* parent);

  // Replaces the picture (the same picture again changes nothing). Fully
  // transparent black pixels are not drawn (the window shows through); every
  // other pixel is drawn as it is, opaque.
  void SetPicture(const Bitmap32& picture);
  const Bitmap32& Picture() const { return FPicture; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bitmap32 FPicture;
  QPixmap FShown;  // the picture with the see-through pixels keyed out
};

}  // namespace velmora
