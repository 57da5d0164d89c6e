#include "editor/color_pages.h"

#include <algorithm>

#include <QScopedValueRollback>

#include "base/color_value.h"
#include "editor/color_tips.h"
#include "editor/panel_color_dialogs.h"
#include "editor/panel_table.h"
#include "editor/theme_session.h"
#include "picture/quantize.h"
#include "shell/announcer.h"
#include "shell/command_guard.h"
#include "theme/element_catalogue.h"
#include "widgets/color_panel.h"
#include "widgets/qt_color.h"

namespace velmora {

namespace {

// The main window's colour, RGB(235,241,252), at the bottom of each fade.
constexpr TColor kFadeBottom = 0xFCF1EB;

// The editor's panels take an item's colour from the element state.
class ElementColorPanel final : public TColorPanel {
 public:
  using TColorPanel::TColorPanel;

 protected:
  TColor ExternalColor(int index) override { return GetElementColor(index); }
};

}  // namespace

ColorPages::ColorPages(ThemeSession& session, Dialogs& dialogs, const SettingsStore& store, QWidget* portrait,
                       QWidget* landscape, QWidget* search)
    : QObject(portrait), session_(session), dialogs_(dialogs) {
  colorDlg_ = std::make_unique<PanelColorDialogs>(
      dialogs_, [this] { return PictureColors(); }, store);
  TColorPanel::SetContainerRunningY(portrait, kPortraitPanelsTop);
  TColorPanel::SetContainerRunningY(landscape, kLandscapePanelsTop);
  TColorPanel::SetContainerRunningY(search, kSearchPanelsTop);
  for (std::size_t i = 0; i < kPanelTable.size(); ++i) {
    const PanelRow& row = kPanelTable[i];
    QWidget* box = row.page == PanelPage::Portrait    ? portrait
                   : row.page == PanelPage::Landscape ? landscape
                                                      : search;
    if (row.gapBefore != 0)
      TColorPanel::SetContainerRunningY(box, TColorPanel::ContainerRunningY(box) + row.gapBefore);
    AddPanel(box, static_cast<int>(i));
  }
  for (TColorPanel* panel : panels_) ApplyColorTips(panel);
  connect(&session_, &ThemeSession::colorChanged, this, [this](int index) {
    ShowColor(index);
    if (!announcer_) return;
    if (changed_.empty())
      QMetaObject::invokeMethod(
          this, [this] { SayChanges(); }, Qt::QueuedConnection);
    if (std::find(changed_.begin(), changed_.end(), index) == changed_.end()) changed_.push_back(index);
  });
  connect(&session_, &ThemeSession::documentReplaced, this, [this] { Refresh(); });
}

ColorPages::~ColorPages() = default;

void ColorPages::AddPanel(QWidget* box, int rowIndex) {
  const PanelRow& row = kPanelTable[static_cast<std::size_t>(rowIndex)];
  auto* panel =
      new ElementColorPanel(box, dialogs_, PanelText(row.caption), row.color1Index, row.color2Index,
                            PanelText(row.color1Name), PanelText(row.color2Name), PanelText(row.warningText));
  panel->SetTopBorder(row.topBorder);
  panel->SetBottomBorder(row.bottomBorder);
  connect(panel, &TColorPanel::colorChanged, this, [this](TColorPanel*, int index, TColor color) {
    if (updating_) return;
    RunCommand(dialogs_, [&] { session_.SetColor(index, color); });
  });
  panel->SetColorDlg(colorDlg_.get());
  if (row.color1Index >= 0 || row.color2Index >= 0)
    panel->SetGradient(kPanelGradientSize, clWindow, kFadeBottom);
  panel->SetColor1(GetElementColor(panel->Color1Index()));
  panel->SetColor2(GetElementColor(panel->Color2Index()));
  panel->show();
  panels_ << panel;
}

void ColorPages::ShowColor(int index) {
  const QScopedValueRollback updating(updating_, true);
  for (TColorPanel* panel : panels_) {
    if (panel->Color1Index() == index) panel->SetColor1(GetElementColor(index));
    if (panel->Color2Index() == index) panel->SetColor2(GetElementColor(index));
  }
}

QString ColorPages::ChangeText(const std::vector<int>& changed) {
  if (changed.size() == 1) {
    const int index = changed.front();
    //: Said to a screen reader: a colour's name (%1) and its new value (%2, hexadecimal RRGGBB).
    return tr("%1 is now %2")
        .arg(ReadableColorName(index), QString::fromStdString(ColorToColorText(GetElementColor(index))));
  }
  //: Said to a screen reader when one step (a scheme, an undo) changed several colours; %n is at least 2.
  return tr("%n colours changed", nullptr, static_cast<int>(changed.size()));
}

void ColorPages::SayChanges() {
  const std::vector<int> changed = std::move(changed_);
  changed_.clear();
  if (!changed.empty() && announcer_) announcer_->Announce(ChangeText(changed));
}

void ColorPages::Refresh() {
  // The panels' events are ignored only while this runs; an error on the way
  // must not leave every later edit ignored too.
  const QScopedValueRollback updating(updating_, true);
  for (TColorPanel* panel : panels_) {
    panel->SetColor1(GetElementColor(panel->Color1Index()));
    panel->SetColor2(GetElementColor(panel->Color2Index()));
  }
}

std::vector<std::uint32_t> ColorPages::PictureColors() const {
  // A page without a picture shows its background colour, which is no
  // colour of the theme.
  std::vector<const Bitmap32*> pictures;
  for (int i = 0; i < 2; ++i)
    if (!GetImageFileName(i).empty()) pictures.push_back(&session_.Picture(i));
  if (pictures.empty()) return {};
  return MainColors(pictures);
}

}  // namespace velmora
