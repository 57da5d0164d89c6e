#include "editor/readability_view.h"

#include <array>
#include <functional>
#include <utility>

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

#include "editor/color_pages.h"
#include "editor/readability_marks.h"
#include "editor/screen_area.h"
#include "editor/theme_session.h"
#include "render/color_scheme.h"
#include "render/readability.h"
#include "shell/announcer.h"
#include "shell/command_guard.h"
#include "theme/element_catalogue.h"
#include "widgets/color_panel.h"
#include "widgets/masked_edit.h"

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

ReadabilityView::ReadabilityView(ThemeSession& session, ScreenArea& screens, ColorPages& colors,
                                 Dialogs& dialogs, QMainWindow* window)
    : QObject(window), session_(session), screens_(screens), colors_(colors), dialogs_(dialogs) {
  // A permanent widget: the notes other commands show in the status bar
  // pass over to its left and leave it standing.
  lbReadability = new QLabel(window);
  lbReadability->setObjectName(QStringLiteral("lbReadability"));
  lbReadability->setTextFormat(Qt::PlainText);
  lbReadability->setAccessibleDescription(tr("How readable the texts of the three screens are"));
  window->statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  window->statusBar()->addPermanentWidget(lbReadability);
  announcer_ = new Announcer(window->statusBar());
  announcer_->setObjectName(QStringLiteral("readabilityAnnouncer"));
  // The check draws the two screens start-up leaves for later: it is held
  // (as due) until the window has shown itself once.
  due_ = true;
  new AfterFirstPaint(window, [this] { RunCommand(dialogs_, [this] { Update(); }); });
  connect(&screens_, &ScreenArea::screensChanged, this, [this] { Schedule(); });

  //: menu: Menu Bar
  mColours = new QMenu(tr("&Colours"), window);
  mColours->setObjectName(QStringLiteral("mColours"));
  mcSchemeFromBackground = mColours->addAction(tr("&Scheme From Background"));
  mcSchemeFromBackground->setObjectName(QStringLiteral("mcSchemeFromBackground"));
  mcSchemeFromBackground->setEnabled(false);
  connect(mcSchemeFromBackground, &QAction::triggered, this,
          Guarded(dialogs_, [this] { mcSchemeFromBackgroundClick(); }));
  connect(mColours, &QMenu::aboutToShow, this, [this] { UpdateSchemeCommand(); });

  mcFirstHardToRead = mColours->addAction(tr("&Go to Hard-to-Read Colour"));
  mcFirstHardToRead->setObjectName(QStringLiteral("mcFirstHardToRead"));
  mcFirstHardToRead->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
  connect(mcFirstHardToRead, &QAction::triggered, this,
          Guarded(dialogs_, [this] { mcFirstHardToReadClick(); }));
  // The summary leads to what it sums up.
  lbReadability->setCursor(Qt::PointingHandCursor);
  lbReadability->setToolTip(tr("Click, or press %1, to go to the first colour that is hard to read")
                                .arg(mcFirstHardToRead->shortcut().toString(QKeySequence::NativeText)));
  lbReadability->installEventFilter(this);
}

bool ReadabilityView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbReadability && event->type() == QEvent::MouseButtonRelease) {
    RunCommand(dialogs_, [this] { mcFirstHardToReadClick(); });
    return true;
  }
  return QObject::eventFilter(watched, event);
}

QWidget* ReadabilityView::FirstHardToRead() const {
  // Left to right within a panel, as the Tab order runs.
  for (TColorPanel* panel : colors_.Panels())
    for (const int slot : {2, 1})
      if (!panel->SlotWarning(slot).isEmpty()) return panel->SlotEdit(slot);
  return nullptr;
}

void ReadabilityView::mcFirstHardToReadClick() {
  // A check still on its way is made first, so the answer is current.
  if (due_) Update();
  if (QWidget* edit = FirstHardToRead())
    emit showEditRequested(edit);
  else
    dialogs_.Beep();
}

void ReadabilityView::Schedule() {
  // A change redraws all three screens one after the other: measure once,
  // when they are all done.
  if (due_) return;
  due_ = true;
  QMetaObject::invokeMethod(
      this, [this] { RunCommand(dialogs_, [this] { Update(); }); }, Qt::QueuedConnection);
}

void ReadabilityView::Update() {
  due_ = false;
  // The measure reads all three screens as drawn, so the hidden ones are
  // drawn now too.
  const std::vector<ElementReadability> results = MeasureReadability(screens_.DrawnStacks());
  MarkHardToRead(colors_.Panels(), results);
  std::map<int, QString> warnings = ReadabilityWarnings(results);
  // The first check finds what was always there: the summary says it.
  if (warnings_) announcer_->Announce(ReadabilityChangeText(*warnings_, warnings));
  warnings_ = std::move(warnings);
  lbReadability->setText(ReadabilitySummaryText(results));
  UpdateSchemeCommand();
}

void ReadabilityView::UpdateSchemeCommand() {
  mcSchemeFromBackground->setEnabled(HasSchemePicture(session_.Picture(0), session_.Picture(1)));
}

void ReadabilityView::mcSchemeFromBackgroundClick() {
  ColorScheme scheme;
  try {
    // Without a picture this throws, naming the missing one, before drawing.
    scheme = SchemeFromBackground(screens_.DrawnStacks(), session_.Picture(0), session_.Picture(1));
  } catch (...) {
    // The stacks may have been drawn over with trial colours.
    screens_.RedrawScreens();
    throw;
  }
  session_.ApplyScheme(scheme.colors, tr("Scheme From Background"));
  // The trial colours are gone from the stacks whatever the scheme changed.
  screens_.RedrawScreens();
  if (!scheme.unmet.empty()) dialogs_.ShowMessage(MessageKind::Warning, UnmetSchemeText(scheme.unmet));
}

}  // namespace velmora
