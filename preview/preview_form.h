#pragma once
// TPreviewForm: the modal window that shows the three screens side by side as
// the picture "Save Preview..." would write, after a real encode and decode
// with the chosen options (PNG with or without transparency, or JPEG at a
// quality), and saves it.
//
// Its parts: preview_form.cpp (window, view, show-images switch, opening,
// decoration, placement), preview_options_panel.cpp (the options column and
// its input rules), preview_options.cpp (options record, defaults, store) and
// preview_save.cpp (saving) and preview_accessible_names.cpp (names, Tab
// order and keys for those who do not use the mouse). Controls are public: tests reach them by name.
#include <functional>

#include <QDialog>
#include <QString>

#include "render/preview_compose.h"
#include "settings/preview_options_record.h"
#include "shell/dialogs.h"
#include "theme/element_catalogue.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSlider;

namespace velmora {

class ColorSwatch;
class MaskedEdit;
class PreviewHost;
class SettingsStore;
class TPreviewView;

class TPreviewForm : public QDialog {
  Q_OBJECT

 public:
  // Builds the window and loads the stored options (the defaults, stored at
  // once, when there are none). `host` and `store` must outlive the window.
  TPreviewForm(PreviewHost& host, const SettingsStore& store, QWidget* parent = nullptr);
  // Stores the options.
  ~TPreviewForm() override;

  static constexpr int kMinWidth = 640;
  static constexpr int kMinHeight = 480;

  // --- opening and drawing ---------------------------------------------------
  // The main window's "Preview All Screens...": PrepareOpen, then modal.
  void mvPreviewClick();
  // Everything opening does before the window is shown: show-images taken
  // from the main window, the picture drawn, the stored placement applied.
  void PrepareOpen();
  // Recomposes, re-encodes, re-decodes and shows the result (inside a batch
  // of option changes: once, when the batch ends; while the window is being
  // made: when it is first shown or its picture is first asked for). Throws
  // when a codec fails; the handlers that call it report that.
  void DrawBitmap();
  // The picture and the size line, drawn first if a draw is still due.
  const TPreviewPicture& Picture();
  QString SizeText();

  // --- options ---------------------------------------------------------------
  TPreviewOptions GetOptions() const;
  void SetOptions(const TPreviewOptions& options);
  void SetDefaultOptions();
  void SetBGColor(TColor color);
  void SetBGtrans(bool transparent);
  int FormatIndex() const;
  bool Transparent() const { return FTransparent; }
  bool PngTransparent() const { return FPngTransparent; }
  int Quality() const { return FQuality; }
  TColor BGColor() const { return FBGColor; }

  // --- handlers --------------------------------------------------------------
  void cbImagesClick();
  void Showimages1Click();
  void btnCloseClick();
  void btnSaveClick();
  void ftComboChange();
  void cbTransparentClick();
  void TrackBar1Change();
  void Edit1Change();
  void Edit1KeyPress(QChar& key);
  bool Edit1KeyDown(const QKeyEvent* event);
  void Edit1Exit();
  void clEditChange();
  void clEditExit();
  void clPanelClick();

  // --- controls --------------------------------------------------------------
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QFrame* ActionsPanel = nullptr;
  QPushButton* btnSave = nullptr;
  QCheckBox* cbImages = nullptr;
  QScrollArea* sbPreview = nullptr;
  QLabel* SizePanel = nullptr;
  QFrame* Panel3 = nullptr;
  TPreviewView* PreviewImg = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Showimages1 = nullptr;
  QAction* Savepreview1 = nullptr;
  QAction* Close1 = nullptr;

  QLabel* lbFormat = nullptr;
  QComboBox* ftCombo = nullptr;
  QGroupBox* gbJPEG = nullptr;
  QLabel* lbQuality = nullptr;
  MaskedEdit* Edit1 = nullptr;
  QLabel* Label4 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QGroupBox* gbPNG = nullptr;
  QCheckBox* cbTransparent = nullptr;
  QGroupBox* gbBackground = nullptr;
  QLabel* lbColor = nullptr;
  MaskedEdit* clEdit = nullptr;  // a ColorTextEdit
  ColorSwatch* clPanel = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void done(int result) override;

 private:
  void CreateControls();
  void CreatePopupMenu();
  void CreateOptionsColumn(QWidget* column);
  void ConnectOptions();
  // Names, descriptions and the Tab order (preview_accessible_names.cpp);
  // the background colour edit's name follows its colour.
  void NameControls();
  void DescribeBGColor();
  void FormCreate();
  void FormResize();
  void FormDeactivate();
  void LoadPreviewOptions();
  void SavePreviewOptions();
  // Option changes nest (a format change sets the transparency, which
  // redraws); a batch draws once, when its outermost level ends.
  void RunBatch(const std::function<void()>& body);
  // Runs a handler; anything it throws is shown and the window goes on.
  void Guard(const std::function<void()>& handler);
  // The draw held back while the window was being made, if still due.
  void DrawIfDue();

  PreviewHost& FHost;
  const SettingsStore& FStore;
  Dialogs& FDialogs;
  TPreviewPicture FPicture;

  bool FTransparent = true;
  bool FPngTransparent = true;
  int FQuality = 75;
  TColor FBGColor = 0;

  int FBatch = 0;
  bool FDrawPending = false;
  // The stored options are applied while the window is made, long before it
  // is shown, if ever: their picture is composed and encoded only when needed.
  bool FCreating = false;
  bool FDrawDue = false;
};

}  // namespace velmora
