/*
 * Builds the three screen views over a frame view, their shared right-click menu and the zoom
 * menu, and keeps each screen's layer stack drawn on demand. Session signals reach DrawScreen,
 * which marks a screen stale, emits screensChanged and draws only a screen on show; EnsureScreen
 * sets up and draws a stale stack when ShowScreen shows it or when Stack, DrawnStacks or
 * RenderLayers asks for it. SetZoom clamps one zoom shared by all views and the frame, and Place
 * positions them by zoomed offsets. Save and copy flatten the current stack at command time.
 */
#include "editor/screen_area.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

#include "editor/theme_session.h"
#include "picture/png_codec.h"
#include "shell/command_guard.h"
#include "shell/decoration.h"
#include "shell/screen_view.h"
#include "shell/settings_store.h"

namespace velmora {

namespace {

// Side of the square frame view before zoom; Zoomed scales it, while kShadowTop is used unscaled
// as the area's top in Place and NeededSize.
constexpr int kShadowSize = 360;
constexpr int kShadowTop = 72;
// The screens sit in the window of their frame picture: 20 pixels of rim,
// plus 40 across the screen's short side to centre it in the square.
constexpr int kRim = 20;
constexpr int kRimAndMargin = 60;
// Unscaled gap that NeededSize leaves right of the frame.
constexpr int kRightMargin = 8;

// The two device frames, each decoded the first time a view shows it.
const Bitmap32& FramePicture(const std::string& name) {
  // Pictures stay decoded for the program's life; std::map never moves its elements on insert, so
  // returned references stay valid.
  static std::map<std::string, Bitmap32> decoded;
  auto it = decoded.find(name);
  // LoadResourcePicture runs only on a miss, so once per frame name.
  if (it == decoded.end()) it = decoded.emplace(name, LoadResourcePicture(name)).first;
  return it->second;
}

// The menu creates and owns the action; the object name is set so the item can be found by name.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  return action;
}

}  // namespace

ScreenArea::ScreenArea(ThemeSession& session, Dialogs& dialogs, const SettingsStore& store, QWidget* client,
                       QWidget* window)
    : QObject(window), session_(session), dialogs_(dialogs), store_(store) {
  setObjectName(QStringLiteral("ScreenArea"));
  // The frame first, so the screens lie over it.
  Shadow = new TFrameView(client);
  Shadow->setObjectName(QStringLiteral("Shadow"));
  Shadow->hide();
  // Member slot and object name, in the same order as ids below, so index i names the same screen
  // in both arrays.
  const std::pair<TScreenView**, const char*> views[] = {
      {&pPreview, "pPreview"}, {&lPreview, "lPreview"}, {&sPreview, "sPreview"}};
  const ScreenId ids[] = {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search};
  for (std::size_t i = 0; i < std::size(ids); ++i) {
    auto* view = new TScreenView(stacks_[ids[i]], client);
    view->setObjectName(QLatin1String(views[i].second));
    view->hide();
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The screens take the focus from Tab only: their context menu then
    // opens from the keyboard, and a click keeps the focus where it was.
    view->setFocusPolicy(Qt::TabFocus);
    *views[i].first = view;
    // A double-click saves the screen it was made on; the id is captured per view.
    connect(view, &TScreenView::doubleClicked, this,
            Guarded(dialogs_, [this, id = ids[i]] { SaveScreen(id); }));
  }
  // The portrait screen opens first; the other two are set up when first needed.
  stacks_.portrait.Setup();
  // CreateMenus dereferences pPreview, lPreview and sPreview, so the views must exist before it
  // runs.
  CreateMenus(window);
  CreateZoomMenu(window);

  // Every screen is marked for a redraw, but DrawScreen draws only the one on show.
  connect(&session_, &ThemeSession::colorChanged, this, [this] { RedrawScreens(); });
  connect(&session_, &ThemeSession::documentReplaced, this, [this] { RedrawScreens(); });
  // Picture 1 belongs to the landscape screen; picture 0 is drawn by both portrait and search.
  connect(&session_, &ThemeSession::backgroundChanged, this, [this](int index) {
    // The search screen shares the portrait picture.
    if (index == 1) {
      DrawLandscape();
    } else {
      DrawPortrait();
      DrawSearch();
    }
  });
}

ScreenArea::~ScreenArea() {
  stacks_.landscape.Dispose();
  stacks_.portrait.Dispose();
  stacks_.search.Dispose();
}

void ScreenArea::CreateMenus(QWidget* window) {
  mvShowImg = new QAction(tr("Show &Images"), window);
  mvShowImg->setObjectName(QStringLiteral("mvShowImg"));
  mvShowImg->setShortcut(QKeySequence(Qt::Key_F10));
  mvShowImg->setCheckable(true);
  mvShowImg->setChecked(true);
  // Every change of the check mark redraws, whoever makes it (the menu, F10,
  // or the preview window).
  connect(mvShowImg, &QAction::toggled, this, Guarded(dialogs_, [this] { RedrawScreens(); }));

  // One menu holds all six items; ShowScreen hides those not of the shown screen.
  PopupMenu2 = new QMenu(window);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  const QString save = tr("Save Preview...");
  const QString copy = tr("Copy to Clipboard");
  SavePortrait = AddItem(PopupMenu2, "SavePortrait", save);
  SaveSearch = AddItem(PopupMenu2, "SaveSearch", save);
  SaveLandscape = AddItem(PopupMenu2, "SaveLandscape", save);
  lCopy2CB = AddItem(PopupMenu2, "lCopy2CB", copy);
  pCopy2CB = AddItem(PopupMenu2, "pCopy2CB", copy);
  sCopy2CB = AddItem(PopupMenu2, "sCopy2CB", copy);
  // SaveAction and CopyAction read the six members, so these connections must follow the AddItem
  // calls.
  for (const ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search}) {
    connect(SaveAction(id), &QAction::triggered, this, Guarded(dialogs_, [this, id] { SaveScreen(id); }));
    connect(CopyAction(id), &QAction::triggered, this, Guarded(dialogs_, [this, id] { CopyScreen(id); }));
  }
  // The filter sees the ContextMenu event before the view turns it into
  // customContextMenuRequested, so menuFromKeys_ is set when OpenScreenMenu runs.
  for (TScreenView* view : {pPreview, lPreview, sPreview}) {
    view->installEventFilter(this);
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& at) { OpenScreenMenu(view->mapToGlobal(at)); });
  }
}

// Only records where the menu request came from; the event always continues on to the view.
bool ScreenArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu)
    menuFromKeys_ = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
  return QObject::eventFilter(watched, event);
}

// popup does not block, so the active item can be set right after it opens.
void ScreenArea::OpenScreenMenu(const QPoint& at) {
  PopupMenu2->popup(at);
  if (!menuFromKeys_) return;
  // Cleared here so a later mouse-opened menu is not taken for a keyboard one.
  menuFromKeys_ = false;
  // The first usable item is the shown screen's save command, since the other screens' items are
  // hidden.
  for (QAction* action : PopupMenu2->actions()) {
    if (action->isSeparator() || !action->isVisible() || !action->isEnabled()) continue;
    PopupMenu2->setActiveAction(action);
    break;
  }
}

void ScreenArea::CreateZoomMenu(QWidget* window) {
  mvZoom = new QMenu(tr("&Zoom"), window);
  mvZoom->setObjectName(QStringLiteral("mvZoom"));
  // A QActionGroup is exclusive by default, so checking one level unchecks the others.
  auto* group = new QActionGroup(this);
  const struct {
    QAction** item;
    const char* name;
    const char* caption;
    int zoom;
  } levels[] = {{&mvZoom100, "mvZoom100", "&100 %", 1},
                {&mvZoom200, "mvZoom200", "&200 %", 2},
                {&mvZoom300, "mvZoom300", "&300 %", 3}};
  for (const auto& level : levels) {
    QAction* item = AddItem(mvZoom, level.name, QString::fromUtf8(level.caption));
    item->setCheckable(true);
    group->addAction(item);
    // The stored value is zoom_ after clamping, not the raw level.
    connect(item, &QAction::triggered, this, Guarded(dialogs_, [this, zoom = level.zoom] {
              SetZoom(zoom);
              store_.Write(kZoom, zoom_);
            }));
    *level.item = item;
  }
  mvZoom100->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  mvZoom100->setChecked(true);
  mvZoom->addSeparator();
  mvZoomIn = AddItem(mvZoom, "mvZoomIn", tr("Zoom &In"));
  // Plus is Shift+= on many keyboards; Ctrl+= does the same.
  mvZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  mvZoomOut = AddItem(mvZoom, "mvZoomOut", tr("Zoom &Out"));
  mvZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  // Steps by one from the current zoom; SetZoom clamps, so zoom_ at kZoom.max plus 1 stays at
  // kZoom.max.
  for (const std::pair<QAction*, int>& step : {std::pair{mvZoomIn, 1}, std::pair{mvZoomOut, -1}})
    connect(step.first, &QAction::triggered, this, Guarded(dialogs_, [this, by = step.second] {
              SetZoom(zoom_ + by);
              store_.Write(kZoom, zoom_);
            }));
}

// Search breaks out of the switch so every path reaches a return.
QString ScreenArea::ScreenName(ScreenId screen) {
  switch (screen) {
    case ScreenId::Portrait:
      return tr("Portrait screen");
    case ScreenId::Landscape:
      return tr("Landscape screen");
    case ScreenId::Search:
      break;
  }
  return tr("Search screen");
}

// nullptr only for a value outside the three enumerators.
TScreenView* ScreenArea::ScreenControl(ScreenId screen) const {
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

// Any screen other than portrait or landscape gets the search item.
QAction* ScreenArea::SaveAction(ScreenId screen) const {
  return screen == ScreenId::Portrait    ? SavePortrait
         : screen == ScreenId::Landscape ? SaveLandscape
                                         : SaveSearch;
}

QAction* ScreenArea::CopyAction(ScreenId screen) const {
  return screen == ScreenId::Portrait ? pCopy2CB : screen == ScreenId::Landscape ? lCopy2CB : sCopy2CB;
}

bool ScreenArea::ShowImages() const { return mvShowImg->isChecked(); }

void ScreenArea::SetShowImages(bool on) {
  // The redraw follows from the check mark's change.
  mvShowImg->setChecked(on);
}

void ScreenArea::ShowScreen(const ScreenId* screen) {
  // A null pointer means no screen at all: views and frame are hidden, and the menu items are left
  // as they were.
  if (!screen) {
    for (TScreenView* view : {pPreview, lPreview, sPreview}) view->hide();
    Shadow->hide();
    return;
  }
  TScreenView* chosen = ScreenControl(*screen);
  // Drawn before it is shown, so its first paint already has current layers.
  EnsureScreen(*screen);
  for (TScreenView* view : {pPreview, lPreview, sPreview})
    if (view != chosen) view->hide();
  // The frame picture follows the stack layout's frame name and is decoded once per name.
  Shadow->SetPicture(FramePicture(chosen->Stack().Layout().frame));
  Shadow->SetCaption(ScreenName(*screen));
  Shadow->show();
  chosen->show();
  // The right-click menu offers only the shown screen's commands.
  for (const ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search}) {
    SaveAction(id)->setVisible(id == *screen);
    CopyAction(id)->setVisible(id == *screen);
  }
}

// --- drawing -------------------------------------------------------------------

void ScreenArea::DrawScreen(ScreenId screen) {
  // The flag is set and screensChanged emitted even when the screen is hidden and not drawn now.
  stale_[static_cast<std::size_t>(screen)] = true;
  emit screensChanged();
  // A screen not on show is drawn when it is shown or its picture is asked
  // for: start-up and colour edits then spend nothing on the other two.
  const TScreenView* view = ScreenControl(screen);
  if (view && !view->isHidden()) EnsureScreen(screen);
}

void ScreenArea::RedrawScreens() {
  DrawPortrait();
  DrawLandscape();
  DrawSearch();
}

void ScreenArea::EnsureScreen(ScreenId screen) const {
  // The method is const but writes stale_ and stacks_, which are mutable.
  bool& stale = stale_[static_cast<std::size_t>(screen)];
  if (!stale) return;
  TScreenStack& stack = stacks_[screen];
  // Stacks other than portrait are first set up here.
  if (!stack.IsSetup()) stack.Setup();
  // The search screen shares the portrait background picture.
  stack.Draw(ShowImages(), session_.Picture(screen == ScreenId::Landscape ? 1 : 0));
  // Cleared only after Draw returns, so a Draw that throws leaves the screen stale and the next
  // call tries again.
  stale = false;
  if (TScreenView* view = ScreenControl(screen)) view->Refresh();
}

const TScreenStack& ScreenArea::Stack(ScreenId screen) const {
  EnsureScreen(screen);
  return stacks_[screen];
}

// Draws hidden screens too, so every returned stack is current.
TScreenStacks& ScreenArea::DrawnStacks() {
  for (const ScreenId screen : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search})
    EnsureScreen(screen);
  return stacks_;
}

// Goes through Stack so a stale screen is drawn before it is flattened.
void ScreenArea::RenderLayers(ScreenId screen, Bitmap32& bitmap) const {
  velmora::RenderLayers(Stack(screen), bitmap);
}

// --- zoom and place ---------------------------------------------------------------

int ScreenArea::Zoomed(int length) const {
  // The scaled length is rounded to the nearest whole pixel.
  return static_cast<int>(std::lround(length * ZoomScale(zoom_, *Shadow)));
}

void ScreenArea::SetZoom(int zoom) {
  zoom_ = std::clamp(zoom, kZoom.min, kZoom.max);
  for (TScreenView* view : {pPreview, lPreview, sPreview}) view->SetZoom(zoom_);
  Shadow->SetZoom(zoom_);
  (zoom_ == 3 ? mvZoom300 : zoom_ == 2 ? mvZoom200 : mvZoom100)->setChecked(true);
  mvZoomIn->setEnabled(zoom_ < kZoom.max);
  mvZoomOut->setEnabled(zoom_ > kZoom.min);
  // Only the size changes here; the frame and screens move on the next Place, which zoomChanged
  // gives the window reason to call.
  Shadow->resize(Zoomed(kShadowSize), Zoomed(kShadowSize));
  emit zoomChanged(zoom_);
}

// If Zoomed(360) gives 360, left 200 needs a width of 200 + 360 + 8 = 568 and a height of 72 + 360
// + kBandHeight.
QSize ScreenArea::NeededSize(int left) const {
  return {left + Zoomed(kShadowSize) + kRightMargin, kShadowTop + Zoomed(kShadowSize) + kBandHeight};
}

void ScreenArea::Place(int left, int clientWidth) {
  // Centred between `left` and the right edge; the tops stay.
  const int x = (clientWidth + left - Shadow->width()) / 2;
  Shadow->setGeometry(x, kShadowTop, Zoomed(kShadowSize), Zoomed(kShadowSize));
  // Landscape is inset by the rim across and by rim plus margin down; portrait and search the
  // other way round.
  lPreview->move(x + Zoomed(kRim), Shadow->y() + Zoomed(kRimAndMargin));
  pPreview->move(x + Zoomed(kRimAndMargin), Shadow->y() + Zoomed(kRim));
  sPreview->move(x + Zoomed(kRimAndMargin), Shadow->y() + Zoomed(kRim));
}

// --- export ------------------------------------------------------------------------

void ScreenArea::SaveScreen(ScreenId screen) {
  Bitmap32 bitmap;
  RenderLayers(screen, bitmap);  // taken before the dialog opens
  FileDialogOptions& dialog = session_.saveDlg;
  dialog.defaultExt = QStringLiteral(".png");
  dialog.filter = QStringLiteral("PNG files (*.png)|*.png");
  dialog.filterIndex = 1;
  dialog.fileName = screen == ScreenId::Portrait    ? tr("Portrait Preview")
                    : screen == ScreenId::Landscape ? tr("Landscape Preview")
                                                    : tr("Search Preview");
  // The options live in the session, so the folder and name chosen here carry over to later save
  // dialogs.
  const std::optional<QString> chosen = dialogs_.SaveFile(dialog);
  // Cancelled: the flattened bitmap is discarded and nothing is written.
  if (!chosen) return;
  dialog.fileName = *chosen;
  // encodeName gives the file name in the local 8-bit encoding the PNG writer opens.
  SavePNGToFile(bitmap, QFile::encodeName(*chosen).toStdString(), false);
}

void ScreenArea::CopyScreen(ScreenId screen) {
  Bitmap32 bitmap;
  RenderLayers(screen, bitmap);
  // Only the colour channels go to the clipboard.
  QImage picture = BitmapView(bitmap).convertToFormat(QImage::Format_RGB32);
  QGuiApplication::clipboard()->setImage(picture);
}

}  // namespace velmora
