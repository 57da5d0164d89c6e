#pragma once
// A small clickable square filled with one colour, framed by a one-pixel raised
// edge. It never takes the focus.
#include <QWidget>

#include "base/color_value.h"

namespace velmora {

class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TColor color_ = 0;
  bool pressed_ = false;
};

}  // namespace velmora
