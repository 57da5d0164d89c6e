#pragma once
// The application's style with a focus ring on push buttons that is plain to
// see: a two-pixel frame in the palette's highlight colour just inside the
// button's edge, drawn whenever the button has the focus. The styles' own
// one-pixel change of the border is too faint to find, and some draw it only
// after a key has been pressed.
#include <QColor>
#include <QPalette>
#include <QProxyStyle>

namespace velmora {

// The ring's colour: the highlight where it stands out by 3:1 from the
// button's face, otherwise black or white, whichever stands out more.
QColor FocusRingColor(const QPalette& palette);

class FocusFrameStyle : public QProxyStyle {
 public:
  // On the application's default style.
  FocusFrameStyle() = default;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

}  // namespace velmora
