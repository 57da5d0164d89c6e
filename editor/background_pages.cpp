// The background pictures of the Portrait and Landscape pages: thumbnails,
// file lines, Import and Remove.
#include <QCoreApplication>
#include <array>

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

// Translated where used: a translator is installed after static set-up.
const char* const kPictureFilter =
    QT_TRANSLATE_NOOP("velmora::TMainForm",
                      "All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|"
                      "JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif");

// Creates a plain-text label at (x, y) on box, sized to its text. A grey label sets clGrayText as
// WindowText in its own palette, which the forced WindowText role then draws.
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

// Creates a named button at a fixed place on box. The caller connects its click.
QPushButton* AddButton(QWidget* box, const char* name, const QString& text, const QRect& at) {
  auto* button = new QPushButton(text, box);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(at);
  return button;
}

// adjustSize after setText keeps the label's width matched to the new text, so a longer file name
// is not cut to the old width.
void ShowFileLine(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

}  // namespace

// Builds both pages from parallel tables indexed by page, 0 for Portrait and 1 for Landscape.
// layouts[i], handlers[i] and FPages[i] must therefore stay in the same order. Example: the
// Portrait file line at y = 354 puts its buttons at 372, and the Landscape one at 273 puts them at
// 291. The fit controls are created after the loop.
void TMainForm::CreateBackgroundControls() {
  // The two pages differ only in names, captions and places.
  struct Layout {
    TScrollBox* box;
    const char *title, *image, *fileLine, *import, *remove;
    QString caption;
    int width, height, fileLineTop;
  };
  const std::array<Layout, 2> layouts = {
      Layout{sbPortrait, "Label3", "pImage", "lbPortraitFileName", "btnPortraitImport", "btnPortraitRemove",
             tr("MediaPlayer Portrait View (240x320)"), 240, 320, 354},
      Layout{sbLandscape, "Label5", "lImage", "lbLandscapeFileName", "btnLandscapeImport",
             "btnLandscapeRemove", tr("MediaPlayer Landscape View (320x240)"), 320, 240, 273}};
  struct Handlers {
    void (TMainForm::*import)();
    void (TMainForm::*remove)();
  };
  const std::array<Handlers, 2> handlers = {
      Handlers{&TMainForm::btnPortraitImportClick, &TMainForm::btnPortraitRemoveClick},
      Handlers{&TMainForm::btnLandscapeImportClick, &TMainForm::btnLandscapeRemoveClick}};
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    const Layout& at = layouts[i];
    BackgroundPage& page = FPages[i];
    QWidget* content = at.box->Content();
    page.title = AddLabel(content, at.title, at.caption, 8, 8, false);
    // The view draws page.background.picture, the bitmap that SetBackgroundImage assigns and
    // ClearBackgroundImage fills, so ShowBackground only needs update() to show a change.
    page.image = new TPictureView(page.background.picture, content);
    page.image->setObjectName(QLatin1String(at.image));
    page.image->setGeometry(8, 26, at.width, at.height);
    page.fileLine =
        AddLabel(content, at.fileLine, QCoreApplication::translate("velmora::TMainForm", "File: (No image)"),
                 8, at.fileLineTop, true);
    const int buttonTop = at.fileLineTop + 18;
    page.importButton =
        AddButton(content, at.import, QCoreApplication::translate("velmora::TMainForm", "Import Image ..."),
                  {8, buttonTop, 100, 21});
    page.removeButton =
        AddButton(content, at.remove, QCoreApplication::translate("velmora::TMainForm", "Remove"),
                  {115, buttonTop, 75, 21});
    // A new page has no picture, so Remove starts disabled. ShowBackground later enables it
    // whenever a picture is present.
    page.removeButton->setEnabled(false);
    const Handlers& run = handlers[i];
    connect(page.importButton, &QPushButton::clicked, this,
            Guarded(FDialogs, [this, run] { (this->*run.import)(); }));
    connect(page.removeButton, &QPushButton::clicked, this,
            Guarded(FDialogs, [this, run] { (this->*run.remove)(); }));
  }
  CreateFitControls();
}

// The filter, default extension, folder and name are set before each open, so no earlier use of
// OpenDlg carries over.
std::optional<QString> TMainForm::ChooseBackgroundFile() {
  OpenDlg.filter = tr(kPictureFilter);
  OpenDlg.defaultExt = QStringLiteral(".png");
  // The last picture folder, and no theme's name left in the name box.
  OpenDlg.initialDir = FPictureFolder;
  OpenDlg.fileName.clear();
  std::optional<QString> chosen = FDialogs.OpenFile(OpenDlg);
  // Only a chosen file moves the remembered folder; cancelling leaves it as it was.
  if (chosen) FPictureFolder = QFileInfo(*chosen).absolutePath();
  return chosen;
}

void TMainForm::btnPortraitImportClick() {
  if (const std::optional<QString> chosen = ChooseBackgroundFile()) ImportBackgroundImage(0, *chosen);
}

void TMainForm::btnLandscapeImportClick() {
  if (const std::optional<QString> chosen = ChooseBackgroundFile()) ImportBackgroundImage(1, *chosen);
}

// The path goes to the theme in the file-name encoding from QFile::encodeName. The theme fills
// info, which becomes the file line, and bitmap.
bool TMainForm::ImportBackgroundImage(int index, const QString& path) {
  return ImportBackgroundWith(index, [&](std::string& info, Bitmap32& bitmap) {
    return FTheme->ImportBackgroundFile(index, QFile::encodeName(path).toStdString(), info, bitmap);
  });
}

// imported is captured by reference and becomes true only when CommitBackground reports a change.
// fitted is passed on to the undo step.
bool TMainForm::ImportBackgroundWith(int index,
                                     const std::function<bool(std::string& info, Bitmap32& image)>& import,
                                     bool fitted) {
  bool imported = false;
  FMessages.Run([&] {
    imported = CommitBackground(
        index, true,
        [&] {
          Bitmap32 bitmap;
          std::string info;
          // A refused picture has told why; the page keeps what it showed.
          if (!import(info, bitmap)) return false;
          // The page is touched only after a successful import, so a refused picture changes
          // neither the page nor the modified flag.
          SetBackgroundImage(index, bitmap, info);
          return true;
        },
        fitted);
  });
  return imported;
}

// The change always returns true, so every Remove marks the theme modified and is offered to the
// undo stack.
void TMainForm::RemoveBackgroundImage(int index) {
  CommitBackground(index, false, [&] {
    FTheme->RemoveBackground(index, true);
    ClearBackgroundImage(index);
    return true;
  });
}

// The step is made before change runs. When change returns false, the step is dropped and nothing
// is marked modified. release hands the step to UndoStack only if Finish returns true; otherwise
// the unique_ptr deletes it. The result is still true because the change happened.
bool TMainForm::CommitBackground(int index, bool import, const std::function<bool()>& change, bool fitted) {
  auto step = std::make_unique<TBackgroundStep>(*this, index, import, fitted);
  if (!change()) return false;
  SetModified(true);
  if (UndoStack && step->Finish()) UndoStack->push(step.release());
  return true;
}

void TMainForm::btnPortraitRemoveClick() { RemoveBackgroundImage(0); }

void TMainForm::btnLandscapeRemoveClick() { RemoveBackgroundImage(1); }

// An index other than 0 or 1 changes no page, but still shows the Show Images reminder when
// ShowImages() is false.
void TMainForm::SetBackgroundImage(int index, const Bitmap32& image, const std::string& info) {
  if (index == 0 || index == 1) {
    BackgroundPicture& background = Page(index).background;
    background.picture.Assign(image);
    background.fileName = info;
    background.present = true;
    ShowBackground(index);
  }
  if (!ShowImages())
    FMessages.Show(MessageKind::Information, tr("Please check the \"Show Images\" item at the View menu \r"
                                                "to see selected image on the display preview."));
}

void TMainForm::ClearBackgroundImage(int index) {
  if (index != 0 && index != 1) return;
  // The picture control keeps its size and shows its own background colour.
  BackgroundPicture& background = Page(index).background;
  background.picture.Fill(kPictureBackground);
  background.fileName.clear();
  background.present = false;
  ShowBackground(index);
}

// Refreshes the file line, the view, the description and Remove's state, then redraws the
// previews. Index 1 redraws the landscape preview, and any other index redraws the portrait and
// search previews.
void TMainForm::ShowBackground(int index) {
  const BackgroundPage& page = Page(index);
  const BackgroundPicture& background = page.background;
  ShowFileLine(page.fileLine, background.present
                                  ? tr("File: %1").arg(QString::fromStdString(background.fileName))
                                  : QCoreApplication::translate("velmora::TMainForm", "File: (No image)"));
  page.image->update();
  DescribeBackground(index);
  page.removeButton->setEnabled(background.present);
  if (index == 1) {
    DrawLandscape();
  } else {
    DrawPortrait();
    DrawSearch();
  }
}

}  // namespace velmora
