#include "shell/fit_to_text.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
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

int AccentRise(const QFont& font) {
  const QFontMetrics metrics(font);
  return std::max(0, -metrics.tightBoundingRect(QStringLiteral("\u00C4\u00CD\u00C9\u00D6\u00C5")).top() -
                         metrics.ascent());
}

void MakeRoomForAccents(QWidget* root) {
  QList<QLabel*> labels = root->findChildren<QLabel*>();
  if (auto* label = qobject_cast<QLabel*>(root)) labels.prepend(label);
  for (QLabel* label : labels) {
    // A picture keeps its place.
    if (!label->pixmap().isNull() || label->movie()) continue;
    const QMargins margins = label->contentsMargins();
    const int rise = AccentRise(label->font());
    if (margins.top() >= rise) continue;
    label->setContentsMargins(margins.left(), rise, margins.right(), margins.bottom());
    // A label sized to its old text grows with it; one sized by a layout
    // follows its new size hint by itself.
    if (!label->parentWidget() || !label->parentWidget()->layout() ||
        label->parentWidget()->layout()->indexOf(label) < 0)
      label->resize(label->width(), label->height() + rise - margins.top());
  }
}

}  // namespace velmora
