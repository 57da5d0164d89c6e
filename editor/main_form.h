#pragma once
// TMainForm: the editor's main window. It owns the theme document and the
// three screens' layer stacks for the whole run, switches between the four
// views (Portrait, Landscape, Search, XML Lines), shows the screens, saves and
// copies them, shows the XML lines, and asks before edits are lost.
//
// Its parts live in several files: main_form.cpp (start, end, title, close
// question), main_form_menus.cpp (menus and shortcuts), main_form_views.cpp
// (screens, view switch, painting and layout), screen_export.cpp (saving and
// copying screens), xml_lines_page.cpp (the XML Lines page), and
// main_form_panels.cpp / main_form_commands.cpp (colour panels and the
// document commands).
//
// Controls are public, as the window's parts and the tests reach them by name.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include <QMainWindow>

#include "editor/dialogs.h"
#include "render/bitmap32.h"
#include "render/screen_stack.h"
#include "theme/background_sink.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace velmora {

class SettingsStore;
class TAboutForm;
class TCoolBar;
class TFrameView;
class TScreenView;
class TScrollBox;
class TTheme;
class TToolBar;
class TToolButton;

class TMainForm : public QMainWindow, public BackgroundSink {
  Q_OBJECT

 public:
  // Builds the window and runs FormCreate, which ends with the window shown.
  // `dialogs` and `store` must outlive the window. Throws when a picture the
  // program carries cannot be decoded (the window is then not made).
  TMainForm(Dialogs& dialogs, const SettingsStore& store, QWidget* parent = nullptr);
  ~TMainForm() override;

  static constexpr int kMinWidth = 780;
  static constexpr int kMinHeight = 500;

  // --- windows made after this one (main()) ---------------------------------
  // The about box "About ..." shows; not owned, may be null.
  void SetAboutForm(TAboutForm* about) { FAboutForm = about; }
  // Opens the preview window ("Preview All Screens...", Ctrl+P). Empty: the
  // command does nothing.
  std::function<void()> OnPreviewClick;

  // --- document -------------------------------------------------------------
  TTheme& Theme() { return *FTheme; }
  Dialogs& GetDialogs() { return dialogs_; }
  bool Modified() const { return FModified; }
  void SetModified(bool value);
  void UpdateTitle();
  // The title UpdateTitle gives for this document state.
  QString TitleText() const;
  // Asks (warning, Yes/No) whether the edits may be lost; true for Yes.
  bool ConfirmDiscard(const QString& action);
  // Default colours, a new Theme.xml, no background pictures; screens redrawn.
  void ResetDocument();
  // Background pictures: image index 0 portrait (portrait and search
  // screens), 1 landscape. The bitmap is copied.
  void SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) override;
  void ClearBackgroundImage(int index);
  // The bitmaps of the picture controls pImage and lImage: what the screens
  // show at the bottom when "Show Images" is on and the slot names a file.
  Bitmap32& ImageBitmap(int index) { return index == 1 ? lImageBitmap : pImageBitmap; }

  // --- screens --------------------------------------------------------------
  void SetupLandscape();
  void SetupPortrait();
  void SetupSearch();
  void DrawLandscape();
  void DrawPortrait();
  void DrawSearch();
  void DisposeLandscape();
  void DisposePortrait();
  void DisposeSearch();
  // Flattens a screen into bitmap (resized to the screen), opaque.
  void RenderLayers(const TScreenView* image, Bitmap32& bitmap) const;
  void RenderLayers(ScreenId screen, Bitmap32& bitmap) const;
  const TScreenStack& Stack(ScreenId screen) const { return FStacks[screen]; }
  TScreenView* ScreenControl(ScreenId screen) const;
  bool ShowImages() const;

  // --- commands -------------------------------------------------------------
  void ToolBtnClick(QObject* sender);
  void mvShowImgClick();
  void mvPreviewClick();
  void mhAboutClick();
  void mfExitClick();

  void SavePortraitClick();
  void SaveLandscapeClick();
  void SaveSearchClick();
  void pCopy2CBClick();
  void lCopy2CBClick();
  void sCopy2CBClick();

  void tsXMLShow();
  void btnCopyXMLClick();
  void CopyAllTextClick();
  void CopyTextClick();
  void SelectTextClick();
  void mfExportXMLClick();
  void PopupMenu1Popup();

  // --- controls -------------------------------------------------------------
  TCoolBar* CoolBar1 = nullptr;
  TToolBar* ToolBar1 = nullptr;
  TToolButton* btnPortrait = nullptr;
  TToolButton* btnLandscape = nullptr;
  TToolButton* btnSearch = nullptr;
  TToolButton* btnXML = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QStackedWidget* PageControl1 = nullptr;
  QWidget* tsPortrait = nullptr;
  QWidget* tsLandscape = nullptr;
  QWidget* tsSearch = nullptr;
  QWidget* tsXML = nullptr;
  // The colour pages; panels and picture controls go on their Content().
  TScrollBox* sbPortrait = nullptr;
  TScrollBox* sbLandscape = nullptr;
  TScrollBox* sbSearch = nullptr;
  QPushButton* btnExportXML = nullptr;
  QPushButton* btnCopyXML = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  TFrameView* Shadow = nullptr;
  TScreenView* pPreview = nullptr;
  TScreenView* lPreview = nullptr;
  TScreenView* sPreview = nullptr;

  // Shared file dialog settings: each command sets what it needs and the
  // rest (such as the last file name) carries over, as one dialog would.
  FileDialogOptions OpenDlg;
  FileDialogOptions SaveDlg;

  // Main menu.
  QMenu* mFile = nullptr;
  QMenu* mEdit = nullptr;
  QMenu* mView = nullptr;
  QMenu* mHelp = nullptr;
  QMenu* mfExport = nullptr;
  QAction* mfNew = nullptr;
  QAction* mfLoad = nullptr;
  QAction* mfSave = nullptr;
  QAction* mfSaveAs = nullptr;
  QAction* Properties1 = nullptr;
  QAction* mfExportPortrait = nullptr;
  QAction* mfExportLandscape = nullptr;
  QAction* mfExportSearch = nullptr;
  QAction* mfExportXML = nullptr;
  QAction* mfExit = nullptr;
  QAction* CBCopyPortrait = nullptr;
  QAction* CBCopyLandscape = nullptr;
  QAction* CBCopySearch = nullptr;
  QAction* CBCopyXML = nullptr;
  QAction* mvShowImg = nullptr;
  QAction* mvPreview = nullptr;
  QAction* mvPortrait = nullptr;
  QAction* mvLandscape = nullptr;
  QAction* mvSearch = nullptr;
  QAction* mvXML = nullptr;
  QAction* mhTessaly = nullptr;
  QAction* mhAbout = nullptr;
  // Right-click menu of the screens.
  QMenu* PopupMenu2 = nullptr;
  QAction* SavePortrait = nullptr;
  QAction* SaveSearch = nullptr;
  QAction* SaveLandscape = nullptr;
  QAction* lCopy2CB = nullptr;
  QAction* pCopy2CB = nullptr;
  QAction* sCopy2CB = nullptr;
  // Right-click menu of Memo1.
  QMenu* PopupMenu1 = nullptr;
  QAction* SelectText = nullptr;
  QAction* CopyText = nullptr;
  QAction* CopyAllText = nullptr;
  QAction* ExportXML = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Building (main_form.cpp, main_form_menus.cpp, xml_lines_page.cpp).
  void CreateControls();
  void CreateMenus();
  void CreatePopupMenu2();
  void CreateXmlPage();
  // Events of the XML page's controls; true when the event was dealt with.
  bool XmlPageEvent(QObject* watched, QEvent* event);
  void FormCreate();
  void FormDestroy();
  // Colour panels and document commands (main_form_panels.cpp,
  // main_form_commands.cpp): called once from FormCreate.
  void CreatePanels();
  void ConnectDocumentCommands();

  // Views (main_form_views.cpp).
  void PlacePreviewArea();
  void FormPaint(QPainter& painter);
  void FormResize();
  void SaveScreen(ScreenId screen, const QString& defaultName);
  void CopyScreen(ScreenId screen);

  Dialogs& dialogs_;
  const SettingsStore& store_;
  std::unique_ptr<TTheme> FTheme;
  TScreenStacks FStacks;
  Bitmap32 pImageBitmap;
  Bitmap32 lImageBitmap;
  bool FModified = false;

 public:
  // True while the panels are refreshed from the stored colours: their
  // colour-change events are then ignored.
  bool FUpdating = false;

 private:
  TAboutForm* FAboutForm = nullptr;
  QWidget* client_ = nullptr;
};

}  // namespace velmora
