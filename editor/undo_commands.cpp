/*
 * Gives undo steps their captions and carries out the colour and background steps. A step is
 * pushed only after its action has run. TCommittedStep swallows the redo that QUndoStack::push
 * makes, so later redos go to Redo(). TColorStep replays a colour through the UndoTarget.
 * TBackgroundStep snapshots the theme and picture at construction and again in Finish(), then
 * replays both halves together.
 */
#include "editor/undo_commands.h"

#include <QCoreApplication>

#include "editor/panel_table.h"
#include "theme/element_catalogue.h"
#include "theme/theme_change.h"

namespace velmora {

namespace {

// The colour elements by index, their XML names with spaces, for a user to read.
constexpr const char* kElementDisplayNames[kColorElementCount] = {
    QT_TRANSLATE_NOOP("ElementNames", "Media background"),
    QT_TRANSLATE_NOOP("ElementNames", "Media background search"),
    QT_TRANSLATE_NOOP("ElementNames", "Media icon"),
    QT_TRANSLATE_NOOP("ElementNames", "Media text"),
    QT_TRANSLATE_NOOP("ElementNames", "Media text background"),
    QT_TRANSLATE_NOOP("ElementNames", "Media highlight icon"),
    QT_TRANSLATE_NOOP("ElementNames", "Media highlight text"),
    QT_TRANSLATE_NOOP("ElementNames", "Media highlight text background"),
    QT_TRANSLATE_NOOP("ElementNames", "Media multiletter search"),
    QT_TRANSLATE_NOOP("ElementNames", "Media history bar"),
    QT_TRANSLATE_NOOP("ElementNames", "Media line"),
    QT_TRANSLATE_NOOP("ElementNames", "Media particle"),
    QT_TRANSLATE_NOOP("ElementNames", "Media walkman icon"),
    QT_TRANSLATE_NOOP("ElementNames", "Media walkman highlight"),
    QT_TRANSLATE_NOOP("ElementNames", "Media walkman particle"),
    QT_TRANSLATE_NOOP("ElementNames", "Media progressbar background"),
    QT_TRANSLATE_NOOP("ElementNames", "Media progressbar"),
    QT_TRANSLATE_NOOP("ElementNames", "Media progressbar buffer"),
    QT_TRANSLATE_NOOP("ElementNames", "Media wheel icon"),
    QT_TRANSLATE_NOOP("ElementNames", "Media walkman state icon"),
    QT_TRANSLATE_NOOP("ElementNames", "Media walkman mode icon"),
};

}  // namespace

// Out-of-range indexes give an empty string; the lookup uses the "ElementNames" context the table
// entries were marked with.
QString ElementDisplayName(int index) {
  if (index < 0 || index >= kColorElementCount) return {};
  return QCoreApplication::translate("ElementNames", kElementDisplayNames[index]);
}

QString ColorStepText(int index) {
  // Named as the screen shows it: the slot's label and its panel's caption.
  for (const PanelRow& row : kPanelTable) {
    // The first panel row with the element in either slot wins, with slot 1 checked before slot 2.
    const char* label = row.color1Index == index   ? row.color1Name
                        : row.color2Index == index ? row.color2Name
                                                   : nullptr;
    if (!label) continue;
    const QString caption = PanelText(row.caption);
    // A slot labelled exactly "Color" gives the panel caption alone, as in "History bar colour".
    // Any other label gives "label colour (caption)".
    if (QLatin1String(label) == QLatin1String("Color"))
      return QCoreApplication::translate("velmora::TMainForm", "%1 colour").arg(caption);
    return QCoreApplication::translate("velmora::TMainForm", "%1 colour (%2)").arg(PanelText(label), caption);
  }
  // Used only when no panel row shows the element, so the element's own display name stands in.
  return QCoreApplication::translate("velmora::TMainForm", "%1 colour").arg(ElementDisplayName(index));
}

QString BackgroundStepText(int imageIndex, bool import, bool fitted) {
  // Only image index 0 gets the Portrait captions; every other index gets Landscape.
  if (imageIndex == 0)
    return !import  ? QCoreApplication::translate("velmora::TMainForm", "Remove Portrait Image")
           : fitted ? QCoreApplication::translate("velmora::TMainForm", "Import and Fit Portrait Image")
                    : QCoreApplication::translate("velmora::TMainForm", "Import Portrait Image");
  return !import  ? QCoreApplication::translate("velmora::TMainForm", "Remove Landscape Image")
         : fitted ? QCoreApplication::translate("velmora::TMainForm", "Import and Fit Landscape Image")
                  : QCoreApplication::translate("velmora::TMainForm", "Import Landscape Image");
}

void TCommittedStep::redo() {
  // FDone starts true, so the redo that push runs right away does nothing. Clearing the flag makes
  // each later redo call Redo().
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

// Must be built before the action runs: the TThemeChange and FBefore record the theme and the
// page's picture as they were.
TBackgroundStep::TBackgroundStep(UndoTarget& target, int imageIndex, bool import, bool fitted)
    : TCommittedStep(BackgroundStepText(imageIndex, import, fitted)),
      FTarget(target),
      FIndex(imageIndex),
      FChange(std::make_unique<TThemeChange>(target.Theme())),
      FBefore(target.Background(imageIndex)) {}

TBackgroundStep::~TBackgroundStep() = default;

// Call this after the action and before pushing. A false result means nothing changed, and the
// step should then be dropped rather than pushed.
bool TBackgroundStep::Finish() {
  FChange->Finish(FTarget.Theme());
  FAfter = FTarget.Background(FIndex);
  return FChange->Changed();
}

void TBackgroundStep::undo() {
  // Both halves go back: the theme's recorded change, then the page's picture and file name.
  FChange->Undo(FTarget.Theme());
  FTarget.ApplyBackground(FIndex, FBefore);
}

void TBackgroundStep::Redo() {
  FChange->Redo(FTarget.Theme());
  FTarget.ApplyBackground(FIndex, FAfter);
}

}  // namespace velmora
