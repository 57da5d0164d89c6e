// "Import and Fit Image ...": a picture of any size is scaled to cover its
// screen and cropped in the middle, then goes the way of Import.
#include <QCoreApplication>
#include <array>

#include <QFile>
#include <QPushButton>
#include <QStatusBar>

#include "editor/main_form.h"
#include "editor/scroll_box.h"
#include "shell/command_guard.h"
#include "shell/fit_to_text.h"
#include "theme/theme_model.h"

namespace velmora {

namespace {

// Beside Remove, which keeps its place next to Import.
constexpr int kFitLeft = 197;
constexpr int kFitWidth = 140;

QPushButton* AddFitButton(QWidget* box, const char* name, int top) {
  auto* button =
      new QPushButton(QCoreApplication::translate("velmora::TMainForm", "Import and Fit Image ..."), box);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(kFitLeft, top, kFitWidth, 21);
  return button;
}

}  // namespace

void TMainForm::CreateFitControls() {
  const std::array<const char*, 2> names = {"btnPortraitImportFit", "btnLandscapeImportFit"};
  const std::array<void (TMainForm::*)(), 2> handlers = {&TMainForm::btnPortraitImportFitClick,
                                                         &TMainForm::btnLandscapeImportFitClick};
  for (std::size_t i = 0; i < FPages.size(); ++i) {
    BackgroundPage& page = FPages[i];
    page.importFitButton = AddFitButton(page.importButton->parentWidget(), names[i], page.importButton->y());
    const auto handler = handlers[i];
    connect(page.importFitButton, &QPushButton::clicked, this,
            Guarded(FDialogs, [this, handler] { (this->*handler)(); }));
    GrowToFit({page.importButton, page.removeButton, page.importFitButton});
  }
}

void TMainForm::btnPortraitImportFitClick() {
  if (const std::optional<QString> chosen = ChooseBackgroundFile()) ImportFittedBackgroundImage(0, *chosen);
}

void TMainForm::btnLandscapeImportFitClick() {
  if (const std::optional<QString> chosen = ChooseBackgroundFile()) ImportFittedBackgroundImage(1, *chosen);
}

void TMainForm::ImportFittedBackgroundImage(int index, const QString& path) {
  // A damaged picture throws before anything has changed. Transparency is
  // flattened onto the background colour the panels show now.
  std::string note;
  const bool imported = ImportBackgroundWith(
      index,
      [&](std::string& info, Bitmap32& bitmap) {
        return FTheme->ImportFittedBackgroundFile(index, QFile::encodeName(path).toStdString(),
                                                  GetElementColor(0), info, bitmap, note);
      },
      true);
  // The note stays until the next fit that imports replaces or clears it.
  if (!note.empty())
    statusBar()->showMessage(QString::fromStdString(note));
  else if (imported && findChild<QStatusBar*>())
    statusBar()->clearMessage();
}

}  // namespace velmora
