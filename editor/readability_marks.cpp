#include "editor/readability_marks.h"

#include <QCoreApplication>

#include "theme/element_catalogue.h"
#include "widgets/color_panel.h"

namespace velmora {

QString ReadabilityTip(int element, const std::vector<ElementReadability>& results) {
  QStringList lines;
  for (const ElementReadability& r : HardToRead(results))
    if (r.element == element) lines << QString::fromStdString(HardToReadText(r));
  return lines.join(QLatin1Char('\n'));
}

void MarkHardToRead(const QList<TColorPanel*>& panels, const std::vector<ElementReadability>& results) {
  for (TColorPanel* panel : panels) {
    panel->SetSlotWarning(1, ReadabilityTip(panel->Color1Index(), results));
    panel->SetSlotWarning(2, ReadabilityTip(panel->Color2Index(), results));
  }
}

QString UnmetSchemeText(const std::vector<ElementReadability>& unmet) {
  // Character 13 joins the lines of a message.
  const QChar cr(13);
  QString text = QCoreApplication::translate(
      "velmora::TMainForm", "No colour makes these readable; the scheme keeps the best it found:");
  for (const ElementReadability& r : unmet)
    text += cr + QString::fromStdString(ElementName(r.element) + ": " + HardToReadText(r));
  return text;
}

}  // namespace velmora
