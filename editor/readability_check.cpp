// The readability of the screens as the editor shows it: a warning mark on
// every colour edit whose element is hard to read somewhere, and a summary
// in the status bar. Both follow every redraw.
#include <functional>
#include <utility>

#include <QEvent>
#include <QLabel>
#include <QStatusBar>

#include "editor/main_form.h"
#include "editor/readability_marks.h"
#include "render/readability.h"
#include "shell/command_guard.h"
#include "theme/theme_model.h"

namespace velmora {

namespace {

// Runs `check` once `watched` has first been painted.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget* watched, std::function<void()> check)
      : QObject(watched), check_(std::move(check)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QMetaObject::invokeMethod(watched, check_, Qt::QueuedConnection);
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> check_;
};

}  // namespace

void TMainForm::CreateReadabilityControls() {
  // A permanent widget: the notes other commands show in the status bar
  // pass over to its left and leave it standing.
  FReadabilityLabel = new QLabel(this);
  FReadabilityLabel->setObjectName(QStringLiteral("lbReadability"));
  FReadabilityLabel->setTextFormat(Qt::PlainText);
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  statusBar()->addPermanentWidget(FReadabilityLabel);
  // The check draws the two screens start-up leaves for later: it is held
  // (as due) until the window has shown itself once.
  FReadabilityDue = true;
  new AfterFirstPaint(this, [this] { RunCommand(FDialogs, [this] { UpdateReadability(); }); });
}

void TMainForm::ScheduleReadabilityCheck() {
  // A change redraws all three screens one after the other: measure once,
  // when they are all done.
  if (FReadabilityDue) return;
  FReadabilityDue = true;
  QMetaObject::invokeMethod(
      this, [this] { RunCommand(FDialogs, [this] { UpdateReadability(); }); }, Qt::QueuedConnection);
}

void TMainForm::UpdateReadability() {
  FReadabilityDue = false;
  if (!FTheme || !FReadabilityLabel) return;  // being taken apart
  // The measure reads all three screens as drawn, so the hidden ones are
  // drawn now too.
  for (const ScreenId screen : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search})
    EnsureScreen(screen);
  const std::vector<ElementReadability> results = MeasureReadability(FStacks);
  MarkHardToRead(Panels(), results);
  FReadabilityLabel->setText(ReadabilitySummaryText(results));
  UpdateSchemeCommand();
}

}  // namespace velmora
