/*
 * Builds one background picture page, portrait for index 0 or landscape for index 1, on the given
 * box: a caption, a TPictureView drawing the session's picture, a file line, and Import, Remove
 * and Import and Fit buttons. Clicks choose a file and call the session's import or remove
 * methods. The page does not redraw itself after a call; it redraws in Show when the session emits
 * backgroundChanged for its index. Import and Fit may first ask chooser_ which area to keep, and
 * both imports report through statusNote.
 */
#include "editor/background_page.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "editor/message_sink_qt.h"
#include "editor/picture_view.h"
#include "editor/theme_session.h"
#include "picture/image_check.h"
#include "picture/image_file_info.h"
#include "picture/picture_fit.h"
#include "shell/command_guard.h"
#include "shell/fit_to_text.h"
#include "theme/element_catalogue.h"
#include "widgets/qt_color.h"

namespace velmora {

namespace {

// Translated where used: a translator is installed after static set-up.
const char* const kPictureFilter =
    QT_TRANSLATE_NOOP("velmora::BackgroundPage",
                      "All supported graphics files|*.png;*.jpg;*.jpeg;*.gif|PNG files (*.png)|*.png|"
                      "JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg|GIF files (*.gif)|*.gif");

// The two pages differ only in names, captions and places.
struct Layout {
  // Object names for the widgets. The caption is a translation key, translated in the constructor.
  const char *title, *image, *fileLine, *import, *remove, *importFit;
  const char* caption;
  // width and height are the picture view's size, matching the caption; fileLineTop puts the file
  // line under the view, which starts at y 26.
  int width, height, fileLineTop;
};
const std::array<Layout, 2> kLayouts = {
    Layout{"Label3", "pImage", "lbPortraitFileName", "btnPortraitImport", "btnPortraitRemove",
           "btnPortraitImportFit",
           QT_TRANSLATE_NOOP("velmora::BackgroundPage", "MediaPlayer Portrait View (240x320)"), 240, 320,
           354},
    Layout{"Label5", "lImage", "lbLandscapeFileName", "btnLandscapeImport", "btnLandscapeRemove",
           "btnLandscapeImportFit",
           QT_TRANSLATE_NOOP("velmora::BackgroundPage", "MediaPlayer Landscape View (320x240)"), 320, 240,
           273}};

// Import and Fit sits beside Remove, which keeps its place next to Import.
constexpr int kFitLeft = 197;
// Width of the Import and Fit button before GrowToFit.
constexpr int kFitWidth = 140;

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

}  // namespace

// Any index other than 1 becomes 0, so the kLayouts lookup and every index_ test stay within the
// two pages.
BackgroundPage::BackgroundPage(int imageIndex, ThemeSession& session, Dialogs& dialogs,
                               HeldMessagesQt& messages, QWidget* box)
    : QObject(box),
      index_(imageIndex == 1 ? 1 : 0),
      session_(session),
      dialogs_(dialogs),
      messages_(messages) {
  const Layout& at = kLayouts[static_cast<std::size_t>(index_)];
  title_ = AddLabel(box, at.title, tr(at.caption), 8, 8, false);
  image_ = new TPictureView(session_.Picture(index_), box);
  image_->setObjectName(QLatin1String(at.image));
  image_->setGeometry(8, 26, at.width, at.height);
  fileLine_ = AddLabel(box, at.fileLine, tr("File: (No image)"), 8, at.fileLineTop, true);
  // The buttons sit 18 pixels under the file line, for example at y 372 on the portrait page.
  const int buttonTop = at.fileLineTop + 18;
  import_ = AddButton(box, at.import, tr("Import Image ..."), {8, buttonTop, 100, 21});
  remove_ = AddButton(box, at.remove, tr("Remove"), {115, buttonTop, 75, 21});
  // Show at the end of the constructor sets this from whether a background is present.
  remove_->setEnabled(false);
  importFit_ =
      AddButton(box, at.importFit, tr("Import and Fit Image ..."), {kFitLeft, buttonTop, kFitWidth, 21});
  GrowToFit({import_, remove_, importFit_});
  connect(import_, &QPushButton::clicked, this, Guarded(dialogs_, [this] { ImportClick(); }));
  connect(remove_, &QPushButton::clicked, this, Guarded(dialogs_, [this] { RemoveClick(); }));
  connect(importFit_, &QPushButton::clicked, this, Guarded(dialogs_, [this] { ImportFitClick(); }));
  // Both pages hear the same signal; each redraws only for its own index.
  connect(&session_, &ThemeSession::backgroundChanged, this, [this](int index) {
    if (index == index_) Show();
  });

  const QString size = index_ == 0 ? QStringLiteral("240x320") : QStringLiteral("320x240");
  const QString screens = index_ == 0 ? tr("portrait and search screens") : tr("landscape screen");
  image_->setAccessibleName(index_ == 0 ? tr("Portrait background picture")
                                        : tr("Landscape background picture"));
  import_->setAccessibleDescription(
      tr("Puts a %1 PNG, GIF or JPEG picture behind the %2").arg(size, screens));
  importFit_->setAccessibleDescription(
      tr("Scales and crops a picture of any size to %1 and puts it behind the %2").arg(size, screens));
  remove_->setAccessibleDescription(tr("Takes the picture away from behind the %1").arg(screens));
  Show();
}

QList<QWidget*> BackgroundPage::FocusChain() const { return {import_, remove_, importFit_}; }

// openDlg is shared with the other pages, so the filter and extension are set again each time.
// pictureFolder changes only when a file is chosen.
std::optional<QString> BackgroundPage::ChooseFile() {
  FileDialogOptions& dialog = session_.openDlg;
  dialog.filter = tr(kPictureFilter);
  dialog.defaultExt = QStringLiteral(".png");
  // The last picture folder, and no theme's name left in the name box.
  dialog.initialDir = session_.pictureFolder;
  dialog.fileName.clear();
  std::optional<QString> chosen = dialogs_.OpenFile(dialog);
  if (chosen) session_.pictureFolder = QFileInfo(*chosen).absolutePath();
  return chosen;
}

void BackgroundPage::ImportClick() {
  if (const std::optional<QString> chosen = ChooseFile()) Import(*chosen);
}

void BackgroundPage::ImportFitClick() {
  if (const std::optional<QString> chosen = ChooseFile()) ImportFitted(*chosen);
}

// Goes straight to the session; the page updates when backgroundChanged arrives.
void BackgroundPage::RemoveClick() { session_.RemoveBackground(index_); }

bool BackgroundPage::Import(const QString& path) {
  bool imported = false;
  messages_.Run([&] { imported = session_.ImportBackground(index_, QFile::encodeName(path).toStdString()); });
  // A picture taken as it is has no note: an earlier fit's note goes.
  if (imported) emit statusNote(QString());
  return imported;
}

std::optional<DisplayPicture> BackgroundPage::DisplayFor(const QString& path) const {
  // The fit target is this page's background size, and the element colour at index 0 is passed
  // with it.
  return FitDisplayPicture(path, BackgroundSize(index_), GetElementColor(0), import_);
}

// If the chooser is cancelled, this returns false without importing. When no display picture can
// be made, the import goes on with no chosen area and leaves the fit to the session.
bool BackgroundPage::ImportFitted(const QString& path) {
  std::optional<PictureArea> area;
  if (chooser_) {
    if (const std::optional<DisplayPicture> display = DisplayFor(path)) {
      area = chooser_(*display, BackgroundSize(index_), import_->window());
      if (!area) return false;
    }
  }
  std::string note;
  bool imported = false;
  messages_.Run([&] {
    imported = session_.ImportFittedBackground(index_, QFile::encodeName(path).toStdString(), note, area);
  });
  // The note stays until the next import, New or another theme.
  if (!note.empty() || imported) emit statusNote(QString::fromStdString(note));
  return imported;
}

// Redraws from the session's state. The file name is shown only while a background is present, and
// update() repaints the view from the session's picture.
void BackgroundPage::Show() {
  const BackgroundPicture& background = session_.Background(index_);
  fileLine_->setText(background.present ? tr("File: %1").arg(QString::fromStdString(background.fileName))
                                        : tr("File: (No image)"));
  fileLine_->adjustSize();
  image_->update();
  // Screen readers hear the file line as the picture's description.
  image_->setAccessibleDescription(fileLine_->text());
  // Remove is enabled only when there is a picture to take away.
  remove_->setEnabled(background.present);
}

}  // namespace velmora
