#include "editor/undo_commands.h"

#include <QCoreApplication>

#include "editor/panel_table.h"
#include "theme/element_catalogue.h"
#include "theme/theme_change.h"

namespace velmora {

QString ColorStepText(int index) {
  // Named as the screen shows it: the slot's label and its panel's caption.
  for (const PanelRow& row : kPanelTable) {
    const char* label = row.color1Index == index   ? row.color1Name
                        : row.color2Index == index ? row.color2Name
                                                   : nullptr;
    if (!label) continue;
    const QString caption = PanelText(row.caption);
    if (QLatin1String(label) == QLatin1String("Color"))
      return QCoreApplication::translate("velmora::TMainForm", "%1 colour").arg(caption);
    return QCoreApplication::translate("velmora::TMainForm", "%1 colour (%2)").arg(PanelText(label), caption);
  }
  return QCoreApplication::translate("velmora::TMainForm", "%1 colour")
      .arg(QString::fromStdString(ElementName(index)).replace(QLatin1Char('_'), QLatin1Char(' ')));
}

QString BackgroundStepText(int imageIndex, bool import, bool fitted) {
  if (imageIndex == 0)
    return !import  ? QCoreApplication::translate("velmora::TMainForm", "Remove Portrait Image")
           : fitted ? QCoreApplication::translate("velmora::TMainForm", "Import and Fit Portrait Image")
                    : QCoreApplication::translate("velmora::TMainForm", "Import Portrait Image");
  return !import  ? QCoreApplication::translate("velmora::TMainForm", "Remove Landscape Image")
         : fitted ? QCoreApplication::translate("velmora::TMainForm", "Import and Fit Landscape Image")
                  : QCoreApplication::translate("velmora::TMainForm", "Import Landscape Image");
}

void TCommittedStep::redo() {
  if (FDone) {
    FDone = false;
    return;
  }
  Redo();
}

TColorStep::TColorStep(UndoTarget& target, int index, TColor before, TColor after)
    : TCommittedStep(ColorStepText(index)), FTarget(target), FIndex(index), FBefore(before), FAfter(after) {}

void TColorStep::undo() { FTarget.ApplyColor(FIndex, FBefore); }

void TColorStep::Redo() { FTarget.ApplyColor(FIndex, FAfter); }

TBackgroundStep::TBackgroundStep(UndoTarget& target, int imageIndex, bool import, bool fitted)
    : TCommittedStep(BackgroundStepText(imageIndex, import, fitted)),
      FTarget(target),
      FIndex(imageIndex),
      FChange(std::make_unique<TThemeChange>(target.Theme())),
      FBefore(target.Background(imageIndex)) {}

TBackgroundStep::~TBackgroundStep() = default;

bool TBackgroundStep::Finish() {
  FChange->Finish(FTarget.Theme());
  FAfter = FTarget.Background(FIndex);
  return FChange->Changed();
}

void TBackgroundStep::undo() {
  FChange->Undo(FTarget.Theme());
  FTarget.ApplyBackground(FIndex, FBefore);
}

void TBackgroundStep::Redo() {
  FChange->Redo(FTarget.Theme());
  FTarget.ApplyBackground(FIndex, FAfter);
}

}  // namespace velmora
