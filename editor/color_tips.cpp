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

void ApplyColorTips(TColorPanel* panel) {
  for (int slot = 1; slot <= 2; ++slot) {
    const int element = slot == 1 ? panel->Color1Index() : panel->Color2Index();
    if (ElementName(element).empty()) continue;
    const QString tip = ColorTip(element);
    panel->SlotEdit(slot)->setToolTip(tip);
    panel->SlotSwatch(slot)->setToolTip(tip);
  }
}

}  // namespace velmora
