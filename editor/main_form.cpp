#include "editor/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QUndoStack>
#include <QVBoxLayout>

#include "about/about_form.h"
#include "editor/scroll_box.h"
#include "editor/tool_bar.h"
#include "shell/command_guard.h"
#include "shell/decoration.h"
#include "shell/recovery_keeper.h"
#include "shell/screen_view.h"
#include "shell/settings_store.h"
#include "shell/theme_lock.h"
#include "theme/element_catalogue.h"
#include "theme/theme_document.h"
#include "theme/theme_model.h"

namespace velmora {

namespace {

constexpr QSize kDesignSize(888, 685);
// PageControl1 at (8,58), 393x564, anchored to the bottom: its bottom edge
// keeps this distance from the client area's bottom.
constexpr QRect kPageControlRect(8, 58, 393, 564);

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
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(box);
  return box;
}

}  // namespace

TMainForm::TMainForm(Dialogs& dialogs, const SettingsStore& store, QWidget* parent)
    : QMainWindow(parent), FDialogs(dialogs), FStore(store) {
  setObjectName(QStringLiteral("MainForm"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  CreateControls();
  CreateBackgroundControls();
  CreateMenus();
  CreateXmlPage();
  CreatePopupMenu2();
  ConnectDocumentCommands();
  CreateUndo();
  CreateRecentThemes();
  CreateReadabilityControls();
  CreateSchemeMenu();
  FormCreate();
  DescribeColorEdits();
  OrderFocus();
  NameControls();
  CreateRecovery();
  NoteSettingsTrouble();
}

TMainForm::~TMainForm() {
  // The history goes first: its steps refer to this window, and emptying it
  // would report a clean state to a window being taken apart.
  if (UndoStack) {
    disconnect(UndoStack, nullptr, this, nullptr);
    delete UndoStack;
    UndoStack = nullptr;
  }
  FormDestroy();
  FRecovery.reset();  // a window closed normally leaves no copy behind
}

void TMainForm::CreateControls() {
  setMinimumSize(kMinWidth, kMinHeight);
  resize(kDesignSize);
  setFont(TahomaFont(11));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(kWindowColor));
  setPalette(palette);

  FClient = new QWidget(this);
  FClient->setObjectName(QStringLiteral("MainFormClient"));
  setCentralWidget(FClient);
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
  sbPortrait = MakeScrollBox(tsPortrait, "sbPortrait");
  sbLandscape = MakeScrollBox(tsLandscape, "sbLandscape");
  sbSearch = MakeScrollBox(tsSearch, "sbSearch");
  connect(PageControl1, &QStackedWidget::currentChanged, this, [this](int index) {
    if (PageControl1->widget(index) == tsXML) RunCommand(FDialogs, [this] { tsXMLShow(); });
  });

  // The frame first, so the screens lie over it.
  Shadow = new TFrameView(FClient);
  Shadow->setObjectName(QStringLiteral("Shadow"));
  Shadow->hide();
  struct ScreenControl {
    TScreenView** control;
    ScreenId id;
    const char* name;
  };
  for (const ScreenControl& s : {ScreenControl{&pPreview, ScreenId::Portrait, "pPreview"},
                                 ScreenControl{&lPreview, ScreenId::Landscape, "lPreview"},
                                 ScreenControl{&sPreview, ScreenId::Search, "sPreview"}}) {
    auto* view = new TScreenView(FStacks[s.id], FClient);
    view->setObjectName(QLatin1String(s.name));
    view->hide();
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    *s.control = view;
  }
  connect(pPreview, &TScreenView::doubleClicked, this, Guarded(FDialogs, [this] { SavePortraitClick(); }));
  connect(lPreview, &TScreenView::doubleClicked, this, Guarded(FDialogs, [this] { SaveLandscapeClick(); }));
  connect(sPreview, &TScreenView::doubleClicked, this, Guarded(FDialogs, [this] { SaveSearchClick(); }));

  OpenDlg.title = QString();
  SaveDlg.defaultExt = QStringLiteral("XML");
}

void TMainForm::FormCreate() {
  // A settings store that cannot be written is reported (once) and the
  // window comes up all the same, in its default place.
  RunCommand(FDialogs,
             [this] { RestoreFormPlacement(FStore, *this, QString::fromLatin1(kMainFormPos), false); });
  FTheme = std::make_unique<TTheme>();
  FTheme->SetBackgroundSink(this);
  // The portrait screen opens first; the other two are set up when first
  // needed.
  SetupPortrait();
  ResetDocument();
  CreatePanels();
  CoolBar1->SetBackground(ToolBarImage(4));
  if (const QImage& normal = ToolBarImage(0); !normal.isNull()) ToolBar1->SetButtonWidth(normal.width());
  PlacePreviewArea();
  SetZoom(FStore.Read(kZoom));
  RedrawScreens();
  ToolBtnClick(btnPortrait);
  RunCommand(FDialogs,
             [this] { RestoreFormPlacement(FStore, *this, QString::fromLatin1(kMainFormPos), true); });
  // The panels' first colours count as edits; they are the stored ones.
  SetModified(false);
  // SetModified changes nothing when no panel raised an event, and the title
  // would stay unset.
  UpdateTitle();
}

void TMainForm::FormDestroy() {
  // A store that refuses the value is reported like any failed command.
  RunCommand(FDialogs, [this] { SaveFormPlacement(FStore, *this, QString::fromLatin1(kMainFormPos)); });
  if (FTheme) FTheme->SetBackgroundSink(nullptr);
  FTheme.reset();
  DisposeLandscape();
  DisposePortrait();
  DisposeSearch();
}

// --- document state ----------------------------------------------------------

void TMainForm::SetModified(bool value) {
  DocumentStateChanged(value);
  // Saved (or otherwise unmodified) here: undoing back to this point clears
  // the flag again.
  if (!value && UndoStack) UndoStack->setClean();
  if (value == FModified) return;
  FModified = value;
  mfSave->setEnabled(value);
  UpdateTitle();
}

QString TMainForm::TitleText() const {
  QString name = tr("(untitled)");
  if (FTheme && FTheme->HasFile())
    name = QString::fromStdString(TTheme::ThemeBaseName(FTheme->GetFileName()));
  if (FModified) name = QStringLiteral("* ") + name + QStringLiteral(" *");
  if (!name.isEmpty()) name += QStringLiteral(" - ");
  return name + QStringLiteral("Velmora");
}

void TMainForm::UpdateTitle() {
  // The task bar shows the window's own title; the application keeps its
  // name so the other windows' titles are left alone.
  setWindowTitle(TitleText());
  // Every change of the document state ends here.
  Properties1->setEnabled(FTheme && !FTheme->Root().Empty());
}

bool TMainForm::ConfirmDiscard(const QString& action) {
  QString name = tr("untitled");
  if (FTheme && FTheme->HasFile())
    name = QString::fromStdString(TTheme::ThemeBaseName(FTheme->GetFileName()));
  const QChar cr(13);
  const QString text = tr("WARNING! The document '%1' has changed.").arg(name) + cr +
                       tr("All your edits will be lost if you'll continue.") + cr + cr +
                       tr("Would you like to %1?").arg(action) + cr + cr +
                       tr("Press NO if you want to save edits before continue");
  return FDialogs.AskYesNo(MessageKind::Warning, text);
}

void TMainForm::ResetDocument() {
  ClearHistory();
  // The theme's background sink is this window: both pages are cleared too.
  ResetThemeDocument(*FTheme);
}

// A fresh document starts a fresh history; the modified flag is the caller's business.
void TMainForm::ClearHistory() {
  if (!UndoStack) return;
  const QScopedValueRollback clearing(FClearingHistory, true);
  UndoStack->clear();
}

// --- closing -----------------------------------------------------------------

void TMainForm::mfExitClick() { close(); }

void TMainForm::closeEvent(QCloseEvent* event) {
  // Unsaved edits stay unless the user says Yes; an error in asking keeps them too.
  bool allowed = !FModified;
  if (FModified) RunCommand(FDialogs, [&] { allowed = ConfirmDiscard(tr("close the Velmora")); });
  if (allowed)
    event->accept();
  else
    event->ignore();
}

void TMainForm::mhAboutClick() {
  if (FAboutForm) FAboutForm->exec();
}

void TMainForm::mvPreviewClick() { emit previewRequested(); }

}  // namespace velmora
