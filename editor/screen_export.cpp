// Saving a screen as a PNG picture and copying it to the clipboard. The
// picture is the screen flattened at the moment of the command, at its own
// size, without alpha.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "editor/main_form.h"
#include "picture/png_codec.h"
#include "shell/screen_view.h"

namespace velmora {

void TMainForm::SaveScreen(ScreenId screen, const QString& defaultName) {
  Bitmap32 bitmap;
  RenderLayers(screen, bitmap);  // taken before the dialog opens
  SaveDlg.defaultExt = QStringLiteral(".png");
  SaveDlg.filter = QStringLiteral("PNG files (*.png)|*.png");
  SaveDlg.filterIndex = 1;
  SaveDlg.fileName = defaultName;
  const std::optional<QString> chosen = FDialogs.SaveFile(SaveDlg);
  if (!chosen) return;
  SaveDlg.fileName = *chosen;
  SavePNGToFile(bitmap, QFile::encodeName(*chosen).toStdString(), false);
}

void TMainForm::CopyScreen(ScreenId screen) {
  Bitmap32 bitmap;
  RenderLayers(screen, bitmap);
  // Only the colour channels go to the clipboard.
  QImage picture = BitmapView(bitmap).convertToFormat(QImage::Format_RGB32);
  QGuiApplication::clipboard()->setImage(picture);
}

void TMainForm::SavePortraitClick() { SaveScreen(ScreenId::Portrait, tr("Portrait Preview")); }
void TMainForm::SaveLandscapeClick() { SaveScreen(ScreenId::Landscape, tr("Landscape Preview")); }
void TMainForm::SaveSearchClick() { SaveScreen(ScreenId::Search, tr("Search Preview")); }
void TMainForm::pCopy2CBClick() { CopyScreen(ScreenId::Portrait); }
void TMainForm::lCopy2CBClick() { CopyScreen(ScreenId::Landscape); }
void TMainForm::sCopy2CBClick() { CopyScreen(ScreenId::Search); }

}  // namespace velmora
