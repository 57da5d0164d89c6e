#pragma once
// The view switch at the top of the main window: a band bar (CoolBar1) tiled
// with the tool-bar background picture, holding a flat tool bar (ToolBar1)
// whose buttons are drawn from the tool-bar pictures with a white caption.
#include <vector>

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace velmora {

// The seven 80x30 tool-bar pictures (ToolBarImg): 0 normal, 1 under the mouse,
// 2 pressed, 3 pressed and under the mouse, 4 tool-bar background, 5 and 6 the
// window's top and bottom bands. Decoded once; a missing picture is a null
// image (the button then shows only its caption).
const QImage& ToolBarImage(int index);
// The same pictures as pixmaps, converted once, for painting.
const QPixmap& ToolBarPixmap(int index);

// Picture index of a button: 0, +2 when pressed, +1 when the mouse is over it.
constexpr int ToolButtonImageIndex(bool pressed, bool hot) { return (pressed ? 2 : 0) + (hot ? 1 : 0); }

class TToolButton : public QAbstractButton {
  Q_OBJECT

 public:
  TToolButton(const QString& caption, QWidget* parent);

  // The current view's button is shown pressed.
  bool Pressed() const { return FPressed; }
  void SetPressed(bool pressed);
  bool Hot() const { return underMouse(); }

  // The font the caption is drawn with: the tool bar's font, bold when
  // pressed, underlined when hot.
  QFont CaptionFont(bool hot) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Checked only through SetPressed (so assistive technology hears which
  // view is on show); a click leaves it to the view switch.
  void nextCheckState() override {}

 private:
  bool FPressed = false;
};

class TToolBar : public QWidget {
  Q_OBJECT

 public:
  explicit TToolBar(QWidget* parent);

  // Buttons are laid out left to right in the order they are added.
  TToolButton* AddButton(const QString& caption, const char* objectName);
  const std::vector<TToolButton*>& Buttons() const { return FButtons; }
  int IndexOf(const QAbstractButton* button) const;

  int ButtonWidth() const { return FButtonWidth; }
  void SetButtonWidth(int width);
  static constexpr int kButtonHeight = 30;

 private:
  void Relayout();

  std::vector<TToolButton*> FButtons;
  int FButtonWidth = 80;
};

// The band bar: a fixed 30-pixel strip tiled with its background picture.
class TCoolBar : public QWidget {
  Q_OBJECT

 public:
  explicit TCoolBar(QWidget* parent);
  void SetBackground(const QImage& image);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap FBackground;
};

}  // namespace velmora
