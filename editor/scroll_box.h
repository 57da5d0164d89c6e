#pragma once
// A scroll box of the colour pages (sbPortrait, sbLandscape, sbSearch): its
// controls are placed at fixed positions on Content(), which grows to hold
// them, and the mouse wheel moves the view by the wheel's own delta.
#include <QScrollArea>

namespace velmora {

class TScrollBox : public QScrollArea {
  Q_OBJECT

 public:
  explicit TScrollBox(QWidget* parent);

  // The parent for the controls of the box (panels, picture controls). Their
  // positions are in its coordinates.
  QWidget* Content() const { return widget(); }

  // ScrollMouseWheel: the position goes back by the wheel delta (120 a notch);
  // the scroll bar keeps it in range.
  static void ScrollMouseWheel(QScrollArea& box, int wheelDelta);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void FitContent();
};

}  // namespace velmora
