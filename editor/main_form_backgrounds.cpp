// The background pictures of the Portrait and Landscape pages: thumbnails,
// file lines, Import and Remove.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include "editor/main_form.h"
#include "editor/picture_view.h"
#include "editor/scroll_box.h"
#include "editor/undo_commands.h"
#include "shell/command_guard.h"
#include "theme/theme_model.h"
#include "widgets/qt_color.h"

namespace velmora {

namespace {

// The picture controls' own background colour, RGB(235,241,252).
constexpr std::uint32_t kPictureBackground = ColorToPixel(0xFCF1EB);

// Pairs of a description and its patterns, separated by '|', with ';' between patterns; the first
// pair accepts all three kinds at once. ChooseBackgroundFile puts it on OpenDlg for every Import
// and every Import and Fit.
const QString kPictureFilter = QStringLiteral(
    "All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|"
    "JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif");

// Makes a plain-text label owned by box at (x, y) and sized to its text; grey sets clGrayText in a
// copy of the label's own palette, so only this label changes.
QLabel* AddLabel(QWidget* box, const char* name, const QString& text, int x, int y, bool grey) {
  auto* label = new QLabel(text, box);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  // The page is drawn in the Base colour, whose text role would win over
  // the grey WindowText.
  label->setForegroundRole(QPalette::WindowText);
  if (grey) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(clGrayText));
    label->setPalette(palette);
  }
  label->move(x, y);
  label->adjustSize();
  return label;
}

QPushButton* AddButton(QWidget* box, const char* name, const QString& text, const QRect& at) {
  auto* button = new QPushButton(text, box);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(at);
  return button;
}

// These labels sit outside any layout, so new text needs a new fit, or a longer file name would be
// cut off at the old width.
void ShowFileLine(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

}  // namespace

// Each page is laid out top-down. On Portrait the 240x320 picture at y 26 ends at 346, the file
// line sits at 354, and the buttons run from 372 to 393, just above kPortraitPanelsTop (397). On
// Landscape the 320x240 picture ends at 266, with the file line at 273, buttons from 291 to 312,
// and panels at 316.
void TMainForm::CreateBackgroundControls() {
  QWidget* portrait = sbPortrait->Content();
  Label3 = AddLabel(portrait, "Label3", QStringLiteral("MediaPlayer Portrait View (240x320)"), 8, 8, false);
  pImage = new TPictureView(pImageBitmap, portrait);
  pImage->setObjectName(QStringLiteral("pImage"));
  pImage->setGeometry(8, 26, 240, 320);
  lbPortraitFileName =
      AddLabel(portrait, "lbPortraitFileName", QStringLiteral("File: (No image)"), 8, 354, true);
  btnPortraitImport =
      AddButton(portrait, "btnPortraitImport", QStringLiteral("Import Image ..."), {8, 372, 100, 21});
  btnPortraitRemove = AddButton(portrait, "btnPortraitRemove", QStringLiteral("Remove"), {115, 372, 75, 21});
  // The page starts with no picture; SetBackgroundImage enables Remove and ClearBackgroundImage
  // disables it again.
  btnPortraitRemove->setEnabled(false);

  QWidget* landscape = sbLandscape->Content();
  Label5 = AddLabel(landscape, "Label5", QStringLiteral("MediaPlayer Landscape View (320x240)"), 8, 8, false);
  lImage = new TPictureView(lImageBitmap, landscape);
  lImage->setObjectName(QStringLiteral("lImage"));
  lImage->setGeometry(8, 26, 320, 240);
  lbLandscapeFileName =
      AddLabel(landscape, "lbLandscapeFileName", QStringLiteral("File: (No image)"), 8, 273, true);
  btnLandscapeImport =
      AddButton(landscape, "btnLandscapeImport", QStringLiteral("Import Image ..."), {8, 291, 100, 21});
  btnLandscapeRemove =
      AddButton(landscape, "btnLandscapeRemove", QStringLiteral("Remove"), {115, 291, 75, 21});
  btnLandscapeRemove->setEnabled(false);

  connect(btnPortraitImport, &QPushButton::clicked, this,
          Guarded(dialogs_, [this] { btnPortraitImportClick(); }));
  connect(btnLandscapeImport, &QPushButton::clicked, this,
          Guarded(dialogs_, [this] { btnLandscapeImportClick(); }));
  connect(btnPortraitRemove, &QPushButton::clicked, this,
          Guarded(dialogs_, [this] { btnPortraitRemoveClick(); }));
  connect(btnLandscapeRemove, &QPushButton::clicked, this,
          Guarded(dialogs_, [this] { btnLandscapeRemoveClick(); }));
  // Must come last: the fit buttons take their top from btnPortraitImport->y() and
  // btnLandscapeImport->y().
  CreateFitControls();
}

// Returns no value when the dialog is cancelled, and each caller then does nothing; a chosen
// path's folder becomes the next dialog's starting folder.
std::optional<QString> TMainForm::ChooseBackgroundFile() {
  OpenDlg.filter = kPictureFilter;
  OpenDlg.defaultExt = QStringLiteral(".png");
  // The last picture folder, and no theme's name left in the name box.
  OpenDlg.initialDir = FPictureFolder;
  OpenDlg.fileName.clear();
  std::optional<QString> chosen = dialogs_.OpenFile(OpenDlg);
  if (chosen) FPictureFolder = QFileInfo(*chosen).absolutePath();
  return chosen;
}

void TMainForm::btnPortraitImportClick() {
  // Index 0 is the Portrait picture and 1 the Landscape one throughout this file.
  if (const std::optional<QString> chosen = ChooseBackgroundFile()) ImportBackgroundImage(0, *chosen);
}

void TMainForm::btnLandscapeImportClick() {
  if (const std::optional<QString> chosen = ChooseBackgroundFile()) ImportBackgroundImage(1, *chosen);
}

// Hands the core the path as bytes from QFile::encodeName; returns true only when the picture was
// taken and shown.
bool TMainForm::ImportBackgroundImage(int index, const QString& path) {
  return ImportBackgroundWith(index, [&](std::string& info, Bitmap32& bitmap) {
    return FTheme->ImportBackgroundFile(index, QFile::encodeName(path).toStdString(), info, bitmap);
  });
}

// The whole import runs inside FMessages.Run, so the core's boxes and the Show Images hint appear
// only after the page is updated. The step is begun before import is called and ended only on
// success. imported stays false on a refusal, and an exception passes out of Run after the held
// messages.
bool TMainForm::ImportBackgroundWith(int index,
                                     const std::function<bool(std::string& info, Bitmap32& image)>& import,
                                     bool fitted) {
  bool imported = false;
  FMessages.Run([&] {
    Bitmap32 bitmap;
    std::string info;
    auto step = BeginBackgroundStep(index, true);
    if (fitted) step->setText(BackgroundStepText(index, true, true));
    // A refused picture has told why; the page keeps what it showed.
    if (!import(info, bitmap)) return;
    // SetBackgroundImage may call FMessages.Show; while Run is holding, that hint is queued behind
    // the core's messages instead of opening now.
    SetBackgroundImage(index, bitmap, info);
    SetModified(true);
    EndBackgroundStep(std::move(step));
    imported = true;
  });
  return imported;
}

// Unlike import, this runs outside FMessages.Run. The theme drops the picture before the page is
// cleared.
void TMainForm::RemoveBackgroundImage(int index) {
  auto step = BeginBackgroundStep(index, false);
  FTheme->RemoveBackground(index, true);
  ClearBackgroundImage(index);
  SetModified(true);
  EndBackgroundStep(std::move(step));
}

void TMainForm::btnPortraitRemoveClick() { RemoveBackgroundImage(0); }

void TMainForm::btnLandscapeRemoveClick() { RemoveBackgroundImage(1); }

// The line reads "File: " followed by whatever info the import filled in. A Portrait change also
// redraws the Search screen; a Landscape change does not. An index other than 0 or 1 changes no
// page but can still get the hint, which QChar(13) splits into two lines.
void TMainForm::SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) {
  const QString line = QStringLiteral("File: ") + QString::fromStdString(info);
  if (index == 0) {
    pImageBitmap.Assign(image);
    pImage->update();
    ShowFileLine(lbPortraitFileName, line);
    btnPortraitRemove->setEnabled(true);
    DrawPortrait();
    DrawSearch();
  } else if (index == 1) {
    lImageBitmap.Assign(image);
    lImage->update();
    ShowFileLine(lbLandscapeFileName, line);
    btnLandscapeRemove->setEnabled(true);
    DrawLandscape();
  }
  if (!ShowImages())
    FMessages.Show(MessageKind::Information,
                   QStringLiteral("Please check the \"Show Images\" item at the View menu ") + QChar(13) +
                       QStringLiteral("to see selected image on the display preview."));
}

// Mirrors SetBackgroundImage branch for branch, with the same redraws, and puts the file line back
// to its starting text.
void TMainForm::ClearBackgroundImage(int index) {
  // The picture control keeps its size and shows its own background colour.
  if (index == 0) {
    pImageBitmap.Fill(kPictureBackground);
    pImage->update();
    ShowFileLine(lbPortraitFileName, QStringLiteral("File: (No image)"));
    btnPortraitRemove->setEnabled(false);
    DrawPortrait();
    DrawSearch();
  } else if (index == 1) {
    lImageBitmap.Fill(kPictureBackground);
    lImage->update();
    ShowFileLine(lbLandscapeFileName, QStringLiteral("File: (No image)"));
    btnLandscapeRemove->setEnabled(false);
    DrawLandscape();
  }
}

}  // namespace velmora
