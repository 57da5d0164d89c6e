#include "editor/undo_commands.h"

#include "theme/element_catalogue.h"
#include "theme/theme_change.h"

namespace velmora {

QString ColorStepText(int index) {
  return QString::fromStdString(ElementName(index)).replace(QLatin1Char('_'), QLatin1Char(' ')) +
         QStringLiteral(" colour");
}

QString BackgroundStepText(int imageIndex, bool import) {
  return (import ? QStringLiteral("Import ") : QStringLiteral("Remove ")) +
         (imageIndex == 0 ? QStringLiteral("Portrait") : QStringLiteral("Landscape")) +
         QStringLiteral(" Image");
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

TBackgroundStep::TBackgroundStep(UndoTarget& target, int imageIndex, bool import)
    : TCommittedStep(BackgroundStepText(imageIndex, import)),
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
