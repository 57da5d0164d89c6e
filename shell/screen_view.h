#pragma once
// The screen controls of the main window: TScreenView shows one screen's
// layer stack flattened by RenderLayers, the very picture every export
// writes; TFrameView (Shadow) shows the device frame picture centred behind
// it. Both can be zoomed by a whole factor: every picture pixel then covers
// a square of whole device pixels (ZoomScale), on any display.
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "picture/bitmap32.h"
#include "render/screen_stack.h"

namespace velmora {

// A QImage over the bitmap's own pixels (no copy). Valid while the bitmap is
// neither resized nor destroyed; null for an empty bitmap.
QImage BitmapView(const Bitmap32& bitmap);

// Logical pixels across one picture pixel of a zoomed view on `widget`'s
// display: whole device pixels, divided by the display's ratio.
double ZoomScale(int zoom, const QWidget& widget);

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
  // Shown zoom factor (1 to 3); the control takes the size it needs.
  void SetZoom(int zoom);
  int Zoom() const { return FZoom; }

 signals:
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Shift+F10 opens the context menu, as the Menu key does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const TScreenStack& FStack;
  Bitmap32 FPicture;
  int FZoom = 1;
  Bitmap32 FZoomed;  // FPicture zoomed for the display, made when first painted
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
  // Shown zoom factor; the owner sizes the control.
  void SetZoom(int zoom);
  // The screen's name, drawn at the right of the frame's bottom rim in the
  // user's language (the picture carries no words but the program's name).
  void SetCaption(const QString& caption);
  const QString& Caption() const { return FCaption; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void MakeShown();

  Bitmap32 FPicture;
  QString FCaption;
  int FZoom = 1;
  QPixmap FShown;  // the picture with the see-through pixels keyed out, zoomed
};

}  // namespace velmora
