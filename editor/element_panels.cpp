// The colour panels of the three colour pages and how colours move between
// them, the stored element colours, the theme and the screens.
#include <QLabel>
#include <QScopedValueRollback>

#include "editor/main_form.h"
#include "editor/panel_table.h"
#include "editor/scroll_box.h"
#include "shell/command_guard.h"
#include "theme/element_catalogue.h"
#include "theme/theme_model.h"
#include "widgets/color_panel.h"
#include "widgets/qt_color.h"

namespace velmora {

namespace {

// The main window's colour, RGB(235,241,252), at the bottom of each fade.
constexpr TColor kFadeBottom = 0xFCF1EB;

// The main window's panels ask the window for an item's colour.
class ElementColorPanel final : public TColorPanel {
 public:
  ElementColorPanel(TMainForm& form, QWidget* box, Dialogs& dialogs, const QString& caption, int color1Index,
                    int color2Index, const QString& color1Name, const QString& color2Name,
                    const QString& warningText)
      : TColorPanel(box, dialogs, caption, color1Index, color2Index, color1Name, color2Name, warningText),
        form_(form) {}

 protected:
  TColor ExternalColor(int index) override { return form_.GetExternalColor(this, index); }

 private:
  TMainForm& form_;  // the window the panel lives in
};

}  // namespace

void TMainForm::CreatePanels() {
  TColorPanel::SetContainerRunningY(sbPortrait->Content(), kPortraitPanelsTop);
  TColorPanel::SetContainerRunningY(sbLandscape->Content(), kLandscapePanelsTop);
  TColorPanel::SetContainerRunningY(sbSearch->Content(), kSearchPanelsTop);
  for (const PanelRow& row : kPanelTable) {
    QWidget* box = row.page == PanelPage::Portrait    ? sbPortrait->Content()
                   : row.page == PanelPage::Landscape ? sbLandscape->Content()
                                                      : sbSearch->Content();
    if (row.gapBefore != 0)
      TColorPanel::SetContainerRunningY(box, TColorPanel::ContainerRunningY(box) + row.gapBefore);
    AddPanel(box, PanelText(row.caption), row.color1Index, row.color2Index, PanelText(row.color1Name),
             PanelText(row.color2Name), PanelText(row.warningText), row.topBorder, row.bottomBorder);
  }
}

TColorPanel* TMainForm::AddPanel(QWidget* box, const QString& caption, int color1Index, int color2Index,
                                 const QString& color1Name, const QString& color2Name,
                                 const QString& warningText, bool topBorder, bool bottomBorder) {
  auto* panel = new ElementColorPanel(*this, box, FDialogs, caption, color1Index, color2Index, color1Name,
                                      color2Name, warningText);
  panel->SetTopBorder(topBorder);
  panel->SetBottomBorder(bottomBorder);
  connect(panel, &TColorPanel::colorChanged, this, [this](TColorPanel* sender, int index, TColor color) {
    RunCommand(FDialogs, [&] { ColorChange(sender, index, color); });
  });
  panel->SetColorDlg(&PanelColorDlg());
  if (color1Index >= 0 || color2Index >= 0) panel->SetGradient(kPanelGradientSize, clWindow, kFadeBottom);
  SetupPanel(panel);
  panel->show();
  return panel;
}

void TMainForm::SetupPanel(TColorPanel* panel) {
  panel->SetColor1(GetElementColor(panel->Color1Index()));
  panel->SetColor2(GetElementColor(panel->Color2Index()));
}

TColor TMainForm::GetExternalColor(TColorPanel* /*sender*/, int index) { return GetElementColor(index); }

void TMainForm::ColorChange(TColorPanel* /*sender*/, int index, TColor color) {
  if (FUpdating) return;
  CommitColor(index, color);
}

void TMainForm::CommitColor(int index, TColor color) {
  const TColor before = GetElementColor(index);
  SetElementColor(index, color);
  FTheme->WriteColor(index);
  SetModified(true);
  RedrawScreens();
  RecordColorStep(index, before, color);
}

QList<TColorPanel*> TMainForm::Panels() const {
  QList<TColorPanel*> panels;
  for (const TScrollBox* box : {sbPortrait, sbLandscape, sbSearch})
    for (QObject* child : box->Content()->children())
      if (auto* panel = qobject_cast<TColorPanel*>(child)) panels << panel;
  return panels;
}

void TMainForm::RefreshPanels() {
  // The panels' events are ignored only while this runs; an error on the way
  // must not leave every later edit ignored too.
  const QScopedValueRollback updating(FUpdating, true);
  tsXMLShow();
  for (TColorPanel* panel : Panels()) SetupPanel(panel);
  RedrawScreens();
}

}  // namespace velmora
