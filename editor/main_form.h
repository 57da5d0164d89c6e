#pragma once
// TMainForm: the editor's main window. It owns the theme document and the
// three screens' layer stacks for the whole run, switches between the four
// views (Portrait, Landscape, Search, XML Lines), shows the screens, saves and
// copies them, shows the XML lines, and asks before edits are lost.
//
// Its parts, one file each: main_form.cpp (start, end, title, close
// question), menus.cpp (menus and shortcuts), screens.cpp (layer stacks,
// view switch, painting and layout), screen_export.cpp (saving and copying
// screens), xml_lines_page.cpp (the XML Lines page), element_panels.cpp (the
// colour panels), document_commands.cpp (New, Load, Save, Save As,
// Properties), background_pages.cpp (the background pictures, Import and
// Remove), import_fit.cpp (Import and Fit), picture_colors.cpp (the
// pictures' main colours for the colour dialog), file_drops.cpp (dropped
// files), undo_history.cpp (Undo and Redo), recent_themes_menu.cpp
// (Recent Themes), readability_check.cpp (the readability marks and
// summary), scheme_command.cpp (Scheme From Background), recovery_copies.cpp (recovery copies and the theme
// lock), settings_trouble_note.cpp (the status note on unreadable settings),
// keyboard_focus.cpp (the Tab order) and accessible_names.cpp (what screen
// readers say of the controls).
//
// Controls are private; tests reach them by their object names, which are
// the names the design gives them.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>

#include "editor/message_sink_qt.h"
#include "editor/undo_commands.h"
#include "picture/bitmap32.h"
#include "render/screen_stack.h"
#include "shell/dialogs.h"
#include "theme/background_sink.h"
#include "theme/element_catalogue.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QUndoStack;

namespace velmora {

class RecoveryCopy;
class RecoveryKeeper;
class SettingsStore;
class ThemeLock;
class TAboutForm;
class TColorPanel;
class TCoolBar;
class TFrameView;
class TPictureView;
class TScreenView;
class TScrollBox;
class TTheme;
class TToolBar;
class TToolButton;

class TMainForm : public QMainWindow, public BackgroundSink, public UndoTarget {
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

  // --- document -------------------------------------------------------------
  TTheme& Theme() override { return *FTheme; }
  Dialogs& GetDialogs() { return FDialogs; }
  bool Modified() const { return FModified; }
  void SetModified(bool value);
  void UpdateTitle();
  // The title UpdateTitle gives for this document state.
  QString TitleText() const;
  // Asks (warning, Yes/No) whether the edits may be lost; true for Yes.
  bool ConfirmDiscard(const QString& action);
  // Default colours, a new Theme.xml, no background pictures; screens redrawn.
  void ResetDocument();
  // Empties the undo history (New and Load start a fresh one).
  void ClearHistory();
  // Where the window's operations (load, import) keep their messages until
  // the window shows their result.
  HeldMessagesQt& Messages() { return FMessages; }
  // Background pictures: image index 0 portrait (portrait and search
  // screens), 1 landscape. The bitmap is copied.
  void SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) override;
  void ClearBackgroundImage(int index) override;
  // The bitmaps of the picture controls pImage and lImage: what the screens
  // show at the bottom when "Show Images" is on and the slot names a file.
  Bitmap32& ImageBitmap(int index) { return Page(index).background.picture; }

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
  // Flattens a screen into bitmap (resized to the screen), opaque: the
  // picture its screen control shows.
  void RenderLayers(ScreenId screen, Bitmap32& bitmap) const;
  // The screen's layer stack, set up and drawn first if a redraw is due.
  const TScreenStack& Stack(ScreenId screen) const;
  TScreenView* ScreenControl(ScreenId screen) const;
  bool ShowImages() const;

  // --- colour panels (element_panels.cpp) -----------------------------------
  // Makes one panel in box (a colour page's Content()) at its running y,
  // wires it to the element colours and fills it from them.
  TColorPanel* AddPanel(QWidget* box, const QString& caption, int color1Index, int color2Index,
                        const QString& color1Name, const QString& color2Name, const QString& warningText,
                        bool topBorder = true, bool bottomBorder = false);
  // The panel's slots take the stored colours of their elements.
  void SetupPanel(TColorPanel* panel);
  TColor GetExternalColor(TColorPanel* sender, int index);
  // A panel's new colour goes through CommitColor; ignored while FUpdating.
  void ColorChange(TColorPanel* sender, int index, TColor color);
  // A colour edit: the element takes the colour (stored, written into the
  // theme, the screens redrawn), the document is marked modified and the
  // change becomes an undo step.
  void CommitColor(int index, TColor color);
  // Every panel shows the stored colours again, without marking the
  // document modified; the XML lines and screens follow.
  void RefreshPanels();
  // The panels of the three colour pages, Portrait first, in creation order.
  QList<TColorPanel*> Panels() const;

  // --- document commands (document_commands.cpp) ----------------------------
  void mfNewClick();
  void mfLoadClick();
  void mfSaveClick();
  void mfSaveAsClick();
  // What Load does once a file is chosen: reset, load, and on any failure
  // (the theme's own message, or a file that cannot be read) the New state.
  // Its messages are shown once the window shows the result.
  void LoadThemeFile(const QString& path);
  // Load of a theme named outside the dialog (start-up argument, drop): the
  // discard question first when the document is modified. Never throws.
  void OpenThemeFile(const QString& path);

  // --- background pictures (background_pages.cpp) ---------------------------
  void btnPortraitImportClick();
  void btnLandscapeImportClick();
  void btnPortraitRemoveClick();
  void btnLandscapeRemoveClick();
  // What Import does once a file is chosen: check it through the theme and,
  // when it passes, show it and mark the document modified; true then. Its
  // messages are shown once the page shows the result. A damaged picture
  // throws, changing nothing.
  bool ImportBackgroundImage(int index, const QString& path);
  // What Remove does: the picture of image index leaves the theme and the
  // page, and the document is marked modified.
  void RemoveBackgroundImage(int index);
  // "Import and Fit Image ..." (import_fit.cpp): the chosen picture is
  // scaled and cropped to fill its screen, then imported as Import does; a
  // picture of the right size already is imported unchanged.
  void btnPortraitImportFitClick();
  void btnLandscapeImportFitClick();
  void ImportFittedBackgroundImage(int index, const QString& path);
  // The main colours of the background pictures in the theme, the most
  // frequent first (TColor values); empty without pictures. The panels'
  // colour dialog offers them as its custom colours.
  std::vector<std::uint32_t> PictureColors() const;
  // The dialogs the panels open their colour dialog through.
  Dialogs& PanelColorDlg();

  // --- undo and redo (undo_history.cpp) -------------------------------------
  // What undo and redo do: the element takes the colour and everything that
  // shows it follows; a background page shows the picture it held.
  void ApplyColor(int index, TColor color) override;
  BackgroundPicture Background(int imageIndex) const override;
  void ApplyBackground(int imageIndex, const BackgroundPicture& background) override;

  // --- readability and colour scheme (readability_check.cpp,
  // scheme_command.cpp) ------------------------------------------------------
  // Every redraw asks for a check; it runs once the redraws in hand are done:
  // the colour edits whose element is hard to read on some screen show a
  // warning mark, and the status bar sums up.
  void ScheduleReadabilityCheck();
  void UpdateReadability();
  // "Scheme From Background": the 21 colours made from the background
  // pictures, as one undo step; enabled while there is a picture.
  void mcSchemeFromBackgroundClick();

  // --- recent themes and properties (recent_themes_menu.cpp, document_commands.cpp)
  // Puts the theme's file at the top of "Recent Themes" and stores the list.
  // Never throws: a store that refuses the list is reported.
  void RememberRecentTheme();
  // A "Recent Themes" item: opens the file as Load does, or, when it is gone,
  // says so as Load would and drops it from the list.
  void RecentThemeClick(const QString& path);
  void RebuildRecentThemes();
  void Properties1Click();

  // --- recovery copies and the theme lock (recovery_copies.cpp) ---------
  // At start: each copy left by an editor that ended without saving is
  // offered (Restore / Discard / Decide Later).
  void OfferRecoveryCopies();
  // Opens the copy as the unsaved theme it was, under its own path; a copy
  // that cannot be read is set aside and the user told where. True when restored.
  bool RestoreRecoveryCopy(std::unique_ptr<RecoveryCopy> copy);

  // --- zoom (zoom.cpp) ------------------------------------------------------
  // The screens and their frame shown larger by a whole factor, 1 to 3,
  // kept in the settings; the window grows to show them where the desktop
  // has room. Exports and the clipboard stay at 1.
  int Zoom() const { return FZoom; }
  void SetZoom(int zoom);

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

  // The shared save dialog settings (the preview window saves through them too).
  FileDialogOptions& SharedSaveDlg() { return SaveDlg; }

 signals:
  // "Preview All Screens..." (Ctrl+P): the preview window, made after this
  // one, opens on it. Unconnected, the command does nothing.
  void previewRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A theme dropped anywhere on the window is loaded; a picture dropped on
  // the Portrait or Landscape page, or on that view's screen, is imported
  // for it (file_drops.cpp). Anything else is refused.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // The image index of the page or screen under `at`; -1 over anything else.
  int DropImageIndexAt(const QPoint& at) const;

 private:
  // A background page (image index 0 Portrait, 1 Landscape): the picture it
  // holds and the controls at the top of its colour page that show it.
  struct BackgroundPage {
    BackgroundPicture background;
    QLabel* title = nullptr;        // Label3, Label5
    TPictureView* image = nullptr;  // pImage, lImage
    QLabel* fileLine = nullptr;     // lbPortraitFileName, lbLandscapeFileName
    QPushButton* importButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* importFitButton = nullptr;
  };

  // Building (main_form.cpp, menus.cpp, xml_lines_page.cpp).
  void CreateControls();
  void CreateMenus();
  void CreatePopupMenu2();
  void CreateXmlPage();
  void CreateBackgroundControls();  // background_pages.cpp
  void CreateFitControls();         // import_fit.cpp
  // The picture file for Import or Import and Fit, or nothing when cancelled.
  std::optional<QString> ChooseBackgroundFile();
  // The steps every import shares once `import` has been asked to put the
  // picture into the theme: the undo step, the page and the modified flag.
  bool ImportBackgroundWith(int index, const std::function<bool(std::string& info, Bitmap32& image)>& import,
                            bool fitted = false);
  // Runs `change` on the page of image index; when it reports a change, the
  // document is marked modified and the change becomes an undo step (when it
  // changed the theme). Returns what `change` returned. `fitted` names the
  // step for Import and Fit.
  bool CommitBackground(int index, bool import, const std::function<bool()>& change, bool fitted = false);
  // The page of image index shows its document values; its screens follow.
  void ShowBackground(int index);
  // The page of image index; any index but 1 is the portrait page.
  BackgroundPage& Page(int index) { return FPages[index == 1 ? 1 : 0]; }
  const BackgroundPage& Page(int index) const { return FPages[index == 1 ? 1 : 0]; }
  void CreateReadabilityControls();  // readability_check.cpp
  void CreateSchemeMenu();           // scheme_command.cpp
  void UpdateSchemeCommand();
  void CreateUndo();  // undo_history.cpp
  // Records a committed colour change of element index as a step.
  void RecordColorStep(int index, TColor before, TColor after);
  void CreateRecentThemes();  // recent_themes_menu.cpp
  // recovery_copies.cpp: the copy follows the modified state (written a
  // few seconds after the last change, removed once clean), and the lock
  // follows the theme's file.
  void CreateRecovery();
  void DocumentStateChanged(bool modified);
  // Asks before opening a theme another editor has open; true to go on.
  bool ConfirmOpenHere(const QString& path);
  void ShowStatusNote(const QString& text);
  // Says in the status bar when the settings could not be read or written.
  void NoteSettingsTrouble();
  // Tool tips naming each colour's element and screens; Ctrl+Z and Ctrl+Y
  // reach the window from the colour edits. Once the panels exist.
  void DescribeColorEdits();
  // The Tab order and who takes the focus (keyboard_focus.cpp); names and
  // descriptions for assistive technology (accessible_names.cpp). Once
  // every control exists.
  void OrderFocus();
  void NameControls();
  // The background picture's description follows its file line.
  void DescribeBackground(int index);
  // Events of the XML page's controls; true when the event was dealt with.
  bool XmlPageEvent(QObject* watched, QEvent* event);
  void FormCreate();
  void FormDestroy();
  // Colour panels and document commands (element_panels.cpp,
  // document_commands.cpp): called once from FormCreate.
  void CreatePanels();
  void ConnectDocumentCommands();

  void CreateZoomMenu();  // zoom.cpp
  // A length of the preview area (frame, rims) at the current zoom.
  int Zoomed(int length) const;

  // Views (screens.cpp).
  void PlacePreviewArea();
  void FormPaint(QPainter& painter);
  void FormResize();
  // Marks the screen for a redraw and draws it now if it is on show.
  void DrawScreen(ScreenId screen);
  // Marks every screen for a redraw (DrawScreen each).
  void RedrawScreens();
  // Sets the screen up if it is not yet, and draws it if a redraw is due.
  void EnsureScreen(ScreenId screen) const;
  void SaveScreen(ScreenId screen, const QString& defaultName);
  void CopyScreen(ScreenId screen);

  // Connects a menu item to a handler run through the command guard.
  void ConnectGuarded(QAction* action, void (TMainForm::*handler)());

  // Controls, by the names the design gives them.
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

  // The history of committed colour changes and background imports and
  // removals. Its clean state is the document's unmodified state; New and
  // Load (through ClearHistory) empty it.
  QUndoStack* UndoStack = nullptr;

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
  QAction* meUndo = nullptr;
  QAction* meRedo = nullptr;
  QMenu* mfRecent = nullptr;
  QAction* mfClearRecent = nullptr;
  QMenu* mvZoom = nullptr;
  QAction* mvZoom100 = nullptr;
  QAction* mvZoom200 = nullptr;
  QAction* mvZoom300 = nullptr;
  QAction* mvZoomIn = nullptr;
  QAction* mvZoomOut = nullptr;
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

  Dialogs& FDialogs;
  HeldMessagesQt FMessages{FDialogs};
  const SettingsStore& FStore;
  std::unique_ptr<TTheme> FTheme;
  // Set up and drawn on demand (EnsureScreen), hence mutable.
  mutable TScreenStacks FStacks;
  mutable std::array<bool, kScreenCount> FScreenStale{true, true, true};
  std::array<BackgroundPage, 2> FPages;
  bool FModified = false;
  bool FClearingHistory = false;
  // Readability: a check is on its way (or held until the first paint); the
  // status bar's summary; the Colours menu.
  bool FReadabilityDue = false;
  QLabel* FReadabilityLabel = nullptr;
  QMenu* mColours = nullptr;
  QAction* mcSchemeFromBackground = nullptr;
  // Where the theme and picture dialogs open: the folder of the theme or
  // picture last chosen, each kept apart.
  QString FThemeFolder;
  QString FPictureFolder;
  int FZoom = 1;
  // True while the panels are refreshed from the stored colours: their
  // colour-change events are then ignored.
  bool FUpdating = false;
  std::unique_ptr<Dialogs> FPanelColorDlg;
  std::unique_ptr<ThemeLock> FThemeLock;
  std::unique_ptr<RecoveryKeeper> FRecovery;
  TAboutForm* FAboutForm = nullptr;
  QWidget* FClient = nullptr;
};

}  // namespace velmora
