// The main menu and the screens' right-click menu.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "editor/main_form.h"
#include "editor/tool_bar.h"
#include "shell/command_guard.h"
#include "shell/screen_view.h"

namespace velmora {

namespace {

// Appends an action with an object name for lookup; a shortcut is set only when one is given, so
// the default leaves the item without one.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

// Separators get object names too, like every other item.
void AddSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QLatin1String(name)); }

}  // namespace

// Takes a member-function pointer so each item needs one line; the lambda calls it on this through
// Guarded with FDialogs.
void TMainForm::ConnectGuarded(QAction* action, void (TMainForm::*handler)()) {
  connect(action, &QAction::triggered, this, Guarded(FDialogs, [this, handler] { (this->*handler)(); }));
}

// Handlers are attached here only through ConnectGuarded, mvShowImg's toggled signal and the four
// view items. mfNew, mfLoad, mfSave, mfSaveAs, Properties1 and mhTessaly get none in this
// function.
void TMainForm::CreateMenus() {
  QMenuBar* MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

  mFile = MainMenu1->addMenu(tr("&File"));
  mFile->setObjectName(QStringLiteral("mFile"));
  mfNew = AddItem(mFile, "mfNew", tr("Create &New"), QKeySequence(Qt::CTRL | Qt::Key_N));
  AddSeparator(mFile, "ms1");
  mfLoad = AddItem(mFile, "mfLoad", tr("&Load Theme ..."), QKeySequence(Qt::CTRL | Qt::Key_O));
  mfSave = AddItem(mFile, "mfSave", tr("&Save Theme"), QKeySequence(Qt::CTRL | Qt::Key_S));
  // Save and Properties start disabled, and nothing in this function enables them.
  mfSave->setEnabled(false);
  mfSaveAs =
      AddItem(mFile, "mfSaveAs", tr("Save Theme &As ..."), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S));
  AddSeparator(mFile, "ms2");
  Properties1 = AddItem(mFile, "Properties1", tr("&Properties ..."));
  Properties1->setEnabled(false);
  AddSeparator(mFile, "N3");
  // The three export items run the same handlers as the right-click menu's three Save Preview
  // items.
  mfExport = mFile->addMenu(tr("Save Pre&view of"));
  mfExport->setObjectName(QStringLiteral("mfExport"));
  mfExportPortrait = AddItem(mfExport, "mfExportPortrait", tr("&Portrait Screen"));
  mfExportLandscape = AddItem(mfExport, "mfExportLandscape", tr("&Landscape Screen"));
  mfExportSearch = AddItem(mfExport, "mfExportSearch", tr("&Search Screen"));
  ConnectGuarded(mfExportPortrait, &TMainForm::SavePortraitClick);
  ConnectGuarded(mfExportLandscape, &TMainForm::SaveLandscapeClick);
  ConnectGuarded(mfExportSearch, &TMainForm::SaveSearchClick);
  mfExportXML = AddItem(mFile, "mfExportXML", tr("&Export XML Lines ..."));
  ConnectGuarded(mfExportXML, &TMainForm::mfExportXMLClick);
  AddSeparator(mFile, "ms3");
  mfExit = AddItem(mFile, "mfExit", tr("E&xit Velmora"));
  ConnectGuarded(mfExit, &TMainForm::mfExitClick);

  mEdit = MainMenu1->addMenu(tr("&Edit"));
  mEdit->setObjectName(QStringLiteral("mEdit"));
  // The copy items use Ctrl with the same F5 to F8 keys that the View items below use alone. They
  // share their handlers with the right-click Copy to Clipboard items.
  CBCopyPortrait =
      AddItem(mEdit, "CBCopyPortrait", tr("Copy &Portrait Preview"), QKeySequence(Qt::CTRL | Qt::Key_F5));
  CBCopyLandscape =
      AddItem(mEdit, "CBCopyLandscape", tr("Copy &Landscape Preview"), QKeySequence(Qt::CTRL | Qt::Key_F6));
  CBCopySearch =
      AddItem(mEdit, "CBCopySearch", tr("Copy &Search Preview"), QKeySequence(Qt::CTRL | Qt::Key_F7));
  AddSeparator(mEdit, "ms5");
  CBCopyXML = AddItem(mEdit, "CBCopyXML", tr("Copy &XML Lines"), QKeySequence(Qt::CTRL | Qt::Key_F8));
  ConnectGuarded(CBCopyPortrait, &TMainForm::pCopy2CBClick);
  ConnectGuarded(CBCopyLandscape, &TMainForm::lCopy2CBClick);
  ConnectGuarded(CBCopySearch, &TMainForm::sCopy2CBClick);
  ConnectGuarded(CBCopyXML, &TMainForm::btnCopyXMLClick);

  mView = MainMenu1->addMenu(tr("&View"));
  mView->setObjectName(QStringLiteral("mView"));
  mvShowImg = AddItem(mView, "mvShowImg", tr("Show &Images"), QKeySequence(Qt::Key_F10));
  mvShowImg->setCheckable(true);
  // setChecked comes before the toggled connection below, so building the menu triggers no redraw.
  mvShowImg->setChecked(true);
  // Every change of the check mark redraws, whoever makes it (the menu, F10,
  // or the preview window through mvShowImgClick).
  connect(mvShowImg, &QAction::toggled, this, Guarded(FDialogs, [this] { RedrawScreens(); }));
  AddSeparator(mView, "ms6");
  mvPreview = AddItem(mView, "mvPreview", tr("Preview &All Screens..."), QKeySequence(Qt::CTRL | Qt::Key_P));
  ConnectGuarded(mvPreview, &TMainForm::mvPreviewClick);
  AddSeparator(mView, "ms7");
  mvPortrait = AddItem(mView, "mvPortrait", tr("P&ortrait"), QKeySequence(Qt::Key_F5));
  mvLandscape = AddItem(mView, "mvLandscape", tr("La&ndscape"), QKeySequence(Qt::Key_F6));
  mvSearch = AddItem(mView, "mvSearch", tr("Sea&rch"), QKeySequence(Qt::Key_F7));
  mvXML = AddItem(mView, "mvXML", tr("X&ML Lines"), QKeySequence(Qt::Key_F8));
  // The view commands only click their tool-bar button, so every way in
  // ends in ToolBtnClick.
  for (auto [item, button] : {std::pair{mvPortrait, btnPortrait}, std::pair{mvLandscape, btnLandscape},
                              std::pair{mvSearch, btnSearch}, std::pair{mvXML, btnXML}})
    connect(item, &QAction::triggered, button, &QAbstractButton::click);
  // Called after the View items and before Help, so any menu it adds to the bar lands between View
  // and the help menu.
  CreateZoomMenu();

  // The title is a bare question mark padded with spaces and is not passed through tr.
  mHelp = MainMenu1->addMenu(QStringLiteral("   ?   "));
  mHelp->setObjectName(QStringLiteral("mHelp"));
  mhTessaly = AddItem(mHelp, "mhTessaly", tr("Tessaly on the Web"));
  AddSeparator(mHelp, "ms8");
  mhAbout = AddItem(mHelp, "mhAbout", tr("About ..."));
  ConnectGuarded(mhAbout, &TMainForm::mhAboutClick);
}

// One menu serves all three previews. The Save items share one caption and the Copy items another,
// so only their object names tell them apart.
void TMainForm::CreatePopupMenu2() {
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  const QString save = tr("Save Preview...");
  const QString copy = tr("Copy to Clipboard");
  SavePortrait = AddItem(PopupMenu2, "SavePortrait", save);
  SaveSearch = AddItem(PopupMenu2, "SaveSearch", save);
  SaveLandscape = AddItem(PopupMenu2, "SaveLandscape", save);
  lCopy2CB = AddItem(PopupMenu2, "lCopy2CB", copy);
  pCopy2CB = AddItem(PopupMenu2, "pCopy2CB", copy);
  sCopy2CB = AddItem(PopupMenu2, "sCopy2CB", copy);
  ConnectGuarded(SavePortrait, &TMainForm::SavePortraitClick);
  ConnectGuarded(SaveSearch, &TMainForm::SaveSearchClick);
  ConnectGuarded(SaveLandscape, &TMainForm::SaveLandscapeClick);
  ConnectGuarded(lCopy2CB, &TMainForm::lCopy2CBClick);
  ConnectGuarded(pCopy2CB, &TMainForm::pCopy2CBClick);
  ConnectGuarded(sCopy2CB, &TMainForm::sCopy2CBClick);
  // pPreview, lPreview and sPreview must exist before this runs. The signal fires only when a
  // view's context-menu policy is Qt::CustomContextMenu, and mapToGlobal turns the view-local
  // point into the screen position that popup needs.
  for (TScreenView* view : {pPreview, lPreview, sPreview})
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& at) { PopupMenu2->popup(view->mapToGlobal(at)); });
}

}  // namespace velmora
