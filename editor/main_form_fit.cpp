// "Import and Fit Image ...": a picture of any size is scaled to cover its
// screen and cropped in the middle, then goes the way of Import.
#include <QFile>
#include <QPushButton>

#include "editor/main_form.h"
#include "editor/scroll_box.h"
#include "shell/command_guard.h"
#include "theme/theme_model.h"

namespace velmora {

namespace {

// Beside Remove, which keeps its place next to Import.
constexpr int kFitLeft = 197;
constexpr int kFitWidth = 140;

QPushButton* AddFitButton(QWidget* box, const char* name, int top) {
  auto* button = new QPushButton(QStringLiteral("Import and Fit Image ..."), box);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(kFitLeft, top, kFitWidth, 21);
  return button;
}

}  // namespace

void TMainForm::CreateFitControls() {
  btnPortraitImportFit = AddFitButton(sbPortrait->Content(), "btnPortraitImportFit", btnPortraitImport->y());
  btnLandscapeImportFit =
      AddFitButton(sbLandscape->Content(), "btnLandscapeImportFit", btnLandscapeImport->y());
  connect(btnPortraitImportFit, &QPushButton::clicked, this,
          Guarded(dialogs_, [this] { btnPortraitImportFitClick(); }));
  connect(btnLandscapeImportFit, &QPushButton::clicked, this,
          Guarded(dialogs_, [this] { btnLandscapeImportFitClick(); }));
}

void TMainForm::btnPortraitImportFitClick() {
  if (const std::optional<QString> chosen = ChooseBackgroundFile()) ImportFittedBackgroundImage(0, *chosen);
}

void TMainForm::btnLandscapeImportFitClick() {
  if (const std::optional<QString> chosen = ChooseBackgroundFile()) ImportFittedBackgroundImage(1, *chosen);
}

void TMainForm::ImportFittedBackgroundImage(int index, const QString& path) {
  // A damaged picture throws before anything has changed.
  ImportBackgroundWith(
      index,
      [&](std::string& info, Bitmap32& bitmap) {
        return FTheme->ImportFittedBackgroundFile(index, QFile::encodeName(path).toStdString(), info, bitmap);
      },
      true);
}

}  // namespace velmora
