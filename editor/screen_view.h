#pragma once
// The screen controls of the main window: TScreenView shows one screen's
// layer stack as the phone would (control background, then every layer in its
// draw mode, layer 0 stretched over the screen); TFrameView (Shadow) shows the
// device frame picture centred behind it.
#include <QImage>
#include <QWidget>

#include "render/bitmap32.h"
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

  const TScreenStack& Stack() const { return stack_; }
  ScreenId Id() const { return stack_.Layout().id; }

 signals:
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const TScreenStack& stack_;
};

class TFrameView : public QWidget {
  Q_OBJECT

 public:
  explicit TFrameView(QWidget* parent);

  // Replaces the picture. Fully transparent black pixels are not drawn (the
  // window shows through); every other pixel is drawn as it is, opaque.
  void SetPicture(const Bitmap32& picture);
  const Bitmap32& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bitmap32 picture_;
  QImage shown_;  // the picture with the see-through pixels keyed out
};

}  // namespace velmora
