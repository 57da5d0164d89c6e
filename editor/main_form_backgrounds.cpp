// The background pictures of the Portrait and Landscape pages: thumbnails,
// file lines, Import and Remove.
#include <QAction>
#include <QFile>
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

const QString kPictureFilter = QStringLiteral(
    "All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|"
    "JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif");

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

void ShowFileLine(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

}  // namespace

void TMainForm::CreateBackgroundControls() {
  QWidget* portrait = sbPortrait->Content();
  Label3 = AddLabel(portrait, "Label3", QStringLiteral("MediaPlayer Portrait View (240x320)"), 8, 8, false);
  pImage = new TPictureView(FBackgrounds[0].picture, portrait);
  pImage->setObjectName(QStringLiteral("pImage"));
  pImage->setGeometry(8, 26, 240, 320);
  lbPortraitFileName =
      AddLabel(portrait, "lbPortraitFileName", QStringLiteral("File: (No image)"), 8, 354, true);
  btnPortraitImport =
      AddButton(portrait, "btnPortraitImport", QStringLiteral("Import Image ..."), {8, 372, 100, 21});
  btnPortraitRemove = AddButton(portrait, "btnPortraitRemove", QStringLiteral("Remove"), {115, 372, 75, 21});
  btnPortraitRemove->setEnabled(false);

  QWidget* landscape = sbLandscape->Content();
  Label5 = AddLabel(landscape, "Label5", QStringLiteral("MediaPlayer Landscape View (320x240)"), 8, 8, false);
  lImage = new TPictureView(FBackgrounds[1].picture, landscape);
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
  CreateFitControls();
}

std::optional<QString> TMainForm::ChooseBackgroundFile() {
  OpenDlg.filter = kPictureFilter;
  OpenDlg.defaultExt = QStringLiteral(".png");
  std::optional<QString> chosen = dialogs_.OpenFile(OpenDlg);
  if (chosen) OpenDlg.fileName = *chosen;
  return chosen;
}

void TMainForm::btnPortraitImportClick() {
  if (const std::optional<QString> chosen = ChooseBackgroundFile()) ImportBackgroundImage(0, *chosen);
}

void TMainForm::btnLandscapeImportClick() {
  if (const std::optional<QString> chosen = ChooseBackgroundFile()) ImportBackgroundImage(1, *chosen);
}

bool TMainForm::ImportBackgroundImage(int index, const QString& path) {
  return ImportBackgroundWith(index, [&](std::string& info, Bitmap32& bitmap) {
    return FTheme->ImportBackgroundFile(index, QFile::encodeName(path).toStdString(), info, bitmap);
  });
}

bool TMainForm::ImportBackgroundWith(int index,
                                     const std::function<bool(std::string& info, Bitmap32& image)>& import) {
  bool imported = false;
  FMessages.Run([&] {
    imported = CommitBackground(index, true, [&] {
      Bitmap32 bitmap;
      std::string info;
      // A refused picture has told why; the page keeps what it showed.
      if (!import(info, bitmap)) return false;
      SetBackgroundImage(index, bitmap, info);
      return true;
    });
  });
  return imported;
}

void TMainForm::RemoveBackgroundImage(int index) {
  CommitBackground(index, false, [&] {
    FTheme->RemoveBackground(index, true);
    ClearBackgroundImage(index);
    return true;
  });
}

bool TMainForm::CommitBackground(int index, bool import, const std::function<bool()>& change) {
  auto step = std::make_unique<TBackgroundStep>(*this, index, import);
  if (!change()) return false;
  SetModified(true);
  if (UndoStack && step->Finish()) UndoStack->push(step.release());
  return true;
}

void TMainForm::btnPortraitRemoveClick() { RemoveBackgroundImage(0); }

void TMainForm::btnLandscapeRemoveClick() { RemoveBackgroundImage(1); }

void TMainForm::SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) {
  if (index == 0 || index == 1) {
    BackgroundPicture& background = FBackgrounds[static_cast<std::size_t>(index)];
    background.picture.Assign(image);
    background.fileName = info;
    background.present = true;
    ShowBackground(index);
  }
  if (!ShowImages())
    FMessages.Show(MessageKind::Information,
                   QStringLiteral("Please check the \"Show Images\" item at the View menu ") + QChar(13) +
                       QStringLiteral("to see selected image on the display preview."));
}

void TMainForm::ClearBackgroundImage(int index) {
  if (index != 0 && index != 1) return;
  // The picture control keeps its size and shows its own background colour.
  BackgroundPicture& background = FBackgrounds[static_cast<std::size_t>(index)];
  background.picture.Fill(kPictureBackground);
  background.fileName.clear();
  background.present = false;
  ShowBackground(index);
}

void TMainForm::ShowBackground(int index) {
  const BackgroundPicture& background = FBackgrounds[index == 1 ? 1 : 0];
  ShowFileLine(index == 1 ? lbLandscapeFileName : lbPortraitFileName,
               background.present ? QStringLiteral("File: ") + QString::fromStdString(background.fileName)
                                  : QStringLiteral("File: (No image)"));
  (index == 1 ? lImage : pImage)->update();
  (index == 1 ? btnLandscapeRemove : btnPortraitRemove)->setEnabled(background.present);
  if (index == 1) {
    DrawLandscape();
  } else {
    DrawPortrait();
    DrawSearch();
  }
}

}  // namespace velmora
