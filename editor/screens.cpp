// The screens of the main window: their layer stacks, the view switch, the
// device frame, and the window's own painting and layout.
#include <algorithm>
#include <array>
#include <map>
#include <string>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStackedWidget>

#include "editor/main_form.h"
#include "editor/tool_bar.h"
#include "shell/command_guard.h"
#include "shell/decoration.h"
#include "shell/screen_view.h"

namespace velmora {

namespace {

constexpr int kShadowSize = 360;
constexpr int kShadowTop = 72;
// The screens sit in the window of their frame picture: 20 pixels of rim,
// plus 40 across the screen's short side to centre it in the square.
constexpr int kRim = 20;
constexpr int kRimAndMargin = 60;
constexpr int kPageControlBottomGap = 41;  // PageControl1 is anchored to the bottom

// The two device frames, each decoded the first time a view shows it.
const Bitmap32& FramePicture(const std::string& name) {
  static std::map<std::string, Bitmap32> decoded;
  auto it = decoded.find(name);
  if (it == decoded.end()) it = decoded.emplace(name, LoadResourcePicture(name)).first;
  return it->second;
}

}  // namespace

// --- layer stacks ------------------------------------------------------------

void TMainForm::SetupLandscape() { FStacks.landscape.Setup(); }
void TMainForm::SetupPortrait() { FStacks.portrait.Setup(); }
void TMainForm::SetupSearch() { FStacks.search.Setup(); }

bool TMainForm::ShowImages() const { return mvShowImg && mvShowImg->isChecked(); }

void TMainForm::DrawPortrait() { DrawScreen(ScreenId::Portrait); }
void TMainForm::DrawLandscape() { DrawScreen(ScreenId::Landscape); }
void TMainForm::DrawSearch() { DrawScreen(ScreenId::Search); }

void TMainForm::DrawScreen(ScreenId screen) {
  FScreenStale[static_cast<std::size_t>(screen)] = true;
  ScheduleReadabilityCheck();
  // A screen not on show is drawn when it is shown or its picture is asked
  // for: start-up and colour edits then spend nothing on the other two.
  const TScreenView* view = ScreenControl(screen);
  if (view && !view->isHidden()) EnsureScreen(screen);
}

void TMainForm::RedrawScreens() {
  DrawPortrait();
  DrawLandscape();
  DrawSearch();
}

void TMainForm::EnsureScreen(ScreenId screen) const {
  bool& stale = FScreenStale[static_cast<std::size_t>(screen)];
  if (!stale) return;
  TScreenStack& stack = FStacks[screen];
  if (!stack.IsSetup()) stack.Setup();
  // The search screen shares the portrait background picture.
  stack.Draw(ShowImages(), Page(screen == ScreenId::Landscape ? 1 : 0).background.picture);
  stale = false;
  if (TScreenView* view = ScreenControl(screen)) view->Refresh();
}

const TScreenStack& TMainForm::Stack(ScreenId screen) const {
  EnsureScreen(screen);
  return FStacks[screen];
}

void TMainForm::DisposeLandscape() { FStacks.landscape.Dispose(); }
void TMainForm::DisposePortrait() { FStacks.portrait.Dispose(); }
void TMainForm::DisposeSearch() { FStacks.search.Dispose(); }

void TMainForm::RenderLayers(ScreenId screen, Bitmap32& bitmap) const {
  velmora::RenderLayers(Stack(screen), bitmap);
}

TScreenView* TMainForm::ScreenControl(ScreenId screen) const {
  switch (screen) {
    case ScreenId::Portrait:
      return pPreview;
    case ScreenId::Landscape:
      return lPreview;
    case ScreenId::Search:
      return sPreview;
  }
  return nullptr;
}

// --- view switch -------------------------------------------------------------

void TMainForm::ToolBtnClick(QObject* sender) {
  const int index = ToolBar1->IndexOf(qobject_cast<QAbstractButton*>(sender));
  if (index < 0) return;
  for (TToolButton* button : ToolBar1->Buttons()) button->SetPressed(button == sender);
  PageControl1->setCurrentIndex(index);

  struct View {
    TScreenView* shown;
    QAction* save;
    QAction* copy;
  };
  const std::array<View, 3> views = {View{pPreview, SavePortrait, pCopy2CB},
                                     View{lPreview, SaveLandscape, lCopy2CB},
                                     View{sPreview, SaveSearch, sCopy2CB}};
  if (sender == btnXML) {
    for (const View& v : views) v.shown->hide();
    Shadow->hide();
  } else {
    const auto& chosen = views[static_cast<std::size_t>(index)];
    EnsureScreen(chosen.shown->Id());
    for (const View& v : views)
      if (v.shown != chosen.shown) v.shown->hide();
    Shadow->SetPicture(FramePicture(chosen.shown->Stack().Layout().frame));
    Shadow->show();
    chosen.shown->show();
    // The right-click menu offers only the shown screen's commands.
    for (const View& v : views) {
      v.save->setVisible(v.shown == chosen.shown);
      v.copy->setVisible(v.shown == chosen.shown);
    }
  }
  Label1->setText(static_cast<QAbstractButton*>(sender)->text());
  Label1->adjustSize();
  FClient->update();  // the title's shadow follows the new caption
}

void TMainForm::mvShowImgClick() {
  // The redraw follows from the check mark's change.
  mvShowImg->setChecked(!mvShowImg->isChecked());
}

// --- layout and painting -----------------------------------------------------

void TMainForm::PlacePreviewArea() {
  Shadow->setGeometry(0, kShadowTop, Zoomed(kShadowSize), Zoomed(kShadowSize));
  FormResize();
  lPreview->move(lPreview->x(), Shadow->y() + Zoomed(kRimAndMargin));
  pPreview->move(pPreview->x(), Shadow->y() + Zoomed(kRim));
  sPreview->move(sPreview->x(), Shadow->y() + Zoomed(kRim));
}

void TMainForm::FormResize() {
  if (!sPreview) return;  // a resize while the controls are still being made
  const QSize client = FClient->size();
  CoolBar1->setGeometry(0, 0, client.width(), TToolBar::kButtonHeight);
  PageControl1->resize(PageControl1->width(),
                       std::max(0, client.height() - kPageControlBottomGap - PageControl1->y()));
  Label2->move(client.width() - 8 - Label2->width(),
               client.height() - kBandHeight + (kBandHeight - Label2->height()) / 2);

  // Centred between the page control and the right edge; the tops stay.
  const int left = (client.width() + PageControl1->x() + PageControl1->width() - Shadow->width()) / 2;
  Shadow->move(left, Shadow->y());
  lPreview->move(left + Zoomed(kRim), lPreview->y());
  pPreview->move(left + Zoomed(kRimAndMargin), pPreview->y());
  sPreview->move(left + Zoomed(kRimAndMargin), sPreview->y());
  FClient->update();
  Label1->update();
}

void TMainForm::FormPaint(QPainter& painter) {
  PaintDecoration(painter, FClient->size(), kBandHeight);
  PaintTitleEffect(painter, *FClient, *Label1, true);
  PaintTitleEffect(painter, *FClient, *Label2, false);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FClient) {
    if (event->type() == QEvent::Paint) {
      QPainter painter(FClient);
      FormPaint(painter);
      return true;
    }
    if (event->type() == QEvent::Resize) FormResize();
  } else if (XmlPageEvent(watched, event)) {
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace velmora
