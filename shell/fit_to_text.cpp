#include "shell/fit_to_text.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace velmora {

namespace {

// The text as drawn: "&&" is one "&", a single "&" marks the accelerator.
QString Shown(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

int Advance(const QWidget* w, const QString& text) {
  return QFontMetrics(w->font()).horizontalAdvance(Shown(text));
}

// The width a control's text takes with the frame around it, as far as
// the control's own width has to hold it.
int Needs(const QWidget* control) {
  if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
    return control->sizeHint().width();
  if (const auto* button = qobject_cast<const QPushButton*>(control))
    return Advance(button, button->text()) + 6;
  if (const auto* group = qobject_cast<const QGroupBox*>(control)) return Advance(group, group->title()) + 16;
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->wordWrap() || label->textFormat() == Qt::RichText) return 0;
    return label->contentsMargins().left() + label->contentsMargins().right() + Advance(label, label->text());
  }
  return 0;
}

}  // namespace

bool TextFits(const QWidget* control) { return Needs(control) <= control->width(); }

void GrowToFit(const QList<QWidget*>& row) {
  int shift = 0;
  for (QWidget* control : row) {
    QRect at = control->geometry().translated(shift, 0);
    if (!TextFits(control)) {
      const int grow = std::max(control->sizeHint().width(), Needs(control)) - at.width();
      at.setWidth(at.width() + grow);
      shift += grow;
    }
    control->setGeometry(at);
  }
}

}  // namespace velmora
