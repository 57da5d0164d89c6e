#include "editor/color_tips.h"

#include <QCoreApplication>

#include "render/element_screens.h"
#include "theme/element_catalogue.h"
#include "widgets/color_panel.h"
#include "widgets/color_swatch.h"
#include "widgets/masked_edit.h"

namespace velmora {

QString ColorTip(int element) {
  const QString name = QString::fromStdString(ElementName(element));
  if (ScreensOfElement(element).empty())
    return QCoreApplication::translate("velmora::TMainForm", "%1: not shown in the previews").arg(name);
  return QCoreApplication::translate("velmora::TMainForm", "%1: colours the %2")
      .arg(name, QString::fromStdString(ElementScreensText(element)));
}

QString ColorSubject(const QString& caption, const QString& label, int element) {
  if (ScreensOfElement(element).empty())
    return QCoreApplication::translate("ColorTips", "%1: %2, not shown in the previews").arg(caption, label);
  return QCoreApplication::translate("ColorTips", "%1: %2, on the %3")
      .arg(caption, label, QString::fromStdString(ElementScreensText(element)));
}

QString ColorDialogKeysTip() {
  return QCoreApplication::translate("ColorTips", "F4 or Alt+Down opens the colour dialog");
}

void ApplyColorTips(TColorPanel* panel) {
  for (int slot = 1; slot <= 2; ++slot) {
    const int element = slot == 1 ? panel->Color1Index() : panel->Color2Index();
    if (ElementName(element).empty()) continue;
    const QString tip = ColorTip(element);
    panel->SlotEdit(slot)->setToolTip(tip + QLatin1Char('\n') + ColorDialogKeysTip());
    panel->SlotSwatch(slot)->setToolTip(tip);
    const QString label = slot == 1 ? panel->Color1Name() : panel->Color2Name();
    panel->SetSlotSubject(slot, ColorSubject(panel->Caption(), label, element),
                          tip + QLatin1Char('\n') + ColorDialogKeysTip());
  }
}

}  // namespace velmora
