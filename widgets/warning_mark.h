#pragma once
// A small warning sign (an amber triangle with an exclamation mark) that
// says what is wrong in its tool tip. It sits over free space beside a
// control and moves nothing.
#include <QWidget>

namespace velmora {

class WarningMark : public QWidget {
 public:
  static constexpr int kSize = 14;

  explicit WarningMark(QWidget* parent = nullptr);

  // The tool tip, also read out by screen readers.
  void SetText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora
