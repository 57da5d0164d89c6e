// Files dropped on the main window: a theme is loaded as "Load Theme ..."
// loads the chosen file; a picture on the Portrait or Landscape page (or
// that view's screen) is imported as "Import Image ..." imports it.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "editor/main_form.h"
#include "shell/command_guard.h"
#include "shell/screen_view.h"

namespace velmora {

namespace {

enum class DropKind { None, Theme, Picture };

struct DropPlan {
  DropKind kind = DropKind::None;
  int imageIndex = -1;  // pictures: 0 portrait, 1 landscape, -1 not over a page
  QString path;
};

// One local file, by the kind its name gives. The picture check still reads
// the content, so a misnamed file gets the check's own message.
DropPlan FileOf(const QMimeData* mime) {
  DropPlan plan;
  if (!mime || !mime->hasUrls()) return plan;
  const QList<QUrl> urls = mime->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return plan;
  plan.path = urls.front().toLocalFile();
  const QString suffix = QFileInfo(plan.path).suffix().toLower();
  if (suffix == QLatin1String("thm"))
    plan.kind = DropKind::Theme;
  else if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") ||
           suffix == QLatin1String("jpeg") || suffix == QLatin1String("gif"))
    plan.kind = DropKind::Picture;
  return plan;
}

bool Over(const QWidget* window, const QWidget* widget, const QPoint& at) {
  return widget && widget->isVisible() && widget->rect().contains(widget->mapFrom(window, at));
}

// Dropping must never move the file away from where it came from.
bool CanCopy(const QDropEvent* event) { return event->possibleActions() & Qt::CopyAction; }

}  // namespace

int TMainForm::DropImageIndexAt(const QPoint& at) const {
  if (Over(this, tsPortrait, at) || Over(this, pPreview, at)) return 0;
  if (Over(this, tsLandscape, at) || Over(this, lPreview, at)) return 1;
  return -1;
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  // Accepted by kind alone, so the moves that follow are told where a
  // picture may land; the refusal by place comes with them.
  const DropPlan plan = FileOf(event->mimeData());
  if (plan.kind != DropKind::None && CanCopy(event)) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event) {
  const DropPlan plan = FileOf(event->mimeData());
  const QPoint at = event->position().toPoint();
  const bool fits =
      plan.kind == DropKind::Theme || (plan.kind == DropKind::Picture && DropImageIndexAt(at) >= 0);
  if (fits && CanCopy(event)) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TMainForm::dropEvent(QDropEvent* event) {
  DropPlan plan = FileOf(event->mimeData());
  if (plan.kind == DropKind::Picture) plan.imageIndex = DropImageIndexAt(event->position().toPoint());
  if (plan.kind == DropKind::None || (plan.kind == DropKind::Picture && plan.imageIndex < 0) ||
      !CanCopy(event)) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
  // The questions and messages wait until the drag has ended, so the
  // program the file came from is not kept waiting on them.
  QMetaObject::invokeMethod(
      this,
      [this, plan] {
        if (plan.kind == DropKind::Theme)
          OpenThemeFile(plan.path);
        else
          RunCommand(FDialogs, [&] { ImportBackgroundImage(plan.imageIndex, plan.path); });
      },
      Qt::QueuedConnection);
}

}  // namespace velmora
