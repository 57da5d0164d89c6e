// View > Zoom: the screens and their frame at 100, 200 or 300 %.
#include <algorithm>
#include <cmath>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>

#include "editor/main_form.h"
#include "shell/command_guard.h"
#include "shell/decoration.h"
#include "shell/screen_view.h"
#include "shell/settings_store.h"

namespace velmora {

namespace {

// Side of the preview frame at 100 %, before Zoomed scales it; SetZoom uses it for both the width
// and the height it needs.
constexpr int kFrameSize = 360;
constexpr int kFrameTop = 72;
constexpr int kRightMargin = 8;

}  // namespace

// Builds View > Zoom as three exclusive checkable levels plus Zoom In and Zoom Out. Each command
// calls SetZoom and then stores FZoom, so the stored value is the clamped one, not the one asked
// for.
void TMainForm::CreateZoomMenu() {
  mView->addSeparator()->setObjectName(QStringLiteral("msZoom"));
  mvZoom = mView->addMenu(tr("&Zoom"));
  mvZoom->setObjectName(QStringLiteral("mvZoom"));
  auto* group = new QActionGroup(this);
  const struct {
    QAction** item;
    const char* name;
    const char* caption;
    int zoom;
  } levels[] = {{&mvZoom100, "mvZoom100", "&100 %", 1},
                {&mvZoom200, "mvZoom200", "&200 %", 2},
                {&mvZoom300, "mvZoom300", "&300 %", 3}};
  // Each new item is written back through its member pointer, because SetZoom checks mvZoom100,
  // mvZoom200 and mvZoom300 by name.
  for (const auto& level : levels) {
    QAction* item = mvZoom->addAction(QString::fromUtf8(level.caption));
    item->setObjectName(QLatin1String(level.name));
    item->setCheckable(true);
    group->addAction(item);
    connect(item, &QAction::triggered, this, Guarded(FDialogs, [this, zoom = level.zoom] {
              SetZoom(zoom);
              FStore.Write(kZoom, FZoom);
            }));
    *level.item = item;
  }
  mvZoom100->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  mvZoom100->setChecked(true);
  mvZoom->addSeparator();
  mvZoomIn = mvZoom->addAction(tr("Zoom &In"));
  mvZoomIn->setObjectName(QStringLiteral("mvZoomIn"));
  // Plus is Shift+= on many keyboards; Ctrl+= does the same.
  mvZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  mvZoomOut = mvZoom->addAction(tr("Zoom &Out"));
  mvZoomOut->setObjectName(QStringLiteral("mvZoomOut"));
  mvZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
  // Each step moves one level from FZoom. SetZoom disables the command at the range's end, and its
  // clamp holds the level if the command fires anyway.
  for (auto [item, step] : {std::pair{mvZoomIn, 1}, std::pair{mvZoomOut, -1}})
    connect(item, &QAction::triggered, this, Guarded(FDialogs, [this, step] {
              SetZoom(FZoom + step);
              FStore.Write(kZoom, FZoom);
            }));
}

// Multiplies by ZoomScale for the current level and rounds to the nearest whole pixel, so every
// zoomed length comes back as an int.
int TMainForm::Zoomed(int length) const {
  return static_cast<int>(std::lround(length * ZoomScale(FZoom, *this)));
}

void TMainForm::SetZoom(int zoom) {
  // A level outside kZoom's range is pulled to its nearer end before any view or menu sees it.
  FZoom = std::clamp(zoom, kZoom.min, kZoom.max);
  for (TScreenView* view : {pPreview, lPreview, sPreview}) view->SetZoom(FZoom);
  Shadow->SetZoom(FZoom);
  (FZoom == 3 ? mvZoom300 : FZoom == 2 ? mvZoom200 : mvZoom100)->setChecked(true);
  mvZoomIn->setEnabled(FZoom < kZoom.max);
  mvZoomOut->setEnabled(FZoom > kZoom.min);

  // Room for the frame right of the pages, as far as the desktop allows.
  const QRect pages = PageControl1->geometry();
  // For example, pages ending at x = 399 with a zoomed frame of 720 need 400 + 720 + 8 = 1128
  // pixels of width.
  const QSize need(pages.right() + 1 + Zoomed(kFrameSize) + kRightMargin,
                   kFrameTop + Zoomed(kFrameSize) + kBandHeight);
  const QSize client = centralWidget()->size();
  const QSize grow(std::max(0, need.width() - client.width()), std::max(0, need.height() - client.height()));
  // The window only grows, and never while maximized or full-screen. The growth is capped at the
  // screen's available area, then expandedTo lets the minimum size win over that cap.
  if (!grow.isNull() && !isMaximized() && !isFullScreen()) {
    QSize size = this->size() + grow;
    if (const QScreen* on = screen()) size = size.boundedTo(on->availableGeometry().size());
    resize(size.expandedTo(minimumSize()));
  }
  // Runs after any resize, so the preview is placed in the final client area.
  PlacePreviewArea();
}

}  // namespace velmora
