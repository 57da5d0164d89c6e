#include "editor/main_form.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include "about/about_form.h"
#include "editor/all_elements_page.h"
#include "editor/background_page.h"
#include "editor/color_pages.h"
#include "editor/document_actions.h"
#include "editor/readability_view.h"
#include "editor/screen_area.h"
#include "editor/scroll_box.h"
#include "editor/theme_session.h"
#include "editor/tool_bar.h"
#include "editor/xml_lines_page.h"
#include "shell/announcer.h"
#include "shell/command_guard.h"
#include "shell/decoration.h"
#include "shell/fit_to_text.h"
#include "shell/recovery_store.h"
#include "shell/screen_view.h"
#include "shell/settings_store.h"
#include "theme/theme_model.h"
#include "widgets/color_panel.h"
#include "widgets/masked_edit.h"
#include "widgets/qt_text.h"

namespace velmora {

namespace {

constexpr QSize kDesignSize(888, 685);
// PageControl1 at (8,58), 393x564, anchored to the bottom: its bottom edge
// keeps this distance from the client area's bottom.
constexpr QRect kPageControlRect(8, 58, 393, 564);
constexpr int kPageControlBottomGap = 41;
// The author's site, for "Tessaly on the Web".
constexpr char kTessalyWebPage[] = "https://www.tessaly.com/";
// How far each further editor window opens right and down of the one before.
constexpr int kWindowOffset = 30;

QWidget* MakePage(QStackedWidget* pages, const char* name) {
  auto* page = new QWidget;
  page->setObjectName(QLatin1String(name));
  pages->addWidget(page);
  return page;
}

TScrollBox* MakeScrollBox(QWidget* page, const char* name) {
  auto* box = new TScrollBox(page);
  box->setObjectName(QLatin1String(name));
  box->Content()->setObjectName(QLatin1String(name) + QStringLiteral("Content"));
  // A scroll box would be a stop of its own with nothing to show the focus
  // on; its controls scroll into view as the focus reaches them.
  box->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(box);
  return box;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

void AddSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); }

// --- dropped files ---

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

TMainForm::TMainForm(Dialogs& dialogs, const SettingsStore& store, QWidget* parent)
    : QMainWindow(parent), FDialogs(dialogs), FStore(store), FSlot(store.WindowSlotFolder()) {
  setObjectName(QStringLiteral("MainForm"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  CreateControls();
  CreateParts();
  CreateMenus();
  ConnectParts();
  MakeRoomForAccents(this);
  FormCreate();
  FDocuments->RouteUndoKeys(this);
  OrderFocus();
  NameControls();
  // Settings that could not be read or written: the editor works on and
  // says once why window places or recent themes may be missing.
  if (const QString trouble = FStore.Trouble(); !trouble.isEmpty()) ShowStatusNote(trouble);
}

TMainForm::~TMainForm() {
  FormDestroy();
  // The views go before the document they show.
  delete FClientScroll;
  FClientScroll = nullptr;
  FClient = nullptr;
  // The All Elements page went with its page, inside the client.
  FAllElements = nullptr;
  for (QObject* part : std::initializer_list<QObject*>{FScreens, FReadability, FXmlLines, FDocuments})
    delete part;
  FSession.reset();
}

void TMainForm::CreateControls() {
  setMinimumSize(kMinWidth, kMinHeight);
  resize(kDesignSize);
  setFont(TahomaFont(11));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(kWindowColor));
  setPalette(palette);

  // The client scrolls when the zoomed screens need more room than the
  // screen gives the window.
  FClientScroll = new QScrollArea(this);
  FClientScroll->setObjectName(QStringLiteral("MainFormScroll"));
  FClientScroll->setFrameShape(QFrame::NoFrame);
  FClientScroll->setWidgetResizable(true);
  // Not a Tab stop of its own: the controls scroll into view as they take
  // the focus.
  FClientScroll->setFocusPolicy(Qt::NoFocus);
  FClient = new QWidget;
  FClient->setObjectName(QStringLiteral("MainFormClient"));
  FClientScroll->setWidget(FClient);
  setCentralWidget(FClientScroll);
  FClient->installEventFilter(this);  // FormPaint, FormResize

  CoolBar1 = new TCoolBar(FClient);
  CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
  CoolBar1->setGeometry(0, 0, width(), TToolBar::kButtonHeight);
  ToolBar1 = new TToolBar(CoolBar1);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  btnPortrait = ToolBar1->AddButton(tr("Portrait"), "btnPortrait");
  btnLandscape = ToolBar1->AddButton(tr("Landscape"), "btnLandscape");
  btnSearch = ToolBar1->AddButton(tr("Search"), "btnSearch");
  btnXML = ToolBar1->AddButton(tr("XML Lines"), "btnXML");
  btnElements = ToolBar1->AddButton(tr("All Elements"), "btnElements");
  for (TToolButton* button : ToolBar1->Buttons())
    connect(button, &QAbstractButton::clicked, this,
            [this, button] { RunCommand(FDialogs, [&] { ToolBtnClick(button); }); });

  Label1 = MakeDecorationLabel(FClient, "Label1", QString(), TahomaFont(15, true));
  Label1->move(7, 37);
  Label2 =
      MakeDecorationLabel(FClient, "Label2", tr("Velmora by Tessaly"), TahomaFont(11), kSubtitleTextColor);

  PageControl1 = new QStackedWidget(FClient);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setFont(TahomaFont(11));
  PageControl1->setFrameShape(QFrame::NoFrame);
  PageControl1->setContentsMargins(4, 4, 4, 4);  // the sheet border of a tab-less page control
  PageControl1->setGeometry(kPageControlRect);
  tsPortrait = MakePage(PageControl1, "tsPortrait");
  tsLandscape = MakePage(PageControl1, "tsLandscape");
  tsSearch = MakePage(PageControl1, "tsSearch");
  tsXML = MakePage(PageControl1, "tsXML");
  tsElements = MakePage(PageControl1, "tsElements");
  sbPortrait = MakeScrollBox(tsPortrait, "sbPortrait");
  sbLandscape = MakeScrollBox(tsLandscape, "sbLandscape");
  sbSearch = MakeScrollBox(tsSearch, "sbSearch");
}

void TMainForm::CreateParts() {
  // A child, so tests find its history by name; the window deletes it last.
  FSession = std::make_unique<ThemeSession>(RecoveryFolder(), this);
  FSession->saveDlg.defaultExt = QStringLiteral("XML");
  FScreens = new ScreenArea(*FSession, FDialogs, FStore, FClient, this);
  FBackgrounds[0] = new BackgroundPage(0, *FSession, FDialogs, FMessages, sbPortrait->Content());
  FBackgrounds[1] = new BackgroundPage(1, *FSession, FDialogs, FMessages, sbLandscape->Content());
  FColors = new ColorPages(*FSession, FDialogs, FStore, sbPortrait->Content(), sbLandscape->Content(),
                           sbSearch->Content());
  FXmlLines = new XmlLinesPage(*FSession, FDialogs, tsXML, this);
  FAllElements = new AllElementsPage(*FSession, FDialogs, FMessages, FColors->PanelColorDlg(), tsElements);
  FDocuments = new DocumentActions(*FSession, FDialogs, FMessages, FStore, this);
  FReadability = new ReadabilityView(*FSession, *FScreens, *FColors, FDialogs, this);
  auto* colorNews = new Announcer(statusBar());
  colorNews->setObjectName(QStringLiteral("colorAnnouncer"));
  FColors->SetAnnouncer(colorNews);
}

void TMainForm::CreateMenus() {
  QMenuBar* MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  const auto guarded = [this](QAction* action, auto handler) {
    connect(action, &QAction::triggered, this, Guarded(FDialogs, std::move(handler)));
  };

  //: menu: Menu Bar
  mFile = MainMenu1->addMenu(tr("&File"));
  mFile->setObjectName(QStringLiteral("mFile"));
  mFile->addAction(FDocuments->NewAction());
  AddSeparator(mFile, "ms1");
  mFile->addAction(FDocuments->LoadAction());
  mFile->addAction(FDocuments->SaveAction());
  mFile->addAction(FDocuments->SaveAsAction());
  mFile->addMenu(FDocuments->RecentMenu())->setObjectName(QStringLiteral("mfRecentItem"));
  AddSeparator(mFile, "ms2");
  mFile->addAction(FDocuments->PropertiesAction());
  AddSeparator(mFile, "N3");
  //: menu: File
  QMenu* mfExport = mFile->addMenu(tr("Save Pre&view of"));
  mfExport->setObjectName(QStringLiteral("mfExport"));
  const struct {
    ScreenId screen;
    const char *save, *copy;
    QString saveCaption, copyCaption;
    Qt::Key copyKey;
  } screens[] = {{ScreenId::Portrait, "mfExportPortrait", "CBCopyPortrait",
                  //: menu: Save Preview of
                  tr("&Portrait Screen"),
                  //: menu: Edit
                  tr("Copy &Portrait Preview"), Qt::Key_F5},
                 {ScreenId::Landscape, "mfExportLandscape", "CBCopyLandscape",
                  //: menu: Save Preview of
                  tr("&Landscape Screen"),
                  //: menu: Edit
                  tr("Copy &Landscape Preview"), Qt::Key_F6},
                 {ScreenId::Search, "mfExportSearch", "CBCopySearch",
                  //: menu: Save Preview of
                  tr("&Search Screen"),
                  //: menu: Edit
                  tr("Copy &Search Preview"), Qt::Key_F7}};
  for (const auto& s : screens)
    guarded(AddItem(mfExport, s.save, s.saveCaption), [this, id = s.screen] { FScreens->SaveScreen(id); });
  mFile->addAction(FXmlLines->ExportAction());
  AddSeparator(mFile, "ms3");
  //: menu: File
  guarded(AddItem(mFile, "mfExit", tr("E&xit Velmora")), [this] { mfExitClick(); });

  //: menu: Menu Bar
  mEdit = MainMenu1->addMenu(tr("&Edit"));
  mEdit->setObjectName(QStringLiteral("mEdit"));
  mEdit->addAction(FDocuments->UndoAction());
  mEdit->addAction(FDocuments->RedoAction());
  AddSeparator(mEdit, "msUndo");
  for (const auto& s : screens)
    guarded(AddItem(mEdit, s.copy, s.copyCaption, QKeySequence(Qt::CTRL | s.copyKey)),
            [this, id = s.screen] { FScreens->CopyScreen(id); });
  AddSeparator(mEdit, "ms5");
  mEdit->addAction(FXmlLines->CopyAction());

  //: menu: Menu Bar
  mView = MainMenu1->addMenu(tr("&View"));
  mView->setObjectName(QStringLiteral("mView"));
  mView->addAction(FScreens->ShowImagesAction());
  AddSeparator(mView, "ms6");
  //: menu: View
  mvPreview = AddItem(mView, "mvPreview", tr("Preview &All Screens..."), QKeySequence(Qt::CTRL | Qt::Key_P));
  guarded(mvPreview, [this] { mvPreviewClick(); });
  AddSeparator(mView, "ms7");
  // The view commands only click their tool-bar button, so every way in
  // ends in ToolBtnClick.
  const struct {
    const char* name;
    QString caption;
    Qt::Key key;
    TToolButton* button;
  } views[] = {{"mvPortrait",
                //: menu: View
                tr("P&ortrait"), Qt::Key_F5, btnPortrait},
               {"mvLandscape",
                //: menu: View
                tr("La&ndscape"), Qt::Key_F6, btnLandscape},
               {"mvSearch",
                //: menu: View
                tr("Sea&rch"), Qt::Key_F7, btnSearch},
               {"mvXML",
                //: menu: View
                tr("X&ML Lines"), Qt::Key_F8, btnXML},
               {"mvElements",
                //: menu: View
                tr("All &Elements"), Qt::Key_F9, btnElements}};
  for (const auto& v : views)
    connect(AddItem(mView, v.name, v.caption, QKeySequence(v.key)), &QAction::triggered, v.button,
            &QAbstractButton::click);
  AddSeparator(mView, "msZoom");
  mView->addMenu(FScreens->ZoomMenu());

  MainMenu1->addMenu(FReadability->ColoursMenu());
  mHelp = MainMenu1->addMenu(QStringLiteral("   ?   "));
  mHelp->setObjectName(QStringLiteral("mHelp"));
  mhTessaly = AddItem(mHelp, "mhTessaly", tr("Tessaly on the Web"));
  guarded(mhTessaly, [this] { mhTessalyClick(); });
  AddSeparator(mHelp, "ms8");
  guarded(AddItem(mHelp, "mhAbout", tr("About ...")), [this] { mhAboutClick(); });
}

void TMainForm::ConnectParts() {
  connect(FSession.get(), &ThemeSession::modifiedChanged, this, [this] { UpdateTitle(); });
  connect(FSession.get(), &ThemeSession::fileNameChanged, this, [this] { UpdateTitle(); });
  connect(FSession.get(), &ThemeSession::recoveryTrouble, this, [this](const QString& reason) {
    ShowStatusNote(tr("No recovery copy of the unsaved changes can be kept: %1").arg(reason));
  });
  // A picture put in by an import or a load is not seen while the screens
  // show no pictures: say where to switch them on.
  connect(FSession.get(), &ThemeSession::backgroundArrived, this, [this] {
    if (!FScreens->ShowImages())
      FMessages.Show(MessageKind::Information, tr("Please check the \"Show Images\" item at the View menu \r"
                                                  "to see selected image on the display preview."));
  });
  // A fit's note stands only for the picture it was given for: another
  // import, New or another theme takes it away; other notes are left.
  const auto fitNote = [this](const QString& note) {
    ClearFitNote();
    if (!note.isEmpty()) {
      FFitNote = note;
      ShowStatusNote(note);
    }
  };
  for (BackgroundPage* page : FBackgrounds) connect(page, &BackgroundPage::statusNote, this, fitNote);
  connect(FAllElements, &AllElementsPage::statusNote, this, fitNote);
  connect(FSession.get(), &ThemeSession::documentReplaced, this, [this] { ClearFitNote(); });
  connect(FDocuments, &DocumentActions::statusNote, this, [this](const QString& note) {
    FFitNote.clear();
    ShowStatusNote(note);
  });
  connect(FScreens, &ScreenArea::zoomChanged, this, [this] { ZoomChanged(); });
  connect(FReadability, &ReadabilityView::showEditRequested, this, [this](QWidget* edit) {
    // The page that holds the edit comes to the front, then the edit takes the focus.
    TToolButton* buttons[] = {btnPortrait, btnLandscape, btnSearch};
    TScrollBox* boxes[] = {sbPortrait, sbLandscape, sbSearch};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
      if (!boxes[i]->Content()->isAncestorOf(edit)) continue;
      ToolBtnClick(buttons[i]);
      boxes[i]->ensureWidgetVisible(edit);
    }
    edit->setFocus(Qt::ShortcutFocusReason);
  });
  setAcceptDrops(true);  // a theme dropped on the window opens like Load
}

void TMainForm::FormCreate() {
  // A settings store that cannot be written is reported (once) and the
  // window comes up all the same, in its default place.
  // A second window opens offset from the first: they share one placement.
  const PlacementAdjust offset = OffsetBy(kWindowOffset * FSlot.Index());
  RunCommand(FDialogs, [this, &offset] {
    RestoreFormPlacement(FStore, *this, QString::fromLatin1(kMainFormPos), false, offset);
  });
  CoolBar1->SetBackground(ToolBarImage(4));
  if (const QImage& normal = ToolBarImage(0); !normal.isNull()) ToolBar1->SetButtonWidth(normal.width());
  FScreens->SetZoom(FStore.Read(kZoom));
  FScreens->RedrawScreens();
  ToolBtnClick(btnPortrait);
  RunCommand(FDialogs, [this, &offset] {
    RestoreFormPlacement(FStore, *this, QString::fromLatin1(kMainFormPos), true, offset);
  });
  UpdateTitle();
}

void TMainForm::FormDestroy() {
  // A store that refuses the value is reported like any failed command.
  RunCommand(FDialogs, [this] { SaveFormPlacement(FStore, *this, QString::fromLatin1(kMainFormPos)); });
}

// --- title, closing, the other windows ----------------------------------------------

QString TMainForm::TitleText() const {
  QString name = FSession->Theme().HasFile() ? FSession->BaseName() : tr("(untitled)");
  if (FSession->Modified()) name = QStringLiteral("* ") + name + QStringLiteral(" *");
  if (!name.isEmpty()) name += QStringLiteral(" - ");
  return name + QStringLiteral("Velmora");
}

void TMainForm::UpdateTitle() {
  // The task bar shows the window's own title; the application keeps its
  // name so the other windows' titles are left alone.
  setWindowTitle(TitleText());
}

void TMainForm::mfExitClick() { close(); }

void TMainForm::closeEvent(QCloseEvent* event) {
  // Unsaved edits stay unless the user says Yes; an error in asking keeps them too.
  bool allowed = !FSession->Modified();
  if (!allowed) RunCommand(FDialogs, [&] { allowed = FDocuments->ConfirmDiscard(tr("close the Velmora")); });
  if (allowed)
    event->accept();
  else
    event->ignore();
}

void TMainForm::mhAboutClick() {
  if (FAboutForm) FAboutForm->exec();
}

void TMainForm::mvPreviewClick() { emit previewRequested(); }

void TMainForm::mhTessalyClick() {
  const QString page = QString::fromLatin1(kTessalyWebPage);
  if (!FDialogs.OpenWebPage(page))
    FDialogs.ShowMessage(MessageKind::Information,
                         tr("No web browser could be opened. The page is:\r%1").arg(page));
}

void TMainForm::OfferRecoveryCopies() { FDocuments->OfferRecoveryCopies(); }

void TMainForm::OpenThemeFile(const QString& path) { FDocuments->OpenThemeFile(path); }

void TMainForm::SetFitAreaChooser(const FitAreaChooser& chooser) {
  for (BackgroundPage* page : FBackgrounds) page->SetAreaChooser(chooser);
  FAllElements->SetAreaChooser(chooser);
}

void TMainForm::ShowStatusNote(const QString& text) { statusBar()->showMessage(text); }

void TMainForm::ClearFitNote() {
  if (!FFitNote.isEmpty() && statusBar()->currentMessage() == FFitNote) statusBar()->clearMessage();
  FFitNote.clear();
}

// --- the view switch -------------------------------------------------------------------

void TMainForm::ToolBtnClick(QObject* sender) {
  const int index = ToolBar1->IndexOf(qobject_cast<QAbstractButton*>(sender));
  if (index < 0) return;
  for (TToolButton* button : ToolBar1->Buttons()) button->SetPressed(button == sender);
  PageControl1->setCurrentIndex(index);
  // The XML Lines and All Elements pages show no screen.
  const ScreenId screens[] = {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search};
  FScreens->ShowScreen(static_cast<std::size_t>(index) < std::size(screens) ? &screens[index] : nullptr);
  if (sender == btnXML) FXmlLines->tsXMLShow();
  Label1->setText(static_cast<QAbstractButton*>(sender)->text());
  Label1->adjustSize();
  FClient->update();  // the title's shadow follows the new caption
}

// --- layout and painting -----------------------------------------------------------------

void TMainForm::ZoomChanged() {
  // The client needs the zoomed frame's room; the window grows toward it
  // only as far as the screen's available area, and scrolls the rest. Back
  // at 100 % the window takes the size it had at 100 %.
  const int zoom = FScreens->Zoom();
  const QSize need = FScreens->NeededSize(PageControl1->geometry().right() + 1);
  FClient->setMinimumSize(zoom > 1 ? need : QSize(0, 0));
  if (isMaximized() || isFullScreen() || !isVisible()) {
    FLastZoom = zoom;
    FormResize();
    return;
  }
  if (FLastZoom == 1 && zoom > 1) FPlainSize = size();
  QSize target = size();
  if (zoom == 1) {
    // Opened zoomed, the window never had a 100 % size: the design's.
    target = FPlainSize.isValid() ? FPlainSize : kDesignSize;
  } else {
    const QSize view = FClientScroll->viewport()->size();
    target += QSize(std::max(0, need.width() - view.width()), std::max(0, need.height() - view.height()));
  }
  FLastZoom = zoom;
  target = target.expandedTo(minimumSize());
  if (const QScreen* on = screen()) {
    const QRect room = on->availableGeometry();
    const QSize frame = frameGeometry().size() - size();
    target = target.boundedTo(room.size() - frame);
    resize(target);
    // Moved back inside the available area where the larger window would
    // leave it.
    QRect placed(pos(), target + frame);
    placed.moveRight(std::min(placed.right(), room.right()));
    placed.moveBottom(std::min(placed.bottom(), room.bottom()));
    placed.moveLeft(std::max(placed.left(), room.left()));
    placed.moveTop(std::max(placed.top(), room.top()));
    if (placed.topLeft() != pos()) move(placed.topLeft());
  } else {
    resize(target);
  }
  FormResize();
}

void TMainForm::FormResize() {
  if (!FScreens) return;  // a resize while the controls are still being made
  const QSize client = FClient->size();
  CoolBar1->setGeometry(0, 0, client.width(), TToolBar::kButtonHeight);
  PageControl1->resize(PageControl1->width(),
                       std::max(0, client.height() - kPageControlBottomGap - PageControl1->y()));
  Label2->move(client.width() - 8 - Label2->width(),
               client.height() - kBandHeight + (kBandHeight - Label2->height()) / 2);
  FScreens->Place(PageControl1->x() + PageControl1->width(), client.width());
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
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- focus and names --------------------------------------------------------------------

void TMainForm::OrderFocus() {
  // The view buttons, then the shown page from top to bottom (background
  // picture buttons, then the colour edits of each panel, left to right),
  // then the shown screen, and round again.
  QList<QWidget*> chain;
  for (TToolButton* button : ToolBar1->Buttons()) chain << button;
  const TScrollBox* boxes[] = {sbPortrait, sbLandscape, sbSearch};
  for (std::size_t i = 0; i < std::size(boxes); ++i) {
    if (i < FBackgrounds.size()) chain << FBackgrounds[i]->FocusChain();
    for (TColorPanel* panel : FColors->Panels())
      if (panel->parentWidget() == boxes[i]->Content()) chain << panel->SlotEdit(2) << panel->SlotEdit(1);
  }
  chain << FXmlLines->FocusChain();
  chain << FAllElements->FocusChain();
  for (const ScreenId id : {ScreenId::Portrait, ScreenId::Landscape, ScreenId::Search})
    chain << FScreens->ScreenControl(id);
  for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TMainForm::NameControls() {
  const std::pair<TToolButton*, QString> views[] = {
      {btnPortrait, tr("Shows the portrait screen and its colours (F5)")},
      {btnLandscape, tr("Shows the landscape screen and its colours (F6)")},
      {btnSearch, tr("Shows the search screen and its colours (F7)")},
      {btnXML, tr("Shows the colours as lines of the theme description (F8)")},
      {btnElements, tr("Shows every other colour and picture of the theme (F9)")},
  };
  for (const auto& [button, description] : views) button->setAccessibleDescription(description);
  tsPortrait->setAccessibleName(tr("Portrait colours"));
  tsLandscape->setAccessibleName(tr("Landscape colours"));
  tsSearch->setAccessibleName(tr("Search colours"));
  tsXML->setAccessibleName(tr("XML lines"));
  tsElements->setAccessibleName(tr("All elements"));

  const std::pair<ScreenId, std::pair<QString, QString>> screens[] = {
      {ScreenId::Portrait,
       {ScreenArea::ScreenName(ScreenId::Portrait),
        tr("The media player's gallery list as the phone shows it upright with these colours: history "
           "bar, media line, list texts and the selected item, over the background colour or picture")}},
      {ScreenId::Landscape,
       {ScreenArea::ScreenName(ScreenId::Landscape),
        tr("The media player playing a track as the phone shows it sideways with these colours: track "
           "texts, progress bar, play modes and the navigation wheel, over the background colour or "
           "picture")}},
      {ScreenId::Search,
       {ScreenArea::ScreenName(ScreenId::Search),
        tr("The media player's track list while the user types a search, with these colours: the "
           "selected track and the multiletter search box, over the background colour or picture")}}};
  for (const auto& [id, texts] : screens) {
    TScreenView* view = FScreens->ScreenControl(id);
    view->setAccessibleName(texts.first);
    view->setAccessibleDescription(
        texts.second + QLatin1Char('\n') +
        tr("%1 or the Menu key: save or copy the screen").arg(KeyText(Qt::SHIFT | Qt::Key_F10)));
  }
}

// --- dropped files -------------------------------------------------------------------------

int TMainForm::DropImageIndexAt(const QPoint& at) const {
  if (Over(this, tsPortrait, at) || Over(this, FScreens->ScreenControl(ScreenId::Portrait), at)) return 0;
  if (Over(this, tsLandscape, at) || Over(this, FScreens->ScreenControl(ScreenId::Landscape), at)) return 1;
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
          FDocuments->OpenThemeFile(plan.path);
        else
          RunCommand(FDialogs, [&] { Background(plan.imageIndex).Import(plan.path); });
      },
      Qt::QueuedConnection);
}

}  // namespace velmora
