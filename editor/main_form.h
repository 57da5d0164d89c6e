#pragma once
// TMainForm: the editor's main window. The open theme is a ThemeSession; the
// window's parts are views of it, each with its own class: the screen area
// (ScreenArea), the two background pages (BackgroundPage), the colour panels
// (ColorPages), the readability marks and summary (ReadabilityView), the XML
// Lines page (XmlLinesPage), the All Elements page (AllElementsPage) and the
// document commands (DocumentActions). The window builds its frame (tool bar,
// pages, bands), wires the parts into its menus, switches between the five
// views, keeps the title, asks before
// closing, takes dropped files, orders the focus and keeps its place.
//
// Controls keep the object names the design gives them; tests reach them by
// those names.
#include <array>
#include <memory>

#include <QMainWindow>

#include "editor/crop_dialog.h"
#include "editor/message_sink_qt.h"
#include "render/screen_stack.h"
#include "shell/dialogs.h"
#include "shell/window_slot.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;

namespace velmora {

class AllElementsPage;
class BackgroundPage;
class ColorPages;
class DocumentActions;
class ReadabilityView;
class ScreenArea;
class SettingsStore;
class TAboutForm;
class TCoolBar;
class TColorPanel;
class TScrollBox;
class TToolBar;
class TToolButton;
class ThemeSession;
class XmlLinesPage;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window and runs FormCreate, which ends with the window shown.
  // `dialogs` and `store` must outlive the window. Throws when a picture the
  // program carries cannot be decoded (the window is then not made).
  TMainForm(Dialogs& dialogs, const SettingsStore& store, QWidget* parent = nullptr);
  ~TMainForm() override;

  static constexpr int kMinWidth = 780;
  static constexpr int kMinHeight = 500;

  // The about box "About ..." shows; not owned, may be null.
  void SetAboutForm(TAboutForm* about) { FAboutForm = about; }

  // The document and the window's parts.
  ThemeSession& Session() const { return *FSession; }
  ScreenArea& Screens() const { return *FScreens; }
  ColorPages& Colors() const { return *FColors; }
  BackgroundPage& Background(int imageIndex) const { return *FBackgrounds[imageIndex == 1 ? 1 : 0]; }
  ReadabilityView& Readability() const { return *FReadability; }
  XmlLinesPage& XmlLines() const { return *FXmlLines; }
  AllElementsPage& AllElements() const { return *FAllElements; }
  DocumentActions& Documents() const { return *FDocuments; }
  Dialogs& GetDialogs() { return FDialogs; }
  // Where the window's operations (load, import) keep their messages until
  // the window shows their result.
  HeldMessagesQt& Messages() { return FMessages; }

  // The title for the document's state: "* name * - Velmora".
  QString TitleText() const;
  void UpdateTitle();
  // The view switch: a tool-bar button (or its View menu item) shows its
  // page and screen.
  void ToolBtnClick(QObject* sender);
  void mvPreviewClick();
  void mhAboutClick();
  // Opens the author's site; says so when no browser can.
  void mhTessalyClick();
  void mfExitClick();
  // At start: the recovery copies left behind, then the theme named on the
  // command line (main()).
  void OfferRecoveryCopies();
  void OpenThemeFile(const QString& path);
  // Import and Fit asks it for the part of the picture (the crop dialog);
  // unset, the fit keeps the middle.
  void SetFitAreaChooser(const FitAreaChooser& chooser);

 signals:
  // "Preview All Screens..." (Ctrl+P): the preview window, made after this
  // one, opens on it. Unconnected, the command does nothing.
  void previewRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A theme dropped anywhere on the window is loaded; a picture dropped on
  // the Portrait or Landscape page, or on that view's screen, is imported
  // for it. Anything else is refused.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void CreateControls();
  void CreateParts();
  void CreateMenus();
  void ConnectParts();
  void FormCreate();
  void FormDestroy();
  // The Tab order and who takes the focus; what screen readers hear of the
  // window's own controls. Once every control exists.
  void OrderFocus();
  void NameControls();
  void ShowStatusNote(const QString& text);
  // Takes the last Import and Fit note off the status bar, if it is there.
  void ClearFitNote();
  // The image index of the page or screen under `at`; -1 over anything else.
  int DropImageIndexAt(const QPoint& at) const;
  // The window makes room for the screens at the new zoom.
  void ZoomChanged();
  void FormPaint(QPainter& painter);
  void FormResize();

  // Controls, by the names the design gives them.
  TCoolBar* CoolBar1 = nullptr;
  TToolBar* ToolBar1 = nullptr;
  TToolButton* btnPortrait = nullptr;
  TToolButton* btnLandscape = nullptr;
  TToolButton* btnSearch = nullptr;
  TToolButton* btnXML = nullptr;
  TToolButton* btnElements = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QStackedWidget* PageControl1 = nullptr;
  QWidget* tsPortrait = nullptr;
  QWidget* tsLandscape = nullptr;
  QWidget* tsSearch = nullptr;
  QWidget* tsXML = nullptr;
  QWidget* tsElements = nullptr;
  // The colour pages; panels and picture controls go on their Content().
  TScrollBox* sbPortrait = nullptr;
  TScrollBox* sbLandscape = nullptr;
  TScrollBox* sbSearch = nullptr;
  QMenu* mFile = nullptr;
  QMenu* mEdit = nullptr;
  QMenu* mView = nullptr;
  QMenu* mHelp = nullptr;
  QAction* mvPreview = nullptr;
  QAction* mhTessaly = nullptr;

  Dialogs& FDialogs;
  HeldMessagesQt FMessages{FDialogs};
  const SettingsStore& FStore;
  // Which of the running editor windows this is, for its offset.
  WindowSlot FSlot;
  QScrollArea* FClientScroll = nullptr;
  QWidget* FClient = nullptr;
  // The window's size at 100 %, taken when a zoom first grows it.
  QSize FPlainSize;
  int FLastZoom = 1;
  TAboutForm* FAboutForm = nullptr;
  QString FFitNote;  // the Import and Fit note on the status bar, if any
  // The document goes last, after every view that listens to it.
  std::unique_ptr<ThemeSession> FSession;
  ScreenArea* FScreens = nullptr;
  ColorPages* FColors = nullptr;
  std::array<BackgroundPage*, 2> FBackgrounds{};
  ReadabilityView* FReadability = nullptr;
  XmlLinesPage* FXmlLines = nullptr;
  AllElementsPage* FAllElements = nullptr;
  DocumentActions* FDocuments = nullptr;
};

}  // namespace velmora
