#pragma once
// A small warning sign (an amber triangle with an exclamation mark) that
// says what is wrong in its tool tip. It sits over free space beside a
// control and moves nothing.
#include <QWidget>

namespace velmora {

// To assistive technology the mark is an alert: a screen reader reads it
// out as it appears.
class WarningMark : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSize = 14;

  explicit WarningMark(QWidget* parent = nullptr);

  // The tool tip, also the accessible name and description; a new text is
  // announced to screen readers as an alert.
  void SetText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmora
