// Colours > Scheme From Background: the 21 colours made from the background
// pictures, as one step of the history.
#include <array>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include "editor/main_form.h"
#include "editor/readability_marks.h"
#include "render/color_scheme.h"
#include "shell/command_guard.h"
#include "theme/theme_model.h"

namespace velmora {

void TMainForm::CreateSchemeMenu() {
  mColours = new QMenu(tr("&Colours"), this);
  mColours->setObjectName(QStringLiteral("mColours"));
  menuBar()->insertMenu(mHelp ? mHelp->menuAction() : nullptr, mColours);
  mcSchemeFromBackground = mColours->addAction(tr("&Scheme From Background"));
  mcSchemeFromBackground->setObjectName(QStringLiteral("mcSchemeFromBackground"));
  mcSchemeFromBackground->setEnabled(false);
  connect(mcSchemeFromBackground, &QAction::triggered, this,
          Guarded(FDialogs, [this] { mcSchemeFromBackgroundClick(); }));
  connect(mColours, &QMenu::aboutToShow, this, [this] { UpdateSchemeCommand(); });
}

void TMainForm::UpdateSchemeCommand() {
  if (mcSchemeFromBackground)
    mcSchemeFromBackground->setEnabled(
        HasSchemePicture(FPages[0].background.picture, FPages[1].background.picture));
}

void TMainForm::mcSchemeFromBackgroundClick() {
  for (const ScreenId screen : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search})
    if (!FStacks[screen].IsSetup()) FStacks[screen].Setup();
  ColorScheme scheme;
  try {
    // Without a picture this throws, naming the missing one, before drawing.
    scheme = SchemeFromBackground(FStacks, FPages[0].background.picture, FPages[1].background.picture);
  } catch (...) {
    // The stacks may have been drawn over with trial colours.
    DrawPortrait();
    DrawLandscape();
    DrawSearch();
    throw;
  }

  std::array<TColor, kColorElementCount> before{};
  bool changed = false;
  for (int i = 0; i < kColorElementCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    before[at] = GetElementColor(i);
    changed |= before[at] != scheme.colors[at];
    SetElementColor(i, scheme.colors[at]);
    FTheme->WriteColor(i);
  }
  // Panels, XML lines and all three screens, without raising new edits.
  RefreshPanels();
  if (changed) {
    // One step: a single Undo takes every colour back.
    if (UndoStack) UndoStack->beginMacro(tr("Scheme From Background"));
    for (int i = 0; i < kColorElementCount; ++i)
      RecordColorStep(i, before[static_cast<std::size_t>(i)], scheme.colors[static_cast<std::size_t>(i)]);
    if (UndoStack) UndoStack->endMacro();
    SetModified(true);
  }
  if (!scheme.unmet.empty()) FDialogs.ShowMessage(MessageKind::Warning, UnmetSchemeText(scheme.unmet));
}

}  // namespace velmora
