// "Save Preview...": the composition written as the options say, byte for
// byte the encoding the size line measured.
#include <QFile>

#include "picture/image_file_info.h"
#include "preview/preview_form.h"
#include "preview/preview_host.h"

namespace velmora {

void TPreviewForm::btnSaveClick() {
  FileDialogOptions& dialog = FHost.SaveDlg();
  switch (FormatIndex()) {
    case kPreviewFormatPng:
      dialog.filter = QStringLiteral("PNG files (*.png)|*.png");
      dialog.fileName = QStringLiteral("MediaPlayer preview.png");
      dialog.defaultExt = QStringLiteral("png");
      break;
    case kPreviewFormatJpeg:
      ImageFileInfo.JPEGQuality = static_cast<std::uint8_t>(FQuality);
      dialog.filter = QStringLiteral("JPEG files (*.jpg, *.jpeg)|*.jpg;*.jpeg");
      dialog.fileName = QStringLiteral("MediaPlayer preview.jpg");
      dialog.defaultExt = QStringLiteral("jpg");
      break;
    default:
      return;
  }
  // A name typed without an extension gets the one of the format written,
  // not whatever another command left in the shared dialog.
  dialog.filterIndex = 1;
  const std::optional<QString> chosen = FDialogs.SaveFile(dialog);
  if (!chosen) return;
  dialog.fileName = *chosen;
  // Encoded afresh, so a failed earlier pass can never leave a partial
  // encoding to be written; the file replaces the old one only when complete.
  DrawBitmap();
  FPicture.SaveEncoded(QFile::encodeName(*chosen).toStdString());
}

}  // namespace velmora
